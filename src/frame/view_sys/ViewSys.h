#pragma once
// Opens the game's full-screen views by name, hands them data, refreshes and closes them. A view's
// name is also its UI package and the component in it.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "frame/sys_manager/IData.h"
#include "frame/sys_manager/ISys.h"
#include "frame/view_sys/IFView.h"

namespace KXBASE {

class ViewSys : public ISys {
public:
    // An open view is shown and refreshed; otherwise a new one is built on a new component.
    template <class T>
    void OpenView(std::string_view name, IData* data = nullptr) {
        if (auto view = Find(name)) {
            view->_Show();
            view->_RefreshData(data);
            return;
        }
        auto view = std::make_shared<T>();
        view->FairyComponent = CreateComponent(name);
        view->_Init();
        view->_RefreshData(data);
        m_IViews.emplace(std::string(name), std::move(view));
    }

    void RefreshView(std::string_view name, IData* data = nullptr);
    // Hides the view and forgets it; its component stays hidden in the root.
    void CloseView(std::string_view name);

    // Asking for a view that is not open is an error.
    template <class T>
    T& GetView(std::string_view name) {
        auto view = Find(name);
        if (!view) throw std::logic_error("view " + std::string(name) + " is not open");
        auto* typed = dynamic_cast<T*>(view.get());
        if (!typed) throw std::bad_cast();
        return *typed;
    }

private:
    std::shared_ptr<IFView> Find(std::string_view name) const;
    // The package's component `name`, full-screen in the UI root.
    static ui::GComponentPtr CreateComponent(std::string_view name);

    std::map<std::string, std::shared_ptr<IFView>, std::less<>> m_IViews;
    // Closed views live on with their hidden components: a view may close itself from one of its
    // own callbacks, and tweens or listeners of its component may still call it.
    std::vector<std::shared_ptr<IFView>> m_ClosedViews;
};

}  // namespace KXBASE
