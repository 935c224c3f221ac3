#pragma once
// The skin-chip collection: chips per skin of the three target games, the draws that decide which
// skins and how many chips a reward gives, video claims with their cooldown and daily limit, and the
// exchange of a complete set. A set is complete exactly when its chips reach the skin's need, in
// whole chip atoms; progress is on a 0..10000 scale per set.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "presenter/option/SDataOption.h"
#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SEventDispatch.h"
#include "redeem/ResultCode.h"
#include "sdk/ab/SkinChipConfig.h"
#include "skin_chip/GameOutType.h"
#include "skin_chip/SkinChipData.h"
#include "skin_chip/SkinChipEntries.h"

namespace Redeem {

class SkinChipPresenter : public Master::Presenter<SkinChipPresenter> {
public:
    using SkinChipMeta = Quarn::SkinChipConfig::SkinChipMeta;
    static constexpr int64_t ClaimCooldown = 300;
    static constexpr int64_t NewbieChips = 100000;
    static constexpr int64_t NoSkins = INT64_MAX;

    enum class EventType : int32_t { OnSkinChipCountChange = 0 };
    class Listener : public Master::SEventDispatch<EventType> {
    public:
        void OnSkinChipCountChange(const void* objKey, Action callback) {
            Add(objKey, EventType::OnSkinChipCountChange, std::move(callback));
        }
    };

    // The redeem feature decides the three games shown and whether their skins are stored under
    // the preset lists' old keys; until it says otherwise the empty selection's games are shown.
    struct RedeemGames {
        std::function<GameList()> gameList = [] { return GameList{GameOutType::RB, GameOutType::FF, GameOutType::LOL}; };
        std::function<bool()> isShowSelectGame = [] { return true; };
    };
    static void SetRedeemGames(RedeemGames games);

    std::string logTag() const override { return "SkinChipPresenter"; }
    void OnInit() override;
    void OnNewDay() override;

    std::vector<GameOutType> AllGameTypes() const;
    const Quarn::SkinChipConfig& skinChipConfig() const;
    const std::vector<SkinChipMeta>& GetSkinChipListMeta(GameOutType t) const;
    const SkinChipMeta* GetSkinChipMeta(GameOutType t, int id) const;
    SkinData& GetCurRewardChipData(GameOutType t, int id);
    int64_t GetCurProgress(GameOutType t, int id);
    int64_t minSkinChipProgress();
    int GetStepIndex(double ratio) const;

    const SkinChipMeta* GetRandomSkinChipRoleMeta(GameOutType t);
    std::vector<SkinChipRewardEntry> GetRandomChipList(GameOutType t);
    SkinChipRewardEntry GetSingleRewardChip(GameOutType t, int id);
    int64_t CalcRewardChipCount(GameOutType t, int id);
    std::vector<SkinChipRewardEntry> GetNewbieRewardList();
    void AddRewardChipCount(GameOutType t, int id, int64_t rewardChipCount, bool isClaim);
    bool IsVideoLimit(GameOutType t, int id, bool log);
    // Seconds until the next video claim, on the clock that starts days (the device's until that
    // clock has a time), and never more than ClaimCooldown however the clock was set.
    int64_t CoolingLeft(GameOutType t, int id);
    bool IsCooling(GameOutType t, int id);

    ResultCode CheckRedeemOk(GameOutType t, int id);
    bool HasSkinChipOut(GameOutType t, int id);
    // Takes one set and keeps the exchange with the account it goes to; false changes nothing.
    bool CostSkinChip(GameOutType t, int id, const std::string& account);
    const std::vector<SkinExchangeRecord>& exchangeRecords() const { return _data->exchangeRecords; }

    SkinChipShowEntry GetSkinChipShowEntry(GameOutType t, int id);
    std::vector<SkinChipShowEntry> GetSkinChipShowList(GameOutType t);
    std::vector<std::vector<SkinChipShowEntry>> GetAllSkinChipShowList();

    int guideId() const { return _data->guideId; }
    void SetGuideId(int value);
    bool finishNewGuideReward() const { return _data->finishGuideReward; }
    void SetFinishNewGuideReward();

    // Test panel operations: chip atoms added to every skin of the shown games, or to one skin (0
    // resets that skin: chips, cooldown and the day's claims); the whole collection back to a new
    // install's (exchanges and guide flags included); cooldowns shortened by `seconds`.
    void test_AddRewardChipCountAll(int64_t count);
    void test_AddRewardChipCount(GameOutType t, int id, int64_t count);
    void test_ClearData();
    void test_allCoolingTime(int64_t seconds);
    void test_coolingTime(GameOutType t, int id, int64_t seconds);
    // The testers' switch that shows each card's own test buttons (in test mode).
    bool ShowSkinAddCountTest = false;

    Listener listener;

private:
    static RedeemGames& redeemGames();
    std::string SkinKey(GameOutType t, int id) const;
    std::vector<int> SkinWeights(GameOutType t);
    void Changed();

    Master::SDataOption<SkinChipData>* _option = nullptr;
    SkinChipData* _data = nullptr;
};

}  // namespace Redeem
