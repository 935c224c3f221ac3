#pragma once
// The strip of multiplier cells that scrolls, slows down and stops on a chosen cell. Cells that
// leave on the right come back on the left, so a short list still fills the strip.
#include <functional>
#include <string>
#include <vector>

#include "ui/UI.h"

namespace RUVU {

class MultipleListNode : public ui::GComponent {
public:
    using Callback = std::function<void()>;

    struct Items {
        ui::GObject* node = nullptr;
        double multiple = 0;
        int multipleIndex = 0;
    };

    static constexpr const char* URL = "ui://MultipleReward/倍数组件";
    static constexpr const char* ItemName = "格子倍数";

    MultipleListNode();
    ~MultipleListNode() override;

    void OnConstruct() override;
    void SetMultipleList(const std::vector<std::string>& args);
    void InitCallback(Callback call) { _call = std::move(call); }
    void StartSpin(int targetIndex, float delayTime);
    void StopSpin();
    double GetMultiple(int index) const;
    int NormalMultipleIndex(int index) const;

    bool spinning() const { return _spinning; }
    bool stopping() const { return _stopping; }
    int velocityStep() const { return _velocityStep; }
    const std::vector<Items>& itemList() const { return _itemList; }
    ui::GComponent* container() const { return _container; }

    Callback _call;

private:
    void RefreshMultiple();
    void AddMultipleItem(int index);
    void LayoutItems();
    void OnUpdate();
    void Step(float dt);
    void Accelerate(float dt);
    void Recycle();
    void CheckTarget();
    // `_spinning` and `_stopping` end and the finish callback runs after `seconds`.
    void FinishAfter(float seconds);
    void SetPhase(int step, float velocityStart, float velocityDelta);
    void SetLabel(const Items& item) const;

    std::vector<double> _multiples;
    std::vector<std::string> _multipleStrList;
    std::vector<Items> _itemList;
    ui::GComponent* _container = nullptr;
    float _spaceX = 20;
    int _currentId = 0;
    int _velocityStep = 0;
    float _accleTime = 0;
    float _accleDuration = 1;
    float _velocity = 0;
    float _velocityStart = 0;
    float _velocityDelta = 0;
    bool _spinning = false;
    int _targetSpinId = 0;
    bool _stopping = false;
    float _totalWidth = 0;
    float _itemWidth = 0;
};

}  // namespace RUVU
