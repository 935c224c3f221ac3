#pragma once
// Saves of whole records: a JSON file in the data folder, or Base64 JSON in the preference store.
// The board game saves through the option store instead.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "frame/sys_manager/FrameLog.h"
#include "frame/sys_manager/ISys.h"
#include "presenter/util/Base64.h"

namespace KXBASE {

class GameSaveSys : public ISys {
public:
    // The data folder's "JsonTest.json".
    static std::filesystem::path m_Path();

    template <class T>
    static void SaveGameData(const T& data) {
        const std::string text = nlohmann::json(data).dump();
        std::ofstream(m_Path(), std::ios::binary | std::ios::trunc) << text;
        FrameLog("保存成功" + text);
    }

    // nullopt (and an error line) when there is no file yet; it is created for the next save.
    template <class T>
    static std::optional<T> ReadGameData() {
        if (!std::filesystem::exists(m_Path())) {
            std::ofstream(m_Path(), std::ios::binary);
            engine::log::Error("读取的文件不存在！");
            return std::nullopt;
        }
        std::ifstream in(m_Path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        FrameLog("读取成功" + text.str());
        return Parse<T>(text.str());
    }

    template <class T>
    static void PlayerFabsSaveGameData(const T& data, const std::string& name) {
        engine::App::Current().prefs().SetString(name, Master::Base64::Encode(nlohmann::json(data).dump()));
    }

    // A new T when nothing is stored under `name` or the stored text is not a record.
    template <class T>
    static T PlayerFabsReadGameData(const std::string& name) {
        const std::string text =
            Master::Base64::Decode(engine::App::Current().prefs().GetString(name)).value_or(std::string());
        FrameLog("读取成功" + text);
        return Parse<T>(text);
    }

    static void CreatFile() {}

private:
    // Text that parses to nothing gives a new T; text that is not JSON of a T is logged.
    template <class T>
    static T Parse(const std::string& text) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || json.is_null()) {
            if (json.is_discarded() && !text.empty()) engine::log::Error("GameSaveSys: not a record: " + text);
            return T{};
        }
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::log::Error(std::string("GameSaveSys: not a record: ") + e.what());
            return T{};
        }
    }
};

}  // namespace KXBASE
