/*
 * Turns a tracked event's pair text into a JSON object and appends it to the events file as one
 * line.
 */
#include "sdk/bridge/EventsFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "sdk/bridge/OrderedPairs.h"

namespace Quarn {
namespace {

// Each "key,value#" piece split at its first comma, as the native side reads it.
nlohmann::ordered_json Pairs(const std::string& expands) {
    // ordered_json keeps insertion order, where plain json would sort the keys.
    nlohmann::ordered_json pairs = nlohmann::ordered_json::object();
    std::size_t start = 0;
    while (start < expands.size()) {
        std::size_t end = expands.find(OrderedPairs::SplitArray, start);
        if (end == std::string::npos) end = expands.size();
        const std::string piece = expands.substr(start, end - start);
        const std::size_t comma = piece.find(OrderedPairs::SplitKey);
        // "a,1,2#b#" gives only a with "1,2": later commas belong to the value, and a piece
        // without a comma is dropped. A repeated key keeps its first place and takes the last
        // value.
        if (comma != std::string::npos) pairs[piece.substr(0, comma)] = piece.substr(comma + 1);
        // After the last piece this passes the end of the text and stops the loop.
        start = end + 1;
    }
    return pairs;
}

}  // namespace

void AppendEvent(const std::filesystem::path& file, int src, const std::string& eventName, const std::string& expands) {
    const nlohmann::ordered_json line = {{"src", src}, {"name", eventName}, {"pairs", Pairs(expands)}};
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    // A stream that failed to open stays failed through the write, so this test reports that case
    // too.
    if (!out) engine::log::Error("SdkMgr:events file cannot be written: " + file.string());
}

}  // namespace Quarn
