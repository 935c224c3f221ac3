#pragma once
// A persisted record of class T. Owners change `data` in place and call SetDirty(true).
// T is a plain record with JSON readers and writers (NLOHMANN_DEFINE_TYPE_*_WITH_DEFAULT, so
// missing members keep their defaults and unknown ones are ignored) and a static `QualifiedName`,
// the name its store key is made of (and, for a record that was renamed, `FormerName`).
#include <any>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/JsonNumbers.h"
#include "presenter/option/ISDataOption.h"

namespace Master {

template <class T>
concept OptionRecord = std::default_initializable<T> && std::copy_constructible<T> &&
                       requires { { T::QualifiedName } -> std::convertible_to<std::string_view>; };

template <OptionRecord T>
class SDataOption : public ISDataOption {
public:
    explicit SDataOption(std::string name) : ISDataOption(std::move(name), typeid(T)) {}

    std::any storeObject() const override { return data; }
    void SetStoreObject(std::any value) override {
        T* record = std::any_cast<T>(&value);
        if (!record) throw std::invalid_argument("option " + name + " stores another class");
        data = std::move(*record);
    }

    // Text the player typed may hold broken UTF-8; it is replaced rather than failing the write.
    std::string ToJson() const override {
        return nlohmann::json(data).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // A number its member cannot hold, or a record that names what makes it impossible (`Problem()`),
    // is as unreadable as bad JSON.
    std::any FromJson(std::string_view text) const override {
        const nlohmann::json document = engine::ParseJson(text);
        if (auto numbers = engine::NumberProblems<T>(document); !numbers.empty())
            throw std::invalid_argument(engine::Describe(numbers));
        T record = document.get<T>();
        if constexpr (requires { { record.Problem() } -> std::convertible_to<std::string>; })
            if (std::string problem = record.Problem(); !problem.empty()) throw std::invalid_argument(problem);
        return record;
    }
    std::any NewRecord() const override { return T{}; }

    T data{};
};

}  // namespace Master
