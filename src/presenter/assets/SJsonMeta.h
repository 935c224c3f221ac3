#pragma once
// Named JSON files ("language_config", "game_core_config") read into typed records.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "presenter/assets/AssetBundle.h"

namespace Master {

class SJsonMeta {
public:
    // Nothing, with the line "Not Found Json File:" + value, when no bundle or resource has the file.
    template <class T>
    static std::optional<T> Load(const std::string& value) {
        std::string originData;
        return LoadOrigin<T>(value, originData);
    }
    // As Load, also handing back the file's raw text ("" when it was not found).
    template <class T>
    static std::optional<T> LoadOrigin(const std::string& value, std::string& originData) {
        AssetObj file = Find(value);
        originData = file ? std::string(file->text()) : std::string();
        if (!file) return std::nullopt;
        return LoadData<T>(originData);
    }
    // The text itself; malformed or too deeply nested JSON throws nlohmann::json::exception.
    template <class T>
    static T LoadData(std::string_view value) {
        return engine::ParseJson(value).get<T>();
    }

private:
    static AssetObj Find(const std::string& value);
};

}  // namespace Master
