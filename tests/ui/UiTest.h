/*
 * Gives UI tests a fixture that starts and ends each test with no tweens and no packages, and
 * helpers that turn coordinates, keys and text into input events for the root. Tests put objects
 * under root, drive them with calls such as Tap, Key or Step, and read the outcome from the
 * objects or from errors. A derived fixture that overrides SetUp or TearDown must call the one
 * here, as it makes and drops the root.
 */
#pragma once
// A UI root of the design size without any app: input is fed directly, time is stepped by hand and
// error lines are collected.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace ui_test {

inline std::filesystem::path DataDir() { return std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/ui/data"; }

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(DataDir());
        // The sink captures this, so TearDown has to replace it before the fixture goes. It copies
        // each error line, since a string_view does not own its text.
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        root = std::make_shared<ui::GRoot>(ui::Vector2{1080, 1920});
    }

    void TearDown() override {
        // The sink is replaced last, so errors logged during the teardown still reach it.
        root.reset();
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
        engine::log::SetSink({});
    }

    void Touch(engine::InputEventType type, float x, float y, int id) {
        engine::InputEvent e;
        e.type = type;
        e.touchId = id;
        e.position = {x, y};
        root->HandleInput(e);
    }
    void Press(float x, float y, int id = 0) { Touch(engine::InputEventType::TouchBegin, x, y, id); }
    void Move(float x, float y, int id = 0) { Touch(engine::InputEventType::TouchMove, x, y, id); }
    void Release(float x, float y, int id = 0) { Touch(engine::InputEventType::TouchEnd, x, y, id); }
    void Tap(float x, float y, int id = 0) {
        Press(x, y, id);
        Release(x, y, id);
    }
    void Key(const std::string& key) {
        engine::InputEvent e;
        e.type = engine::InputEventType::KeyDown;
        e.key = key;
        root->HandleInput(e);
    }
    void Type(const std::string& text) {
        engine::InputEvent e;
        e.type = engine::InputEventType::TextInput;
        e.text = text;
        root->HandleInput(e);
    }
    // Steps tweens and the root by `seconds` in frames of 1/60 s.
    void Step(float seconds) {
        // The 1e-6 keeps rounding in the summed t from adding a frame: 0.5 s is 30 frames.
        for (float t = 0; t < seconds - 1e-6f; t += 1.f / 60) {
            // Tweens go first so that the root updates on this frame's values.
            tween::Package::Update(1.f / 60, 1.f / 60);
            root->Update(1.f / 60);
        }
    }

    // A plain component with a graph child, both named.
    static ui::GGraphPtr Box(const std::string& name, float x, float y, float w, float h) {
        auto g = std::make_shared<ui::GGraph>();
        g->SetName(name);
        g->DrawRect(w, h, 0, ui::Color::Black(), ui::Color::White());
        g->SetXY(x, y);
        return g;
    }
    static ui::GComponentPtr Com(const std::string& name, float x, float y, float w, float h) {
        auto c = std::make_shared<ui::GComponent>();
        c->SetName(name);
        c->SetSize(w, h);
        c->SetXY(x, y);
        return c;
    }
    ui::GComponentPtr Main() {
        // The package must be added before anything can be created from it by name.
        ui::UIPackage::AddPackage("Sample");
        auto main = ui::UIPackage::CreateObject("Sample", "Main")->As<ui::GComponent>();
        root->AddChild(main);
        return main;
    }

    std::shared_ptr<ui::GRoot> root;
    std::vector<std::string> errors;
};

}  // namespace ui_test
