/*
 * Turns the text of a package.json into a UIPackage, reporting a fault at the JSON node that holds
 * it. The JSON and the image bytes both come from the caller's file source. Items are read in file
 * order; a component's fields go into a ComponentDesc that is handed, still growing, to the
 * readers of its children and transitions, so controllers must come before children and children
 * before transitions. References between items are checked last, when all names are known.
 */
#include "ui/PackageReader.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace ui {
namespace {

// These tables pair each spelling accepted in the file with its enum value, so a new enum value
// can't be written in a package until it has a row here.
const std::vector<std::pair<std::string, PackageItemType>> kItemTypes{
    {"image", PackageItemType::Image}, {"movieclip", PackageItemType::MovieClip},
    {"component", PackageItemType::Component}};
const std::vector<std::pair<std::string, Extension>> kExtensions{
    {"Button", Extension::Button}, {"Label", Extension::Label}, {"ProgressBar", Extension::ProgressBar},
    {"ComboBox", Extension::ComboBox}};
const std::vector<std::pair<std::string, ButtonMode>> kModes{
    {"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}};
const std::vector<std::pair<std::string, ProgressTitleType>> kTitleTypes{
    {"percent", ProgressTitleType::Percent}, {"valueAndMax", ProgressTitleType::ValueAndMax},
    {"value", ProgressTitleType::Value}, {"max", ProgressTitleType::Max}};
const std::vector<std::pair<std::string, Overflow>> kOverflows{
    {"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}};
const std::vector<std::pair<std::string, ScrollDirection>> kScrolls{
    {"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal},
    {"both", ScrollDirection::Both}};

// Ids end up side by side, with no separator, in an item's url(), and a slash in one would make
// that form look like nameURL(). "a1" passes; "" and "a-1" fail. The lambda takes unsigned char
// because isalnum is undefined for negative values.
std::string Identifier(const JsonNode& node) {
    std::string s = node.String();
    bool ok = !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!ok) node.Fail("expected letters and digits only");
    return s;
}

// Where an item's files come from.
struct Files {
    // All three members refer to the arguments of Read, so a Files value must not outlive that
    // call.
    const std::string& package;
    const std::filesystem::path& folder;  // names each image where the folder would hold it
    const UIPackage::FileSource& source;
};

// Two faults are kept apart: the source has no such file, or it has bytes that don't decode. Both
// are reported at the node that names the file.
engine::ImagePtr ReadImage(const JsonNode& node, const Files& files) {
    std::optional<std::string> bytes = files.source(files.package, node.String());
    if (!bytes) node.Fail("no file \"" + node.String() + "\" in the package");
    engine::ImagePtr image = engine::LoadImage(files.folder / node.String(), *bytes);
    if (!image) node.Fail("\"" + node.String() + "\" is not a readable SVG or PNG image");
    return image;
}

void ReadControllers(const JsonNode& n, ComponentDesc& d) {
    auto list = n.Get("controllers");
    if (!list) return;
    for (const JsonNode& c : list->Elements()) {
        ControllerDesc controller;
        controller.name = c["name"].String();
        controller.pages = c["pages"].Strings();
        // Without "selected" the index stays 0, so there must be a page 0.
        if (controller.pages.empty()) c["pages"].Fail("a controller needs at least one page");
        if (auto sel = c.Get("selected")) {
            // The file selects by page name and the description keeps the index: with pages "up"
            // and "down", "down" gives 1. If a name occurs twice, the first one is taken.
            auto it = std::find(controller.pages.begin(), controller.pages.end(), sel->String());
            if (it == controller.pages.end()) sel->Fail("no page \"" + sel->String() + "\"");
            controller.selected = static_cast<int>(it - controller.pages.begin());
        }
        c.Finish();
        d.controllers.push_back(std::move(controller));
    }
}

void ReadExtension(const JsonNode& n, ComponentDesc& d) {
    d.extension = n.Choice("extension", kExtensions, Extension::None);
    // Fetches a settings block and rejects it when the component has a different extension. With
    // no "extension" key the value is None, so a "button", "progress" or "combo" block is then an
    // error rather than being ignored.
    auto settings = [&](const char* key, Extension e) -> std::optional<JsonNode> {
        auto s = n.Get(key);
        if (s && d.extension != e) s->Fail(std::string("\"") + key + "\" settings belong to another extension");
        return s;
    };
    if (auto b = settings("button", Extension::Button)) {
        d.buttonMode = b->Choice("mode", kModes, ButtonMode::Common);
        // Left unset when absent, which differs from any number the file could give.
        if (auto s = b->Get("downScale")) d.downScale = s->Number();
        b->Finish();
    }
    if (auto p = settings("progress", Extension::ProgressBar)) {
        d.titleType = p->Choice("titleType", kTitleTypes, ProgressTitleType::Percent);
        // These defaults apply when the block lacks the key; those in ComponentDesc apply when the
        // whole block is absent. Change both together, here and for visibleItemCount below.
        d.value = p->Number("value", 50);
        d.max = p->Number("max", 100);
        p->Finish();
    }
    if (auto c = settings("combo", Extension::ComboBox)) {
        if (auto items = c->Get("items")) d.choices = items->Strings();
        if (auto values = c->Get("values")) d.values = values->Strings();
        d.visibleItemCount = c->Int("visibleItemCount", 8);
        d.dropdown = c->String("dropdown", "");
        c->Finish();
    }
}

// Reads from the item's own node, so "size" and the other component keys sit beside "id" and
// "name", and ReadItem calls Finish once for all of them.
std::shared_ptr<ComponentDesc> ReadComponent(const JsonNode& n) {
    auto d = std::make_shared<ComponentDesc>();
    d->size = n["size"].Pair();
    d->opaque = n.Bool("opaque", true);
    d->overflow = n.Choice("overflow", kOverflows, Overflow::Visible);
    d->scroll = n.Choice("scroll", kScrolls, ScrollDirection::Vertical);
    ReadControllers(n, *d);
    ReadExtension(n, *d);
    if (auto children = n.Get("children")) {
        auto nodes = children->Elements();
        // While child i is read, the description holds the controllers and children 0 to i-1 only.
        for (size_t i = 0; i < nodes.size(); ++i) d->children.push_back(ReadObject(nodes[i], static_cast<int>(i), *d));
        // Has to wait for the whole list, since a child may name a sibling that comes after it.
        CheckReferences(n, *d);
    }
    if (auto transitions = n.Get("transitions"))
        for (const JsonNode& t : transitions->Elements()) {
            d->transitions.emplace_back(t["name"].String(), ReadTransitionItems(t["items"], *d));
            t.Finish();
        }
    return d;
}

std::unique_ptr<PackageItem> ReadItem(const JsonNode& n, UIPackage& package, const Files& files) {
    auto item = std::make_unique<PackageItem>();
    item->owner = &package;
    item->id = Identifier(n["id"]);
    item->name = n["name"].String();
    if (item->name.empty()) n["name"].Fail("must not be empty");
    item->type = n["type"].Choice(kItemTypes);
    std::optional<Vector2> size;
    // A component's size is mandatory and read by ReadComponent; for the other types it is
    // optional and overrides the image's own size.
    if (item->type != PackageItemType::Component)
        if (auto s = n.Get("size")) size = s->Pair();
    switch (item->type) {
        case PackageItemType::Image:
            item->file = package.folder() / n["file"].String();
            item->image = ReadImage(n["file"], files);
            item->size = size ? *size : item->image->size();
            break;
        case PackageItemType::MovieClip: {
            for (const JsonNode& f : n["frames"].Elements()) item->frames.push_back(ReadImage(f, files));
            // Must come before the size is taken, because front() on an empty vector is undefined.
            if (item->frames.empty()) n["frames"].Fail("a movie clip needs at least one frame");
            item->interval = n.Number("interval", 0.1f);
            // The default is positive, so a value that fails here was written in the file and the
            // node exists to report on.
            if (item->interval <= 0) n["interval"].Fail("must be positive");
            item->size = size ? *size : item->frames.front()->size();
            break;
        }
        case PackageItemType::Component:
            item->component = ReadComponent(n);
            item->size = item->component->size;
            break;
    }
    n.Finish();
    return item;
}

// Children that name an item of this package (by bare name or "ui://<Package>/...") must find it.
void CheckSources(const JsonNode& items, const UIPackage& package) {
    // Goes over the JSON again instead of the finished descriptions, so that a missing item can be
    // reported at the node naming it.
    std::set<std::string> names;
    for (const auto& item : package.items()) names.insert(item->name);
    std::string prefix = "ui://" + package.name() + "/";
    auto check = [&](const JsonNode& node) {
        std::string src = node.String();
        std::string local = src.starts_with(prefix) ? src.substr(prefix.size()) : src.starts_with("ui://") ? "" : src;
        if (!local.empty() && !names.count(local)) node.Fail("the package has no item \"" + local + "\"");
    };
    for (const JsonNode& item : items.Elements()) {
        auto children = item.Has("children") ? item["children"].Elements() : std::vector<JsonNode>{};
        for (const JsonNode& child : children) {
            if (child.Has("src")) check(child["src"]);
            if (child.Has("defaultItem")) check(child["defaultItem"]);
            // Only a list's entries are searched for "src"; "items" on a child of another type is
            // left alone.
            if (child.Has("items") && child["type"].String() == "list")
                for (const JsonNode& e : child["items"].Elements())
                    if (e.Has("src")) check(e["src"]);
        }
    }
}

}  // namespace

std::unique_ptr<UIPackage> PackageReader::Read(const std::string& name, const std::filesystem::path& folder,
                                               const UIPackage::FileSource& files) {
    // This path is a label for messages and nodes; the text itself is fetched through the file
    // source.
    const std::string file = "fairygui/" + name + "/package.json";
    std::optional<std::string> text = files(name, "package.json");
    if (!text) throw std::runtime_error("ui: no UI package \"" + name + "\" (no " + file + ")");
    nlohmann::json json = JsonNode::Parse(*text, file);
    JsonNode root(json, "", std::make_shared<const std::string>(file));
    // A missing "name" falls back to the requested one and so matches; only a name actually
    // written can differ.
    std::string declared = root.String("name", name);
    if (declared != name) root["name"].Fail("\"" + declared + "\" differs from its folder \"" + name + "\"");
    // Created before its items because each keeps a pointer to it as owner. It lives on the heap,
    // so that pointer stays valid when the package is returned, and a throw part way releases it
    // with the items read so far.
    auto package = std::make_unique<UIPackage>(Identifier(root["id"]), name, folder);
    std::set<std::string> ids, names;
    JsonNode items = root["items"];
    for (const JsonNode& n : items.Elements()) {
        auto item = ReadItem(n, *package, Files{name, folder, files});
        // insert reports false in second when the value is already there, so the later of two
        // equal items gets the blame.
        if (!ids.insert(item->id).second) n["id"].Fail("another item has the id \"" + item->id + "\"");
        if (!names.insert(item->name).second) n["name"].Fail("another item has the name \"" + item->name + "\"");
        package->items_.push_back(std::move(item));
    }
    root.Finish();
    // Runs after the loop so that a component may use an item listed further down.
    CheckSources(items, *package);
    return package;
}

}  // namespace ui
