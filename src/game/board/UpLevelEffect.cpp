#include "game/board/UpLevelEffect.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"

namespace RUVU {
namespace {

// How long the tail reaches back: a short streak that still shows the way at full speed.
constexpr double kTailTime = 0.12;

}  // namespace

UpLevelTrail::UpLevelTrail() : EffectVisual("ui://EffectView/UpLevel") {}

void UpLevelTrail::SetEmitting(bool emitting) {
    m_Emitting = emitting;
    m_Samples.clear();
}

void UpLevelTrail::Made(ui::GObject& view) {
    if (auto* com = view.asCom()) m_Tail = com->GetChild("tail").get();
}

void UpLevelTrail::Follow(ui::GObject& view, const ui::GComponent& layer) {
    const engine::Vector2 at = InLayer(layer);
    view.SetXY(at.x, at.y);
    if (!m_Tail) return;
    const double now = engine::Time::time();
    if (m_Emitting) Record(now, at);
    const engine::Vector2 way = at - (m_Emitting ? TailEnd(now) : at);
    const float length = way.magnitude();
    m_Tail->SetVisible(length >= 1);
    if (length < 1) return;
    // The tail's pivot is its thick end, under the head; it points back along the way.
    m_Tail->SetWidth(length);
    m_Tail->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

void UpLevelTrail::Record(double now, engine::Vector2 at) {
    m_Samples.push_back({now, at});
    // One sample older than the tail's time is kept to find where the tail ends between two.
    while (m_Samples.size() > 2 && m_Samples[1].time <= now - kTailTime) m_Samples.pop_front();
}

engine::Vector2 UpLevelTrail::TailEnd(double now) const {
    const double from = now - kTailTime;
    const Sample& oldest = m_Samples.front();
    if (m_Samples.size() < 2 || oldest.time >= from) return oldest.at;
    const Sample& next = m_Samples[1];
    const float t = static_cast<float>((from - oldest.time) / (next.time - oldest.time));
    return oldest.at + (next.at - oldest.at) * t;
}

void BuildUpLevel(engine::GameObject& object) { object.AddComponent<UpLevelTrail>(); }

}  // namespace RUVU
