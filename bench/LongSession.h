#pragma once
// What the long-session benchmarks share: the process's memory figures and a new game after game over.
#include <fstream>
#include <string>

#include "app/BoardScenario.h"
#include "game/board/BoardMgr.h"
#include "presenter/dialog/SDialogManager.h"

namespace bench {

// A line of /proc/self/status, in megabytes.
inline double StatusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

inline void NewGameIfOver(app::BoardSession& session) {
    if (!session.board().GetIsGameOver()) return;
    Master::SDialogManager::instance().CloseAllDialog();
    session.board().ResetGame();
    session.board().CreatBlock();
}

}  // namespace bench
