#pragma once
// The redeem feature: the catalogue from the numeric configuration, each entry's progress, the
// player's target games, the guide's progress and the cash-out orders kept on the device. A
// cash-out charges the ledger and stores its order; nothing is sent anywhere.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "presenter/option/SDataOption.h"
#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SEventDispatch.h"
#include "redeem/RedeemData.h"
#include "redeem/RedeemShowEntry.h"
#include "redeem/ResultCode.h"
#include "sdk/ab/RedeemConfig.h"

namespace Redeem {

class RedeemPresenter : public Master::Presenter<RedeemPresenter> {
public:
    enum class EventType { OnCashOutOk = 0, OnChooseGameChanges = 1 };

    class Listener : public Master::SEventDispatch<EventType> {
    public:
        void OnCashOutOk(const void* objKey, Action callback) { Add(objKey, EventType::OnCashOutOk, std::move(callback)); }
        void OnChooseGameChanges(const void* objKey, Action callback) {
            Add(objKey, EventType::OnChooseGameChanges, std::move(callback));
        }
    };

    // Account texts: digits only, this many of them.
    static constexpr std::size_t MinAccountLength = 3;
    static constexpr std::size_t MaxAccountLength = 32;
    // Task targets are shown capped here.
    static constexpr int64_t MaxShownTaskTarget = 30;

    std::string logTag() const override { return "RedeemPresenter"; }
    void OnInit() override;
    Listener& listener() { return _listener; }

    bool isReceiveGuideVal() const { return _data->isReceiveGuideVal; }
    void SetisReceiveGuideVal(bool value);
    int guideId() const { return _data->guideId; }
    void SetguideId(int value);
    bool IsShowSelectGame() const { return _data->isShowSelectGame; }
    void SetIsShowSelectGame(bool value);
    static bool showAddRedeem();
    // The exponent of the highest block reached (RedeemBoard).
    int64_t TaskTargetVal() const;
    bool HasTaskTarget(int64_t targetVal) const { return TaskTargetVal() >= targetVal; }

    // The catalogue of the configuration in force (empty before the main scene or without one).
    static const Quarn::RedeemConfig& redeemConfig();
    std::optional<Quarn::RedeemConfig::ItemMeta> GetRedeemItem(int redeemId) const;
    std::vector<RedeemShowEntry> GetRedeemShowList() const;
    std::optional<RedeemShowEntry> GetRedeemShowEntry(int redeemId) const;

    static std::vector<RedeemGameType> DefaultGameType();
    static std::vector<RedeemGameType> AllRedeemGameTypes();
    std::array<RedeemGameType, 3> GetGameList() const;
    std::vector<GameShowEntry> GetGameShowList() const;
    std::vector<GameShowEntry> GetAllGameShowList() const;
    static GameShowEntry GetGameShowEntry(RedeemGameType t);
    const std::array<int, 3>& selectGameList() const { return _data->selectGameList; }
    int selectGameCount() const;
    int firstSelectGameType() const { return _data->selectGameList[1]; }
    bool HasSelectGame() const { return selectGameCount() > 0; }
    bool HasSelectGame(RedeemGameType t) const;
    ResultCode SubmitSelection(RedeemGameType t);

    bool HasRedeemOut(OutType t) const;
    const std::map<std::string, RedeemRecordData>& cashOutRecords() const { return _data->cashOutRecords; }
    ResultCode AllowDoRedeem(int redeemId) const;
    // Charges the entry's cost and stores the order for game `gameType`, or changes nothing.
    ResultCode DoRedeem(int redeemId, const std::string& inputVal, RedeemGameType gameType);
    static bool IsValidAccount(const std::string& inputVal);

    void OnChooseGameChanges() { _listener.EmitEvent(EventType::OnChooseGameChanges); }
    void ClearSelectGameData_Test();

    int64_t minTargetDiamond() const;
    int64_t minTargetCash() const;

private:
    ResultCode CheckEntry(const Quarn::RedeemConfig::ItemMeta& item) const;
    // The entry's key at this time; on a clash within one clock second, the first free suffix.
    std::string FreeOrderKey(int redeemId, int64_t time) const;
    void Dirty();

    Listener _listener;
    Master::SDataOption<RedeemData>* _option = nullptr;
    RedeemData* _data = nullptr;
};

}  // namespace Redeem
