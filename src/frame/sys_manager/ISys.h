#pragma once
// A frame-wide system, created once by the registry and ticked once per frame.

namespace KXBASE {

class ISys {
public:
    virtual ~ISys() = default;
    virtual void _InitSys() {}
    virtual void _UpdateSys() {}
};

}  // namespace KXBASE
