#pragma once
// Marker of event payloads and view data. Payloads are handed over by pointer and may be null;
// the sender keeps ownership.

namespace KXBASE {

class IData {
public:
    virtual ~IData() = default;
};

}  // namespace KXBASE
