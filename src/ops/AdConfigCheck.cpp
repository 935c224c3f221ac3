/*
 * Checks an advert configuration in three stages, each relying on the one before. The JSON is
 * first compared with the shape of a sample configuration, then its kind names are converted one
 * by one, and only then is it read into typed records for the rules on placements and shared
 * filters. A stage that finds problems ends the check, so a report may show only the earliest
 * stage's findings. Within a stage the problems are gathered rather than stopping at the first.
 */
#include "ops/AdConfigCheck.h"

#include <map>
#include <set>
#include <stdexcept>

#include "sdk/ad/SdkConfigure.h"
#include "sdk/ad/SdkIdentify.h"

namespace ops {
namespace {

using Quarn::Child;
using Quarn::ConfigProblems;

// The sample's lists get one element each, because an empty list would show nothing about the
// members its elements need. It is built on the first call and reused after that.
const nlohmann::json& Shape() {
    static const nlohmann::json shape = [] {
        Quarn::SdkConfigure prototype;
        prototype.AdConfigures.resize(1);
        prototype.AdConfigures[0].AdFilterConfigures.resize(1);
        prototype.AdConfigures[0].AdCountConfigures.resize(1);
        return nlohmann::json(prototype);
    }();
    return shape;
}

// The kinds are names; a misspelt one refuses the whole file when the game loads it.
template <class E>
void Kind(const nlohmann::json& record, const char* member, const std::string& at, ConfigProblems& problems) {
    // The conversion is tried only for its exception: the value is dropped and the message becomes
    // the problem's text. Other exception types pass through, so the member has to be present
    // already.
    try {
        (void)record.at(member).get<E>();
    } catch (const std::invalid_argument& e) {
        problems.push_back({Child(at, member), e.what()});
    }
}

// The placements the game asks for: rewarded videos ji_, interstitials fl_.
void CheckPlacements(const Quarn::SdkConfigure& config, ConfigProblems& problems) {
    // Holds the first kind seen for each key, since emplace does not overwrite. The second loop
    // therefore judges the entry that counts and not a later duplicate.
    std::map<std::string, Quarn::SdkAdConfigureType> kinds;
    for (std::size_t i = 0; i < config.AdConfigures.size(); ++i) {
        const auto& ad = config.AdConfigures[i];
        const std::string at = Child(Child("/AdConfigures", i), "StatictKey");
        if (ad.StatictKey.empty()) problems.push_back({at, "is empty"});
        else if (!kinds.emplace(ad.StatictKey, ad.SdkAdConfigureType).second)
            problems.push_back({at, "placement " + ad.StatictKey + " is configured twice; the later one is ignored"});
    }
    for (Quarn::SdkIdentify id : Quarn::AllSdkIdentify) {
        const std::string key = Quarn::ToString(id);
        // The prefix decides the kind: a key starting with "ji_" needs Reward and every other key
        // needs Full.
        const auto wanted = key.starts_with("ji_") ? Quarn::SdkAdConfigureType::Reward : Quarn::SdkAdConfigureType::Full;
        const auto found = kinds.find(key);
        if (found == kinds.end()) problems.push_back({"/AdConfigures", "no placement " + key + ": the game shows adverts there"});
        else if (found->second != wanted)
            problems.push_back({"/AdConfigures", "placement " + key + " must be " +
                                                     (wanted == Quarn::SdkAdConfigureType::Reward ? "Reward" : "Full")});
    }
}

// Filters of one kind and record name are one object, built from the first: a later threshold would
// silently not count.
void CheckSharedFilters(const Quarn::SdkConfigure& config, ConfigProblems& problems) {
    // Maps a filter kind and record name to the place and settings of the first such filter. The
    // stored pointers refer into config, which outlives this map.
    std::map<std::pair<int, std::string>, std::pair<std::string, const Quarn::SdkFilterConfigure*>> first;
    for (std::size_t i = 0; i < config.AdConfigures.size(); ++i) {
        const auto& ad = config.AdConfigures[i];
        for (std::size_t j = 0; j < ad.AdFilterConfigures.size(); ++j) {
            const auto& filter = ad.AdFilterConfigures[j];
            const std::string at = Child(Child(Child("/AdConfigures", i), "AdFilterConfigures"), j);
            if (filter.DefaultContent < 0) problems.push_back({Child(at, "DefaultContent"), "is negative"});
            // Without a SaveKey the placement's own key names the record, so two placements share
            // a filter only when a SaveKey brings them to the same name.
            const std::string name = filter.SaveKey.empty() ? ad.StatictKey : filter.SaveKey;
            const auto [it, fresh] =
                first.try_emplace({static_cast<int>(filter.SdkFilterConfigureType), name}, at, &filter);
            if (fresh) continue;
            const auto& other = *it->second.second;
            // If the first filter has DefaultContent 3 and a later one on the same record has 5,
            // the later one is reported; two equal filters may share freely.
            if (other.DefaultContent != filter.DefaultContent || other.ControllerKey != filter.ControllerKey ||
                other.NeedResetEverDay != filter.NeedResetEverDay)
                problems.push_back({at, "shares the record " + name + " with " + it->second.first +
                                            " but differs from it; only the first counts"});
        }
        for (std::size_t j = 0; j < ad.AdCountConfigures.size(); ++j)
            if (ad.AdCountConfigures[j].MaxCount < 0)
                problems.push_back(
                    {Child(Child(Child(Child("/AdConfigures", i), "AdCountConfigures"), j), "MaxCount"), "is negative"});
    }
}

}  // namespace

ConfigProblems CheckAdConfig(const nlohmann::json& document) {
    ConfigProblems problems;
    // The shape has to hold before the code below indexes members with [], which on a const JSON
    // object is undefined for a missing key.
    Quarn::CheckShape(document, Shape(), "", problems);
    if (!problems.empty()) return problems;
    const nlohmann::json& ads = document["AdConfigures"];
    for (std::size_t i = 0; i < ads.size(); ++i) {
        const std::string at = Child("/AdConfigures", i);
        Kind<Quarn::SdkAdConfigureType>(ads[i], "SdkAdConfigureType", at, problems);
        for (std::size_t j = 0; j < ads[i]["AdFilterConfigures"].size(); ++j)
            Kind<Quarn::SdkFilterConfigureType>(ads[i]["AdFilterConfigures"][j], "SdkFilterConfigureType",
                                                Child(Child(at, "AdFilterConfigures"), j), problems);
        for (std::size_t j = 0; j < ads[i]["AdCountConfigures"].size(); ++j)
            Kind<Quarn::UsedType>(ads[i]["AdCountConfigures"][j], "UsedType", Child(Child(at, "AdCountConfigures"), j),
                                  problems);
    }
    // The typed read below converts the same kind names and would throw on one already reported.
    if (!problems.empty()) return problems;
    const auto config = document.get<Quarn::SdkConfigure>();
    CheckPlacements(config, problems);
    CheckSharedFilters(config, problems);
    return problems;
}

}  // namespace ops
