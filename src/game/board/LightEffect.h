#pragma once
// The lightning of the elimination prop: a sprite of a bolt sheet drawn on the effect layer, and
// the behaviour that flickers it through the sheet's frames.
#include "engine/Math.h"
#include "frame/sys_manager/GameBase.h"
#include "game/board/EffectVisual.h"
#include "tween/Tween.h"

namespace RUVU {

// What the sprite's texture is drawn with; the offset moves the texture over the sprite.
struct SpriteMaterial {
    engine::Vector2 mainTextureOffset;
};

// The sprite renderer: a sheet of frames stacked top to bottom, of which the texture offset
// shows one, drawn at `size` (sprite units) through the object's transform. The sprite's left
// middle sits on the object's position and the bolt runs along its x axis.
class LightSprite : public EffectVisual {
public:
    LightSprite();

    engine::Vector2 size;
    SpriteMaterial material;

    // Tweens `size` with the tweening package's default easing; the tween dies with the sprite.
    tween::TweenPtr TweenSize(engine::Vector2 end, float duration);

protected:
    void Made(ui::GObject& view) override;
    void Follow(ui::GObject& view, const ui::GComponent& layer) override;
    void _OnDestroy() override;
};

class LightEffect : public KXBASE::GameBase {
public:
    // Takes the material of the object's sprite.
    void _Init() override;
    // Steps the frames 0, 0.2, 0.4 and 0.8 of the sheet, one every 0.05 s, then starts over.
    void _Update() override;

    float m_Time = 0;
    SpriteMaterial* m_Material = nullptr;
};

// The prefab "Effect/Light".
void BuildLight(engine::GameObject& object);

}  // namespace RUVU
