/*
 * Keeps open views in a map by name and moves closed ones to a list that keeps them alive.
 * RefreshView and CloseView do nothing for a name that is not open.
 */
#include "frame/view_sys/ViewSys.h"

#include "ui/GRoot.h"
#include "ui/UIPackage.h"

namespace KXBASE {

void ViewSys::RefreshView(std::string_view name, IData* data) {
    if (auto view = Find(name)) view->_RefreshData(data);
}

void ViewSys::CloseView(std::string_view name) {
    auto it = m_IViews.find(name);
    if (it == m_IViews.end()) return;
    auto view = it->second;
    // Taken out of the map before _Close runs, so a nested CloseView for the same name finds
    // nothing and cannot close the view twice.
    m_IViews.erase(it);
    m_ClosedViews.push_back(view);
    view->_Close();
}

std::shared_ptr<IFView> ViewSys::Find(std::string_view name) const {
    auto it = m_IViews.find(name);
    return it == m_IViews.end() ? nullptr : it->second;
}

ui::GComponentPtr ViewSys::CreateComponent(std::string_view name) {
    ui::GRoot* root = ui::GRoot::inst();
    if (!root) throw std::logic_error("no UI root to open the view " + std::string(name) + " in");
    const std::string package(name);
    ui::UIPackage::AddPackage(package);
    auto object = ui::UIPackage::CreateObject(package, package);
    auto component = object ? object->As<ui::GComponent>() : nullptr;
    // Thrown before AddChild, so a failed open leaves nothing in the root.
    if (!component) throw std::runtime_error("ui://" + package + "/" + package + " is not a component");
    component->MakeFullScreen();
    root->AddChild(component);
    return component;
}

}  // namespace KXBASE
