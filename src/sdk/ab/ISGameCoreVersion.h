#pragma once
// The three version numbers that decide whether a remote numeric configuration may replace the one
// in force.
#include <concepts>
#include <string>

#include <nlohmann/json.hpp>

namespace Quarn {

class ISGameCoreVersion {
public:
    virtual ~ISGameCoreVersion() = default;
    // A player stays on the version first played.
    virtual int GetVersion() const = 0;
    // The revision within the version.
    virtual int GetSubVersion() const = 0;
    // The oldest revision of the copy in force that may take this copy.
    virtual int GetMinSubVersion() const = 0;
};

// A configuration type also tells what is wrong with the shape of a document of it.
template <class T>
concept GameCoreVersion = std::derived_from<T, ISGameCoreVersion> && std::default_initializable<T> &&
                          requires(const nlohmann::json& document) {
                              { T::ShapeError(document) } -> std::convertible_to<std::string>;
                          };

}  // namespace Quarn
