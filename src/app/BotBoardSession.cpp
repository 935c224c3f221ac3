/*
 * Adapts a BoardSession to the BotBoard interface by forwarding each call to it, so bots play
 * through the same touches as scenarios.
 */
#include "app/BotBoardSession.h"

#include "app/BoardScenario.h"

namespace app {
namespace {

class SessionBoard : public ops::BotBoard {
public:
    explicit SessionBoard(BoardSessionOptions options) : session_(std::move(options)) {}
    engine::App& app() override { return session_.app(); }
    RUVU::GameMgr& game() override { return session_.game(); }
    // The ShotResult is dropped; a bot can read the outcome through game().
    void Shoot(int column) override { session_.Shoot(column); }

private:
    BoardSession session_;
};

}  // namespace

std::unique_ptr<ops::BotBoard> MakeBotBoard(const ops::BotBoardOptions& options) {
    BoardSessionOptions session;
    session.seed = options.seed;
    session.assetsDir = options.assetsDir;
    session.money = true;
    return std::make_unique<SessionBoard>(std::move(session));
}

}  // namespace app
