#pragma once
// The testers' panel, shown only while logging is on: it grants and clears balances, makes the next
// block any value, opens every reward dialog, fires props and prints the weight tables for the
// values typed in. Every entry acts through the board managers and the facade, as play does.
#include <cstdint>
#include <functional>
#include <string>

#include "game/views/GameDialog.h"

namespace RUVU {

class BoardMgr;
class BlockAwardMgr;
class ConfigurationMgr;
class DataMgr;
class PropMgr;

class TestView : public GameDialog<TestView> {
public:
    using Action = std::function<void()>;
    using AmountCallback = std::function<void(double, ui::GTextField*)>;
    using PairCallback = std::function<void(int64_t, int64_t, ui::GTextField*)>;
    using ResultCallback = std::function<void(ui::GTextField*)>;

    TestView();

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return m_CloseBtn; }

    // Entries are named by their key, so they can be found in the list.
    void AddLineCom(const std::string& key, const std::string& text);
    // Tapping runs the action, then closes the panel.
    void AddTestBtn(const std::string& name, Action action);
    // Tapping parses "n11"; a refused number is shown in "n13" and nothing is called.
    void AddTestCom(const std::string& key, const std::string& text, AmountCallback callback);
    void AddTestTCom(const std::string& key, const std::string& text, PairCallback callback);
    // Titled with the board's current block count.
    void AddTestMCom(const std::string& key, const std::string& text, ResultCallback callback);
    // The new-highest-block view for `id` with a diamond award.
    void NewBlockAward(int64_t id);

private:
    ui::GComponent& AddEntry(const char* url, const std::string& key, const std::string& title);
    void FillList();
    void AddAdEntries();
    void AddCurrencyEntries();
    void AddBlockEntries();
    void AddSelectEntries();
    void AddGameEntries();
    void AddWeightEntries();

    ui::GList* m_List = nullptr;
    ui::GObject* m_CloseBtn = nullptr;
    DataMgr* m_DataMgr = nullptr;
    PropMgr* m_PropMgr = nullptr;
    BoardMgr* m_BoardMgr = nullptr;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    BlockAwardMgr* m_BlockAwardMgr = nullptr;
};

// Hands the panel's opener to the facade and to the redeem instructions.
void RegisterTestView();

}  // namespace RUVU
