/*
 * Refuses early chances by a stored count that Filter itself raises, so showing an advert changes
 * nothing. With a grace of 2, the first and second chances are refused and the third passes, since
 * 2 + 1 > 2.
 */
#pragma once
// A first-time grace: the first `_firstNoShowTimes` chances ever are refused.
#include "sdk/ad/AdFilterAb.h"

namespace Quarn {

class AdFilterFirstNoShow : public AdFilterAb {
public:
    AdFilterFirstNoShow(std::string name, std::string abName, std::string abKey, int firstNoShowTimes,
                        bool needResetEverDay)
        : AdFilterAb(std::move(name), std::move(abName), std::move(abKey), needResetEverDay),
          _firstNoShowTimes(firstNoShowTimes) {}

    bool Filter(const AdPosition& position) override;
    void OnShow(const AdPosition&) override {}
    std::string GetRecordKey() const override { return "AdFilter_First__" + _name; }
    void Reset() override;

private:
    int _firstNoShowTimes;
};

}  // namespace Quarn
