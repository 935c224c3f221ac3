#pragma once
// What a bot plays on: the real board game headless on the virtual clock with the money features on.
// The command above provides it (the same session `mergeup board` plays on).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/App.h"

namespace RUVU {
class GameMgr;
}

namespace ops {

class BotBoard {
public:
    virtual ~BotBoard() = default;
    virtual engine::App& app() = 0;
    virtual RUVU::GameMgr& game() = 0;
    // A real touch over the column; returns once the shot's chain and any prop it released have ended.
    virtual void Shoot(int column) = 0;
};

struct BotBoardOptions {
    uint64_t seed = 0;
    std::filesystem::path assetsDir;   // empty: the assets the build was made with
};

using BotBoardFactory = std::function<std::unique_ptr<BotBoard>(const BotBoardOptions&)>;

}  // namespace ops
