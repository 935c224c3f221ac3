/*
 * Keeps one selected index over a list of texts and builds a fresh popup for each opening. A click
 * reaches HandleTouch, which calls ShowDropdown; MakeDropdown builds the box and hooks its list's
 * click to Choose, which closes the popup, stores the index through SetSelectedIndex and then
 * fires onChanged. Selection set from code takes the same SetSelectedIndex path but fires nothing.
 * BindChildren has to run once the children exist, because the title and the button controller are
 * looked up there.
 */
#include "ui/GComboBox.h"

#include <algorithm>

#include "ui/Controller.h"
#include "ui/GGraph.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/UIPackage.h"

namespace ui {
namespace {
constexpr Color kDropdownFill{1, 1, 1, 1};
constexpr Color kDropdownLine{0.75f, 0.75f, 0.75f, 1};
}  // namespace

// Opaque, so that a click on an area no child covers still hits the combo box.
GComboBox::GComboBox() { SetOpaque(true); }

GComboBox::~GComboBox() {
    if (!dropdown_) return;
    // The listener captures this, so it is cleared before the removal that could fire it during
    // destruction.
    dropdown_->onRemovedFromStage.Clear();
    dropdown_->RemoveFromParent();
}

void GComboBox::LeaveStage() {
    // Closed before the base class takes the combo box off the stage, so the popup does not
    // outlive its owner there.
    HideDropdown();
    GComponent::LeaveStage();
}

void GComboBox::BindChildren() {
    title_ = GetChild("title");
    buttonController_ = GetController("button");
    // Repeats the selection, because items set before the title was bound had no place to show
    // their text.
    SetSelectedIndex(selected_);
}

void GComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // A selection past the new end falls back to the first item: with index 4 and three new items
    // it becomes -1, then 0. An empty list leaves -1. No onChanged is fired.
    if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
    if (selected_ < 0 && !items_.empty()) selected_ = 0;
    SetSelectedIndex(selected_);
}

void GComboBox::SetSelectedIndex(int index) {
    // An index outside the items becomes -1 and empties the title, so selected_ is either -1 or a
    // valid index into items_.
    selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    if (auto t = title_.lock()) t->SetText(selected_ >= 0 ? items_[static_cast<size_t>(selected_)] : std::string());
}

std::string GComboBox::value() const {
    if (selected_ < 0) return {};
    auto i = static_cast<size_t>(selected_);
    // values_ may be shorter than items_; an item without a value of its own answers with its
    // text.
    return i < values_.size() ? values_[i] : items_[i];
}

void GComboBox::SetValue(const std::string& value) {
    // Searches the texts only when there are no values at all. The first match wins, and an
    // unknown value clears the selection.
    const auto& keys = values_.empty() ? items_ : values_;
    auto it = std::find(keys.begin(), keys.end(), value);
    SetSelectedIndex(it == keys.end() ? -1 : static_cast<int>(it - keys.begin()));
}

std::string GComboBox::text() const {
    auto t = title_.lock();
    return t ? t->text() : std::string();
}

void GComboBox::SetText(const std::string& text) {
    // Changes only the shown text; the selection stays, and the next SetSelectedIndex overwrites
    // this text.
    if (auto t = title_.lock()) t->SetText(text);
    UpdateGear(GearType::Text);
}

bool GComboBox::dropdownShown() const { return dropdown_ && dropdown_->onStage(); }

void GComboBox::ShowDropdown() {
    GRoot* r = root();
    if (!r || items_.empty()) return;
    dropdown_ = MakeDropdown();
    if (!dropdown_) return;
    // Puts the button back to "up" whichever way the popup leaves the stage, not only through
    // HideDropdown.
    dropdown_->onRemovedFromStage.Add([this] { ShowPressed(false); });
    r->ShowPopup(dropdown_, this);
    ShowPressed(true);
}

void GComboBox::ShowPressed(bool down) {
    const char* page = down ? "down" : "up";
    if (buttonController_ && buttonController_->HasPage(page)) buttonController_->SetSelectedPage(page);
}

void GComboBox::HideDropdown() {
    if (!dropdownShown()) return;
    if (GRoot* r = root()) r->HidePopup();
    dropdown_.reset();
}

void GComboBox::Choose(int index) {
    // Closes first, so the popup is already gone when onChanged handlers run. Picking the current
    // item again closes without an event.
    HideDropdown();
    if (index == selected_) return;
    SetSelectedIndex(index);
    onChanged.Call(this);
}

GObjectPtr GComboBox::MakeRow(int index, float w, float h) {
    auto row = std::make_shared<GComponent>();
    row->SetOpaque(true);
    row->SetSize(w, h);
    auto label = std::make_shared<GTextField>();
    TextFormat format = title_.lock() && title_.lock()->asTextField() ? title_.lock()->asTextField()->textFormat()
                                                                       : TextFormat{};
    format.verticalAlign = VertAlignType::Middle;
    label->SetTextFormat(format);
    label->SetAutoSize(AutoSizeType::None);
    label->SetSingleLine(true);
    // Leaves 8 units free on both sides: in a row 100 wide the label runs from 8 to 92.
    label->SetSize(w - 16, h);
    label->SetXY(8, 0);
    label->SetText(items_[static_cast<size_t>(index)]);
    row->AddChild(label);
    return row;
}

GComponentPtr GComboBox::MakeDropdown() {
    Vector2 topLeft = LocalToGlobal({0, 0}), topRight = LocalToGlobal({width(), 0});
    // The popup is sized in global units, so the row height takes the combo box's on-screen scale:
    // a 200 x 40 box shown 100 wide gives rows of 40 * (100 / 200) = 20. The max avoids dividing
    // by a zero width.
    float w = (topRight - topLeft).magnitude(), rowH = height() * (w / std::max(1.f, width()));
    int shownRows = std::min(visibleItemCount_, static_cast<int>(items_.size()));
    GComponentPtr box;
    GList* list = nullptr;
    if (!dropdownURL_.empty()) {
        GObjectPtr made = UIPackage::CreateObjectFromURL(dropdownURL_);
        box = made ? made->As<GComponent>() : nullptr;
        GObjectPtr child = box ? box->GetChild("list") : nullptr;
        list = child ? child->asList() : nullptr;
        if (!list) return nullptr;
        for (const std::string& item : items_)
            if (GObjectPtr row = list->AddItemFromPool()) row->SetText(item);
        box->SetWidth(w);
    } else {
        box = std::make_shared<GComponent>();
        box->SetOpaque(true);
        // Only the visible rows set the height: with a limit of 8, three items give three rows,
        // while twenty give eight and the rest are reached by scrolling.
        box->SetSize(w, rowH * static_cast<float>(shownRows));
        auto bg = std::make_shared<GGraph>();
        bg->DrawRoundRect(box->width(), box->height(), kDropdownFill, 8, 2, kDropdownLine);
        box->AddChild(bg);
        auto made = std::make_shared<GList>();
        made->SetSize(box->width(), box->height());
        made->SetOverflow(Overflow::Scroll);
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) made->AddChild(MakeRow(i, w, rowH));
        box->AddChild(made);
        list = made.get();
    }
    // The list is captured as a raw pointer, since a shared one stored in its own listener would
    // keep it alive for good. The row's index is read before Choose releases the dropdown.
    list->onClickItem.Add([this, list](EventContext& c) {
        auto item = std::any_cast<GObjectPtr>(c.data());
        Choose(list->GetChildIndex(item.get()));
    });
    return box;
}

void GComboBox::HandleTouch(TouchPhase phase, EventContext& context) {
    GComponent::HandleTouch(phase, context);
    if (phase != TouchPhase::Click) return;
    if (dropdownShown()) HideDropdown();
    else ShowDropdown();
}

}  // namespace ui
