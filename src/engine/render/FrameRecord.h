#pragma once
// One frame's draws kept as a list instead of drawn: two frames with equal lists look the same, so
// an unchanged frame need not be drawn again, and the list is looked at whole before it is drawn.
#include <string>
#include <variant>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class FrameRecord final : public Renderer {
public:
    struct Transform { Matrix2D m; bool operator==(const Transform&) const = default; };
    struct Alpha { float alpha; bool operator==(const Alpha&) const = default; };
    struct Grayed { bool grayed; bool operator==(const Grayed&) const = default; };
    struct Clip { Rect local; bool operator==(const Clip&) const = default; };
    struct Unclip { bool operator==(const Unclip&) const = default; };
    struct Shape { Rect local; ShapeStyle style; bool operator==(const Shape&) const = default; };
    struct Picture {
        ImagePtr image;
        Rect local;
        Color tint;
        bool operator==(const Picture&) const = default;
    };
    struct Text {
        std::string utf8;
        Vector2 topLeft;
        TextStyle style;
        bool operator==(const Text&) const = default;
    };
    using Command = std::variant<Transform, Alpha, Grayed, Clip, Unclip, Shape, Picture, Text>;

    // Measures and maps coordinates as `target` does; draws nothing into it until Replay.
    explicit FrameRecord(Renderer& target) : target_(&target) {}
    FrameRecord() = default;

    bool operator==(const FrameRecord& o) const { return background_ == o.background_ && commands_ == o.commands_; }
    const std::vector<Command>& commands() const { return commands_; }
    Color background() const { return background_; }
    // Draws the frame into `target`, from BeginFrame to EndFrame.
    void Replay(Renderer& target) const;
    // Draws commands [from, to) into a frame begun on `target`.
    void Replay(Renderer& target, std::size_t from, std::size_t to) const;
    // Sets `target` to the state the commands before `at` leave: transform, alpha, grey, open clips.
    void RestoreState(Renderer& target, std::size_t at) const;

    TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override {
        return target_->MeasureText(utf8, style);
    }
    void BeginFrame(Color background) override;
    void EndFrame() override {}
    Vector2 designSize() const override { return target_->designSize(); }
    Vector2 pixelSize() const override { return target_->pixelSize(); }
    void SetPixelSize(Vector2) override {}
    Vector2 PixelToDesign(Vector2 pixel) const override { return target_->PixelToDesign(pixel); }
    void SetTransform(const Matrix2D& localToDesign) override { commands_.emplace_back(Transform{localToDesign}); }
    void SetAlpha(float alpha) override { commands_.emplace_back(Alpha{alpha}); }
    void SetGrayed(bool grayed) override { commands_.emplace_back(Grayed{grayed}); }
    void PushClip(const Rect& local) override { commands_.emplace_back(Clip{local}); }
    void PopClip() override { commands_.emplace_back(Unclip{}); }
    void DrawShape(const Rect& local, const ShapeStyle& style) override { commands_.emplace_back(Shape{local, style}); }
    void DrawImage(const ImagePtr& image, const Rect& local, Color tint) override {
        commands_.emplace_back(Picture{image, local, tint});
    }
    void DrawText(std::string_view utf8, Vector2 topLeft, const TextStyle& style) override {
        commands_.emplace_back(Text{std::string(utf8), topLeft, style});
    }
    bool SavePNG(const std::filesystem::path&) override { return false; }

private:
    Renderer* target_ = nullptr;
    Color background_ = Color::Black();
    std::vector<Command> commands_;
};

}  // namespace engine
