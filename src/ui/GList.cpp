/*
 * Lays its children out in a column, a row or wrapping lines, and recycles items through pools
 * kept by URL. Changes only mark the layout as stale; EnsureBoundsCorrect does the work once,
 * before the base class draws, hit tests or measures. Items taken out by the pool methods are kept
 * for reuse, and clicks are reported for the direct child they landed in.
 */
#include "ui/GList.h"

#include <algorithm>

#include "ui/ScrollPane.h"
#include "ui/UIPackage.h"

namespace ui {

void GList::SetLayout(ListLayoutType layout) {
    layout_ = layout;
    ChildChanged();
}

void GList::SetLineGap(float gap) {
    lineGap_ = gap;
    ChildChanged();
}

void GList::SetColumnGap(float gap) {
    columnGap_ = gap;
    ChildChanged();
}

std::string GList::PoolKey(const std::string& url) const {
    // An empty URL stands for the default item; normalizing lets different spellings of one item
    // share a pool.
    return UIPackage::NormalizeURL(url.empty() ? defaultItem_ : url);
}

GObjectPtr GList::GetFromPool(const std::string& url) {
    std::string key = PoolKey(url);
    auto& pooled = pool_[key];
    if (!pooled.empty()) {
        GObjectPtr item = pooled.back();
        pooled.pop_back();
        // A recycled item comes back as it was left, so the caller has to set its content again.
        return item;
    }
    return UIPackage::CreateObjectFromURL(key);
}

GObjectPtr GList::AddItemFromPool(const std::string& url) {
    GObjectPtr item = GetFromPool(url);
    if (item) AddChild(item);
    return item;
}

void GList::ReturnToPool(const GObjectPtr& item) {
    // Filed under the item's own resourceURL(), so it is reused only by requests whose normalized
    // key equals that.
    if (item && !item->isDisposed()) pool_[item->resourceURL()].push_back(item);
}

void GList::RemoveChildToPool(GObject* item) {
    if (GObjectPtr removed = RemoveChild(item)) ReturnToPool(removed);
}

void GList::RemoveChildToPoolAt(int index) {
    if (GObjectPtr removed = RemoveChildAt(index)) ReturnToPool(removed);
}

void GList::RemoveChildrenToPool(int begin, int end) {
    if (end < 0 || end > numChildren()) end = numChildren();
    for (int i = end - 1; i >= begin; --i) RemoveChildToPoolAt(i);
}

void GList::SetNumItems(int count) {
    while (numChildren() < count)
        if (!AddItemFromPool()) break;
    if (numChildren() > count) RemoveChildrenToPool(count);
    if (!itemRenderer) return;
    // Runs for old items as well as new ones, as kept and recycled items may show outdated
    // content.
    for (int i = 0; i < numChildren(); ++i) itemRenderer(i, GetChildAt(i).get());
}

void GList::ScrollToView(int index, bool animated) {
    GObjectPtr item = GetChildAt(index);
    if (item && scrollPane()) scrollPane()->ScrollToView(item.get(), animated);
}

void GList::ChildChanged() {
    // The layout's own SetXY calls also report here; ignoring them keeps a finished layout from
    // being stale at once. The base call still marks the bounds.
    if (!layingOut_) layoutDirty_ = true;
    GComponent::ChildChanged();
}

void GList::OnSizeChanged(float oldWidth, float oldHeight) {
    // The flow layouts wrap at the list's size, so a resize can move items to other lines.
    layoutDirty_ = true;
    GComponent::OnSizeChanged(oldWidth, oldHeight);
}

void GList::EnsureBoundsCorrect() {
    if (layoutDirty_ && !layingOut_) LayOut();
}

void GList::LayOut() {
    layingOut_ = true;
    layoutDirty_ = false;
    float x = 0, y = 0, lineSize = 0;
    for (const GObjectPtr& item : children()) {
        // Hidden items take no room, and the next shown one closes the gap.
        if (!item->shown()) continue;
        float w = item->width() * item->scaleX(), h = item->height() * item->scaleY();
        switch (layout_) {
            case ListLayoutType::SingleColumn:
                // Only y is set, so items keep their own x; the single row does the reverse.
                item->SetXY(item->x(), y);
                y += h + lineGap_;
                break;
            case ListLayoutType::SingleRow:
                item->SetXY(x, item->y());
                x += w + columnGap_;
                break;
            case ListLayoutType::FlowHorizontal:
                // In a list 100 wide, items of 40 with a gap of 10 go to 0 and 50; the third would
                // end at 140 and wraps. Testing x > 0 keeps an item wider than the list from
                // wrapping on an empty line.
                if (x > 0 && x + w > width()) {
                    x = 0;
                    y += lineSize + lineGap_;
                    lineSize = 0;
                }
                item->SetXY(x, y);
                x += w + columnGap_;
                // The tallest item of the line decides how far down the next one starts.
                lineSize = std::max(lineSize, h);
                break;
            case ListLayoutType::FlowVertical:
                if (y > 0 && y + h > height()) {
                    y = 0;
                    x += lineSize + columnGap_;
                    lineSize = 0;
                }
                item->SetXY(x, y);
                y += h + lineGap_;
                lineSize = std::max(lineSize, w);
                break;
        }
    }
    layingOut_ = false;
}

void GList::HandleTouch(TouchPhase phase, EventContext& context) {
    GComponent::HandleTouch(phase, context);
    if (phase != TouchPhase::Click) return;
    // Climbs from the touched object to the list's direct child. A click on the list's own area
    // finds none and fires nothing.
    GObject* o = context.initiator();
    while (o && o->parent() != this) o = o->container();
    if (o) onClickItem.Call(this, o->shared_from_this());
}

void GList::Dispose() {
    // Tested before the base call, which disposes the list itself.
    if (isDisposed()) return;
    GComponent::Dispose();
    // Pooled items are no longer children, so the base class does not reach them.
    for (auto& [url, items] : pool_)
        for (auto& item : items) item->Dispose();
    pool_.clear();
    onClickItem.Clear();
}

}  // namespace ui
