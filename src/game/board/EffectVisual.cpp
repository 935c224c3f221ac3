/*
 * Creates an effect's picture hidden, and on each update shows it and lets the subclass adjust it
 * while it has a layer and its scene object is active.
 */
#include "game/board/EffectVisual.h"

#include "engine/App.h"
#include "ui/UIPackage.h"

namespace RUVU {

void EffectVisual::_Init() {
    m_View = ui::UIPackage::CreateObjectFromURL(m_Url);
    // Without a picture no hook is added, which is why Refresh can use m_View unchecked.
    if (!m_View) return;
    m_View->SetTouchable(false);
    m_View->SetVisible(false);
    Made(*m_View);
    // Behaviours update before the tweens step: an update hook sees where they moved the object.
    m_Hook = engine::App::Current().AddUpdateHook([this] { Refresh(); });
}

void EffectVisual::_OnDestroy() {
    // The hook goes first, as it captures this object and reads the picture.
    if (m_Hook) engine::App::Current().RemoveUpdateHook(m_Hook);
    if (m_View) m_View->Dispose();
}

void EffectVisual::SetParent(ui::GComponent& layer) {
    if (!m_View) return;
    layer.AddChild(m_View);
}

engine::Vector2 EffectVisual::InLayer(const ui::GComponent& layer) const {
    const engine::Vector3 at = gameObject().transform.localPosition;
    return layer.GlobalToLocal({at.x, at.y});
}

void EffectVisual::Refresh() {
    ui::GComponent* layer = m_View->parent();
    const bool shown = layer && gameObject().activeSelf();
    m_View->SetVisible(shown);
    if (shown) Follow(*m_View, *layer);
}

}  // namespace RUVU
