#pragma once
// The overlay above every screen and dialog, with named sub-layers for reward flights, big tips
// and test buttons. Made on first use under the current UI root, which owns it.
#include <map>
#include <string>

#include "ui/UI.h"

namespace Master {

class STopUILayer : public ui::GComponent {
public:
    // The top layer of the current root; throws std::logic_error when there is no root.
    static STopUILayer& instance();

    // The named layer, made on first use.
    ui::GComponent* GetLayer(const std::string& layerName);
    ui::GComponent* operator[](const std::string& layerName) { return GetLayer(layerName); }
    ui::GComponent* CreateLayer(const std::string& layerName);
    ui::GComponent* SetLayerOrder(const std::string& layerName, int order);

private:
    std::map<std::string, ui::GComponentPtr> _layers;
};

}  // namespace Master
