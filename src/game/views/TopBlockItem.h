#pragma once
// One slot of the main view's strip of coming target values: the value's tile and name.
#include <cstdint>

#include "ui/UI.h"

namespace RUVU {

class ConfigurationMgr;

class TopBlockItem {
public:
    TopBlockItem(const ui::GComponentPtr& block, const ConfigurationMgr& configuration);

    void RefreshItem(int64_t level);
    // "onreceive" in colour for the slot that is the current target, else "offreceive" greyed.
    void ShowReceive(bool onReceive);

    const ui::GComponentPtr& block() const { return m_Block; }
    int64_t blockID() const { return m_BlockID; }

private:
    ui::GComponentPtr m_Block;
    ui::GLoader* m_ComArrayLoader = nullptr;
    ui::GObject* m_ComArrayText = nullptr;
    int64_t m_BlockID = 0;
    ui::Controller* m_Controller = nullptr;
    const ConfigurationMgr& m_ConfigurationMgr;
};

}  // namespace RUVU
