#pragma once
// Every N-th chance: after a show, the next `_intervalCount` chances are refused.
#include "sdk/ad/AdFilterAb.h"

namespace Quarn {

class AdFilterCount : public AdFilterAb {
public:
    AdFilterCount(std::string name, std::string abName, std::string abKey, int intervalCount, bool needResetEverDay)
        : AdFilterAb(std::move(name), std::move(abName), std::move(abKey), needResetEverDay),
          _intervalCount(intervalCount) {}

    bool Filter(const AdPosition& position) override;
    void OnShow(const AdPosition& position) override;
    std::string GetRecordKey() const override { return "AdFilter_Count__" + _name; }
    void Reset() override;

private:
    int _intervalCount;
};

}  // namespace Quarn
