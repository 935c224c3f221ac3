// The store on disk: opened through SQLite, written by the writer thread.
#include <utility>

#include "engine/Prefs.h"
#include "engine/PrefsStore.h"
#include "engine/PrefsWriter.h"

namespace engine {

PlayerPrefs::PlayerPrefs(std::filesystem::path file, bool scratch)
    : file_(std::move(file)),
      lock_(file_),
      writer_(std::make_unique<Writer>(prefs::OpenStore(file_, values_, scratch), file_, scratch)) {}

PlayerPrefs::~PlayerPrefs() = default;

void PlayerPrefs::HandPending() {
    writer_->Hand({std::exchange(pending_, {}), std::exchange(pendingClearAll_, false)});
}

void PlayerPrefs::WaitForCommit() { writer_->Wait(); }

std::optional<std::string> PlayerPrefs::Unsaved() { return writer_->Unsaved(); }

}  // namespace engine
