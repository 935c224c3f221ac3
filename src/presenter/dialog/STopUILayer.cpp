/*
 * Supplies one overlay per UI root and, inside it, layers looked up by name. The overlay is
 * remembered only weakly while the root holds it as a child, so it goes away with its root and the
 * next call builds another. Named layers are made on demand and follow the overlay's size.
 */
#include "presenter/dialog/STopUILayer.h"

#include <memory>
#include <stdexcept>

namespace Master {
namespace {

constexpr int kTopLayerOrder = 1000;

// The root owns the layer: a new root (a new run) gets a new one.
std::weak_ptr<STopUILayer>& s_instance() {
    static std::weak_ptr<STopUILayer> instance;
    return instance;
}

}  // namespace

STopUILayer& STopUILayer::instance() {
    ui::GRoot* root = ui::GRoot::inst();
    if (!root) throw std::logic_error("STopUILayer: there is no UI root");
    std::shared_ptr<STopUILayer> layer = s_instance().lock();
    // Being alive is not enough: a disposed layer, or one under another parent than the current
    // root, is replaced.
    if (layer && !layer->isDisposed() && layer->parent() == root) return *layer;
    layer = std::make_shared<STopUILayer>();
    layer->SetName("UITopLayer");
    layer->MakeFullScreen();
    root->AddChild(layer);
    layer->SetSortingOrder(kTopLayerOrder);
    layer->SetOpaque(false);
    s_instance() = layer;
    return *layer;
}

ui::GComponent* STopUILayer::GetLayer(const std::string& layerName) {
    auto found = _layers.find(layerName);
    // The map holds a strong reference, so a disposed layer can still be found here; it counts as
    // missing and a new one takes its entry.
    if (found != _layers.end() && !found->second->isDisposed()) return found->second.get();
    return CreateLayer(layerName);
}

ui::GComponent* STopUILayer::CreateLayer(const std::string& layerName) {
    auto layer = std::make_shared<ui::GComponent>();
    layer->SetName(layerName);
    // Sized before the relation is added, so the layer starts equal to the overlay and then
    // follows its changes.
    layer->SetSize(width(), height());
    AddChild(layer);
    layer->AddRelation(this, ui::RelationType::Size);
    layer->SetOpaque(false);
    _layers[layerName] = layer;
    return layer.get();
}

ui::GComponent* STopUILayer::SetLayerOrder(const std::string& layerName, int order) {
    ui::GComponent* layer = GetLayer(layerName);
    layer->SetSortingOrder(order);
    return layer;
}

}  // namespace Master
