/*
 * Steps through a list of images by elapsed time and draws the current one tinted, at the object's
 * size. Entering the stage registers the clip with the root as a ticker; Advance turns the seconds
 * it is given into whole ticks, and Tick moves the frame, loops or ends the run.
 */
#include "ui/GMovieClip.h"

#include <algorithm>

#include "ui/GRoot.h"

namespace ui {

void GMovieClip::SetFrames(std::vector<engine::ImagePtr> frames, float interval) {
    frames_ = std::move(frames);
    interval_ = interval > 0 ? interval : 0.1f;
    // Clamps the current frame to the new list, which may be shorter.
    SetFrame(frame_);
}

void GMovieClip::SetPlaying(bool playing) {
    playing_ = playing;
    elapsed_ = 0;
}

void GMovieClip::SetFrame(int frame) {
    frame_ = frames_.empty() ? 0 : std::clamp(frame, 0, frameCount() - 1);
    elapsed_ = 0;
}

void GMovieClip::SetPlaySettings(int start, int end, int times, int endAt) {
    start_ = start;
    end_ = end;
    times_ = times;
    endAt_ = endAt;
    playing_ = true;
    SetFrame(start);
}

void GMovieClip::SetColor(Color color) {
    tint_ = color;
    UpdateGear(GearType::Color);
}

void GMovieClip::Advance(float seconds) {
    if (!playing_ || frames_.size() < 2) return;
    elapsed_ += seconds;
    // A long step may cover several frames: 0.25 s at 0.1 s ticks twice and keeps 0.05 s. A tick
    // that ends the run stops the loop.
    while (playing_ && elapsed_ >= interval_) {
        elapsed_ -= interval_;
        Tick();
    }
}

void GMovieClip::Tick() {
    int last = end_ < 0 ? frameCount() - 1 : std::min(end_, frameCount() - 1);
    if (frame_ < last) {
        ++frame_;
        return;
    }
    // With start 0, end 2 and times 2 the frames run 0 1 2 0 1 2, then the count reaches zero. A
    // count of 0 skips the decrement and loops on.
    if (times_ > 0 && --times_ == 0) {
        playing_ = false;
        frame_ = endAt_ < 0 ? last : std::clamp(endAt_, 0, frameCount() - 1);
        onPlayEnd.Call(this);
        return;
    }
    frame_ = std::clamp(start_, 0, frameCount() - 1);
}

void GMovieClip::DrawContent(engine::Renderer& renderer, const Matrix2D&, float, bool) {
    if (!frames_.empty() && frames_[static_cast<size_t>(frame_)])
        renderer.DrawImage(frames_[static_cast<size_t>(frame_)], {0, 0, width(), height()}, tint_);
}

void GMovieClip::EnterStage() {
    GObject::EnterStage();
    if (GRoot* r = GRoot::inst()) r->AddTicker(this);
}

}  // namespace ui
