#pragma once
// The frame's small utilities: block levels, delayed callbacks, curved paths, colours, debug texts.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "presenter/util/Util.h"

namespace KXBASE {

class GameUtlis {
public:
    // Base-2 logarithm, truncated; 0 for values below 1.
    static int64_t ExpToLog(int64_t value);
    // Display index 1..11: levels above 11 cycle in steps of ten.
    static int64_t GetArrayId(int64_t level);
    static std::string GetSuffix(int64_t level);

    // Waits `seconds` of game time, then calls `callback` when it is set. Start it on a behaviour.
    static engine::Routine Wait(float seconds, std::function<void()> callback);

    // "#RRGGBB" or "#RRGGBBAA"; anything else is transparent black.
    static engine::Color ChangeColor(std::string_view html);
    static int RandomAmount(int n);
    static bool GetArrayIsHaveItem(const std::vector<int64_t>& list, int64_t value);

    // The elements joined by "," (no spaces, no brackets).
    template <class T>
    static std::string ArrayToString(const std::vector<T>& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) text += ",";
            text += Master::Util::ToText(list[i]);
        }
        return text;
    }

    // Keys or values in the map's own order.
    template <class Map>
    static std::vector<std::string> DicToKeyArray(const Map& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map) keys.push_back(key);
        return keys;
    }
    template <class Map>
    static std::vector<std::string> DicToValueArray(const Map& map) {
        std::vector<std::string> values;
        for (const auto& [key, value] : map) values.push_back(value);
        return values;
    }

    // Degrees from the positive x axis to (end - start), 0 to 360, counter-clockwise.
    static float Angle(engine::Vector3 start, engine::Vector3 end);
    // `segments` points of the quadratic Bezier from start through center to end, at t = 1/segments
    // .. 1: the start point is left out, the end point is the last.
    static std::vector<engine::Vector3> Path(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center,
                                             int segments);
    static engine::Vector3 GetBezierPoint(float t, engine::Vector3 start, engine::Vector3 center,
                                          engine::Vector3 end);
};

}  // namespace KXBASE
