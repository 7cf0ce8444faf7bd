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

// Builds SDL events by hand, translates them one at a time and checks the input events that come
// out. The helpers fill zeroed SDL events, and feed() passes one through the translator into the
// queue and drains it, so its result holds just what that event produced. The translator lives as
// long as the test, so finger numbers and the chosen gamepad carry over from one feed() to the
// next. The screen size is static state: the constructor matches it to the 200 x 100 window, and
// the destructor resets it for other tests.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { Screen::setSize(200, 100); }
    ~SdlInputTest() override { Screen::reset(); }
    // The window size is fixed here, so a test changes the scale by changing the Screen size
    // alone. An empty result means that the event was ignored.
    std::vector<InputEvent> feed(const SDL_Event& event) {
        translator.translate(event, 200, 100, queue);
        std::vector<InputEvent> out;
        queue.drain(out);
        return out;
    }
    // Positions are in window units from the top left. The which field names the mouse, and
    // SDL_TOUCH_MOUSEID there marks an event that SDL made from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, and its
    // finger ids are arbitrary numbers.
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
    // The y axis is turned over: 100 - 20 = 80.
    EXPECT_EQ(events[0].position, (Vec2{10, 80}));
    // The finger event already reports this touch, so letting its mouse copy through would count
    // it twice.
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_TOUCH_MOUSEID)).empty());
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    const auto rightEvents = feed(right);
    ASSERT_EQ(rightEvents.size(), 1u);
    EXPECT_EQ(rightEvents[0].type, InputEvent::Type::KeyDown)
        << "a right click is a key, never a pointer press";
}

TEST_F(SdlInputTest, WindowUnitsAreScaledToScreenPixels) {
    Screen::setSize(400, 200);  // a display of two pixels per window unit
    // Scaling comes with the flip: x is 10 * 400 / 200 = 20, and y is 200 - 20 * 200 / 100 = 160.
    EXPECT_EQ(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20))[0].position, (Vec2{20, 160}));
}

TEST_F(SdlInputTest, FingersBecomeNumberedPointers) {
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f))[0].pointerId, 0);
    const auto second = feed(finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f));
    EXPECT_EQ(second[0].pointerId, 1);
    // A y of 1 is the bottom edge in SDL and so 0 here.
    EXPECT_EQ(second[0].position, (Vec2{0, 0}));
    const auto up = feed(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    EXPECT_EQ(up[0].type, InputEvent::Type::PointerUp);
    // x is 0.5 * 200 = 100 and y is 100 - 0.25 * 100 = 75. The release still finds number 0
    // through SDL's id 77, and only then is the number given back.
    EXPECT_EQ(up[0].position, (Vec2{100, 75}));
    // Finger 12 is still down and keeps number 1, so the new finger takes the free 0 and not 2.
    EXPECT_EQ(feed(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f))[0].pointerId, 0);  // the freed number is reused
    EXPECT_TRUE(feed(finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f)).empty());    // a finger never pressed
}

TEST_F(SdlInputTest, KeysTextAndWheel) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // SDL reports the Android back button with this key code.
    key.key.keysym.sym = SDLK_AC_BACK;
    EXPECT_EQ(feed(key)[0].key, Key::Escape);
    // A key without a mapping yields no event at all, not one with Key::Unknown.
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

// The keypad's Enter shares Key::Return with the main one, while the keypad digits have keys of
// their own, apart from the digit row.
TEST(SdlKeycodeTest, Mapping) {
    EXPECT_EQ(keyFromSdlKeycode(SDLK_a), Key::A);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_z), Key::Z);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_7), Key::Digit7);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_F12), Key::F12);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_ESCAPE), Key::Escape);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_KP_ENTER), Key::Return);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_BACKSPACE), Key::Backspace);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_KP_1), Key::Keypad1);
    EXPECT_EQ(keyFromSdlKeycode(SDLK_KP_2), Key::Keypad2);
}

TEST_F(SdlInputTest, RightAndMiddleMouseButtonsAreKeysAndTheLeftOneStaysThePointer) {
    struct Case {
        Uint8 button;
        Key key;
    } cases[] = {{SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}};
    for (const Case& c : cases) {
        SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
        down.button.button = c.button;
        auto events = feed(down);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
        EXPECT_EQ(events[0].key, c.key);
        // A copy of the press in which only the type changes, so the release names the same button
        // and must map to the same key.
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        events = feed(up);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::KeyUp);
        EXPECT_EQ(events[0].key, c.key);
    }
    SDL_Event extra = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    // The extra side buttons have no key, and they must not fall back to the left button's pointer
    // press.
    extra.button.button = SDL_BUTTON_X1;
    EXPECT_TRUE(feed(extra).empty());
}

TEST_F(SdlInputTest, OnlyTheFirstControllersButtonsArriveInPadNumbering) {
    auto button = [](Uint32 type, SDL_JoystickID which, Uint8 pressed) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = which;
        e.cbutton.button = pressed;
        return e;
    };
    // Until setGamepadId() is called, no controller id is accepted, not even the one chosen next.
    EXPECT_TRUE(feed(button(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_X)).empty()) << "no pad open";
    translator.setGamepadId(3);
    auto events = feed(button(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, gamepadButton(4));
    events = feed(button(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyUp);
    EXPECT_TRUE(feed(button(SDL_CONTROLLERBUTTONDOWN, 4, SDL_CONTROLLER_BUTTON_X)).empty()) << "a second pad";
    // SDL counts A, B, X, Y from 0, while the pad numbering starts X, A, B, Y, so the numbers
    // can't be passed through. The right stick is 8 in SDL and 11 here, and 11 in SDL is the
    // d-pad's up, which has no gamepad key and gives Key::Unknown.
    struct Case {
        int32_t sdl;
        int32_t number;
    } cases[] = {{SDL_CONTROLLER_BUTTON_X, 0},
                 {SDL_CONTROLLER_BUTTON_A, 1},
                 {SDL_CONTROLLER_BUTTON_B, 2},
                 {SDL_CONTROLLER_BUTTON_Y, 3},
                 {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
                 {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(keyFromSdlControllerButton(c.sdl), gamepadButton(c.number)) << c.sdl;
    EXPECT_EQ(keyFromSdlControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Key::Unknown);
}

}  // namespace
}  // namespace engine
