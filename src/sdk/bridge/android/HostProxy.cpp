/*
 * Translates bridge calls into calls on the native host. Plain callbacks are wrapped in callback
 * objects that carry the interface name from the class map, and advert events become optional
 * text. A show first arms the callback object of its position and then hands that same object to
 * the host, whose later events come back through it. The class map is read from the activity on
 * first need and kept, so whichever call needs a class name first pays for the parsing.
 */
#include "sdk/bridge/android/HostProxy.h"

#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/android/ShareAndroidCallbackImpl.h"

namespace Quarn {
namespace {
IHostBridge::Event EventText(const AdEvent* adEvent) {
    // The explicit Event gives both branches one type. Nullopt keeps "no statistics" apart from an
    // event whose text is empty.
    return adEvent ? IHostBridge::Event(adEvent->ToString()) : std::nullopt;
}
}  // namespace

HostProxy::HostProxy(std::unique_ptr<IHostBridge> host) : host_(std::move(host)) {}

// Read once, on first use.
const AndroidClass& HostProxy::classMap() {
    if (!classMap_) {
        const std::string text = host_->ActivityText();
        // If parsing throws, classMap_ stays empty and the next call reads the activity again.
        classMap_ = AndroidClass::Parse(text);
        SdkLog::Log("clazz:", text);
    }
    return *classMap_;
}

void HostProxy::On(const std::string& key) {
    if (key == "GameInit") {
        // The bridge object has to be attached before the host can be told of the event. Keys
        // other than the two handled here are dropped.
        host_->AttachBridge(classMap().getBridgeClass());
        host_->On(key);
    } else if (key == "GameEnter") {
        host_->On(key);
    }
}

std::shared_ptr<AdAndroidCallbackImp> HostProxy::AdCallback(int position) {
    // The map creates an empty slot for a new position. Should classMap() throw, the slot stays
    // empty and the next call fills it. Later calls get the same object, so the host's listener
    // and the shows of a position share one callback.
    auto& callback = adCallbacks_[position];
    if (!callback) callback = std::make_shared<AdAndroidCallbackImp>(classMap().getIAdClass(), position);
    return callback;
}

// An interstitial's close callback is armed only when an advert is there to close.
std::shared_ptr<AdAndroidCallbackImp> HostProxy::ArmFull(int position, Action sdkCallback) {
    auto callback = AdCallback(position);
    // With no advert cached, null is armed in place of the callback. This also discards what an
    // earlier show left armed; the position's listeners still hear the events.
    callback->Arm(HadCache(position) ? std::move(sdkCallback) : nullptr, nullptr, false);
    return callback;
}

std::shared_ptr<AdAndroidCallbackImp> HostProxy::ArmReward(int position, Action sdkCallback, Action sdkFailCallback) {
    auto callback = AdCallback(position);
    // The flag makes the reward event, not the close, run sdkCallback. No cache check is made
    // here, unlike for the full adverts.
    callback->Arm(std::move(sdkCallback), std::move(sdkFailCallback), true);
    return callback;
}

bool HostProxy::Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    // The arming is done while the arguments are built, so it is complete before the host can
    // report anything about this show.
    return host_->Load2ShowAd(position, EventText(adEvent), ArmFull(position, std::move(sdkCallback)));
}

bool HostProxy::ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    return host_->ShowOpenAd(position, EventText(adEvent), ArmFull(position, std::move(sdkCallback)));
}

bool HostProxy::ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    return host_->ShowAd(position, EventText(adEvent), ArmFull(position, std::move(sdkCallback)));
}

void HostProxy::Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) {
    host_->Load2ShowRewardAd(position, EventText(adEvent),
                             ArmReward(position, std::move(sdkCallback), std::move(sdkFailCallback)));
}

bool HostProxy::ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) {
    return host_->ShowRewardAd(position, EventText(adEvent),
                               ArmReward(position, std::move(sdkCallback), std::move(sdkFailCallback)));
}

void HostProxy::Load2ShowBanner(int position, const AdEvent* adEvent) {
    host_->Load2ShowBanner(position, EventText(adEvent));
}

void HostProxy::AdPageShow(int position, const AdEvent* adEvent) { host_->AdPageShow(position, EventText(adEvent)); }

void HostProxy::AdPageClick(int position, const AdEvent* adEvent) {
    host_->AdPageClick(position, EventText(adEvent));
}

// The position's callback already posts every event to the manager's listeners.
void HostProxy::AddAdListener(int position, AdAction) { host_->AddAdListener(position, AdCallback(position)); }

// A new registration for a name replaces its callback; the name's listeners are the manager's.
void HostProxy::AddAbListener(const std::string& abName, AbAction) {
    auto callback = std::make_shared<AbAndroidCallbackImp>(classMap().getIAbClass(), abName);
    // Kept so that RemoveAbListener can give the host the very object that was registered under
    // this name.
    abCallbacks_[abName] = callback;
    host_->AddAbListener(abName, callback);
}

void HostProxy::RemoveAbListener(const std::string& abName) { host_->RemoveAbListener(abName, abCallbacks_[abName]); }

void HostProxy::AddNtpListener(Action action) {
    // A new object for each call, not kept here: the pointer given to the host is the only one
    // this class makes.
    host_->AddNtpListener(std::make_shared<NtpAndroidCallbackImp>(classMap().getINtpClass(), std::move(action)));
}

void HostProxy::Track(int src, const std::string& eventName, const std::string& expands) {
    host_->Track(src, eventName, expands);
}

std::optional<std::string> HostProxy::GetString(const std::string& key, const std::string& str) {
    return host_->getString(key, str);
}

// Sharing is optional on the host: without a share interface, or when the host refuses, there is none.
void HostProxy::SetFissionListener(ShareAction action) {
    try {
        const std::string& shareInterface = classMap().getIShareClass();
        if (shareInterface.empty()) return;
        // The object travels in a std::any, which is matched by exact type, so it must be stored
        // as the shared_ptr<ShareAndroidCallbackImpl> that IHostBridge::SetObject names.
        host_->SetObject("SetFissionListener",
                         std::make_shared<ShareAndroidCallbackImpl>(shareInterface, std::move(action)));
    } catch (...) {
    }
}

}  // namespace Quarn
