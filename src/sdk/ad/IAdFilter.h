#pragma once
// A guard on showing an advert at one position; filters are asked in order and the first refusal wins.
#include <string>

namespace Quarn {

class AdPosition;

class IAdFilter {
public:
    virtual ~IAdFilter() = default;
    // True when the advert may be shown now.
    virtual bool Filter(const AdPosition& position) = 0;
    // An advert of the position was shown.
    virtual void OnShow(const AdPosition& position) = 0;
    // The preference key of the filter's record; filters with the same key are one object.
    virtual std::string GetRecordKey() const = 0;
    virtual void Reset() = 0;
};

}  // namespace Quarn
