// The name tree: cached lookups by name, list items by index, and what a missing node gives.
#include "DialogTest.h"

namespace presenter_test {
namespace {

// Looks up parts of an open dialog by name through nested nodes and checks what each node gives.
// Nodes are handed out by reference and cached, so asking twice for a name yields the same node,
// whether or not the child exists. A node without an owner is the answer for a name that leads
// nowhere.
class DialogNameTreeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = FramedDialog::OpenDialog();
    }
    Master::SNameTree& names() { return dialog->names(); }
    std::shared_ptr<FramedDialog> dialog;
};

TEST_F(DialogNameTreeTest, APathOfNamesReachesAGrandchildAndIsCached) {
    Master::SNameTree& close = names()["frame"]["closeButton"];
    ASSERT_NE(close.asButton(), nullptr);
    EXPECT_EQ(close.asObject(), dialog->contentPane()->GetChildByPath("frame.closeButton").get());
    EXPECT_EQ(&names()["frame"]["closeButton"], &close);
    // The cache answers even after the content changed.
    ui::GObjectPtr frame = dialog->contentPane()->GetChild("frame");
    // The lookup by the old name still succeeds because the cached node holds the object; a fresh
    // search would find no "frame".
    frame->SetName("renamed");
    EXPECT_EQ(names()["frame"].asObject(), frame.get());
}

TEST_F(DialogNameTreeTest, AMissingChildGivesACachedNodeWhoseViewsAreAllNone) {
    Master::SNameTree& missing = names()["nowhere"];
    EXPECT_EQ(&names()["nowhere"], &missing);
    EXPECT_EQ(missing.owner(), nullptr);
    const std::vector<const void*> views = {
        missing.asObject(), missing.asImage(), missing.asCom(), missing.asButton(), missing.asLabel(),
        missing.asProgress(), missing.asComboBox(), missing.asTextField(), missing.asRichTextField(),
        missing.asTextInput(), missing.asLoader(), missing.asList(), missing.asGraph(), missing.asGroup(),
        missing.asMovieClip()};
    for (const void* view : views) EXPECT_EQ(view, nullptr);
    // The typed views answer null on a node without an owner, but reading or writing a property
    // throws, so check the owner or a view first.
    EXPECT_THROW(missing.SetText("x"), std::logic_error);
    EXPECT_THROW((void)missing.visible(), std::logic_error);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DialogNameTreeTest, ALookupBelowANonComponentIsAnErrorNamingIt) {
    // The title is a text field and has no children. Unlike a missing child of a component, which
    // is silent and cached, this logs an error on each lookup.
    Master::SNameTree& below = names()["title"]["x"];
    EXPECT_EQ(below.owner(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "GTreeNode: not a component:title");
    (void)names()["title"]["x"];
    EXPECT_EQ(errors.size(), 2u) << "a failed lookup is not cached";
}

TEST_F(DialogNameTreeTest, AListsItemsAreReachedByIndex) {
    struct Case { const char* key; const char* title; };
    // The list has four rows, so "3" is the last valid index and "4" is past the end. A name such
    // as "b" also works, while "-1" and "1x" count neither as an index nor as a name.
    for (const Case& c : {Case{"0", "A"}, Case{"3", "D"}, Case{"b", "B"}, Case{"4", nullptr}, Case{"-1", nullptr},
                          Case{"1x", nullptr}, Case{"", nullptr}}) {
        Master::SNameTree& item = names()["rows"][c.key];
        if (c.title) EXPECT_EQ(item.text(), c.title) << c.key;
        else EXPECT_EQ(item.owner(), nullptr) << c.key;
    }
    EXPECT_EQ(names()["frame"]["0"].owner(), nullptr) << "indices are for lists only";
}

TEST_F(DialogNameTreeTest, PassThroughPropertiesReachTheObject) {
    Master::SNameTree& title = names()["title"];
    title.SetText("Hello");
    title.SetVisible(false);
    title.SetGrayed(true);
    ui::GObject* field = dialog->contentPane()->GetChild("title").get();
    EXPECT_EQ(field->text(), "Hello");
    EXPECT_FALSE(field->visible());
    EXPECT_TRUE(field->grayed());
    EXPECT_EQ(title.text(), "Hello");
}

TEST_F(DialogNameTreeTest, ANewOwnerDropsTheCachedLookups) {
    Master::SNameTree tree(dialog->contentPane());
    EXPECT_NE(tree["okButton"].owner(), nullptr);
    // The button belongs to the content and not to the frame, so finding it after this call would
    // mean that the old cache survived.
    tree.SetOwner(dialog->contentPane()->GetChild("frame"));
    EXPECT_EQ(tree["okButton"].owner(), nullptr);
    EXPECT_NE(tree["closeButton"].asButton(), nullptr);
}

TEST_F(DialogNameTreeTest, TweenActionsRunOnTheOwnerAndStopWithIt) {
    tween::TweenPtr move = names()["okButton"].RunTween(Master::tw::MoveTo(1, 10, 10));
    ASSERT_NE(move, nullptr);
    names()["okButton"].StopAllTween();
    EXPECT_FALSE(move->IsActive());
    // Without an owner there is nothing to animate: no tween is returned, and stopping is
    // harmless.
    EXPECT_EQ(names()["nowhere"].RunTween(Master::tw::MoveTo(1, 10, 10)), nullptr);
    names()["nowhere"].StopAllTween();
}

}  // namespace
}  // namespace presenter_test
