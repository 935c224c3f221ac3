#pragma once
// The advert configuration, authored data loaded once from the built-in resource "SdkConfigure":
// which placements exist, their kind, the filters that guard their showing and their daily allowances.
// Enumerations are written by name in the JSON; an unknown name refuses the file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarn {

enum class SdkAdConfigureType { Open = 0, Full = 1, Reward = 2, Banner = 3 };
enum class SdkFilterConfigureType { FirstNoShow = 0, CountInterval = 1, TimeInterval = 2 };
enum class UsedType { AD = 0, BUY = 1, FREE = 2 };

std::string ToString(UsedType type);

struct SdkFilterConfigure {
    // Every threshold override is read from this A/B name.
    static constexpr const char* ServerIdName = "ab_ad_interval";

    Quarn::SdkFilterConfigureType SdkFilterConfigureType = Quarn::SdkFilterConfigureType::FirstNoShow;
    bool NeedResetEverDay = false;
    std::string SaveKey;        // record name; empty: the placement key
    std::string ControllerKey;  // A/B member that overrides the threshold
    int DefaultContent = 0;     // threshold when the A/B content has none
};

struct SdkCountConfigure {
    Quarn::UsedType UsedType = Quarn::UsedType::AD;
    bool NeedResetEverDay = false;
    int MaxCount = 0;  // daily allowance of that use
};

struct SdkAdConfigure {
    static constexpr int PositionOpen = 1;
    static constexpr int PositionFull = 2;
    static constexpr int PositionReward = 3;
    static constexpr int PositionBanner = 4;

    Quarn::SdkAdConfigureType SdkAdConfigureType = Quarn::SdkAdConfigureType::Open;
    std::string StatictKey;  // the placement key
    std::vector<SdkFilterConfigure> AdFilterConfigures;
    std::vector<SdkCountConfigure> AdCountConfigures;

    // The position number the bridge is given.
    int position() const;
};

struct SdkConfigure {
    std::vector<SdkAdConfigure> AdConfigures;
};

void from_json(const nlohmann::json& json, SdkAdConfigureType& type);
void from_json(const nlohmann::json& json, SdkFilterConfigureType& type);
void from_json(const nlohmann::json& json, UsedType& type);
void to_json(nlohmann::json& json, SdkAdConfigureType type);
void to_json(nlohmann::json& json, SdkFilterConfigureType type);
void to_json(nlohmann::json& json, UsedType type);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SdkFilterConfigure, SdkFilterConfigureType, NeedResetEverDay, SaveKey,
                                                ControllerKey, DefaultContent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SdkCountConfigure, UsedType, NeedResetEverDay, MaxCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SdkAdConfigure, SdkAdConfigureType, StatictKey, AdFilterConfigures,
                                                AdCountConfigures)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SdkConfigure, AdConfigures)

}  // namespace Quarn
