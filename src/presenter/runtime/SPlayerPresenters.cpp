/*
 * Holds the registered presenter classes and turns them into live presenters. Loading runs each
 * class's creator, which comes back through Register; that files the presenter's listener, takes
 * ownership and keeps the list sorted for later walks.
 */
#include "presenter/runtime/SPlayer.h"

#include <string>

#include "engine/Log.h"
#include "presenter/util/Util.h"

namespace Master {

std::vector<SPlayer::PresenterClass>& SPlayer::PresenterClasses() {
    // Belongs to the process, not to a run: registration needs no SPlayer, and a restarted run
    // creates its presenters from the same list.
    static std::vector<PresenterClass> classes;
    return classes;
}

// A class that fails is reported and skipped; the others are still created.
void SPlayer::LoadAllPresenter() {
    for (const PresenterClass& presenterClass : PresenterClasses()) {
        // An earlier class's constructor may already have created this one through GetPresenter.
        if (HasPresenter(*presenterClass.type)) continue;
        try {
            presenterClass.load();
        } catch (const std::exception& error) {
            LogPresenterError("LoadAllPresenter", *presenterClass.type, error);
        }
    }
}

bool SPlayer::HasPresenter(const std::type_info& type) { return instance().FindPresenter(type) != nullptr; }

SPresenter* SPlayer::FindPresenter(const std::type_info& type) const {
    // Exact dynamic type: a presenter derived from the requested class does not match.
    for (const auto& presenter : s_presenters)
        if (typeid(*presenter) == type) return presenter.get();
    return nullptr;
}

// Stable, so presenters of equal priority keep the order they were registered in.
void SPlayer::Register(std::unique_ptr<SPresenter> presenter, ISRemoveAbleContainer* listener) {
    if (listener) s_presenterListeners.push_back(listener);
    s_presenters.push_back(std::move(presenter));
    // Only the owning pointers move, so presenter addresses stay valid. Priorities 0, 5, 0 become
    // 5, 0, 0.
    std::stable_sort(s_presenters.begin(), s_presenters.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

void SPlayer::LogPresenterError(const char* step, const std::type_info& type, const std::exception& error) {
    engine::log::Error(Util::ToLogMessage("SPlayer", std::string(step) + " failed: " + type.name(), error.what()));
}

}  // namespace Master
