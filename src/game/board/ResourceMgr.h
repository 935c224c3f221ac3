#pragma once
// The board's shared trail materials and sound clips, by resource path.
#include <string>

#include "frame/sys_manager/IMgr.h"

namespace RUVU {

class ResourceMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    std::string BlockMaterial;
    std::string RainBowMaterial;
    std::string ShootCube;
    std::string SpinBG;
    std::string ReturnSpin;
    std::string Inptr;
    std::string AwardSpin;
    std::string Merge;
    std::string Light;
    std::string UpLevel;
    std::string BGM;
};

}  // namespace RUVU
