#pragma once
// A minimum time between shows, `_intervalTime` seconds on the device clock.
#include "sdk/ad/AdFilterAb.h"

namespace Quarn {

class AdFilterTime : public AdFilterAb {
public:
    AdFilterTime(std::string name, std::string abName, std::string abKey, int intervalTime, bool needResetEverDay)
        : AdFilterAb(std::move(name), std::move(abName), std::move(abKey), needResetEverDay),
          _intervalTime(intervalTime) {}

    bool Filter(const AdPosition& position) override;
    void OnShow(const AdPosition& position) override;
    std::string GetRecordKey() const override { return "AdFilter_Time__" + _name; }
    void Reset() override;

private:
    int _intervalTime;
};

}  // namespace Quarn
