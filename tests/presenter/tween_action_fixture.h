#pragma once
// A UI root of the design size and an empty tweening package around every test, with frames
// stepped by hand and a few objects to animate.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "presenter/tween_action/tw.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace presenter_test {

class TweenActionTest : public ::testing::Test {
protected:
    using tw = Master::tw;
    using Ease = tween::Ease;

    void SetUp() override {
        Reset();
        root = std::make_shared<ui::GRoot>(ui::Vector2{1080, 1920});
    }

    void TearDown() override {
        root.reset();
        Reset();
    }

    static void Reset() {
        tw::ClearAllTween();
        tween::Package::KillAll();
        tween::Package::Update(0, 0);
    }

    // Steps the package by `seconds` in frames of 1/60 s.
    static void Step(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) tween::Package::Update(1.f / 60, 1.f / 60);
    }

    // A 100 by 100 box at (x, y) on the root.
    ui::GObjectPtr Box(float x = 0, float y = 0, const std::string& name = "box") {
        auto box = std::make_shared<ui::GGraph>();
        box->SetName(name);
        box->DrawRect(100, 100, 0, ui::Color::Black(), ui::Color::White());
        box->SetXY(x, y);
        root->AddChild(box);
        return box;
    }

    ui::GObjectPtr Text(const std::string& name = "text") {
        auto text = std::make_shared<ui::GTextField>();
        text->SetName(name);
        text->SetSize(200, 50);
        root->AddChild(text);
        return text;
    }

    std::shared_ptr<ui::GRoot> root;
};

}  // namespace presenter_test
