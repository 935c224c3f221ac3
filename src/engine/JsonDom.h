#pragma once
// The value ParseJson builds from the parser's events, refusing nesting deeper than a cap and a key
// given twice in one object as it goes. No event walks back over the values already read, so a parse
// is linear in the text.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json_detail {

template <class Json>
class DomBuilder {
public:
    using string_t = typename Json::string_t;

    explicit DomBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    Json Take() { return std::move(root_); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(typename Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return Put(value); }
    bool number_float(typename Json::number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(typename Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        auto [at, added] = open_.back()->template get_ref<typename Json::object_t&>().emplace(name, Json());
        if (!added) Refuse("duplicate key " + (Pointer() / name).to_string());
        member_ = &at->second;
        return true;
    }

    // The parser's own refusals, each thrown as the type it was made (parse_error, out_of_range).
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    template <class Value>
    bool Put(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    template <class Value>
    Json* Place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        if (open_.back()->is_array()) {
            open_.back()->emplace_back(std::forward<Value>(value));
            return &open_.back()->back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }

    bool Open(typename Json::value_t kind) {
        if (static_cast<int>(open_.size()) >= maxDepth_)
            Refuse("nesting deeper than " + std::to_string(maxDepth_) + " levels");
        open_.push_back(Place(kind));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // Where the innermost open value sits: found only for a refusal, so reading costs nothing for it.
    typename Json::json_pointer Pointer() const {
        typename Json::json_pointer at;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Json& parent = *open_[i];
            if (parent.is_array()) {
                at /= parent.size() - 1;
                continue;
            }
            for (auto it = parent.begin(); it != parent.end(); ++it)
                if (&it.value() == open_[i + 1]) at /= it.key();
        }
        return at;
    }

    [[noreturn]] static void Refuse(const std::string& why) { throw Json::parse_error::create(101, 0, why, nullptr); }

    int maxDepth_;
    Json root_;
    std::vector<Json*> open_;   // the objects and arrays being read, outermost first
    Json* member_ = nullptr;    // the object member whose value comes next
};

}  // namespace engine::json_detail
