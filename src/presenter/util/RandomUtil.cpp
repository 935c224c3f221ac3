/*
 * Builds the game's chances, signs and weighted picks on the integer and float ranges of the
 * engine generator. The weighted calls all go through RandomWeightIndex, which draws a point on
 * the summed weights and walks the list until the running total reaches it. Pick then uses that
 * index on a second list.
 */
#include "presenter/util/RandomUtil.h"

#include "engine/Random.h"

namespace Master {

int RandomUtil::Range(int min, int max) { return engine::Random::Range(min, max); }
int RandomUtil::FromTo(int min, int max) { return Range(min, WrapAdd(max, 1)); }
float RandomUtil::FromTo(float min, float max) { return engine::Random::Range(min, max); }
float RandomUtil::value() { return engine::Random::Range(0.f, 1.f); }
// Range excludes 2, so the draw is 0 or 1 and both signs are equally likely.
int RandomUtil::sign() { return Range(0, 2) != 0 ? 1 : -1; }

bool RandomUtil::IsInChance(double value) {
    if (value <= 0) return false;
    if (value >= 1) return true;
    // The chance is resolved in millionths: 0.25 succeeds for draws 0 to 249999.
    return Range(0, 1000000) < static_cast<int>(value * 1000000);
}

bool RandomUtil::GetRandomProb(int prob, std::string_view key) {
    const int d = Range(1, 10000);
    if (Logs(key))
        Util::LogDebug(std::string(key) + "-RandomProb > ",
                       "几率:" + std::to_string(prob) + " 随机值:" + std::to_string(d) + " 总值" + std::to_string(10000));
    return prob >= d;
}

int RandomUtil::RandomWeightIndex(std::span<const int> array, std::string_view name) {
    int sum = 0;
    for (int weight : array) sum = WrapAdd(sum, weight);
    if (sum <= 0) {
        if (Logs(name)) Util::LogDebug(name, "totalKey:" + std::to_string(sum));
        return 0;
    }
    // r lies in 1..sum. With weights {2, 0, 3}, r of 1 or 2 gives index 0 and 3 to 5 gives index
    // 2; starting at 1 keeps a leading zero weight from being drawn.
    const int r = Range(1, WrapAdd(sum, 1));
    int total = 0, index = 0;
    for (std::size_t i = 0; i < array.size(); ++i) {
        total = WrapAdd(total, array[i]);
        if (total >= r) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (Logs(name))
        Util::LogDebug(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(total) +
                                 ",weightArray:int[],index:" + std::to_string(index));
    return index;
}

int RandomUtil::RandomWeightValue(std::span<const int> array, std::string_view name) {
    // The weights serve as their own results; an empty array makes Pick throw.
    return GetRandomByWeight(array, array, name);
}

int RandomUtil::GetRandomByWeight(std::span<const int> weightArray, std::span<const int> ratioArray,
                                  std::string_view name) {
    return Pick(weightArray, ratioArray, name);
}

double RandomUtil::GetRandomByWeight(std::span<const int> weightArray, std::span<const double> ratioArray,
                                     std::string_view name) {
    return Pick(weightArray, ratioArray, name);
}

}  // namespace Master
