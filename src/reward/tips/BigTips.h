#pragma once
// A short text tip in the middle of the screen that rises and fades; tips shown together stack
// upward, and a burst keeps at most two of them moving.
#include <memory>
#include <string>
#include <vector>

#include "sdk/share/ResultCode.h"
#include "ui/UI.h"

namespace Reward {

class BigTips : public ui::GLabel {
public:
    static void ShowTips(const std::string& msg);
    // The localised text keyed by the code's name, or the name itself.
    static void ShowTips(Quarn::ResultCode code);
    static void ClearBigTips();

    // The tips currently moving, oldest first.
    static std::vector<std::weak_ptr<BigTips>>& _bigTipsList();

    std::string msg() const { return title(); }
    void Setmsg(const std::string& value) { SetTitle(value); }

private:
    void OnEnterStage();
    void RemoveEarly();
    void LeaveList();

    bool _hasShow = false;
    bool _needToRemove = false;
    bool _isCostCount = false;
};

}  // namespace Reward
