// One flying icon: a burst out from the reward's place, then a glide onto the counter's icon.
#include <cmath>
#include <numbers>

#include "presenter/dialog/STopUILayer.h"
#include "presenter/dialog/SUIExtend.h"
#include "presenter/tween_action/tw.h"
#include "presenter/util/RandomUtil.h"
#include "reward/counter/RewardRefreshAnimation.h"

namespace Reward {

using Master::tw;

// Runs from ShowFlyEffect's staggered timers, with index 0 to 9. A type without an end icon or an
// animation address, or an address that yields no object, gets no coin.
void RewardRefreshAnimation::CreateFlyCoin(AnimationType type, int index) {
    ui::GObject* endIcon = _config->GetEndIcon(type);
    const std::string url = _config->GetAnimationUrl(type);
    if (!endIcon || url.empty()) return;
    ui::GObjectPtr item = ui::UIPackage::CreateObjectFromURL(url);
    if (!item) return;
    ui::GComponent& layer = Master::STopUILayer::instance();
    auto holder = std::make_shared<ui::GComponent>();
    holder->SetTouchable(false);
    holder->SetOpaque(false);
    layer.AddChild(holder);
    holder->SetXY(_pos.x, _pos.y);
    holder->AddChild(item);
    if (type == AnimationType::Gold || type == AnimationType::Cash) {
        // Scales to a width of 100 and keeps the proportions, so 50 by 75 becomes 100 by 150. A
        // width of 0 would divide by zero, so it counts as square.
        const float aspect = item->width() > 0 ? item->height() / item->width() : 1;
        item->SetSize(100, 100 * aspect);
    }
    // Puts the item's centre on the holder's origin, so the positions the holder is moved to are
    // centres and it grows about its middle.
    item->SetPivot(0.5f, 0.5f, true);
    item->SetXY(0, 0);

    const int a = Master::RandomUtil::FromTo(0, 18), r1 = Master::RandomUtil::FromTo(8, 25);
    const int r2 = Master::RandomUtil::FromTo(8, 25), dx = Master::RandomUtil::FromTo(-10, 10);
    const int dy = Master::RandomUtil::FromTo(-2, 4);
    const double angle = a * 20 * std::numbers::pi / 180;
    // The burst point lies on an ellipse wider than tall: with r1 and r2 both 10, the reach is 100
    // across but 60 down. The small dx and dy blur the 20 degree steps.
    const float x = _pos.x + static_cast<float>(std::cos(angle) * r1 * 10) + static_cast<float>(dx);
    const float y = _pos.y + static_cast<float>(std::sin(angle) * r2 * 6) + static_cast<float>(dy);
    // Later coins burst a little longer: 0.3 s for index 0, 0.39 s for index 9.
    const float burst = 0.2f + static_cast<float>(index) * 0.01f + 0.1f;
    ui::GComponent* raw = holder.get();
    tw::RunTween(raw, tw::Sequence({tw::MoveTo(burst, x, y, tween::Ease::OutQuart),
                                    tw::Callback([this, raw, endIcon, type] { FlyToIcon(raw, endIcon, type); })}));
}

void RewardRefreshAnimation::FlyToIcon(ui::GComponent* holder, ui::GObject* endIcon, AnimationType type) {
    // Measured when the glide starts rather than at creation, so an icon that moved during the
    // burst is still met at its centre.
    const ui::Vector2 end = Master::SUIExtend::ConvertToTargetXY(endIcon, &Master::STopUILayer::instance(), 0.5f, 0.5f);
    tw::RunTween(holder, tw::Sequence({tw::MoveTo(0.8f, end.x, end.y, tween::Ease::OutQuart), tw::Callback([this, holder, type] {
        if (ui::GObjectPtr clip = holder->numChildren() > 0 ? holder->GetChildAt(0) : nullptr; clip && clip->asMovieClip())
            {
            clip->asMovieClip()->SetPlaying(false);
            clip->asMovieClip()->SetFrame(14);
        }
        // Reported before the fade, so the counter starts to roll while the coin is still
        // vanishing.
        OnFlyAnimationFinish(type);
        tw::RunTween(holder, tw::AlphaTo(0.2f, 0));
        tw::RunTween(holder, tw::Sequence({tw::ScaleTo(0.3f, 2.f), tw::RemoveSelf(0.3f)}));
    })}));
}

}  // namespace Reward
