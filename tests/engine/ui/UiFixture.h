// A headless engine with input and the interface, on a screen of a chosen size, for the interface tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() { Screen::setSize(640, 1280); }
    ~UiTest() override { Screen::reset(); }

    // A canvas of reference 640 x 1280 matching width, drawn at `order`.
    Canvas* canvas(const char* name = "Canvas", int32_t order = 0) {
        CanvasOptions options;
        options.sortingOrder = order;
        return createCanvas(name, options);
    }

    Engine engine;
    InputSystem input{engine};
    UiSystem ui{engine, input};
    UiDriver driver{engine, input};
};

inline void expectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace engine::ui::testing
