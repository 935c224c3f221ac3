#include "game/board/ResourceMgr.h"

namespace RUVU {

// Clips are named by their resource paths; the audio manager loads each once on first play.
void ResourceMgr::_InitMgr() {
    BlockMaterial = "Material/Block";
    RainBowMaterial = "Material/RainBow";
    ShootCube = "Audio/ShotCube";
    SpinBG = "Audio/转盘_背景音乐";
    ReturnSpin = "Audio/转盘_转动2";
    Inptr = "Audio/转盘_指针波动";
    AwardSpin = "Audio/转盘奖励_确认奖励";
    Merge = "Audio/Merge3";
    Light = "Audio/道具_闪电";
    UpLevel = "Audio/UpLevel";
    BGM = "Audio/BGM";
}

}  // namespace RUVU
