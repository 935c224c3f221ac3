#pragma once
// Skin chips given: a free draw (one skin per game, the newbie reward the first time) or one
// skin's claim for a video. The cards appear one by one, are booked once, and fly to their place.
#include <functional>
#include <vector>

#include "sdk/ad/SdkIdentify.h"
#include "skin_chip/SkinChipEntries.h"
#include "skin_chip/SkinUIDialog.h"

namespace Redeem {

class SkinChipRewardDialog : public SkinUIDialog<SkinChipRewardDialog> {
public:
    static constexpr float CardInterval = 0.6f;
    static constexpr float NoThanksDelay = 2;
    static constexpr float CardScale = 0.2f;

    SkinChipRewardDialog();
    ~SkinChipRewardDialog() override;

    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    bool joinsAction() const override { return true; }
    void OnClose() override;
    ui::GObject* BackButton() override { return _noThanks; }

    const std::vector<SkinChipRewardEntry>& randomChipList() const { return _randomChipList; }
    bool isRewarded() const { return _isRewarded; }
    std::function<void()> onRewardCard;

private:
    struct ChipItem {
        ui::GComponent* card = nullptr;
        ui::GObject* chipCount = nullptr;
        ui::GLoader* gameSkin = nullptr;
    };
    bool allowFree() const;
    void SetUpNoThanks();
    void BuildCards();
    int64_t ShownAmount(const SkinChipRewardEntry& entry) const;
    void RequestVideo();
    void ShowAward();
    const void* WaitKey() const { return &_randomChipList; }

    ui::GObject* _noThanks = nullptr;
    SkinChipShowEntry _showEntry;
    std::vector<SkinChipRewardEntry> _randomChipList;
    std::vector<ChipItem> _chipItemList;
    GameOutType _oneGameType = GameOutType::NO;
    int64_t _oneRewardCount = -1;
    bool _isNewGuide = false;
    bool _isSingleClaim = false;
    ui::GObject* _endNode = nullptr;
    bool _isRewarded = false;
    bool _isFree = true;
    Quarn::SdkIdentify _videoId = Quarn::SdkIdentify::ji_6;
    Quarn::SdkIdentify _fullId = Quarn::SdkIdentify::fl_3;
};

}  // namespace Redeem
