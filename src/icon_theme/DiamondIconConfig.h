#pragma once
// The currency icons that have a themed version: items named "ui://Package/Item" whose theme is the
// item "Item_<game id>" of the same package. The game ships none yet.
#include <string>
#include <vector>

namespace Redeem {

struct DiamondIconConfig {
    // This run's list, the shipped one when the run starts.
    static std::vector<std::string>& config();
};

}  // namespace Redeem
