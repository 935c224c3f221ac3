#pragma once
// A combo box: shows the selected item's text in its title (child "title"); a click opens a
// dropdown list of the items under it (the component at `dropdown` with a list child "list", or a
// plain one), and choosing an item selects it and fires onChanged. Its controller "button", when
// it has one, shows "down" while the dropdown is open.
#include <string>
#include <vector>

#include "ui/GComponent.h"

namespace ui {

class GComboBox : public GComponent {
public:
    GComboBox();
    ~GComboBox() override;

    const std::vector<std::string>& items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& values() const { return values_; }
    void SetValues(std::vector<std::string> values) { values_ = std::move(values); }

    int selectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    // The value of the selected item (its text when no values are given).
    std::string value() const;
    void SetValue(const std::string& value);

    std::string text() const override;
    void SetText(const std::string& text) override;
    int visibleItemCount() const { return visibleItemCount_; }
    void SetVisibleItemCount(int count) { visibleItemCount_ = count; }
    void SetDropdown(const std::string& url) { dropdownURL_ = url; }

    // Opens and closes the dropdown.
    void ShowDropdown();
    void HideDropdown();
    bool dropdownShown() const;

    void BindChildren();

    // Sender: the combo box; the selection changed by a choice in the dropdown.
    EventListener onChanged;

protected:
    void HandleTouch(TouchPhase phase, EventContext& context) override;
    void LeaveStage() override;

private:
    GComponentPtr MakeDropdown();
    GObjectPtr MakeRow(int index, float width, float height);
    void Choose(int index);
    void ShowPressed(bool down);

    std::vector<std::string> items_, values_;
    int selected_ = -1;
    int visibleItemCount_ = 8;
    std::string dropdownURL_;
    std::weak_ptr<GObject> title_;
    Controller* buttonController_ = nullptr;
    GComponentPtr dropdown_;
};

}  // namespace ui
