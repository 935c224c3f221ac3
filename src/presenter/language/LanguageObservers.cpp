// Localising registered UI trees in place.
#include "presenter/language/LanguageMgr.h"

namespace Language {
namespace {

// Inputs show their text as a prompt while empty, so the prompt carries the localised text.
void ApplyText(ui::GObject* obj, const std::string& text) {
    if (ui::GTextInput* input = obj->asTextInput()) input->SetPromptText(text);
    else if (ui::GTextField* field = obj->asTextField()) field->SetText(text);
    else if (ui::GLoader* loader = obj->asLoader()) loader->SetURL(text);
}

// The authored key of a text field: its text, or for an empty input its prompt.
std::string AuthoredKey(ui::GTextField* field) {
    ui::GTextInput* input = field->asTextInput();
    return input && field->text().empty() ? input->promptText() : field->text();
}

// The name of the package item the component was made from ("" when made in code).
std::string ItemName(ui::GComponent* obj) {
    if (obj->resourceURL().empty()) return {};
    const ui::PackageItem* item = ui::UIPackage::GetItemByURL(obj->resourceURL());
    return item ? item->name : std::string();
}

}  // namespace

void LanguageMgr::AddObserver(ui::GComponent* obj, bool isMainScene) {
    if (!obj || obj->isDisposed()) return;
    LanguageMgr& mgr = Instance();
    mgr.Init();
    mgr.RegisterObserver(obj);
    mgr.RefreshText();
    if (isMainScene) mgr.m_scene = obj->shared_from_this();
}

void LanguageMgr::RegisterObserver(ui::GComponent* obj) {
    if (!obj || obj->isDisposed()) return;
    RegisterChildPaths(obj);
    for (const ui::GObjectPtr& child : obj->children()) RegisterChild(child.get());
}

// Keys "Name.path" reach text fields by path inside the component called Name.
void LanguageMgr::RegisterChildPaths(ui::GComponent* obj) {
    auto list = _textKeyList.find(obj->name());
    if (list == _textKeyList.end()) list = _textKeyList.find(ItemName(obj));
    if (list == _textKeyList.end()) return;
    for (const std::string& key : list->second) {
        ui::GObjectPtr child = obj->GetChildByPath(key.substr(key.find('.') + 1));
        const RowPtr row = FindRow(key);
        if (child && child->asTextField() && row) Observe(child.get(), row);
    }
}

void LanguageMgr::RegisterChild(ui::GObject* child) {
    if (!child) return;
    auto seen = _observerDict->find(child);
    if (seen != _observerDict->end() && seen->second.recorded && !seen->second.object.expired()) return;
    if (ui::GTextField* field = child->asTextField()) {
        if (const RowPtr row = FindRow(AuthoredKey(field))) Observe(child, row);
    } else if (ui::GLoader* loader = child->asLoader()) {
        if (ui::GComponent* content = loader->component()) RegisterObserver(content);
        else if (const RowPtr row = FindRow(loader->url())) Observe(child, row);
    } else if (ui::GComponent* com = child->asCom()) {
        RegisterObserver(com);
    }
}

// While observed, an object leaves the table when it leaves the stage and comes back new with it.
void LanguageMgr::Observe(ui::GObject* obj, const RowPtr& row) {
    auto [entry, added] = _observerDict->try_emplace(obj);
    Observed& observed = entry->second;
    const bool sameObject = !added && !observed.object.expired();
    if (sameObject && observed.recorded) return;
    observed.item = ConfigItem{"", row};
    observed.recorded = true;
    if (sameObject) return;
    observed.object = obj->shared_from_this();
    std::weak_ptr<ObserverDict> dict = _observerDict;
    obj->onRemovedFromStage.Add([dict, obj] {
        if (auto table = dict.lock())
            if (auto found = table->find(obj); found != table->end()) found->second.recorded = false;
    });
    obj->onAddedToStage.Add([dict, obj] {
        if (auto table = dict.lock())
            if (auto found = table->find(obj); found != table->end()) {
                found->second.recorded = true;
                found->second.item.currentKey.clear();
            }
    });
}

void LanguageMgr::RefreshText() {
    const std::string code = curLanguageKey();
    for (auto entry = _observerDict->begin(); entry != _observerDict->end();) {
        ui::GObjectPtr obj = entry->second.object.lock();
        if (!obj || obj->isDisposed()) {
            entry = _observerDict->erase(entry);
            continue;
        }
        Observed& observed = entry->second;
        ++entry;
        ConfigItem& item = observed.item;
        if (!observed.recorded || item.currentKey == code) continue;
        auto text = item.config->find(code);
        if (text == item.config->end()) continue;
        item.currentKey = code;
        if (!text->second.empty()) ApplyText(obj.get(), text->second);
    }
}

}  // namespace Language
