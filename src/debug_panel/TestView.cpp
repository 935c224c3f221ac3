/*
 * Builds the testers' panel as a list of pooled entries and connects each one to its action.
 * OnEnter borrows the managers from the current game, then FillList empties the list and adds the
 * groups in order. Each kind of entry has its own Add method, which gets its row from AddEntry and
 * sets the tap handler. Plain buttons close the panel after acting; entries with a result field
 * leave it open so the outcome can be read.
 */
#include "debug_panel/TestView.h"

#include <string>
#include <utility>
#include <optional>
#include <stdexcept>
#include <variant>

#include "debug_panel/TestNumbers.h"
#include "facade/QuarnSDK.h"
#include "presenter/option/SDataManager.h"
#include "game/board/BlockAwardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/ViewChild.h"
#include "redeem/RedeemInfoDialog.h"

namespace RUVU {
namespace {

constexpr const char* LineUrl = "ui://TestView/Line";
constexpr const char* ButtonUrl = "ui://TestView/TestBtn";
constexpr const char* InputUrl = "ui://TestView/TestCom";
constexpr const char* PairUrl = "ui://TestView/TestTcom";
constexpr const char* ResultUrl = "ui://TestView/TestMcom";

std::string InputText(ui::GComponent& entry, const char* name) { return ViewChild(entry, name).text(); }

// The value, or nothing after the refusal was shown in the result field.
template <class T>
std::optional<T> Accepted(const test_panel::Parsed<T>& parsed, ui::GTextField* result) {
    // A refusal is written to the field here, so callers only have to stop on an empty result.
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        result->SetText(*reason);
        return std::nullopt;
    }
    return std::get<T>(parsed);
}

}  // namespace

TestView::TestView() { SetContent(UIConfig::TestView); }

void TestView::OnInit() {
    ui::GComponent& content = *contentPane();
    // Both pointers are borrowed from the content; InitTouchListener and FillList rely on them.
    m_List = ViewChild(content, "_List").asList();
    m_CloseBtn = &ViewChild(content, "_CloseBtn");
}

void TestView::OnEnter() {
    GameMgr* game = GameMgr::Current();
    // Without a running game the list is left as it was and the manager pointers are not touched.
    if (!game) return;
    // The game keeps ownership. The pointers are fetched again on each entry with a game present,
    // and before FillList, since AddTestMCom already reads the configuration manager while
    // building its row.
    m_DataMgr = game->DataMgr.get();
    m_PropMgr = game->PropMgr.get();
    m_BoardMgr = game->BoardMgr.get();
    m_ConfigurationMgr = game->ConfigurationMgr.get();
    m_BlockAwardMgr = game->BlockAwardMgr.get();
    FillList();
}

void TestView::InitTouchListener() { AddButtonClick(m_CloseBtn, [this] { Close(); }); }

void TestView::FillList() {
    // Without this, entering a second time would add all the groups again below the old ones.
    m_List->RemoveChildrenToPool();
    AddAdEntries();
    AddCurrencyEntries();
    AddBlockEntries();
    AddSelectEntries();
    AddGameEntries();
    AddWeightEntries();
}

ui::GComponent& TestView::AddEntry(const char* url, const std::string& key, const std::string& title) {
    ui::GObjectPtr item = m_List->AddItemFromPool(url);
    // A missing template stops the fill with its address in the message, rather than a null
    // dereference below.
    if (!item) throw std::runtime_error(std::string("TestView: the package has no ") + url);
    item->SetName(key);
    ui::GComponent& entry = *item->asCom();
    ViewChild(entry, "title").SetText(title);
    // The reference outlives the local pointer only because the list holds the item.
    return entry;
}

void TestView::AddLineCom(const std::string& key, const std::string& text) { AddEntry(LineUrl, key, text); }

void TestView::AddTestBtn(const std::string& name, Action action) {
    ui::GComponent& entry = AddEntry(ButtonUrl, name, name);
    // A booking of the panel commits whole, as a player's would.
    entry.onClick.Set([this, action = std::move(action)] {
        // A named local, so the hold lasts until the handler ends and covers both the action and
        // the closing.
        const Master::SActionHold booking = Master::SDataManager::BeginAction();
        action();
        Close();
    });
}

void TestView::AddTestCom(const std::string& key, const std::string& text, AmountCallback callback) {
    ui::GComponent& entry = AddEntry(InputUrl, key, text);
    ui::GTextField* result = ViewChild(entry, "n13").asTextField();
    // A row from the pool may still show its previous result.
    result->SetText("");
    // The handler keeps a reference to the row and reads the input at the tap, so it must not
    // outlive that row.
    ViewChild(entry, "n12").onClick.Set([&entry, result, callback = std::move(callback)] {
        // Taken before parsing, so everything the callback books falls within one hold.
        const Master::SActionHold booking = Master::SDataManager::BeginAction();
        if (auto value = Accepted(test_panel::ParseAmount(InputText(entry, "n11")), result)) callback(*value, result);
    });
}

void TestView::AddTestTCom(const std::string& key, const std::string& text, PairCallback callback) {
    ui::GComponent& entry = AddEntry(PairUrl, key, text);
    ui::GTextField* result = ViewChild(entry, "n13").asTextField();
    result->SetText("");
    ViewChild(entry, "n12").onClick.Set([&entry, result, callback = std::move(callback)] {
        auto first = Accepted(test_panel::ParseWhole(InputText(entry, "n11")), result);
        // Stops at the first refusal, so the second number's reason cannot overwrite it in the
        // shared field.
        if (!first) return;
        if (auto second = Accepted(test_panel::ParseWhole(InputText(entry, "n15")), result))
            callback(*first, *second, result);
    });
}

void TestView::AddTestMCom(const std::string& key, const std::string& text, ResultCallback callback) {
    // The count becomes part of the title when the row is built; a later change shows only after
    // the next fill.
    ui::GComponent& entry =
        AddEntry(ResultUrl, key, text + "+" + std::to_string(m_ConfigurationMgr->GetCurrentCount()));
    ui::GTextField* result = ViewChild(entry, "n13").asTextField();
    result->SetText("");
    ViewChild(entry, "n12").onClick.Set([result, callback = std::move(callback)] { callback(result); });
}

// Relies on the pointer set in OnEnter.
void TestView::NewBlockAward(int64_t id) { m_BlockAwardMgr->NewBlockAward(id); }

void RegisterTestView() {
    // Storing an opener lets the facade open the panel without knowing this class; the dialog is
    // created or shown only when the opener is called.
    Quarn::QuarnSDK::dialogs().test = [] { TestView::OpenDialog(); };
    Redeem::RedeemInfoDialog::SetTestOpener([] { TestView::OpenDialog(); });
}

}  // namespace RUVU
