#include "game/board/LightEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "ui/GMovieClip.h"

namespace RUVU {
namespace {

// The layer draws a sprite unit this small: the lightning's width (distance x 100 / 25) at its
// x scale of 50 then reaches exactly from its start to its end.
constexpr float kLayerUnitsPerSpriteUnit = 1.f / 200;
// The bolt's thickness at its y scale of 25, glow included: 140 layer units.
constexpr float kSheetHeight = 1120;

// Frames are stacked top to bottom, so an offset of k / frames shows frame k.
int FrameAt(float offset, int frames) {
    return std::clamp(static_cast<int>(std::lround(offset * static_cast<float>(frames))), 0, frames - 1);
}

}  // namespace

LightSprite::LightSprite() : EffectVisual("ui://EffectView/Light") {}

tween::TweenPtr LightSprite::TweenSize(engine::Vector2 end, float duration) {
    auto tween = tween::To([this] { return size; }, [this](engine::Vector2 v) { size = v; }, end, duration);
    tween->SetTarget(this);
    return tween;
}

void LightSprite::Made(ui::GObject& view) {
    view.SetPivot(0, 0.5f, true);
    if (auto* sheet = view.asMovieClip()) sheet->SetPlaying(false);
}

void LightSprite::Follow(ui::GObject& view, const ui::GComponent& layer) {
    const engine::Transform& transform = gameObject().transform;
    const engine::Vector2 at = InLayer(layer);
    view.SetXY(at.x, at.y);
    view.SetSize(size.x * transform.localScale.x * kLayerUnitsPerSpriteUnit,
                 size.y * transform.localScale.y * kLayerUnitsPerSpriteUnit);
    view.SetRotation(transform.localEulerAngles.z);
    if (auto* sheet = view.asMovieClip()) sheet->SetFrame(FrameAt(material.mainTextureOffset.y, sheet->frameCount()));
}

void LightSprite::_OnDestroy() {
    tween::Package::Kill(this);
    EffectVisual::_OnDestroy();
}

void LightEffect::_Init() {
    if (auto* sprite = gameObject().GetComponent<LightSprite>()) m_Material = &sprite->material;
}

void LightEffect::_Update() {
    if (!m_Material) return;
    m_Time += engine::Time::deltaTime();
    engine::Vector2& offset = m_Material->mainTextureOffset;
    if (m_Time > 0.2f) {
        offset = {0, 0};
        m_Time = 0;
    } else if (m_Time > 0.15f) {
        offset = {0, 0.8f};
    } else if (m_Time > 0.1f) {
        offset = {0, 0.4f};
    } else if (m_Time > 0.05f) {
        offset = {0, 0.2f};
    }
}

void BuildLight(engine::GameObject& object) {
    object.AddComponent<LightSprite>().size = {0, kSheetHeight};
    object.AddComponent<LightEffect>();
}

}  // namespace RUVU
