#pragma once
// The game that GameSys runs.

namespace KXBASE {

class IGame {
public:
    virtual ~IGame() = default;
    virtual void _InitGame() {}
    virtual void _StartGame() {}
    virtual void _EndGame() {}
    virtual void _UpdateGame() {}
};

}  // namespace KXBASE
