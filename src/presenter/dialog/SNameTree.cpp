/*
 * Resolves names to child objects one level at a time, keeping a node per name so that a repeated
 * path reuses its nodes. A node refers to its object weakly, so it can outlive the object and then
 * acts as a node without owner. Failed lookups still return a node, which lets a chain of names
 * run on to its end.
 */
#include "presenter/dialog/SNameTree.h"

#include <charconv>
#include <stdexcept>

#include "engine/Log.h"

namespace Master {
namespace {

// A list's item index: the whole name must be an integer.
bool ParseIndex(const std::string& name, int& index) {
    // Parsing stops at the first character that does not fit: "3" gives 3, while "3a" stops short
    // of the end and is refused.
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, index);
    return ec == std::errc() && ptr == end && !name.empty();
}

}  // namespace

void SNameTree::SetOwner(const ui::GObjectPtr& owner) {
    if (owner && owner == _owner.lock()) return;
    _owner = owner;
    // This destroys the child nodes, so references obtained from operator[] earlier must not be
    // used afterwards.
    _children.clear();
}

SNameTree& SNameTree::operator[](const std::string& name) {
    if (auto cached = _children.find(name); cached != _children.end()) return *cached->second;
    ui::GObjectPtr self = owner();
    ui::GComponent* component = self ? self->asCom() : nullptr;
    if (!component) {
        engine::log::Error("GTreeNode: not a component:" + (self ? self->name() : std::string()));
        return None();
    }
    ui::GObjectPtr child = component->GetChild(name);
    int index = 0;
    // The name wins over the index: an item named "3" is found before the item at index 3.
    if (!child && component->asList() && ParseIndex(name, index)) child = component->GetChildAt(index);
    auto& node = _children[name];
    node = std::make_unique<SNameTree>(child);
    return *node;
}

void SNameTree::StopAllTween() {
    if (ui::GObject* object = asObject()) tw::StopAllTween(object);
}

SNameTree& SNameTree::None() {
    static SNameTree none;
    return none;
}

ui::GObject& SNameTree::Required() const {
    ui::GObject* object = asObject();
    if (!object) throw std::logic_error("SNameTree: the node has no object");
    return *object;
}

}  // namespace Master
