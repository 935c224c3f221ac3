#pragma once
// A list: items (objects made from package URLs, kept in a pool when removed) laid out in a single
// column, a single row, or flowing in rows or columns, with gaps. A list usually scrolls (set its
// overflow); onClickItem fires with the clicked item as the data.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/GComponent.h"

namespace ui {

enum class ListLayoutType { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };

class GList : public GComponent {
public:
    using ItemRenderer = std::function<void(int index, GObject* item)>;

    ListLayoutType layout() const { return layout_; }
    void SetLayout(ListLayoutType layout);
    float lineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    float columnGap() const { return columnGap_; }
    void SetColumnGap(float gap);

    // The URL items are made from when none is given.
    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(const std::string& url) { defaultItem_ = url; }

    // An item from the pool (or newly made) for `url` ("" = the default item), added at the end;
    // nullptr (logged) when the URL names nothing.
    GObjectPtr AddItemFromPool(const std::string& url = "");
    GObjectPtr GetFromPool(const std::string& url = "");
    void ReturnToPool(const GObjectPtr& item);
    void RemoveChildToPool(GObject* item);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool(int begin = 0, int end = -1);

    // Setting the count adds or pools items at the end, then calls the renderer for every item.
    int numItems() const { return numChildren(); }
    void SetNumItems(int count);
    ItemRenderer itemRenderer;

    // Scrolls so that the item at `index` is in view.
    void ScrollToView(int index, bool animated = false);

    void EnsureBoundsCorrect() override;
    void ChildChanged() override;
    void Dispose() override;

    // Sender: the list; data: the item (GObjectPtr).
    EventListener onClickItem;

protected:
    void HandleTouch(TouchPhase phase, EventContext& context) override;
    void OnSizeChanged(float oldWidth, float oldHeight) override;

private:
    void LayOut();
    std::string PoolKey(const std::string& url) const;

    ListLayoutType layout_ = ListLayoutType::SingleColumn;
    float lineGap_ = 0, columnGap_ = 0;
    std::string defaultItem_;
    std::map<std::string, std::vector<GObjectPtr>> pool_;
    bool layoutDirty_ = true, layingOut_ = false;
};

}  // namespace ui
