#pragma once
// A movie clip: frames (images) shown one after another at a fixed interval while it plays on stage.
#include <vector>

#include "engine/Renderer.h"
#include "ui/GObject.h"

namespace ui {

class GMovieClip : public GObject {
public:
    void SetFrames(std::vector<engine::ImagePtr> frames, float interval);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    float interval() const { return interval_; }

    bool playing() const { return playing_; }
    void SetPlaying(bool playing);
    int frame() const { return frame_; }
    void SetFrame(int frame);
    // Plays frames start..end (-1 = the last) `times` times (0 = for ever), then stops at `endAt`
    // (-1 = end) and fires onPlayEnd.
    void SetPlaySettings(int start = 0, int end = -1, int times = 0, int endAt = -1);

    Color color() const override { return tint_; }
    void SetColor(Color color) override;

    // Advances by the root's frame time.
    void Advance(float seconds);

    EventListener onPlayEnd;

protected:
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;
    void EnterStage() override;

private:
    void Tick();
    std::vector<engine::ImagePtr> frames_;
    float interval_ = 0.1f;
    float elapsed_ = 0;
    bool playing_ = true;
    int frame_ = 0;
    int start_ = 0, end_ = -1, times_ = 0, endAt_ = -1;
    Color tint_ = Color::White();
};

}  // namespace ui
