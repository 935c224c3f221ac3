#pragma once
// Every random draw of the game, on the engine's shared generator. A `name` or `key` only tags the
// draw's debug line (a default-constructed view writes none); it never changes the result.
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "presenter/util/Util.h"

namespace Master {

class RandomUtil {
public:
    template <class T> using Weight = std::function<int(const T&)>;
    template <class T> using WeightD = std::function<double(const T&)>;
    template <class T> using WeightArray = std::function<std::vector<int>(const T&)>;

    static int Range(int min, int max);             // max excluded; min when max == min
    static int FromTo(int min, int max);            // both ends included
    static float FromTo(float min, float max);      // both ends included
    static float value();
    static int sign();
    static bool IsInChance(double value);
    static bool GetRandomProb(int prob, std::string_view key = {});

    // An index drawn with probability proportional to its weight; 0 when no weight is positive.
    static int RandomWeightIndex(std::span<const int> array, std::string_view name = {});
    static int RandomWeightValue(std::span<const int> array, std::string_view name = {});
    static int GetRandomByWeight(std::span<const int> weightArray, std::span<const int> ratioArray,
                                 std::string_view name = {});
    static double GetRandomByWeight(std::span<const int> weightArray, std::span<const double> ratioArray,
                                    std::string_view name = {});

    // A row drawn with probability proportional to its weight; nullptr when no row can be drawn.
    template <class T>
    static const T* GetRandomByWeight(const std::vector<T>& weightList, std::type_identity_t<Weight<T>> weight,
                                      std::string_view name = {});

    // The band row of `condition`: the last row whose key is not below it, else the first row.
    template <class T>
    static const T& GetSuitData(const std::vector<T>& rows, std::type_identity_t<Weight<T>> conditionFun,
                                int condition, std::string_view name = {}) {
        return SuitRow(rows, conditionFun, condition, name);
    }
    template <class T>
    static const T& GetSuitData(const std::vector<T>& rows, std::type_identity_t<WeightD<T>> conditionFun,
                                double condition, std::string_view name = {}) {
        return SuitRow(rows, conditionFun, condition, name);
    }

    // The band row's weight list picks the index of the ratio returned.
    template <class T, class R>
    static R GetRandomByWeight(const std::vector<T>& rows, std::type_identity_t<Weight<T>> conditionFun,
                               std::type_identity_t<WeightArray<T>> conditionArrayFun,
                               const std::vector<R>& ratioArray, int condition, std::string_view name = {}) {
        return Pick<R>(conditionArrayFun(GetSuitData(rows, conditionFun, condition, name)), ratioArray, name);
    }
    template <class T, class R>
    static R GetRandomByWeight(const std::vector<T>& rows, std::type_identity_t<WeightD<T>> conditionFun,
                               std::type_identity_t<WeightArray<T>> conditionArrayFun,
                               const std::vector<R>& ratioArray, double condition, std::string_view name = {}) {
        return Pick<R>(conditionArrayFun(GetSuitData(rows, conditionFun, condition, name)), ratioArray, name);
    }

    template <class T>
    static const T& ArrayRandom(const std::vector<T>& a) {
        if (a.empty()) throw std::out_of_range("RandomUtil.ArrayRandom of an empty list");
        return a[static_cast<std::size_t>(Range(0, static_cast<int>(a.size())))];
    }
    template <class T>
    static T RandomAorB(T a, T b) { return sign() == 1 ? std::move(a) : std::move(b); }

    // Every element of a list of two or more leaves its place: j is drawn below i.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& cards) {
        for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i)
            std::swap(cards[static_cast<std::size_t>(Range(0, i))], cards[static_cast<std::size_t>(i)]);
        return cards;
    }

private:
    static bool Logs(std::string_view name) { return name.data() != nullptr && Util::IsLog(); }
    // 32-bit sums wrap instead of overflowing, as the tables' int weights always did.
    static int WrapAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

    template <class R>
    static R Pick(std::span<const int> weights, std::span<const R> ratios, std::string_view name) {
        const auto index = static_cast<std::size_t>(RandomWeightIndex(weights, name));
        if (index >= ratios.size()) throw std::out_of_range("RandomUtil: no ratio at the drawn index");
        return ratios[index];
    }

    template <class T, class KeyOf, class Cond>
    static const T& SuitRow(const std::vector<T>& rows, const KeyOf& conditionFun, Cond condition,
                            std::string_view name);
};

template <class T>
const T* RandomUtil::GetRandomByWeight(const std::vector<T>& weightList, std::type_identity_t<Weight<T>> weight,
                                       std::string_view name) {
    int sum = 0;
    for (const T& row : weightList) sum = WrapAdd(sum, weight(row));
    if (sum <= 0) {
        if (Logs(name)) Util::LogDebug(name, "totalKey:" + std::to_string(sum));
        return nullptr;
    }
    const int r = Range(1, WrapAdd(sum, 1));
    if (Logs(name)) Util::LogDebug(name, "randomKey:" + std::to_string(r) + ", totalKey:" + std::to_string(sum));
    int total = 0;
    for (const T& row : weightList) {
        total = WrapAdd(total, weight(row));
        if (total >= r) {
            if (Logs(name)) Util::LogDebug(name, "totalWeight:" + Util::ToText(row));
            return &row;
        }
    }
    return nullptr;
}

template <class T, class KeyOf, class Cond>
const T& RandomUtil::SuitRow(const std::vector<T>& rows, const KeyOf& conditionFun, Cond condition,
                             std::string_view name) {
    if (rows.empty()) throw std::out_of_range("RandomUtil.GetSuitData of an empty table");
    const T* result = &rows.front();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!(conditionFun(*row) < condition)) {
            result = &*row;
            break;
        }
    }
    if (Logs(name)) Util::LogDebug(name, "condition:" + Util::ToText(condition) + "--result:" + Util::ToText(*result));
    return *result;
}

}  // namespace Master
