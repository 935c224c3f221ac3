#pragma once
// Placeholder system for asset bundles; the game loads its bundles elsewhere.
#include <string_view>

#include "frame/sys_manager/ISys.h"

namespace KXBASE {

class AssetsBundleSys : public ISys {
public:
    void LoadAssetsBundle(std::string_view /*name*/) {}
    void LoadAsynAssetsBundle() {}
    void GetAssetsBundle() {}
};

}  // namespace KXBASE
