#pragma once
// A one-line text input: focused by a touch, it takes typed text (up to maxLength characters),
// Backspace and Return (submit); the prompt text shows, greyed, while it is empty.
#include "ui/GTextField.h"

namespace ui {

class GTextInput : public GTextField {
public:
    GTextInput();

    const std::string& promptText() const { return prompt_; }
    void SetPromptText(const std::string& prompt);
    int maxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
    bool focused() const { return focused_; }

    // Typed text and keys (the root sends them to the focused input).
    void InsertText(const std::string& utf8);
    void HandleKey(const std::string& key);
    // Focus changes (the root calls these).
    void FocusIn();
    void FocusOut();

    EventListener onChanged;
    EventListener onFocusIn;
    EventListener onFocusOut;
    EventListener onSubmit;

protected:
    std::vector<TextRun> BuildRuns() const override;
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;

private:
    std::string prompt_;
    int maxLength_ = 0;
    bool focused_ = false;
};

}  // namespace ui
