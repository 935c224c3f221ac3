#pragma once
// Holds the A/B switch record and the numeric configuration in force. The configuration becomes
// readable once the main scene has been entered, which fixes its version for the run; audit mode
// forces the built-in copy.
#include <optional>
#include <string>

#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SEventDispatch.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {

class CoreDataPresenter : public Master::Presenter<CoreDataPresenter> {
public:
    enum class EventType { OnAbUpdate = 0 };

    class Listener : public Master::SEventDispatch<EventType> {
    public:
        // After every rebuild of the A/B switch record.
        void OnAbUpdate(const void* owner, Action action) { Add(owner, EventType::OnAbUpdate, std::move(action)); }
    };

    // The built-in numeric configuration asset.
    static constexpr const char* CoreConfigName = "game_core_config";
    // Raised when the configuration is read before the main scene.
    static constexpr const char* NotEnteredMainScene = "没进入主界面，还没确定数值版本，不允许调用数值配置";

    int Priority() override { return 100; }
    std::string logTag() const override { return "CoreDataPresenter"; }
    void OnInit() override;
    void OnEnterMainScene() override;

    // The configuration in force; nullptr when no built-in configuration was found. Throws
    // std::logic_error (NotEnteredMainScene) before the main scene.
    static const Quarn::GameCoreConfig* GameCoreConfig();
    static const std::string& GameCoreConfigOriginData();
    // The current switch record: fetch it each time, it is replaced on every A/B update.
    static const Quarn::GameAbData& GameAbData();

    const Quarn::GameCoreConfig* coreConfig() const;
    const std::string& coreConfigOriginData() const;
    const Quarn::GameAbData& gameAbData() const { return _gameAbData; }

    // The asset "game_core_config_" + version, and its text; nothing when missing.
    std::optional<Quarn::GameCoreConfig> LoadConfigWithVersion(int version, std::string& text) const;
    // Rebuilds the switch record from the A/B content of every name of GameAbData::AbArray.
    void SyncSdkGameData(bool isCache);

    Listener listener;

private:
    void InitData();
    std::optional<Quarn::GameCoreConfig> LoadBuiltIn(std::string& text) const;
    // Sets the record's fields named by the members of one A/B name's content.
    void LoadAbValue(const std::string& serverName, Quarn::GameAbData& record) const;
    bool InAuditMode() const { return _gameAbData.audit_mode_switch == 1; }

    bool _hadEnterMainScene = false;
    std::optional<Quarn::GameCoreConfig> _gameCoreConfig;
    std::string _gameCoreConfigOriginData;
    std::optional<Quarn::GameCoreConfig> _defaultCoreConfig;
    std::string _defaultCoreConfigOriginData;
    Quarn::GameAbData _gameAbData;
};

}  // namespace Quarn
