#pragma once
// The unqualified name of a class, as the dialog registry and dialog objects are named after it.
#include <string>
#include <typeinfo>

namespace Master {

// "Master::GameOverDialog" -> "GameOverDialog"; template arguments are kept.
std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

}  // namespace Master
