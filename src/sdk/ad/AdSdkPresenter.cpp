/*
 * Builds the advert placements from the configuration, starts the native SDK and requests the
 * first adverts. OnAwake creates the positions with their filters, and OnInit binds the persisted
 * counters. OnEnterMainScene then preloads the remaining kinds and tries the open advert.
 * Positions are kept in configuration order, which decides the one used when a kind has several,
 * while filters are shared between positions through their record keys.
 */
#include "sdk/ad/AdSdkPresenter.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "presenter/option/SDataManager.h"
#include "sdk/ad/AdFilterCount.h"
#include "sdk/ad/AdFilterFirstNoShow.h"
#include "sdk/ad/AdFilterTime.h"
#include "sdk/ad/AdFilterVip.h"
#include "sdk/ad/CrashReporter.h"
#include "sdk/ad/FullAd.h"
#include "sdk/ad/OpenAd.h"
#include "sdk/ad/RewardAd.h"
#include "sdk/bridge/JsonValue.h"
#include "sdk/bridge/Sdk.h"

namespace Quarn {
namespace {

std::unique_ptr<AdPosition> MakePosition(const SdkAdConfigure& configure) {
    const int position = configure.position();
    switch (configure.SdkAdConfigureType) {
        case SdkAdConfigureType::Open: return std::make_unique<OpenAd>(configure.StatictKey, position);
        case SdkAdConfigureType::Full: return std::make_unique<FullAd>(configure.StatictKey, position);
        case SdkAdConfigureType::Reward: return std::make_unique<RewardAd>(configure.StatictKey, position);
        // Banners get no position; ParseConfigure skips the null result.
        case SdkAdConfigureType::Banner: break;
    }
    return nullptr;
}

}  // namespace

void AdSdkPresenter::OnAwake() {
    // Positions come first because PreloadAd searches them, and the SDK is started before any load
    // is requested from it.
    ParseConfigure();
    InitGame();
    PreloadAd<OpenAd>();
}

void AdSdkPresenter::OnInit() {
    _option = &Master::SDataManager::GetOption<AdData>();
    // Points into the option's record: counters change it through _data and report the change
    // through _option, so both must be set before any counting.
    _data = &_option->data;
}

void AdSdkPresenter::OnEnterMainScene() {
    Sdk::OnGameEnter();
    PreloadAd<FullAd>();
    PreloadAd<RewardAd>();
    // A shown advert is counted through _data, so OnInit must have run by now.
    ShowOpenAd();
}

// Without a readable configuration there are no placements, and every advert request does nothing.
void AdSdkPresenter::ParseConfigure() {
    const std::optional<std::string> text = engine::Resources::LoadText("SdkConfigure");
    if (!text) {
        engine::log::Warning(ToLogMessage("no SdkConfigure: adverts are off"));
        return;
    }
    try {
        // Parsing and conversion finish before the assignment, so a failure in either leaves
        // _configure empty.
        _configure = nlohmann::json::parse(*text).get<SdkConfigure>();
    } catch (const std::exception& error) {
        engine::log::Error(ToLogMessage("SdkConfigure cannot be read: adverts are off", error.what()));
        return;
    }
    for (const SdkAdConfigure& configure : _configure->AdConfigures) {
        std::unique_ptr<AdPosition> position = MakePosition(configure);
        if (!position) continue;
        AddFilter(*position, configure);
        _adPostionDict.emplace_back(configure.StatictKey, std::move(position));
        // The pointer refers to an element of _configure->AdConfigures, so that vector must not be
        // replaced or resized afterwards.
        _configureDict[configure.StatictKey] = &configure;
    }
}

// Evaluation order: VIP, then every first-time grace, every count interval, every time interval.
void AdSdkPresenter::AddFilter(AdPosition& position, const SdkAdConfigure& configure) {
    position.AddFilter(SharedFilter(std::make_shared<AdFilterVip>([] { return false; })));
    // One pass per type sorts the filters whatever their configured order: time, count, grace
    // becomes grace, count, time. A chance refused by the grace therefore never reaches the count
    // filter's record.
    for (SdkFilterConfigureType type : {SdkFilterConfigureType::FirstNoShow, SdkFilterConfigureType::CountInterval,
                                        SdkFilterConfigureType::TimeInterval})
        for (const SdkFilterConfigure& filter : configure.AdFilterConfigures)
            if (filter.SdkFilterConfigureType == type) position.AddFilter(GenFilter(filter, configure.StatictKey));
}

std::shared_ptr<IAdFilter> AdSdkPresenter::GenFilter(const SdkFilterConfigure& configure, const std::string& adKey) {
    // Without a SaveKey the record belongs to this placement alone; an equal SaveKey makes
    // placements share it.
    const std::string name = configure.SaveKey.empty() ? adKey : configure.SaveKey;
    const std::string abName = SdkFilterConfigure::ServerIdName;
    const std::string& abKey = configure.ControllerKey;
    const int threshold = configure.DefaultContent;
    const bool reset = configure.NeedResetEverDay;
    switch (configure.SdkFilterConfigureType) {
        case SdkFilterConfigureType::FirstNoShow:
            return SharedFilter(std::make_shared<AdFilterFirstNoShow>(name, abName, abKey, threshold, reset));
        case SdkFilterConfigureType::CountInterval:
            return SharedFilter(std::make_shared<AdFilterCount>(name, abName, abKey, threshold, reset));
        case SdkFilterConfigureType::TimeInterval:
            return SharedFilter(std::make_shared<AdFilterTime>(name, abName, abKey, threshold, reset));
    }
    return nullptr;
}

// Placements that name the same record share one filter: one record, one threshold.
std::shared_ptr<IAdFilter> AdSdkPresenter::SharedFilter(std::shared_ptr<IAdFilter> filter) {
    // When the key exists, the new filter is dropped and the first one's threshold, A/B key and
    // reset flag stay in force. Record keys carry the filter kind, so a count and a time filter of
    // the same name remain separate.
    return _filterDict.try_emplace(filter->GetRecordKey(), std::move(filter)).first->second;
}

void AdSdkPresenter::InitGame() {
    Sdk::OnGameInit();
    Master::SPlayer::SetIsEmptyPackage(Sdk::IsEmptyPackage());
    // Must precede the NeedLog calls below, since the test configuration may change their answer.
    AdjustLog();
    Master::Util::SetIsLog(Sdk::NeedLog());
    Master::Util::SetIsTestMode(Sdk::NeedLog());
    InitCrashReporter();
}

void AdSdkPresenter::AdjustLog() {
    const std::string testConfig = Sdk::GetTestConfig();
    if (testConfig.empty()) return;
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const auto config = nlohmann::json::parse(testConfig, nullptr, false);
    if (!config.is_object() || !config.contains("log")) return;
    // A "log" entry that does not convert to bool leaves the SDK's setting alone.
    if (const std::optional<bool> log = JsonAs<bool>(config["log"])) Sdk::SetNeedLog(*log);
}

void AdSdkPresenter::InitCrashReporter() {
    const std::string id = Sdk::GetCrashReporterId();
    if (id.empty()) return;
    CrashReporter::Start(id);
    CrashReporter::EnableExceptionHandler();
}

AdPosition* AdSdkPresenter::GetPosition(SdkIdentify adkey) const {
    const std::string key = ToString(adkey);
    for (const auto& [name, position] : _adPostionDict)
        if (name == key) return position.get();
    return nullptr;
}

template <class T>
T* AdSdkPresenter::FirstPosition() const {
    // The cast picks by runtime type, so the first match in configuration order wins.
    for (const auto& entry : _adPostionDict)
        if (auto* position = dynamic_cast<T*>(entry.second.get())) return position;
    return nullptr;
}

// Only the first position of the kind is preloaded.
template <class T>
void AdSdkPresenter::PreloadAd() {
    if (T* position = FirstPosition<T>()) position->Preload();
}

bool AdSdkPresenter::ShowOpenAd() {
    OpenAd* open = FirstPosition<OpenAd>();
    // Counting waits for CheckShow to succeed; a refused or missing advert leaves the counters
    // alone and sends no event.
    if (!open || !open->CheckShow({}, nullptr)) return false;
    AddFullCount();
    return true;
}

}  // namespace Quarn
