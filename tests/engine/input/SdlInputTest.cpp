// SDL2 events to input events: mouse positions flipped to the bottom-left origin, touch copies of the mouse
// skipped, fingers numbered from 0, keys mapped (the back key is Escape), text and wheel passed on.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/input/SdlInput.h"

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { Screen::setSize(200, 100); }
    ~SdlInputTest() override { Screen::reset(); }
    std::vector<InputEvent> feed(const SDL_Event& event) {
        translator.translate(event, 200, 100, queue);
        std::vector<InputEvent> out;
        queue.drain(out);
        return out;
    }
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SdlInputTranslator translator;
    InputQueue queue;
};

TEST_F(SdlInputTest, MouseButtonsAtBottomLeftPositions) {
    auto events = feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].pointerId, kMousePointer);
    EXPECT_EQ(events[0].position, (Vec2{10, 80}));
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_TOUCH_MOUSEID)).empty());
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(feed(right).empty());
}

TEST_F(SdlInputTest, WindowUnitsAreScaledToScreenPixels) {
    Screen::setSize(400, 200);  // a display of two pixels per window unit
    EXPECT_EQ(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20))[0].position, (Vec2{20, 160}));
}

TEST_F(SdlInputTest, FingersBecomeNumberedPointers) {
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f))[0].pointerId, 0);
    const auto second = feed(finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f));
    EXPECT_EQ(second[0].pointerId, 1);
    EXPECT_EQ(second[0].position, (Vec2{0, 0}));
    const auto up = feed(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    EXPECT_EQ(up[0].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(up[0].position, (Vec2{100, 75}));
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f))[0].pointerId, 0);  // the freed number is reused
    EXPECT_TRUE(feed(finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f)).empty());    // a finger never pressed
}

TEST_F(SdlInputTest, KeysTextAndWheel) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    EXPECT_EQ(feed(key)[0].key, Key::Escape);
    key.key.keysym.sym = SDLK_CAPSLOCK;
    EXPECT_TRUE(feed(key).empty());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    EXPECT_EQ(feed(text)[0].text, "é");

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    EXPECT_EQ(feed(wheel)[0].scrollDelta, (Vec2{0, 2}));
}

TEST(SdlKeycodeTest, Mapping) {
    EXPECT_EQ(keyFromSdlKeycode(SDLK_a), Key::A);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_z), Key::Z);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_7), Key::Digit7);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_F12), Key::F12);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_ESCAPE), Key::Escape);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_KP_ENTER), Key::Return);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_BACKSPACE), Key::Backspace);
}

}  // namespace
}  // namespace engine
