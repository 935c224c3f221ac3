// Any stored text as one of the other option records (the first byte picks which: the ledger, the
// redeem and skin-chip records, the advert counters, the rating state), read by the option store's
// own reader: a record, or a refusal the store turns into defaults.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "presenter/option/SDataOption.h"
#include "presenter/util/Base64.h"
#include "redeem/RedeemData.h"
#include "reward/ledger/RewardData.h"
#include "sdk/ad/AdData.h"
#include "sdk/share/EvaluateData.h"
#include "skin_chip/SkinChipData.h"

namespace {

template <class Record>
void Read(std::string_view text) {
    static const Master::SDataOption<Record> option("fuzz");
    try {
        (void)option.FromJson(text);
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto text = Master::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!text) return 0;
    switch (data[0] % 5) {
        case 0: Read<Reward::RewardData>(*text); break;
        case 1: Read<Redeem::RedeemData>(*text); break;
        case 2: Read<Redeem::SkinChipData>(*text); break;
        case 3: Read<Quarn::AdData>(*text); break;
        default: Read<Quarn::EvaluateData>(*text); break;
    }
    return 0;
}
