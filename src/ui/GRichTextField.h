#pragma once
// A text field whose text is markup (see RichText.h); clicking a link fires onClickLink with the
// link's tag as the data.
#include "ui/GTextField.h"

namespace ui {

class GRichTextField : public GTextField {
public:
    GRichTextField();

    // The tag of the link under a point of the field's space; empty when there is none.
    std::string LinkAt(Vector2 local) const;
    const std::vector<std::string>& links() const { return links_; }

    EventListener onClickLink;

protected:
    std::vector<TextRun> BuildRuns() const override;
    void HandleTouch(TouchPhase phase, EventContext& context) override;

private:
    mutable std::vector<std::string> links_;
};

}  // namespace ui
