#pragma once
// The contract of every board-game manager.

namespace KXBASE {

class IMgr {
public:
    virtual ~IMgr() = default;
    virtual void _InitMgr() = 0;
    virtual void _StartMgr() = 0;
    virtual void _EndMgr() = 0;
    virtual void _UpdateMgr() = 0;
};

}  // namespace KXBASE
