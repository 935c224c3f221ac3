/*
 * Ties the A/B record's member names to its fields and answers the feature questions that depend
 * on more than the record. The table from Fields() serves both the loader, which looks up a
 * content member by name, and ToString(), which walks it for the log. The money questions go to
 * SdkAb, whose flag is kept apart from this record.
 */
#include "sdk/ab/GameAbData.h"

#include <type_traits>

#include "sdk/ab/SdkAb.h"

namespace Quarn {

bool GameAbData::openMoney() const { return SdkAb::AllowGameFun(); }
// Needs both gates: a new record holds 2 here, so this stays off until the content sets 1.
bool GameAbData::openReal() const { return lucky_gift_switch == 1 && SdkAb::AllowGameFun(); }
bool GameAbData::isBigAbc() const { return SdkAb::AllowGameFun(); }
bool GameAbData::isBigInitial() const { return SdkAb::AllowGameFun(); }

// Built on the first call and shared afterwards. A member left out of this table can be neither
// set from the content nor logged, and each name must match the content's key letter for letter.
const std::vector<std::pair<std::string_view, GameAbData::Field>>& GameAbData::Fields() {
    static const std::vector<std::pair<std::string_view, Field>> fields = {
        {"game_gold_switch", &GameAbData::game_gold_switch},
        {"fun_rate_switch", &GameAbData::fun_rate_switch},
        {"audit_mode_switch", &GameAbData::audit_mode_switch},
        {"lucky_gift_switch", &GameAbData::lucky_gift_switch},
        {"big_abc_switch", &GameAbData::big_abc_switch},
        {"frozen_time", &GameAbData::frozen_time},
        {"light_time", &GameAbData::light_time},
        {"ballVideoCount", &GameAbData::ballVideoCount},
        {"ballBuyCount", &GameAbData::ballBuyCount},
        {"video_ratio", &GameAbData::video_ratio},
        {"stuck_version", &GameAbData::stuck_version},
        {"show_add_redeem", &GameAbData::show_add_redeem},
        {"targt_blocks", &GameAbData::targt_blocks},
    };
    return fields;
}

std::string GameAbData::ToString() const {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, field] : Fields()) {
        if (!first) text += ",";
        first = false;
        text += std::string(name) + "=";
        // Both branches must yield std::string, because std::visit needs one return type for every
        // alternative.
        text += std::visit(
            [this](auto member) {
                if constexpr (std::is_same_v<decltype(member), int GameAbData::*>) return std::to_string(this->*member);
                else return this->*member;
            },
            field);
    }
    return text;
}

}  // namespace Quarn
