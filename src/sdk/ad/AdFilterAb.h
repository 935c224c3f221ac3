#pragma once
// The base of the filters that keep a record and a threshold the A/B content may override.
#include <string>

#include "sdk/ad/IAdFilter.h"

namespace Quarn {

class AdFilterAb : public IAdFilter {
protected:
    AdFilterAb(std::string name, std::string abName, std::string abKey, bool needResetEverDay)
        : _name(std::move(name)), _abName(std::move(abName)), _abKey(std::move(abKey)),
          _needResetEverDay(needResetEverDay) {}

    // The threshold of the A/B content when it names one, else `current`.
    int AbThreshold(int current) const;

    std::string _name;
    std::string _abName;
    std::string _abKey;
    bool _needResetEverDay;
};

}  // namespace Quarn
