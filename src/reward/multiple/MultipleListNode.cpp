/*
 * Scrolls a row of multiplier cells to the right and brings a chosen one to rest in the middle.
 * StartSpin enters phase 1, which speeds up and runs into the steady phase 2; StopSpin enters
 * phase 3, which slows down and runs into phase 4, where CheckTarget waits for the target cell.
 * Each update moves the container, and Recycle carries cells from the right end to the left so the
 * row never runs out. Once the strip has settled, the flags are cleared and the owner's callback
 * runs.
 */
#include "reward/multiple/MultipleListNode.h"

#include <string>

#include "engine/Time.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/tween_action/tw.h"

namespace RUVU {

using tw = Master::tw;

MultipleListNode::MultipleListNode() {
    for (int i = 1; i <= 10; ++i) {
        _multiples.push_back(i);
        _multipleStrList.push_back(std::to_string(i));
    }
}

// The update callback captures this node, so it has to be taken off before the node is gone.
MultipleListNode::~MultipleListNode() { Master::SPlayer::RemoveUpdate(this); }

// The layout's cells "entry0", "entry1", ... give the cell size before any list is set.
void MultipleListNode::OnConstruct() {
    ui::GObjectPtr container = GetChildByPath("node.container");
    _container = container ? container->asCom() : nullptr;
    // Without the container no update is registered, and the list and spin methods return early on
    // the same test.
    if (!_container) return;
    for (int i = 0;; ++i) {
        ui::GObjectPtr entry = _container->GetChild("entry" + std::to_string(i));
        if (!entry) break;
        _itemList.push_back({entry.get(), GetMultiple(i), NormalMultipleIndex(i)});
        _itemWidth = entry->width();
    }
    _totalWidth = (_itemWidth + _spaceX) * static_cast<float>(_itemList.size());
    Master::SPlayer::AddUpdate(this, [this] { OnUpdate(); });
}

void MultipleListNode::SetMultipleList(const std::vector<std::string>& args) {
    _multiples.clear();
    // Each text must start with a plain number, since std::stod throws otherwise; the "x" is added
    // only when a cell is labelled.
    for (const std::string& text : args) _multiples.push_back(std::stod(text));
    _multipleStrList = args;
    RefreshMultiple();
}

void MultipleListNode::RefreshMultiple() {
    if (!_container) return;
    _container->RemoveChildren(0, -1, true);
    // The list holds plain pointers to the cells just removed, so it is emptied together with
    // them.
    _itemList.clear();
    for (int i = 0; i < static_cast<int>(_multiples.size()); ++i) AddMultipleItem(i);
    _totalWidth = (_itemWidth + _spaceX) * static_cast<float>(_itemList.size());
    Recycle();
}

// Cell 0 hides its value: the player should not guess where the strip will stop.
void MultipleListNode::AddMultipleItem(int index) {
    ui::GObjectPtr cell = ui::UIPackage::CreateObject("MultipleReward", ItemName);
    if (!cell) return;
    _container->AddChild(cell);
    _itemWidth = cell->width();
    _itemList.push_back({cell.get(), GetMultiple(index), index});
    cell->SetText(index == 0 ? "x?" : "x" + _multipleStrList[static_cast<std::size_t>(index)]);
    LayoutItems();
}

void MultipleListNode::LayoutItems() {
    // With the container at x 0 this centres cell 0: a width of 620 and cells of 100 give 260, and
    // the next cell stands at 380 with the gap of 20.
    const float start = (_container->width() - _itemWidth) / 2;
    for (std::size_t i = 0; i < _itemList.size(); ++i)
        _itemList[i].node->SetX((_itemWidth + _spaceX) * static_cast<float>(i) + start);
}

double MultipleListNode::GetMultiple(int index) const {
    return _multiples.empty() ? 0 : _multiples[static_cast<std::size_t>(NormalMultipleIndex(index))];
}

int MultipleListNode::NormalMultipleIndex(int index) const {
    const int count = static_cast<int>(_multiples.size());
    if (count == 0) return 0;
    // The remainder keeps the sign of the index in C++, so count is added once more: -1 with ten
    // multipliers becomes 9.
    return ((index % count) + count) % count;
}

void MultipleListNode::StartSpin(int targetIndex, float delayTime) {
    if (_spinning || _stopping || !_container) return;
    _targetSpinId = targetIndex;
    _velocityStep = 0;
    _spinning = true;
    tw::StopAllTween(_container);
    // Tweens on the container move the strip and those on the node carry the delays and the
    // finish, so leftovers of both must go before a new spin.
    tw::StopAllTween(this);
    // A strip of fewer than two cells has no cell to bring to the middle: it stands and finishes
    // as a stopped spin would.
    if (_itemList.size() < 2) {
        // Marks the strip as already stopping, so an owner that checks stopping() does not call
        // StopSpin on it.
        _stopping = true;
        FinishAfter(delayTime + 1);
        return;
    }
    tw::RunTween(this, tw::Sequence({tw::Delay(delayTime), tw::Callback([this] { SetPhase(1, 0, 5000); })}));
}

void MultipleListNode::StopSpin() {
    // The delta is added to the start, so the speed falls from 5000 to 3000 and the strip keeps
    // moving until the target arrives.
    SetPhase(3, 5000, -2000);
    _velocity = 5000;
    _stopping = true;
}

void MultipleListNode::SetPhase(int step, float velocityStart, float velocityDelta) {
    _velocityStep = step;
    _accleTime = 0;
    _accleDuration = 1;
    _velocity = velocityStart;
    _velocityStart = velocityStart;
    _velocityDelta = velocityDelta;
}

// Sub-steps keep the target check from skipping a cell on a long frame.
void MultipleListNode::OnUpdate() {
    // At speed 3000 a frame of 0.05 s covers 150, more than a 120 wide cell step; a fifth of it
    // covers 30.
    const float dt = engine::Time::deltaTime() / 5;
    for (int i = 0; i < 5; ++i) Step(dt);
}

void MultipleListNode::Step(float dt) {
    if (!_container) return;
    Accelerate(dt);
    // In phase 0 the position is left alone, so the settling tween can move the container.
    if (_velocityStep > 0) _container->SetX(_container->x() + _velocity * dt);
    Recycle();
    if (_velocityStep == 4) CheckTarget();
}

void MultipleListNode::Accelerate(float dt) {
    if (_velocityStep != 1 && _velocityStep != 3) return;
    _accleTime += dt;
    float easing = 1;
    if (_accleTime >= _accleDuration) {
        _accleTime = _accleDuration;
        // Phase 1 passes to 2 and phase 3 to 4, with the easing left at 1 so the end speed is met
        // exactly.
        _velocityStep += 1;
    } else {
        const float t = _accleTime / _accleDuration;
        // Halfway through, InQuad gives 0.25 and a speed of 1250 in phase 1, while OutQuad gives
        // 0.75 and 3500 in phase 3.
        easing = tween::Evaluate(_velocityStep == 1 ? tween::Ease::InQuad : tween::Ease::OutQuad, t);
    }
    _velocity = _velocityStart + _velocityDelta * easing;
}

void MultipleListNode::Recycle() {
    if (_itemList.size() < 2) return;
    const float limit = _container->width() + _itemWidth + 10;
    // Cell positions are relative to the container, so its own x is added before comparing with
    // the limit.
    while (_itemList.back().node->x() + _container->x() > limit) {
        Items item = _itemList.back();
        _itemList.pop_back();
        const Items& first = _itemList.front();
        // The position is treated as the pivot point, so the left edge is worked out first and the
        // moved cell's pivot is added back below.
        const float firstLeft = first.node->x() - first.node->pivot().x * first.node->width();
        const float left = firstLeft - _spaceX - item.node->width();
        item.node->SetX(left + item.node->pivot().x * item.node->width());
        // The moved cell takes the multiplier before the first one's, which keeps the order from
        // left to right: ahead of index 0 comes the last index.
        item.multipleIndex = NormalMultipleIndex(first.multipleIndex - 1);
        item.multiple = GetMultiple(item.multipleIndex);
        SetLabel(item);
        _itemList.insert(_itemList.begin(), item);
    }
}

void MultipleListNode::SetLabel(const Items& item) const {
    item.node->SetText("x" + _multipleStrList[static_cast<std::size_t>(item.multipleIndex)]);
}

// The cell in list position 1 is the one that ends in the middle; a short overshoot settles it.
void MultipleListNode::CheckTarget() {
    const Items& target = _itemList[1];
    if (target.multipleIndex != NormalMultipleIndex(_targetSpinId)) return;
    _velocityStep = 0;
    // The container's x that centres the target: with a centred start of 260 and the target at
    // -700 it is 960, reached by way of 1010 and 935.
    const float finalX = (_container->width() - _itemWidth) / 2 - target.node->x();
    const float y = _container->y();
    tw::StopAllTween(_container);
    tw::RunTween(_container, tw::Sequence({tw::MoveTo(0.6f, finalX + 50, y, tween::Ease::OutQuad),
                                           tw::MoveTo(0.15f, finalX - 25, y), tw::MoveTo(0.15f, finalX, y)}));
    // The three moves take 0.9 s together, so the finish comes after the strip has come to rest.
    FinishAfter(1);
}

void MultipleListNode::FinishAfter(float seconds) {
    tw::RunTween(this, tw::Sequence({tw::Delay(seconds), tw::Callback([this] {
                                         // The flags are cleared before the callback, so the
                                         // callback may start another spin.
                                         _spinning = false;
                                         _stopping = false;
                                         if (_call) _call();
                                     })}));
}

}  // namespace RUVU
