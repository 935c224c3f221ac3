// Packages: loading by name, both URL forms, custom classes, and the faults of bad input.
#include <fstream>

#include "UiTest.h"
#include "support/TestApp.h"

namespace ui_test {
namespace {

using namespace ui;

// The tests load packages from disk through UIPackage, make objects from their items and check
// both the objects and the messages. Lookups that find nothing return null and leave a line in the
// fixture's errors list, while a package that cannot be loaded throws std::runtime_error. The
// first group works on the Sample package; the parameterized group writes one broken package per
// case into a temporary folder and loads that.
class PackageTest : public UiTest {};

TEST_F(PackageTest, APackageLoadsOnceAndItsItemsResolveByNameAndById) {
    UIPackage& p = UIPackage::AddPackage("Sample");
    // Comparing addresses shows that the second call hands back the package already loaded and not
    // an equal copy.
    EXPECT_EQ(&UIPackage::AddPackage("Sample"), &p);
    EXPECT_EQ(p.id(), "smpl0001");
    // The short URL form is the package id directly followed by the item id: "smpl0001" and "c0".
    // The other form, with names and a slash, is normalized to it.
    EXPECT_EQ(UIPackage::GetItemURL("Sample", "Button"), "ui://smpl0001c0");
    EXPECT_EQ(UIPackage::NormalizeURL("ui://Sample/Button"), "ui://smpl0001c0");
    // Text that is no package URL comes back unchanged, so callers can pass any string through.
    EXPECT_EQ(UIPackage::NormalizeURL("not a url"), "not a url");
    GObjectPtr byName = UIPackage::CreateObjectFromURL("ui://Sample/Button");
    GObjectPtr byId = UIPackage::CreateObjectFromURL("ui://smpl0001c0");
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byId, nullptr);
    EXPECT_NE(byName->asButton(), nullptr);
    EXPECT_EQ(byId->resourceURL(), byName->resourceURL());
    EXPECT_NE(UIPackage::CreateObject("Sample", "Star")->asImage(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PackageTest, AMissingPackageIsAnErrorNamingIt) {
    try {
        UIPackage::AddPackage("Nowhere");
        // FAIL ends the test when nothing was thrown. The catch is written out because the text of
        // the message is checked too, which must hold the name in quotes.
        FAIL() << "loaded a package that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Nowhere\""), std::string::npos) << e.what();
    }
}

TEST_F(PackageTest, AURLThatNamesNothingYieldsNoneAndIsLoggedOnce) {
    UIPackage::AddPackage("Sample");
    EXPECT_EQ(UIPackage::CreateObject("Sample", "Ghost"), nullptr);
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://Sample/Ghost"), nullptr);
    EXPECT_EQ(UIPackage::GetItemByURL("ui://smpl0001zz"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("Unloaded", "Thing"), nullptr);
    // ASSERT stops the test here on a wrong count, since the lines below index into errors.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"ui://Sample/Ghost\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"ui://smpl0001zz\""), std::string::npos);
    EXPECT_NE(errors[2].find("\"ui://Unloaded/Thing\""), std::string::npos);
}

// A label subclass that notes whether its children already exist when OnConstruct is called.
class Badge : public GLabel {
public:
    void OnConstruct() override { titleAtConstruct = GetChild("title") != nullptr; }
    // Starts false, so a true value proves two things: OnConstruct ran, and the child "title" was
    // there by then.
    bool titleAtConstruct = false;
};

TEST_F(PackageTest, ACustomClassBoundToAnItemIsMadeForItEverywhere) {
    // The binding is made by name before this test adds the package, so it has to take effect once
    // the item can be resolved.
    UIObjectFactory::SetPackageItemExtension("ui://Sample/Badge", [] { return std::make_shared<Badge>(); });
    UIPackage::AddPackage("Sample");
    auto badge = std::dynamic_pointer_cast<Badge>(UIPackage::CreateObject("Sample", "Badge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->titleAtConstruct);
    GObjectPtr main = UIPackage::CreateObject("Sample", "Main");
    // Here the badge is a child built along with Main and not asked for directly, so the binding
    // must also apply to nested objects.
    EXPECT_NE(dynamic_cast<Badge*>(main->asCom()->GetChild("badge").get()), nullptr);
    // A null creator removes the binding; the next object made from the item is no Badge any more.
    UIObjectFactory::SetPackageItemExtension("ui://Sample/Badge", nullptr);
    EXPECT_EQ(dynamic_cast<Badge*>(UIPackage::CreateObject("Sample", "Badge").get()), nullptr);
}

TEST_F(PackageTest, TheMainScreenHasEveryKindAndItsControllerDrivesGears) {
    GComponentPtr main = Main();
    EXPECT_TRUE(errors.empty());
    // Returns a raw pointer for short checks. It stays valid because main goes on owning the child
    // after the temporary shared pointer is gone.
    auto kind = [&](const char* name) { return main->GetChild(name).get(); };
    EXPECT_NE(kind("tile1")->asImage(), nullptr);
    EXPECT_NE(kind("blink")->asMovieClip(), nullptr);
    EXPECT_NE(kind("board")->asGraph(), nullptr);
    EXPECT_NE(kind("big")->asLoader(), nullptr);
    EXPECT_NE(kind("links")->asRichTextField(), nullptr);
    EXPECT_NE(kind("input")->asTextInput(), nullptr);
    EXPECT_NE(kind("list")->asList(), nullptr);
    EXPECT_NE(kind("grp")->asGroup(), nullptr);
    EXPECT_EQ(kind("list")->asList()->numItems(), 6);
    EXPECT_EQ(kind("list")->asList()->GetChildAt(1)->icon(), "ui://Sample/Dot");
    EXPECT_EQ(kind("tile3")->size(), (Vector2{160, 160}));
    EXPECT_EQ(kind("tile2")->asImage()->color(), Color::FromHex("#9185FF").value());
    Controller* c1 = main->GetController("c1");
    EXPECT_EQ(kind("star")->xy(), (Vector2{900, 300}));
    EXPECT_TRUE(kind("g2")->shown());
    // Changing the page applies the gears at once: without any Step, star has moved from y 300 to
    // 500 and g2 is hidden.
    c1->SetSelectedPage("b");
    EXPECT_EQ(kind("star")->xy(), (Vector2{900, 500}));
    EXPECT_FALSE(kind("g2")->shown());
    // The footer keeps to the bottom and the width of the screen.
    main->SetSize(1080, 2340);
    // 420 is 2340 less 1920: the footer moves down by the height the screen gained, from 1800 to
    // 2220, while bg takes the full new height.
    EXPECT_EQ(kind("footer")->y(), 1800 + 420);
    EXPECT_EQ(kind("bg")->height(), 2340);
}

TEST_F(PackageTest, ThePackagesTransitionPlaysByName) {
    GComponentPtr main = Main();
    Transition* pop = main->GetTransition("pop");
    ASSERT_NE(pop, nullptr);
    bool grew = false;
    // The hook is tied to the label "grow" inside the package's transition, and set before Play so
    // that it is in place when the label is reached.
    pop->SetHook("grow", [&] { grew = true; });
    pop->Play();
    Step(0.1f);
    EXPECT_TRUE(grew);
    EXPECT_GT(main->GetChild("star")->scaleX(), 0.3f);
    // The two steps add up to 0.4 seconds, by which the play has ended, with the heading's text
    // changed and star at full scale.
    Step(0.3f);
    EXPECT_FALSE(pop->playing());
    EXPECT_EQ(main->GetChild("heading")->text(), "Done");
    EXPECT_FLOAT_EQ(main->GetChild("star")->scaleX(), 1);
}

// One broken package with the parts its error message must contain. The pointers refer to string
// literals, which live as long as the program.
struct BadCase {
    // Names the case in the failure text when the package is wrongly accepted; it takes no part in
    // the matching.
    const char* what;
    // The entire content of package.json for this case.
    const char* json;
    const char* place;   // in the message: a line:column or a JSON pointer
    // A fragment of the message, matched as a substring, so the wording around it may change
    // freely.
    const char* fault;
};

// UiTest supplies the usual setup and WithParamInterface the case, read through GetParam.
class BadPackageTest : public UiTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadPackageTest, AMalformedFileIsRefusedWithTheFileThePlaceAndTheFault) {
    testing_support::TempDir dir("ui-bad");
    std::filesystem::create_directories(dir.path() / "Bad");
    // The stream is a temporary: it is destroyed at the end of the statement, which flushes and
    // closes the file before AddPackage reads it.
    std::ofstream(dir.path() / "Bad" / "package.json") << GetParam().json;
    // A valid image for the cases that name "blank.svg", so that they fail for the fault under
    // test and not for a missing file.
    std::ofstream(dir.path() / "Bad" / "blank.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    // Packages are looked up under this root by folder name, so "Bad" now means the folder just
    // written.
    UIPackage::SetRoot(dir.path());
    try {
        UIPackage::AddPackage("Bad");
        FAIL() << GetParam().what << ": accepted";
    } catch (const std::runtime_error& e) {
        std::string m = e.what();
        // File, place and fault are checked one by one, and each failure prints the full message.
        EXPECT_NE(m.find("package.json"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().place), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().fault), std::string::npos) << m;
    }
    // A refused package must leave nothing registered, or a later lookup would find a half-built
    // one.
    EXPECT_EQ(UIPackage::GetByName("Bad"), nullptr);
}

// Wraps the given members in a package with a single component, so places in these cases begin
// with "/items/0". The argument has to be a string literal: the three pieces are joined by the
// compiler's concatenation of adjacent literals.
#define COMPONENT(children) \
    R"({"id": "bad1", "items": [{"id": "c0", "name": "C", "type": "component", "size": [10, 10], )" children "}]}"

// Each case breaks one rule, and its place is a JSON pointer with indexes from 0; only the syntax
// case has a line instead, 2, as its stray comma follows the line break. The numeric cases sit
// just where a narrowing conversion would go wrong: 1e39 is above the largest float, about 3.4e38,
// though a double holds it, and 4294967296 is 2 to the power of 32, which cut to 32 bits would
// turn into 0. In the misspelt case a correct "size" is present as well, so the unknown member is
// the sole fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadPackageTest,
    ::testing::Values(
        BadCase{"syntax", "{\"id\": \"bad1\",\n  \"items\": [,]\n}", "package.json:2:", "syntax error"},
        BadCase{"no id", R"({"items": []})", "at /:", "missing member \"id\""},
        BadCase{"bad id", R"({"id": "a-b", "items": []})", "/id", "letters and digits"},
        BadCase{"other name", R"({"id": "b", "name": "Good", "items": []})", "/name", "differs from its folder"},
        BadCase{"item type", R"({"id": "b", "items": [{"id": "i", "name": "n", "type": "sound"}]})", "/items/0/type",
                "not one of"},
        BadCase{"no image file", R"({"id": "b", "items": [{"id": "i", "name": "n", "type": "image", "file": "x.svg"}]})",
                "/items/0/file", "no file \"x.svg\""},
        BadCase{"twice the name",
                R"({"id": "b", "items": [{"id": "i", "name": "n", "type": "image", "file": "blank.svg"},
                                         {"id": "j", "name": "n", "type": "image", "file": "blank.svg"}]})",
                "/items/1/name", "another item"},
        BadCase{"xy", COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "xy": [1]}])"),
                "/items/0/children/0/xy", "expected [x, y]"},
        BadCase{"xy beyond a float", COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "xy": [1e39, 0]}])"),
                "/items/0/children/0/xy", "expected [x, y]"},
        BadCase{"interval beyond a float",
                R"({"id": "b", "items": [{"id": "i", "name": "n", "type": "movieclip", "frames": ["blank.svg"], "interval": 3.3e89}]})",
                "/items/0/interval", "too large"},
        BadCase{"int beyond an int",
                COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "sortingOrder": 4294967296}])"),
                "/items/0/children/0/sortingOrder", "outside -2147483648 to 2147483647"},
        BadCase{"misspelt", COMPONENT(R"("children": [{"type": "graph", "szie": [1, 1], "size": [1, 1]}])"),
                "/items/0/children/0/szie", "unknown member"},
        BadCase{"colour", COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "fill": "red"}])"),
                "/items/0/children/0/fill", "colour"},
        BadCase{"no size", COMPONENT(R"("children": [{"type": "loader"}])"), "/items/0/children/0", "needs a \"size\""},
        BadCase{"gear controller",
                COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "gears": {"xy": {"controller": "c9", "pages": {}}}}])"),
                "/items/0/children/0/gears/xy/controller", "no controller \"c9\""},
        BadCase{"gear page",
                COMPONENT(R"("controllers": [{"name": "c1", "pages": ["a"]}],
                             "children": [{"type": "graph", "size": [1, 1], "gears": {"xy": {"controller": "c1", "pages": {"z": [0, 0]}}}}])"),
                "/items/0/children/0/gears/xy/pages/z", "no page \"z\""},
        BadCase{"relation target",
                COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "relations": [{"target": "ghost", "types": ["Width"]}]}])"),
                "/items/0/children/0/relations/0/target", "no sibling \"ghost\""},
        BadCase{"relation type",
                COMPONENT(R"("children": [{"type": "graph", "size": [1, 1], "relations": [{"types": ["Sideways"]}]}])"),
                "/items/0/children/0/relations/0/types/0", "unknown relation"},
        BadCase{"missing source", COMPONENT(R"("children": [{"type": "component", "src": "Nothing"}])"),
                "/items/0/children/0/src", "no item \"Nothing\""},
        BadCase{"transition target",
                COMPONENT(R"("transitions": [{"name": "t", "items": [{"target": "ghost", "type": "alpha", "to": 1}]}])"),
                "/items/0/transitions/0/items/0/target", "no child \"ghost\""},
        BadCase{"ease", COMPONENT(R"("transitions": [{"name": "t", "items": [{"type": "alpha", "to": 1, "ease": "Wobbly"}]}])"),
                "/items/0/transitions/0/items/0/ease", "unknown ease"}));

}  // namespace
}  // namespace ui_test
