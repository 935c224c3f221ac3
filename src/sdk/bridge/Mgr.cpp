/*
 * Chooses and starts the native bridge, then passes its ad, A/B and network time events on to the
 * game's listeners. OnGameInit or Start has to run first, because bridge() throws until one of
 * them has set _bridge. The first listener of a list is also registered with the bridge, while
 * later owners only join the list. The Post calls and OnNtpCallback walk a copy of the list, so
 * listeners may add or remove entries while they are being called.
 */
#include "sdk/bridge/Mgr.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/Log.h"
#include "presenter/runtime/RunInstance.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/TestMgr.h"
#if defined(__ANDROID__)
#include "sdk/bridge/android/jni/AndroidProxy.h"
#include "sdk/bridge/android/jni/SdlActivity.h"
#endif

namespace Quarn {
namespace {

// A null result is not an error yet: Start turns it into an EmptyProxy. The Android case exists
// only in Android builds, so elsewhere that platform value would fall to the default.
std::unique_ptr<IBridge> PlatformBridge() {
    switch (engine::Device::platform()) {
#if defined(__ANDROID__)
        case engine::RuntimePlatform::Android: return std::make_unique<AndroidProxy>(std::make_unique<SdlActivity>());
#endif
        case engine::RuntimePlatform::IPhonePlayer: return nullptr;  // no iOS bridge in this build
        default: return std::make_unique<DefaultProxy>();
    }
}

// The class name without its namespace, as the start-up line names the bridge.
std::string TypeName(const IBridge& bridge) {
    int status = 0;
    // The demangled name is a malloc'd buffer, or null on failure, so it is copied into text
    // before it is freed. On failure the raw type name is used.
    char* name = abi::__cxa_demangle(typeid(bridge).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(bridge).name();
    std::free(name);
    const auto colon = text.rfind("::");
    // For "Quarn::EmptyProxy" the last "::" is at 5, so the text from 7 on, "EmptyProxy", is
    // returned.
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The owner pointer is only compared, never dereferenced, so it serves purely as an identity.
template <class Owners, class F>
void AddOnce(Owners& list, const void* owner, F action) {
    const bool present = std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == owner; });
    if (!present) list.emplace_back(owner, std::move(action));
}

template <class Owners>
void RemoveOwner(Owners& list, const void* owner) {
    std::erase_if(list, [&](const auto& entry) { return entry.first == owner; });
}

}  // namespace

Mgr& Mgr::Instance() {
    static Master::RunInstance<Mgr> instance;
    return instance.Get();
}

// Once Start has returned, _bridge is set, if only to an EmptyProxy, so this throws only for calls
// made too early.
IBridge& Mgr::bridge() {
    if (!_bridge) throw std::logic_error("SdkMgr: the bridge is used before OnGameInit");
    return *_bridge;
}

void Mgr::OnGameInit() { Start(PlatformBridge()); }

void Mgr::Start(std::unique_ptr<IBridge> bridge) {
    try {
        // Thrown inside the try so that a missing bridge takes the same fallback as one whose
        // GameInit throws.
        if (!bridge) throw std::runtime_error("no bridge for " + engine::Device::platformName());
        _bridge = std::move(bridge);
        _bridge->On("GameInit");
    } catch (const std::exception& error) {
        // The assignment destroys the bridge that failed, and the replacement gets its own
        // GameInit.
        _bridge = std::make_unique<EmptyProxy>();
        _bridge->On("GameInit");
        engine::log::Error(std::string("SdkMgr->Init Failed Use EmptyProxy:") + error.what());
    }
    // Needs _bridge in place, as TestMgr is handed this manager and may call through it.
    TestMgr::Instance().OnGameInit(*this);
    SdkLog::Log("bridge:", TypeName(*_bridge));
}

// GetJsonValue calls this when JsonAs gives nothing, such as for "abc" read as an int, and then
// returns its default.
void Mgr::LogValueError(const std::string& childKey, const std::string& value) {
    engine::log::Error("SdkMgr:--GetAb-GetJsonValue failed:childKey:" + childKey + "--value:" + value);
}

// Before Start the pointer is null, the cast gives null and the answer is false.
bool Mgr::IsEmptyPackage() const { return dynamic_cast<const EmptyProxy*>(_bridge.get()) != nullptr; }

void Mgr::OnGameEnter() {
    SdkLog::Log("--OnGameEnter");
    bridge().On("GameEnter");
}

void Mgr::On(const std::string& key) {
    SdkLog::Log("--On-", key);
    bridge().On(key);
}

void Mgr::AddAdListener(int position, const void* owner, AdAction action) {
    auto list = _adCallbacks.find(position);
    if (list != _adCallbacks.end()) return AddOnce(list->second, owner, std::move(action));
    // The action is copied here because the bridge call below moves it away. With owners A and
    // then B on position 3, the bridge receives A's action and B is reached through
    // PostAdListener.
    _adCallbacks[position].emplace_back(owner, action);
    bridge().AddAdListener(position, std::move(action));
}

void Mgr::RemoveAdListener(int position, const void* owner) {
    // The map entry stays even when its list becomes empty, so a later AddAdListener finds it and
    // does not register with the bridge again.
    if (auto list = _adCallbacks.find(position); list != _adCallbacks.end()) RemoveOwner(list->second, owner);
}

// A snapshot, so a listener may remove itself while it is called.
void Mgr::PostAdListener(int position, AdType adType) {
    auto list = _adCallbacks.find(position);
    if (list == _adCallbacks.end()) return;
    const auto snapshot = list->second;
    for (const auto& [owner, action] : snapshot) action(adType);
}

void Mgr::AddAbListener(const std::string& abName, const void* owner, AbAction action) {
    SdkLog::Log("--AddAbListener:", abName);
    auto list = _abCallbacks.find(abName);
    if (list != _abCallbacks.end()) return AddOnce(list->second, owner, std::move(action));
    _abCallbacks[abName].emplace_back(owner, action);
    bridge().AddAbListener(abName, std::move(action));
}

void Mgr::RemoveAbListener(const std::string& abName, const void* owner) {
    SdkLog::Log("--RemoveAbListener:", abName);
    if (auto list = _abCallbacks.find(abName); list != _abCallbacks.end()) RemoveOwner(list->second, owner);
}

void Mgr::PostAbListener(const std::string& abName, bool isCache) {
    auto list = _abCallbacks.find(abName);
    if (list == _abCallbacks.end()) return;
    // A listener removed during this loop is still called once more from the copy.
    const auto snapshot = list->second;
    for (const auto& [owner, action] : snapshot) action(isCache);
}

void Mgr::PostAllAbListener(bool isCache) {
    // Copies the whole map, since a listener may add a new A/B name or change the list of another
    // one.
    const auto snapshot = _abCallbacks;
    for (const auto& [name, list] : snapshot)
        for (const auto& [owner, action] : list) action(isCache);
}

void Mgr::PostAbRequest(const std::string& serverIdName) { bridge().PostAbRequest(serverIdName); }

void Mgr::AddNtpListener(const void* owner, Action action) {
    SdkLog::Log("--AddNtpListener:");
    // With the time already known the action runs at once, before this call returns, and is not
    // stored.
    if (HadInitNtpTime()) return action();
    if (_ntpCallbacks) return AddOnce(*_ntpCallbacks, owner, std::move(action));
    // The optional is filled once and never reset, so the bridge gets a single callback, which
    // reaches all owners through OnNtpCallback.
    _ntpCallbacks.emplace().emplace_back(owner, std::move(action));
    bridge().AddNtpListener([this] { OnNtpCallback(); });
}

void Mgr::RemoveNtpListener(const void* owner) {
    SdkLog::Log("--RemoveNtpListener:");
    if (_ntpCallbacks) RemoveOwner(*_ntpCallbacks, owner);
}

bool Mgr::HadInitNtpTime() { return Is("InitNtpTime"); }

void Mgr::OnNtpCallback() {
    if (!_ntpCallbacks) return;
    const auto snapshot = *_ntpCallbacks;
    for (const auto& [owner, action] : snapshot) action();
}

}  // namespace Quarn
