#pragma once
// A container of callbacks from which an owner can take all of its own at once (a closing dialog does).

namespace Master {

class ISRemoveAbleContainer {
public:
    virtual ~ISRemoveAbleContainer() = default;
    // Drops every callback registered under `objKey`.
    virtual void Remove(const void* objKey) = 0;
};

}  // namespace Master
