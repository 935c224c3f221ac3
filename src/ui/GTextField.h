#pragma once
// A text field: UTF-8 text in one format, wrapped or on one line, sized to its text or not, with
// template variables: "{count}" in the text shows the variable "count" once FlushVars is called
// ("{count=0}" shows 0 until then).
#include <map>
#include <string>
#include <vector>

#include "ui/GObject.h"
#include "ui/TextFormat.h"
#include "ui/TextLayout.h"

namespace ui {

class GTextField : public GObject {
public:
    GTextField();

    std::string text() const override { return text_; }
    void SetText(const std::string& text) override;
    const TextFormat& textFormat() const { return format_; }
    void SetTextFormat(const TextFormat& format);
    Color color() const override { return format_.color; }
    void SetColor(Color color) override;

    AutoSizeType autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSizeType autoSize);
    bool singleLine() const { return singleLine_; }
    void SetSingleLine(bool singleLine);

    bool templateVars() const { return templateVars_; }
    void SetTemplateVars(bool on);
    // Sets a variable (and turns template variables on); shown at the next FlushVars.
    GTextField& SetVar(const std::string& name, const std::string& value);
    void FlushVars();
    // The text as shown: variables replaced.
    std::string parsedText() const;

    const TextLayout& layout() const { return layout_; }
    float textWidth() const { return layout_.width; }
    float textHeight() const { return layout_.height; }
    // Whether the laid-out text stays inside the box, with room for its outline.
    bool Fits() const;

    static constexpr float kGutter = 2;  // room around the text for descenders (and around the outline)

protected:
    // The styled runs to lay out; plain text is one run in the field's format.
    virtual std::vector<TextRun> BuildRuns() const;
    void Relayout();
    // Top-left of a laid-out line in the field's space.
    Vector2 LineOrigin(const TextLine& line) const;
    const std::vector<TextRun>& runs() const { return runs_; }
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;
    void OnSizeChanged(float oldWidth, float oldHeight) override;

private:
    void ShrinkToFit();
    float SideInset() const;  // room between the box and the text at the left and right

    std::string text_;
    TextFormat format_;
    AutoSizeType autoSize_ = AutoSizeType::Both;
    bool singleLine_ = false;
    bool templateVars_ = false;
    std::map<std::string, std::string> vars_, shownVars_;
    std::vector<TextRun> runs_;
    TextLayout layout_;
    bool relayingOut_ = false;
};

}  // namespace ui
