/*
 * Builds tip labels from a UI package, adds them to the top UI layer and animates each one when it
 * reaches the stage. Being added fires OnEnterStage, which enters the tip in a shared list of weak
 * references, places it and starts its tweens; the list's length at that moment sets how far it
 * rises. A tip leaves the list after one second, or sooner when a newer one displaces it, and
 * leaves the screen after its fade.
 */
#include "reward/tips/BigTips.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "presenter/dialog/STopUILayer.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/tween_action/tw.h"
#include "reward/tips/ResultCodeName.h"
#include "sdk/ab/TipsConst.h"

namespace Reward {
namespace {

using Master::tw;
using Quarn::TipsConst;

Master::RunInstance<std::vector<std::weak_ptr<BigTips>>> s_bigTipsList;

constexpr int kMaxStacked = 15;

}  // namespace

std::vector<std::weak_ptr<BigTips>>& BigTips::_bigTipsList() { return s_bigTipsList.Get(); }

void BigTips::ShowTips(const std::string& msg) {
    ui::UIPackage::AddPackage(TipsConst::UiPkg);
    if (!ui::UIPackage::GetItemByURL(TipsConst::TipsPaht)) throw std::runtime_error("需要适配tips的路径");
    // The extension is registered before the object is created, so that the cast below finds a
    // BigTips.
    ui::UIObjectFactory::SetPackageItemExtension(TipsConst::TipsPaht, [] { return std::make_shared<BigTips>(); });
    auto tip = std::dynamic_pointer_cast<BigTips>(ui::UIPackage::CreateObjectFromURL(TipsConst::TipsPaht));
    if (!tip) return;
    tip->SetName(TipsConst::UiName);
    tip->Setmsg(msg);
    // The listener belongs to the tip itself; capturing the shared pointer would make the tip keep
    // itself alive.
    BigTips* self = tip.get();
    tip->onAddedToStage.Add([self] { self->OnEnterStage(); });
    Master::STopUILayer::instance().AddChild(tip);
}

void BigTips::ShowTips(Quarn::ResultCode code) {
    const std::string name = ResultCodeName(code);
    std::string text;
    if (!Language::LanguageMgr::Instance().GetTextByKey(name, text) || text.empty()) text = name;
    ShowTips(text);
}

void BigTips::ClearBigTips() {
    ui::GComponent& layer = Master::STopUILayer::instance();
    std::vector<ui::GObjectPtr> tips;
    for (const ui::GObjectPtr& child : layer.children())
        if (child->name() == TipsConst::UiName) tips.push_back(child);
    // Disposing works from a separate list of strong references, so a change to the layer's
    // children cannot upset the loop. One failure is logged and the rest still go.
    for (const ui::GObjectPtr& tip : tips) {
        try {
            tip->Dispose();
        } catch (const std::exception& error) {
            engine::log::Error(std::string("BigTips: ") + error.what());
        }
    }
}

// A burst keeps the screen readable: the newest of two moving tips makes way for the next.
void BigTips::OnEnterStage() {
    if (_hasShow) return;
    _hasShow = true;
    auto& list = _bigTipsList();
    std::erase_if(list, [](const std::weak_ptr<BigTips>& tip) { return tip.expired(); });
    if (list.size() > 1) {
        // RemoveEarly erases the tip from this same list, so `before` is 1 here, not 2.
        if (auto newest = list.back().lock()) newest->RemoveEarly();
    }
    const int before = std::min(static_cast<int>(list.size()), kMaxStacked);
    list.push_back(std::static_pointer_cast<BigTips>(shared_from_this()));

    ui::GRoot* root = ui::GRoot::inst();
    const float width = root->width(), height = root->height();
    SetSize(width, this->height());
    SetPivot(0.5f, 0.5f, true);
    SetXY(width / 2, height * 0.4f);
    SetTouchable(false);
    SetAlpha(0);
    SetScale(1, 0.1f);
    // On a root 1000 high, the first tip rises 100 and one joining it rises 80, resting 20 lower.
    const float rise = height * 0.1f - 20.f * static_cast<float>(before);
    tw::RunTween(this, tw::AlphaTo(0.1f, 1));
    tw::RunTween(this, tw::ScaleTo(0.2f, 1.f, tween::Ease::OutBack));
    tw::RunTween(this, tw::Sequence({tw::Delay(0.3f), tw::MoveTo(1.2f, x(), y() - rise, tween::Ease::OutSine)}));
    tw::RunTween(this, tw::Sequence({tw::Delay(1.f), tw::Callback([this] { LeaveList(); })}));
    tw::RunTween(this, tw::Sequence({tw::Delay(1.5f), tw::AlphaTo(0.2f, 0), tw::RemoveSelf()}));
}

void BigTips::RemoveEarly() {
    _needToRemove = true;
    LeaveList();
    // This also cancels the pending LeaveList callback, which is why LeaveList is called directly
    // first.
    tw::StopAllTween(this);
    tw::RunTween(this, tw::Sequence({tw::AlphaTo(0.1f, 0), tw::RemoveSelf()}));
}

void BigTips::LeaveList() {
    if (_isCostCount) return;
    _isCostCount = true;
    std::erase_if(_bigTipsList(), [this](const std::weak_ptr<BigTips>& tip) {
        auto locked = tip.lock();
        return !locked || locked.get() == this;
    });
}

}  // namespace Reward
