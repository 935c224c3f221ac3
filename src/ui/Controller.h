#pragma once
// A controller of a component: a named set of pages, one selected. Selecting a page applies the
// gears of the component's children that listen to this controller.
#include <string>
#include <vector>

#include "ui/Event.h"
#include "ui/Types.h"

namespace ui {

class Gear;

class Controller {
public:
    Controller(GComponent* owner, std::string name, std::vector<std::string> pages);
    // The gears that follow it forget it: an object can outlive the component it was taken out of
    // (a card flying on the top layer after its dialog has gone).
    ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const std::string& name() const { return name_; }
    GComponent* parent() const { return owner_; }

    int selectedIndex() const { return selected_; }
    // Out of range: ignored with an error line. Changing the page applies gears, then onChanged.
    void SetSelectedIndex(int index);
    const std::string& selectedPage() const;
    // An unknown page is ignored with an error line naming the controller and the page.
    void SetSelectedPage(const std::string& page);
    int previousIndex() const { return previous_; }
    const std::string& previousPage() const;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& GetPageName(int index) const;
    int GetPageIndex(const std::string& page) const;  // -1 when absent
    bool HasPage(const std::string& page) const { return GetPageIndex(page) >= 0; }

    // Sender: the owning component; data: this controller.
    EventListener onChanged;

private:
    GComponent* owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    friend class Gear;
    std::vector<Gear*> gears_;  // the gears that follow this controller
};

}  // namespace ui
