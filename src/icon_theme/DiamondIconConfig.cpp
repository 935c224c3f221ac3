/*
 * Keeps one icon list per run; changes through the returned reference last that run.
 */
#include "icon_theme/DiamondIconConfig.h"

#include "presenter/runtime/RunInstance.h"

namespace Redeem {

std::vector<std::string>& DiamondIconConfig::config() {
    static Master::RunInstance<std::vector<std::string>> list;
    return list.Get();
}

}  // namespace Redeem
