#pragma once
// The untyped side of a persisted record: its store key, dirty state and save timing, and the
// record class's JSON reader and writer.
#include <any>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Master {

class ISDataOption {
public:
    ISDataOption(std::string name, std::type_index dataType) : name(std::move(name)), dataType(dataType) {}
    virtual ~ISDataOption() = default;
    ISDataOption(const ISDataOption&) = delete;
    ISDataOption& operator=(const ISDataOption&) = delete;

    // The data object as an untyped value; setting a value of another class throws
    // std::invalid_argument.
    virtual std::any storeObject() const = 0;
    virtual void SetStoreObject(std::any value) = 0;

    // With `saveOnUpdate` the record is due at the store's next update, else after `saveInterval`
    // seconds of being dirty.
    void SetDirty(bool saveOnUpdate);
    void SaveNow();

    virtual std::string ToJson() const = 0;
    // Throws nlohmann::json::exception for text that is not JSON of the record class.
    virtual std::any FromJson(std::string_view text) const = 0;
    virtual std::any NewRecord() const = 0;

    bool isDirty = false;
    float saveInterval = 10.0f;
    float savePassTime = 0;
    const std::string name;
    const std::type_index dataType;
    // The key an older game stored this record under: read when `name` holds nothing, and removed
    // in the commit that first writes the record under `name`.
    std::string formerName;
};

}  // namespace Master
