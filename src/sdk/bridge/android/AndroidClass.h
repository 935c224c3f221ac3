#pragma once
// The class map the Android activity describes itself with: the host bridge class and the host
// interfaces the four callback proxies implement.
#include <string>

namespace Quarn {

class AndroidClass {
public:
    // Throws when the text is not a JSON object.
    static AndroidClass Parse(const std::string& text);

    const std::string& getBridgeClass() const { return bridge_; }
    const std::string& getIAdClass() const { return iad_; }
    const std::string& getIAbClass() const { return iab_; }
    const std::string& getINtpClass() const { return intp_; }
    const std::string& getIShareClass() const { return ishare_; }

private:
    std::string bridge_, iad_, iab_, intp_, ishare_;
};

}  // namespace Quarn
