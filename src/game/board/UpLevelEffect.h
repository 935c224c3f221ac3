#pragma once
// The level-up's flight from the power bar to its block: a glowing head on the effect layer and,
// while the trail renderer emits, a tail that fades out along the way the head came.
#include <deque>

#include "engine/Math.h"
#include "game/board/EffectVisual.h"

namespace RUVU {

class UpLevelTrail : public EffectVisual {
public:
    UpLevelTrail();

    bool emitting() const { return m_Emitting; }
    // A new flight starts without the tail of the last one.
    void SetEmitting(bool emitting);

protected:
    void Made(ui::GObject& view) override;
    void Follow(ui::GObject& view, const ui::GComponent& layer) override;

private:
    struct Sample {
        double time;
        engine::Vector2 at;
    };
    void Record(double now, engine::Vector2 at);
    // Where the head was the tail's time ago (the oldest point while the flight is younger).
    engine::Vector2 TailEnd(double now) const;

    bool m_Emitting = false;
    std::deque<Sample> m_Samples;
    ui::GObject* m_Tail = nullptr;
};

// The prefab "Effect/UpLevel".
void BuildUpLevel(engine::GameObject& object);

}  // namespace RUVU
