#include "sdk/ab/CoreDataPresenter.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/assets/SJsonMeta.h"
#include "sdk/ab/SGameCoreAbManager.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/DefaultProxy.h"

namespace Quarn {

void CoreDataPresenter::OnInit() {
    DefaultProxy::SetTestAbJson(GameAbData::TestJson);
    SdkAb::AddAbListener(GameAbData::AbServerEid, this, [this](bool isCache) { SyncSdkGameData(isCache); });
    InitData();
    SyncSdkGameData(false);
    SdkAb::UpdateAllowGameFun();
}

namespace {

// Parses one copy; the reason it is unusable goes to `why`.
std::optional<GameCoreConfig> Parse(const std::optional<std::string>& text, std::string& why) {
    if (!text) {
        why = "not found";
        return std::nullopt;
    }
    try {
        return GameCoreConfig::Read(*text);
    } catch (const std::exception& error) {
        why = error.what();
        return std::nullopt;
    }
}

}  // namespace

// The copy the assets give (a bundle when the index lists one), else the file shipped among the
// built-in resources. The game never plays on empty tables: with neither, the run stops.
std::optional<GameCoreConfig> CoreDataPresenter::LoadBuiltIn(std::string& text) const {
    const std::string shippedName = std::string("jsonmeta/") + CoreConfigName;
    Master::AssetObj asset = Master::SAssetsManager::instance().LoadJsonMetaAsset(CoreConfigName);
    std::string assetWhy, shippedWhy;
    const std::optional<std::string> assetText = asset ? std::optional(std::string(asset->text())) : std::nullopt;
    if (auto config = Parse(assetText, assetWhy)) {
        text = *assetText;
        return config;
    }
    const std::optional<std::string> shipped = engine::Resources::LoadText(shippedName);
    if (auto config = Parse(shipped, shippedWhy)) {
        engine::log::Error(std::string(CoreConfigName) + " from the assets is unusable (" + assetWhy +
                           "); playing the shipped file");
        text = *shipped;
        return config;
    }
    engine::App::Current().Fail("the numeric configuration " + std::string(CoreConfigName) + " is unusable (" +
                                assetWhy + "; shipped file: " + shippedWhy + ")");
    return std::nullopt;
}

// The built-in copy is the default; a cached remote copy may take over from it for now.
void CoreDataPresenter::InitData() {
    if (_gameCoreConfig) return;
    _defaultCoreConfig = LoadBuiltIn(_defaultCoreConfigOriginData);
    if (!_defaultCoreConfig) return;
    _gameCoreConfigOriginData = _defaultCoreConfigOriginData;
    _gameCoreConfig = SGameCoreAbManager::LoadFromAbGameCoreData(*_defaultCoreConfig, _gameCoreConfigOriginData);
}

// Entering the main scene accepts at most one remote copy and fixes the version for the run.
void CoreDataPresenter::OnEnterMainScene() {
    if (_gameCoreConfig) {
        // A copy that breaks the tables' rules is neither accepted nor cached: the copy in force stays.
        const std::string text = SdkAb::GetFunAb<std::string>(GameAbData::AbServerGame, GameAbData::CoreConfigAbKey, "");
        _gameCoreConfig = SGameCoreAbManager::UpdateAbGameCoreData(*_gameCoreConfig, text, _gameCoreConfigOriginData);
        SGameCoreAbManager::SaveGameCoreVersion(*_gameCoreConfig);
    }
    _hadEnterMainScene = true;
}

const Quarn::GameCoreConfig* CoreDataPresenter::coreConfig() const {
    if (!_hadEnterMainScene) throw std::logic_error(NotEnteredMainScene);
    const auto& config = InAuditMode() ? _defaultCoreConfig : _gameCoreConfig;
    return config ? &*config : nullptr;
}

const std::string& CoreDataPresenter::coreConfigOriginData() const {
    if (!_hadEnterMainScene) throw std::logic_error(NotEnteredMainScene);
    return InAuditMode() ? _defaultCoreConfigOriginData : _gameCoreConfigOriginData;
}

const Quarn::GameCoreConfig* CoreDataPresenter::GameCoreConfig() { return Instance()->coreConfig(); }
const std::string& CoreDataPresenter::GameCoreConfigOriginData() { return Instance()->coreConfigOriginData(); }
const Quarn::GameAbData& CoreDataPresenter::GameAbData() { return Instance()->_gameAbData; }

std::optional<Quarn::GameCoreConfig> CoreDataPresenter::LoadConfigWithVersion(int version, std::string& text) const {
    const std::string name = std::string(CoreConfigName) + "_" + std::to_string(version);
    std::optional<Quarn::GameCoreConfig> config;
    if (Master::SJsonMeta::LoadOrigin<nlohmann::json>(name, text)) config = Quarn::GameCoreConfig::Read(text);
    if (config) {
        Master::Util::LogDebug("GameCoreConfig", "load successful json file: " + name,
                               "final version:" + std::to_string(config->version));
    } else {
        Master::Util::LogDebug("GameCoreConfig", "load failed json file: " + name);
    }
    return config;
}

}  // namespace Quarn
