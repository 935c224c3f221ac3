#pragma once
// What a catalogue entry costs and the target games a payout is made in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Redeem {

enum class OutType : int32_t { Gold = 1, Diamond = 2, Task = 3 };

enum class RedeemGameType : int32_t { ML = 1, FF = 2, RB = 3, LOL = 4, PM = 5, BS = 6, LM = 7, CC = 8, CD = 9 };

// "Gold", "Diamond", "Task"; "" for any other value.
std::string OutTypeName(OutType type);
// "ML", "FF", ...; "" for any other value.
std::string GameName(RedeemGameType type);
// The game whose name is `name`, in any case; none for another text.
std::optional<RedeemGameType> GameByName(std::string_view name);

}  // namespace Redeem
