#pragma once
// What a package file describes, as read and checked at load: items, and for components their
// controllers, children, gears, relations, transitions and extension. Objects are built from this.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "ui/GComponent.h"
#include "ui/GLoader.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GProgressBar.h"
#include "ui/Gear.h"
#include "ui/TextFormat.h"
#include "ui/Transition.h"

namespace ui {

struct GearDesc {
    GearType type = GearType::XY;
    std::string controller;
    std::map<int, Gear::Value> pages;   // by page index
    std::vector<int> shownPages;        // display gears
    float tweenDuration = 0;
    tween::Ease ease = tween::Ease::OutQuad;
};

struct RelationDesc {
    std::string target;                 // sibling name; "" = the parent
    std::vector<RelationType> types;
};

struct ListItemDesc {
    std::string url;                    // "" = the list's default item
    std::string name;
    std::optional<std::string> title, icon;
};

// One child of a component. Members beyond the common ones apply to the kinds that have them.
struct ObjectDesc {
    std::string type;                   // graph, image, text, richtext, input, loader, movieclip, group, component, list
    std::string name;
    std::optional<Vector2> xy, size;
    Vector2 pivot, scale{1, 1};
    bool anchor = false;
    float rotation = 0, alpha = 1;
    bool visible = true, touchable = true, grayed = false;
    int sortingOrder = 0;
    std::string group;
    std::vector<GearDesc> gears;
    std::vector<RelationDesc> relations;

    // graph
    std::optional<engine::ShapeKind> shape;
    Color fill = Color::White();
    float lineWidth = 0;
    Color lineColor = Color::Black();
    float radius = 0;
    // image, movieclip, component, list item: an item URL
    std::string src;
    std::optional<Color> color;
    // text, richtext, input
    std::string text;
    TextFormat format;
    AutoSizeType autoSize = AutoSizeType::Both;
    bool singleLine = false, templateVars = false;
    std::string prompt;
    int maxLength = 0;
    // loader
    std::string url;
    FillType loaderFill = FillType::None;
    AlignType align = AlignType::Left;
    VertAlignType valign = VertAlignType::Top;
    // movieclip
    bool playing = true;
    int frame = 0;
    // list
    std::string defaultItem;
    ListLayoutType layout = ListLayoutType::SingleColumn;
    float lineGap = 0, columnGap = 0;
    std::vector<ListItemDesc> items;
    Overflow overflow = Overflow::Visible;
    ScrollDirection scroll = ScrollDirection::Vertical;
    // component instance overrides
    std::optional<std::string> title, icon;
    std::optional<bool> selected;
    std::optional<double> value, max;
    std::optional<std::vector<std::string>> choices, values;
    std::optional<int> selectedIndex;
    std::map<std::string, std::string> pages;     // controller name -> page to select
    std::string controller, page;                 // a button tied to a page of the parent's controller
};

enum class Extension { None, Button, Label, ProgressBar, ComboBox };

struct ControllerDesc {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct ComponentDesc {
    Vector2 size;
    bool opaque = true;
    Overflow overflow = Overflow::Visible;
    ScrollDirection scroll = ScrollDirection::Vertical;
    std::vector<ControllerDesc> controllers;
    std::vector<ObjectDesc> children;
    std::vector<std::pair<std::string, std::vector<TransitionItem>>> transitions;
    Extension extension = Extension::None;
    ButtonMode buttonMode = ButtonMode::Common;
    std::optional<float> downScale;
    ProgressTitleType titleType = ProgressTitleType::Percent;
    double value = 50, max = 100;
    std::vector<std::string> choices, values;
    int visibleItemCount = 8;
    std::string dropdown;
};

enum class PackageItemType { Image, MovieClip, Component };

struct PackageItem {
    UIPackage* owner = nullptr;
    std::string id, name;
    PackageItemType type = PackageItemType::Image;
    Vector2 size;
    std::filesystem::path file;                       // images
    engine::ImagePtr image;
    std::vector<engine::ImagePtr> frames;             // movie clips
    float interval = 0.1f;
    std::shared_ptr<const ComponentDesc> component;   // components

    std::string url() const;       // ui://<packageId><itemId>
    std::string nameURL() const;   // ui://<Package>/<Item>
};

}  // namespace ui
