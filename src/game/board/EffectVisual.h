#pragma once
// The picture of a board effect's scene object: a UI object on the effect layer that follows the
// object. Scene objects are not drawn themselves, so their effects show through this. It follows
// once the frame's tweens have moved the object, and hides while the object is inactive (pooled).
#include <string>

#include "frame/sys_manager/GameBase.h"
#include "ui/GComponent.h"

namespace RUVU {

class EffectVisual : public KXBASE::GameBase {
public:
    // Shows the picture on `layer` (the effect layer); until then nothing is drawn.
    void SetParent(ui::GComponent& layer);
    const ui::GObjectPtr& view() const { return m_View; }

protected:
    explicit EffectVisual(std::string url) : m_Url(std::move(url)) {}
    // The picture was just made from the URL.
    virtual void Made(ui::GObject& view) = 0;
    // Copies the object's state into the picture; positions are in the layer's space.
    virtual void Follow(ui::GObject& view, const ui::GComponent& layer) = 0;
    // Where the object is in the layer: the object's position is in root (design) space.
    engine::Vector2 InLayer(const ui::GComponent& layer) const;

    void _Init() override;
    void _OnDestroy() override;

private:
    void Refresh();

    std::string m_Url;
    ui::GObjectPtr m_View;
    int m_Hook = 0;
};

}  // namespace RUVU
