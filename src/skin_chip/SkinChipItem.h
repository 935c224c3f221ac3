#pragma once
// One skin's card in the collection: its picture, name, chips collected of those needed, and the
// claim (a video, cooling down, limited per day) or, once a set is complete, the exchange.
#include <string_view>

#include "skin_chip/SkinChipEntries.h"
#include "ui/UI.h"

namespace Redeem {

class SkinChipItem : public ui::GLabel {
public:
    static constexpr std::string_view URL = "ui://SkinChip/皮肤兑换列表-item";

    ~SkinChipItem() override;
    void OnConstruct() override;
    void SetEntry(const SkinChipShowEntry& entry);
    // Shows the entry's state as the presenter now has it.
    void Refresh();
    const SkinChipShowEntry& entry() const { return _showEntry; }

private:
    void RefreshClaimTime();
    void ShowTexts();
    void OnRedeem();
    void OnClaim();
    void AddTestButtons();

    SkinChipShowEntry _showEntry;
    ui::GLoader* _gameIcon = nullptr;
    ui::GTextField* _nameText = nullptr;
    ui::GTextField* _infoText = nullptr;
    ui::GProgressBar* _progressBar = nullptr;
    ui::GObject* _btnRedeem = nullptr;
    ui::GObject* _btnClaim = nullptr;
    ui::GObject* _progressTitle = nullptr;
    ui::GObject* _btnClaimTime = nullptr;
    ui::GObject* _testList = nullptr;
};

}  // namespace Redeem
