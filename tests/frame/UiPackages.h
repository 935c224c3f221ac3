#pragma once
// UI packages written for a test into a temporary folder: each component item is a plain box.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"
#include "ui/GRoot.h"
#include "ui/UIPackage.h"

namespace frame_test {

class UiPackages {
public:
    UiPackages() : root_(std::make_shared<ui::GRoot>()) { ui::UIPackage::SetRoot(folder_.path()); }
    ~UiPackages() {
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(previousRoot_);
    }

    // A package `name` whose components are `items`, each 100 x 100.
    void Write(const std::string& name, const std::vector<std::string>& items) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < items.size(); ++i)
            list.push_back({{"id", "i" + std::to_string(i)}, {"name", items[i]}, {"type", "component"}, {"size", {100, 100}}});
        const auto folder = folder_.path() / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "package.json") << nlohmann::json{{"id", "p" + name}, {"name", name}, {"items", list}}.dump();
    }

    ui::GRoot& root() { return *root_; }

private:
    std::filesystem::path previousRoot_ = ui::UIPackage::root();
    testing_support::TempDir folder_{"ui"};
    std::shared_ptr<ui::GRoot> root_;
};

}  // namespace frame_test
