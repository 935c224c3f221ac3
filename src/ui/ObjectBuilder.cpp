/*
 * Turns the descriptions held by package items into live objects. BuildItem makes images and clips
 * directly; for a component it calls BuildComponent, whose children go through MakeObject and,
 * when they refer to another item, back into BuildItem. That recursion shares one depth counter.
 * Each child first gets its common properties, then the overrides of this particular use, and is
 * then added to its parent. Links between siblings wait for a second pass, when the children have
 * been made.
 */
#include "ui/ObjectBuilder.h"

#include "engine/Log.h"
#include "ui/Controller.h"
#include "ui/GComboBox.h"
#include "ui/GGraph.h"
#include "ui/GGroup.h"
#include "ui/GImage.h"
#include "ui/GLabel.h"
#include "ui/GMovieClip.h"
#include "ui/GRichTextField.h"
#include "ui/GTextInput.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

namespace ui {
namespace {

// Self-containment is detected by depth alone: 32 nested builds are allowed and the next one is
// refused, whichever items are involved.
constexpr int kMaxNesting = 32;
int g_depth = 0;

// Ties the depth to a scope, so every return or exception in BuildItem restores it. Copying is
// deleted because a copy would decrement without having incremented.
struct Nesting {
    Nesting() { ++g_depth; }
    ~Nesting() { --g_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

// A bare item name means an item of the same package.
std::string ItemURL(const std::string& src, const UIPackage& package) {
    return src.empty() || src.starts_with("ui://") ? src : "ui://" + package.name() + "/" + src;
}

// Icons name an item of the same package by its bare name, or a ui:// URL, or a file.
std::string IconURL(const std::string& icon, const UIPackage& package) {
    return package.GetItem(icon) ? ItemURL(icon, package) : icon;
}

// Returns null both for an item that is not found and for one of another type; only the second is
// logged here. MakeObject treats the two alike and makes no child.
const PackageItem* Resolve(const std::string& src, const UIPackage& package, PackageItemType type) {
    const PackageItem* item = UIPackage::GetItemByURL(ItemURL(src, package));
    if (item && item->type != type) {
        engine::log::Error("ui: \"" + src + "\" is not an item of the kind it is used as");
        return nullptr;
    }
    return item;
}

GComponentPtr MakeComponent(const PackageItem& item) {
    // A custom object from the factory takes precedence over the class chosen by the extension.
    // The item must be a component, since its description is dereferenced below.
    if (GComponentPtr custom = UIObjectFactory::CreateFor(item)) return custom;
    switch (item.component->extension) {
        case Extension::Button: return std::make_shared<GButton>();
        case Extension::Label: return std::make_shared<GLabel>();
        case Extension::ProgressBar: return std::make_shared<GProgressBar>();
        case Extension::ComboBox: return std::make_shared<GComboBox>();
        case Extension::None: break;
    }
    return std::make_shared<GComponent>();
}

GObjectPtr MakeText(const ObjectDesc& d) {
    GTextFieldPtr text;
    if (d.type == "richtext") text = std::make_shared<GRichTextField>();
    else if (d.type == "input") {
        auto input = std::make_shared<GTextInput>();
        input->SetPromptText(d.prompt);
        input->SetMaxLength(d.maxLength);
        text = input;
    } else text = std::make_shared<GTextField>();
    text->SetTextFormat(d.format);
    text->SetSingleLine(d.singleLine);
    text->SetTemplateVars(d.templateVars);
    text->SetAutoSize(d.autoSize);
    if (d.size) text->SetSize(d.size->x, d.size->y);
    // The text is set last, when the format, line mode, template flag and any size are already in
    // place.
    text->SetText(d.text);
    return text;
}

GObjectPtr MakeGraph(const ObjectDesc& d) {
    auto g = std::make_shared<GGraph>();
    // The size is dereferenced unchecked; ReadObject refuses a graph without one. No shape gives
    // an object that has a size but draws nothing here.
    Vector2 s = *d.size;
    if (!d.shape) g->SetSize(s.x, s.y);
    else if (*d.shape == engine::ShapeKind::Ellipse) g->DrawEllipse(s.x, s.y, d.fill, d.lineWidth, d.lineColor);
    else if (*d.shape == engine::ShapeKind::RoundedRect) g->DrawRoundRect(s.x, s.y, d.fill, d.radius, d.lineWidth, d.lineColor);
    else g->DrawRect(s.x, s.y, d.lineWidth, d.lineColor, d.fill);
    return g;
}

GObjectPtr MakeList(const ObjectDesc& d, const UIPackage& package) {
    auto list = std::make_shared<GList>();
    list->SetOverflow(d.overflow, d.scroll);
    list->SetSize(d.size->x, d.size->y);
    list->SetLayout(d.layout);
    list->SetLineGap(d.lineGap);
    list->SetColumnGap(d.columnGap);
    list->SetDefaultItem(ItemURL(d.defaultItem, package));
    for (const ListItemDesc& i : d.items) {
        GObjectPtr item = list->AddItemFromPool(ItemURL(i.url, package));
        // An entry that yields no object is skipped and the rest of the list is still filled.
        if (!item) continue;
        if (!i.name.empty()) item->SetName(i.name);
        if (i.title) item->SetText(*i.title);
        if (i.icon) item->SetIcon(IconURL(*i.icon, package));
    }
    return list;
}

GObjectPtr MakeObject(const ObjectDesc& d, const UIPackage& package) {
    if (d.type == "graph") return MakeGraph(d);
    if (d.type == "text" || d.type == "richtext" || d.type == "input") return MakeText(d);
    if (d.type == "group") return std::make_shared<GGroup>();
    if (d.type == "list") return MakeList(d, package);
    if (d.type == "image" || d.type == "movieclip") {
        auto kind = d.type == "image" ? PackageItemType::Image : PackageItemType::MovieClip;
        const PackageItem* item = Resolve(d.src, package, kind);
        GObjectPtr o = item ? BuildItem(*item) : nullptr;
        // An image gives null from asMovieClip, so the frame and playing state are applied to
        // clips alone.
        if (GMovieClip* clip = o ? o->asMovieClip() : nullptr) {
            clip->SetFrame(d.frame);
            clip->SetPlaying(d.playing);
        }
        return o;
    }
    if (d.type == "loader") {
        auto loader = std::make_shared<GLoader>();
        loader->SetPackage(package.name());
        loader->SetSize(d.size->x, d.size->y);
        loader->SetFill(d.loaderFill);
        loader->SetAlign(d.align, d.valign);
        loader->SetURL(IconURL(d.url, package));
        return loader;
    }
    // Any type not handled above is built as a component from its source item.
    const PackageItem* item = Resolve(d.src, package, PackageItemType::Component);
    return item ? BuildItem(*item) : nullptr;
}

void ApplyCommon(GObject& o, const ObjectDesc& d) {
    o.SetName(d.name);
    o.SetPivot(d.pivot.x, d.pivot.y, d.anchor);
    bool text = d.type == "text" || d.type == "richtext" || d.type == "input";
    // Text, graphs, lists and loaders got their size when they were made. For the others a size
    // given here replaces the item's own, and no size keeps it.
    if (d.size && !text && d.type != "graph" && d.type != "list" && d.type != "loader") o.SetSize(d.size->x, d.size->y);
    o.SetScale(d.scale.x, d.scale.y);
    o.SetRotation(d.rotation);
    o.SetAlpha(d.alpha);
    o.SetVisible(d.visible);
    o.SetTouchable(d.touchable);
    o.SetGrayed(d.grayed);
    o.SetSortingOrder(d.sortingOrder);
    if (d.color) o.SetColor(*d.color);
    if (d.xy) o.SetXY(d.xy->x, d.xy->y);
}

// Applies what one use of a component changes. The component is already fully built, so these
// values replace the defaults set by SetUpExtension. Page choices address the child's own
// controllers, while a button's related controller is looked up in the parent, whose controllers
// must therefore exist first.
void ApplyOverrides(GObject& o, const ObjectDesc& d, GComponent& parent, const UIPackage& package) {
    if (GComponent* com = o.asCom()) {
        for (const auto& [controller, page] : d.pages) {
            if (Controller* c = com->GetController(controller)) c->SetSelectedPage(page);
            else engine::log::Error("ui: \"" + d.name + "\" has no controller \"" + controller + "\"");
        }
    }
    if (d.title) o.SetText(*d.title);
    if (d.icon) o.SetIcon(IconURL(*d.icon, package));
    if (GButton* b = o.asButton()) {
        if (d.selected) b->SetSelected(*d.selected);
        if (!d.controller.empty()) b->SetRelatedController(parent.GetController(d.controller), d.page);
    }
    if (GProgressBar* p = o.asProgress()) {
        if (d.max) p->SetMax(*d.max);
        if (d.value) p->SetValue(*d.value);
    }
    if (GComboBox* c = o.asComboBox()) {
        if (d.choices) c->SetItems(*d.choices);
        if (d.values) c->SetValues(*d.values);
        // The index comes after the lists so that it selects from the new choices and not from the
        // component's defaults.
        if (d.selectedIndex) c->SetSelectedIndex(*d.selectedIndex);
    }
}

void AddGears(GObject& o, const ObjectDesc& d, GComponent& com) {
    for (const GearDesc& g : d.gears) {
        // ReadGear has already matched the controller name against the component's description and
        // turned page names into indices.
        Gear& gear = o.AddGear(g.type, com.GetController(g.controller));
        for (const auto& [page, value] : g.pages) gear.SetPageValue(page, value);
        gear.SetShownPages(g.shownPages);
        // A duration of 0 leaves the gear without a tween.
        if (g.tweenDuration > 0) gear.SetTween(g.tweenDuration, g.ease);
    }
}

// Goes by the class of the object made, so a custom object from the factory is set up too if it is
// one of these kinds. Must run after the children are added, because BindChildren works on them.
void SetUpExtension(GComponent& com, const ComponentDesc& d, const UIPackage& package) {
    if (GButton* b = com.asButton()) {
        b->SetMode(d.buttonMode);
        if (d.downScale) b->SetDownScale(*d.downScale);
        b->BindChildren();
    } else if (GProgressBar* p = com.asProgress()) {
        p->SetTitleType(d.titleType);
        p->BindChildren();
        p->SetMax(d.max);
        p->SetValue(d.value);
    } else if (GComboBox* c = com.asComboBox()) {
        c->BindChildren();
        c->SetItems(d.choices);
        c->SetValues(d.values);
        c->SetVisibleItemCount(d.visibleItemCount);
        if (!d.dropdown.empty()) c->SetDropdown(ItemURL(d.dropdown, package));
    }
}

void BuildComponent(GComponent& com, const PackageItem& item) {
    const ComponentDesc& d = *item.component;
    const UIPackage& package = *item.owner;
    com.SetSize(d.size.x, d.size.y);
    com.SetOpaque(d.opaque);
    if (d.overflow != Overflow::Visible) com.SetOverflow(d.overflow, d.scroll);
    // Controllers come before the children, whose overrides and gears look them up by name.
    for (const ControllerDesc& c : d.controllers) com.AddController(c.name, c.pages).SetSelectedIndex(c.selected);
    std::vector<GObjectPtr> made;
    for (const ObjectDesc& child : d.children) {
        GObjectPtr o = MakeObject(child, package);
        if (o) {
            ApplyCommon(*o, child);
            ApplyOverrides(*o, child, com, package);
            com.AddChild(o);
        }
        // Failed children are kept as nulls so that made[i] still matches d.children[i] in the
        // second pass.
        made.push_back(o);
    }
    // Groups and relations may name a sibling that comes later in the list, so they are resolved
    // only after the first pass has added the children.
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i]) continue;
        const ObjectDesc& child = d.children[i];
        if (!child.group.empty())
            if (GObjectPtr g = com.GetChild(child.group)) made[i]->SetGroup(g->asGroup());
        for (const RelationDesc& r : child.relations) {
            GObjectPtr target = r.target.empty() ? nullptr : com.GetChild(r.target);
            // An empty target means the component being built.
            GObject* t = r.target.empty() ? static_cast<GObject*>(&com) : target.get();
            for (RelationType type : r.types) made[i]->AddRelation(t, type);
        }
        AddGears(*made[i], child, com);
    }
    // The selected pages were set before any gear existed, so the controllers are applied again
    // now that the gears are attached.
    com.ApplyAllControllers();
    for (const auto& [name, items] : d.transitions) com.AddTransition(std::make_unique<Transition>(&com, name, items));
    SetUpExtension(com, d, package);
}

}  // namespace

GObjectPtr BuildItem(const PackageItem& item) {
    if (g_depth >= kMaxNesting) {
        engine::log::Error("ui: \"" + item.nameURL() + "\" contains itself");
        return nullptr;
    }
    // Declared after the depth check, so a refused call leaves the counter unchanged.
    Nesting nesting;
    switch (item.type) {
        case PackageItemType::Image: {
            auto image = std::make_shared<GImage>();
            image->SetImage(item.image);
            image->SetSize(item.size.x, item.size.y);
            image->SetResourceURL(item.url());
            return image;
        }
        case PackageItemType::MovieClip: {
            auto clip = std::make_shared<GMovieClip>();
            clip->SetFrames(item.frames, item.interval);
            clip->SetSize(item.size.x, item.size.y);
            clip->SetResourceURL(item.url());
            return clip;
        }
        case PackageItemType::Component: break;
    }
    GComponentPtr com = MakeComponent(item);
    com->SetName(item.name);
    BuildComponent(*com, item);
    com->SetResourceURL(item.url());
    // Runs when children, gears, transitions and extension are complete, but before a parent
    // applies its own name, size and overrides to this object.
    com->OnConstruct();
    return com;
}

}  // namespace ui
