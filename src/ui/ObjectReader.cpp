// Reading the children of a component: common members, the members of each kind, gears, relations,
// and the items of transitions.
#include <algorithm>

#include "ui/PackageReader.h"

namespace ui {
namespace {

// Each name maps to itself, so Choice checks the type and returns it as the string that ObjectDesc
// keeps and the builder compares. A new type needs a branch in ReadObject and in MakeObject, where
// an unhandled one is treated as a component.
const std::vector<std::pair<std::string, std::string>> kTypes{
    {"graph", "graph"}, {"image", "image"}, {"text", "text"}, {"richtext", "richtext"}, {"input", "input"},
    {"loader", "loader"}, {"movieclip", "movieclip"}, {"group", "group"}, {"component", "component"},
    {"list", "list"}};

// In this and the following tables the first of each pair is the spelling in the package and need
// not match the enumerator: "column" gives SingleColumn. Choice lists the names in table order
// when it reports a fault.
const std::vector<std::pair<std::string, AlignType>> kAligns{
    {"left", AlignType::Left}, {"center", AlignType::Center}, {"right", AlignType::Right}};
const std::vector<std::pair<std::string, VertAlignType>> kVAligns{
    {"top", VertAlignType::Top}, {"middle", VertAlignType::Middle}, {"bottom", VertAlignType::Bottom}};
const std::vector<std::pair<std::string, AutoSizeType>> kAutoSizes{
    {"none", AutoSizeType::None}, {"both", AutoSizeType::Both}, {"height", AutoSizeType::Height},
    {"shrink", AutoSizeType::Shrink}};
const std::vector<std::pair<std::string, FillType>> kFills{
    {"none", FillType::None}, {"scale", FillType::Scale}, {"scaleMatchHeight", FillType::ScaleMatchHeight},
    {"scaleMatchWidth", FillType::ScaleMatchWidth}, {"scaleFree", FillType::ScaleFree},
    {"scaleNoBorder", FillType::ScaleNoBorder}};
const std::vector<std::pair<std::string, engine::ShapeKind>> kShapes{
    {"rect", engine::ShapeKind::Rect}, {"roundRect", engine::ShapeKind::RoundedRect},
    {"ellipse", engine::ShapeKind::Ellipse}};
const std::vector<std::pair<std::string, ListLayoutType>> kLayouts{
    {"column", ListLayoutType::SingleColumn}, {"row", ListLayoutType::SingleRow},
    {"flowHorizontal", ListLayoutType::FlowHorizontal}, {"flowVertical", ListLayoutType::FlowVertical}};
const std::vector<std::pair<std::string, Overflow>> kOverflows{
    {"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}};
const std::vector<std::pair<std::string, ScrollDirection>> kScrolls{
    {"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal},
    {"both", ScrollDirection::Both}};
// Searched directly by ReadGear, since a gear's kind is a member key and not a string value. The
// fault text there spells out these names by hand and must change with the table.
const std::vector<std::pair<std::string, GearType>> kGears{
    {"display", GearType::Display}, {"xy", GearType::XY}, {"size", GearType::Size}, {"look", GearType::Look},
    {"color", GearType::Color}, {"text", GearType::Text}, {"icon", GearType::Icon}};
// Each property added here also needs a case in the value switch of ReadTransitionItems, which
// decides how its JSON is read.
const std::vector<std::pair<std::string, TransitionProp>> kProps{
    {"xy", TransitionProp::XY}, {"size", TransitionProp::Size}, {"scale", TransitionProp::Scale},
    {"rotation", TransitionProp::Rotation}, {"alpha", TransitionProp::Alpha}, {"color", TransitionProp::Color},
    {"visible", TransitionProp::Visible}, {"text", TransitionProp::Text}};

tween::Ease ReadEase(const JsonNode& node) {
    tween::Ease ease;
    if (!tween::ParseEase(node.String(), ease)) node.Fail("unknown ease \"" + node.String() + "\"");
    return ease;
}

// Returns a reference into owner.controllers, so that vector must already be filled and must not
// change while the result is in use.
const ControllerDesc& FindController(const JsonNode& node, const ComponentDesc& owner) {
    std::string name = node.String();
    for (const auto& c : owner.controllers)
        if (c.name == name) return c;
    node.Fail("the component has no controller \"" + name + "\"");
}

// Turns a page name into its position: with pages "up", "over" and "down", "over" gives 1. The
// node serves only to place the fault.
int PageIndex(const JsonNode& node, const std::string& page, const ControllerDesc& c) {
    auto it = std::find(c.pages.begin(), c.pages.end(), page);
    if (it == c.pages.end()) node.Fail("controller \"" + c.name + "\" has no page \"" + page + "\"");
    return static_cast<int>(it - c.pages.begin());
}

// The builder repeats this set of types in MakeObject and ApplyCommon, so the three must stay in
// step.
bool IsText(const std::string& type) { return type == "text" || type == "richtext" || type == "input"; }

void ReadText(const JsonNode& n, ObjectDesc& d) {
    d.text = n.String("text", "");
    d.format.font = n.String("font", d.format.font);
    d.format.size = n.Number("fontSize", d.format.size);
    // The colour of a text goes into its format; d.color is filled only for images, movie clips
    // and loaders.
    if (auto c = n.Get("color")) d.format.color = c->Colour();
    d.format.align = n.Choice("align", kAligns, AlignType::Left);
    d.format.verticalAlign = n.Choice("valign", kVAligns, VertAlignType::Top);
    d.format.bold = n.Bool("bold", false);
    d.format.lineSpacing = n.Number("lineSpacing", 0);
    // An outline object without a width gets 2, while no outline at all leaves the format's own
    // default. The nested object tracks its own reads, hence the separate Finish.
    if (auto o = n.Get("outline")) {
        d.format.outline = o->Number("width", 2);
        if (auto c = o->Get("color")) d.format.outlineColor = c->Colour();
        o->Finish();
    }
    bool input = d.type == "input";
    // The default depends on the type: an input does not size itself, so it needs a "size" unless
    // told otherwise, while other text fits both directions and needs none.
    d.autoSize = n.Choice("autoSize", kAutoSizes, input ? AutoSizeType::None : AutoSizeType::Both);
    d.singleLine = n.Bool("singleLine", input);
    d.templateVars = n.Bool("templateVars", false);
    // On other text types these two members stay unread, so the Finish in ReadObject reports them.
    if (input) {
        d.prompt = n.String("prompt", "");
        d.maxLength = n.Int("maxLength", 0);
    }
}

void ReadGraph(const JsonNode& n, ObjectDesc& d) {
    auto shape = n.Get("shape");
    // "none" is tested first because it is not in kShapes; it leaves d.shape empty, and MakeGraph
    // then draws nothing. A missing shape means a rectangle.
    if (!shape || shape->String() != "none") d.shape = n.Choice("shape", kShapes, engine::ShapeKind::Rect);
    if (auto f = n.Get("fill")) d.fill = f->Colour();
    if (auto line = n.Get("line")) {
        d.lineWidth = line->Number("width", 1);
        if (auto c = line->Get("color")) d.lineColor = c->Colour();
        line->Finish();
    }
    // Accepted with any shape, though MakeGraph uses it only for the rounded rectangle.
    d.radius = n.Number("radius", 0);
}

// Reads what one use of a component overrides. Each optional value stays unset when absent, which
// ApplyOverrides takes as keeping the component's own setting.
void ReadInstance(const JsonNode& n, ObjectDesc& d) {
    d.src = n["src"].String();
    if (auto v = n.Get("title")) d.title = v->String();
    if (auto v = n.Get("icon")) d.icon = v->String();
    if (auto v = n.Get("selected")) d.selected = v->Bool();
    if (auto v = n.Get("value")) d.value = v->Number();
    if (auto v = n.Get("max")) d.max = v->Number();
    if (auto v = n.Get("items")) d.choices = v->Strings();
    if (auto v = n.Get("values")) d.values = v->Strings();
    if (auto v = n.Get("selectedIndex")) d.selectedIndex = v->Int();
    // Maps controller names of the used component to pages. They are not checked here;
    // ApplyOverrides logs a controller that it cannot find.
    if (auto v = n.Get("controllers"))
        for (auto& [name, page] : v->Members()) d.pages[name] = page.String();
    // The two go together: a controller without a page fails as a missing member, and a page
    // without a controller stays unread and is reported by Finish.
    if (auto v = n.Get("controller")) {
        d.controller = v->String();
        d.page = n["page"].String();
    }
}

void ReadList(const JsonNode& n, ObjectDesc& d) {
    d.defaultItem = n.String("defaultItem", "");
    d.layout = n.Choice("layout", kLayouts, ListLayoutType::SingleColumn);
    d.lineGap = n.Number("lineGap", 0);
    d.columnGap = n.Number("columnGap", 0);
    d.overflow = n.Choice("overflow", kOverflows, Overflow::Scroll);
    // The default follows the layout read above: a row scrolls horizontally, every other layout
    // vertically.
    d.scroll = n.Choice("scroll", kScrolls, d.layout == ListLayoutType::SingleRow ? ScrollDirection::Horizontal
                                                                                   : ScrollDirection::Vertical);
    if (auto items = n.Get("items")) {
        for (const JsonNode& e : items->Elements()) {
            ListItemDesc item;
            item.url = e.String("src", "");
            item.name = e.String("name", "");
            if (auto v = e.Get("title")) item.title = v->String();
            if (auto v = e.Get("icon")) item.icon = v->String();
            // An entry needs an item from somewhere, so an empty source is allowed only when the
            // list has a default. The default must be read before this loop.
            if (item.url.empty() && d.defaultItem.empty()) e.Fail("no \"src\" and the list has no \"defaultItem\"");
            e.Finish();
            d.items.push_back(std::move(item));
        }
    }
}

Gear::Value ReadGearValue(const JsonNode& v, GearType type, const ObjectDesc& d) {
    Gear::Value out;
    switch (type) {
        case GearType::XY: case GearType::Size: out.vec = v.Pair(); break;
        case GearType::Look:
            // Whatever a look page leaves out is taken from the child itself. With a child alpha
            // of 0.5, a page holding only "rotation": 90 gives alpha 0.5 and rotation 90.
            // ReadObject must therefore read these four members before the gears.
            out.alpha = v.Number("alpha", d.alpha);
            out.rotation = v.Number("rotation", d.rotation);
            out.grayed = v.Bool("grayed", d.grayed);
            out.touchable = v.Bool("touchable", d.touchable);
            v.Finish();
            break;
        case GearType::Color: out.color = v.Colour(); break;
        case GearType::Text: case GearType::Icon: out.text = v.String(); break;
        // Display gears carry no values; ReadGear reads their pages as a plain list and does not
        // call this function for them.
        case GearType::Display: break;
    }
    return out;
}

GearDesc ReadGear(const std::string& kind, const JsonNode& g, const ObjectDesc& d, const ComponentDesc& owner) {
    GearDesc gear;
    auto known = std::find_if(kGears.begin(), kGears.end(), [&](const auto& k) { return k.first == kind; });
    if (known == kGears.end()) g.Fail("unknown gear; gears are display, xy, size, look, color, text and icon");
    gear.type = known->second;
    JsonNode controllerNode = g["controller"];
    const ControllerDesc& c = FindController(controllerNode, owner);
    gear.controller = c.name;
    JsonNode pages = g["pages"];
    // The form of "pages" depends on the kind: a display gear has an array of the page names on
    // which the child is shown, and the others have an object from page name to value. Both are
    // stored by page index.
    if (gear.type == GearType::Display) {
        for (const JsonNode& p : pages.Elements()) gear.shownPages.push_back(PageIndex(p, p.String(), c));
    } else {
        for (auto& [page, value] : pages.Members())
            gear.pages[PageIndex(value, page, c)] = ReadGearValue(value, gear.type, d);
    }
    if (auto t = g.Get("tween")) {
        // Refused outright, because a tween on any other kind would otherwise be read and
        // accepted.
        if (gear.type != GearType::XY && gear.type != GearType::Size && gear.type != GearType::Look)
            t->Fail("only xy, size and look gears tween");
        // A tween without a duration lasts 0.3; an explicit 0 makes AddGears skip the tween.
        gear.tweenDuration = t->Number("duration", 0.3f);
        if (auto e = t->Get("ease")) gear.ease = ReadEase(*e);
        t->Finish();
    }
    g.Finish();
    return gear;
}

}  // namespace

// Reads one child in a fixed order: the type, the common members, those of its kind, then gears
// and relations. Later steps rely on earlier ones, and Finish must come last. The owner's
// controllers must already be read, since gears are resolved against them.
ObjectDesc ReadObject(const JsonNode& n, int index, const ComponentDesc& owner) {
    ObjectDesc d;
    d.type = n["type"].Choice(kTypes);
    // An unnamed child is named after its index, so index 3 gives "n3", and other members can
    // refer to it by that name.
    d.name = n.String("name", "n" + std::to_string(index));
    if (auto v = n.Get("xy")) d.xy = v->Pair();
    if (auto v = n.Get("size")) d.size = v->Pair();
    if (auto v = n.Get("pivot")) d.pivot = v->Pair();
    d.anchor = n.Bool("anchor", false);
    if (auto v = n.Get("scale")) d.scale = v->Pair();
    d.rotation = n.Number("rotation", 0);
    d.alpha = n.Number("alpha", 1);
    d.visible = n.Bool("visible", true);
    d.touchable = n.Bool("touchable", true);
    d.grayed = n.Bool("grayed", false);
    d.sortingOrder = n.Int("sortingOrder", 0);
    d.group = n.String("group", "");

    if (d.type == "graph") ReadGraph(n, d);
    else if (IsText(d.type)) ReadText(n, d);
    else if (d.type == "image" || d.type == "movieclip") d.src = n["src"].String();
    else if (d.type == "loader") {
        d.url = n.String("url", "");
        d.loaderFill = n.Choice("fill", kFills, FillType::None);
        d.align = n.Choice("align", kAligns, AlignType::Left);
        d.valign = n.Choice("valign", kVAligns, VertAlignType::Top);
    } else if (d.type == "component") ReadInstance(n, d);
    else if (d.type == "list") ReadList(n, d);
    if (d.type == "movieclip") {
        d.playing = n.Bool("playing", true);
        d.frame = n.Int("frame", 0);
    }
    if (d.type == "image" || d.type == "movieclip" || d.type == "loader")
        if (auto c = n.Get("color")) d.color = c->Colour();
    // The builder dereferences the size of graphs, loaders and lists without a test, so its
    // absence must be caught here. Text needs one unless it fits itself in both directions; with
    // autoSize "height", for example, a size is required.
    bool sized = d.type == "graph" || d.type == "loader" || d.type == "list" ||
                 (IsText(d.type) && d.autoSize != AutoSizeType::Both);
    if (sized && !d.size) n.Fail("a " + d.type + " needs a \"size\"");

    if (auto gears = n.Get("gears"))
        for (auto& [kind, g] : gears->Members()) d.gears.push_back(ReadGear(kind, g, d, owner));
    if (auto relations = n.Get("relations")) {
        for (const JsonNode& r : relations->Elements()) {
            RelationDesc rel;
            rel.target = r.String("target", "");
            // The elements refer to the document and not to the temporary node that produced them,
            // so they stay valid through the loop.
            for (const JsonNode& t : r["types"].Elements()) {
                RelationType type;
                if (!ParseRelationType(t.String(), type)) t.Fail("unknown relation \"" + t.String() + "\"");
                rel.types.push_back(type);
            }
            r.Finish();
            d.relations.push_back(std::move(rel));
        }
    }
    // Members that do not belong to this type were never read, so a "src" on a text, for example,
    // is reported here.
    n.Finish();
    return d;
}

// Reads the items of one transition. Targets are checked against owner.children, so the children
// must be read first.
std::vector<TransitionItem> ReadTransitionItems(const JsonNode& node, const ComponentDesc& owner) {
    std::vector<TransitionItem> items;
    for (const JsonNode& e : node.Elements()) {
        TransitionItem item;
        item.time = e.Number("time", 0);
        item.target = e.String("target", "");
        // An empty or absent target is accepted without a lookup. Otherwise the member exists, so
        // the fault can point at it.
        if (!item.target.empty() &&
            std::none_of(owner.children.begin(), owner.children.end(), [&](const ObjectDesc& c) { return c.name == item.target; }))
            e["target"].Fail("the component has no child \"" + item.target + "\"");
        item.prop = e["type"].Choice(kProps);
        // Reads "to" and "from" alike, in the form the property asks for. It captures item by
        // reference, so item.prop has to be set before the first call.
        auto value = [&](const JsonNode& v) {
            TransitionValue out;
            switch (item.prop) {
                case TransitionProp::XY: case TransitionProp::Size: case TransitionProp::Scale: {
                    Vector2 p = v.Pair();
                    // Pairs fill a and b, while rotation and alpha use a alone.
                    out.a = p.x, out.b = p.y;
                    break;
                }
                case TransitionProp::Rotation: case TransitionProp::Alpha: out.a = v.Number(); break;
                case TransitionProp::Color: out.color = v.Colour(); break;
                case TransitionProp::Visible: out.flag = v.Bool(); break;
                case TransitionProp::Text: out.text = v.String(); break;
            }
            return out;
        };
        item.to = value(e["to"]);
        if (auto f = e.Get("from")) item.from = value(*f);
        item.duration = e.Number("duration", 0);
        // The default of 0 passes, so a negative value means the member is present and the lookup
        // for the fault succeeds.
        if (item.duration < 0) e["duration"].Fail("must not be negative");
        if (auto ease = e.Get("ease")) item.ease = ReadEase(*ease);
        item.label = e.String("label", "");
        e.Finish();
        items.push_back(std::move(item));
    }
    return items;
}

// Checks names that may point forward in the list, which ReadObject cannot do while later children
// are still unread. The description must come from this same component node, because child i is
// paired with JSON element i to place the fault.
void CheckReferences(const JsonNode& component, const ComponentDesc& desc) {
    auto find = [&](const std::string& name) {
        return std::find_if(desc.children.begin(), desc.children.end(), [&](const ObjectDesc& c) { return c.name == name; });
    };
    JsonNode children = component["children"];
    auto nodes = children.Elements();
    for (size_t i = 0; i < desc.children.size(); ++i) {
        const ObjectDesc& child = desc.children[i];
        if (!child.group.empty()) {
            auto g = find(child.group);
            // The name must belong to a child of type "group", since the builder converts the
            // found child with asGroup.
            if (g == desc.children.end() || g->type != "group")
                nodes[i]["group"].Fail("the component has no group \"" + child.group + "\"");
        }
        for (size_t r = 0; r < child.relations.size(); ++r) {
            const std::string& target = child.relations[r].target;
            // An empty target means the component itself and passes; a child may not relate to
            // itself. ReadObject stores one relation per array element in order, so index r finds
            // the matching JSON again.
            if (!target.empty() && (find(target) == desc.children.end() || target == child.name))
                nodes[i]["relations"].Elements()[r]["target"].Fail("no sibling \"" + target + "\"");
        }
    }
}

}  // namespace ui
