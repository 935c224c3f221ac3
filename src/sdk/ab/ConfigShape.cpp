/*
 * Compares a JSON document with a sample of its expected form and, separately, builds a copy that
 * has that form. CheckShape and CheckRecord call each other down the tree, extending the pointer
 * and collecting problems, while Conformed walks the same tree and repairs instead of reporting.
 * Both rely on SameKind, so what Conformed replaces is also what CheckShape reports.
 */
#include "sdk/ab/ConfigShape.h"

namespace Quarn {
namespace {

// Integers stand for integer members; any number does for a decimal member.
bool SameKind(const nlohmann::json& value, const nlohmann::json& shape) {
    // A shape of 0 refuses 1.0, which parses as a decimal, while a shape of 0.0 takes 1.
    if (shape.is_number_integer()) return value.is_number_integer();
    if (shape.is_number_float()) return value.is_number();
    return value.type() == shape.type();
}

void CheckRecord(const nlohmann::json& value, const nlohmann::json& shape, const std::string& at,
                 ConfigProblems& problems) {
    // A lone "*" marks a table with free names. None of them is required, hence the early return
    // before the missing-member pass.
    const bool keyed = shape.size() == 1 && shape.contains("*");
    for (const auto& [name, member] : value.items()) {
        if (keyed) CheckShape(member, shape["*"], Child(at, name), problems);
        else if (!shape.contains(name)) problems.push_back({Child(at, name), "unknown member"});
        else CheckShape(member, shape[name], Child(at, name), problems);
    }
    if (keyed) return;
    for (const auto& [name, member] : shape.items())
        if (!value.contains(name)) problems.push_back({Child(at, name), "missing member (" + TypeName(member) + ")"});
}

}  // namespace

nlohmann::json Conformed(const nlohmann::json& value, const nlohmann::json& shape) {
    if (!SameKind(value, shape)) return shape;
    if (shape.is_array() && !shape.empty()) {
        // No element is dropped, so an index in the result is the same index in the document.
        nlohmann::json elements = nlohmann::json::array();
        for (const auto& element : value) elements.push_back(Conformed(element, shape[0]));
        return elements;
    }
    if (!shape.is_object()) return value;
    const bool keyed = shape.size() == 1 && shape.contains("*");
    // A keyed table starts empty, or "*" itself would remain as an entry; a fixed record starts
    // from the shape, so missing members keep its values.
    nlohmann::json members = keyed ? nlohmann::json::object() : shape;
    for (const auto& [name, member] : value.items())
        if (keyed || shape.contains(name)) members[name] = Conformed(member, keyed ? shape["*"] : shape[name]);
    return members;
}

std::string TypeName(const nlohmann::json& value) {
    if (value.is_number_integer()) return "an integer";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true or false";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// JSON pointers escape "~" and "/" inside member names.
std::string Child(const std::string& at, const std::string& member) {
    // The member "a/b~c" becomes "a~1b~0c".
    std::string escaped;
    for (char c : member) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return at + "/" + escaped;
}

std::string Child(const std::string& at, std::size_t index) { return at + "/" + std::to_string(index); }

void CheckShape(const nlohmann::json& value, const nlohmann::json& shape, const std::string& at,
                ConfigProblems& problems) {
    if (!SameKind(value, shape)) {
        problems.push_back({at, TypeName(value) + " where " + TypeName(shape) + " belongs"});
        // Nothing below a mistyped value is compared, so it yields one problem.
        return;
    }
    if (shape.is_object()) CheckRecord(value, shape, at, problems);
    if (shape.is_array() && !shape.empty())
        for (std::size_t i = 0; i < value.size(); ++i) CheckShape(value[i], shape[0], Child(at, i), problems);
}

}  // namespace Quarn
