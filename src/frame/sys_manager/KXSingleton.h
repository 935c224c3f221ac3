#pragma once
// A plain class with one lazily created instance.

namespace KXBASE {

template <class T>
class KXSingleton {
public:
    static T& Ins() {
        static T instance;
        return instance;
    }
};

}  // namespace KXBASE
