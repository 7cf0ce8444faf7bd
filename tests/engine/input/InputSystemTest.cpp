// Input state per frame: keys held, pressed and released (repeats are not new presses), the back key and
// its listeners, pointers and touches, typed text, presses anywhere, the static facade, and pushing events
// from other threads.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Pushes input events into a queue, steps the engine one frame and reads the result through the
// static Input facade. Pushed events wait in the queue until the frame takes them, so each test
// pushes first, calls frame() and then checks. Pressed, released, typed and scrolled values last
// for that one frame, while held keys and the pointer position carry over. The engine is declared
// before the input system because the latter is built from it, and so it is also destroyed after
// it.
class InputSystemTest : public ::testing::Test {
protected:
    void frame() { engine.step(1.0 / 60.0); }
    Engine engine;
    InputSystem input{engine};
};

TEST_F(InputSystemTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
    input.push(InputEvent::keyDown(Key::A));
    frame();
    EXPECT_TRUE(Input::getKeyDown(Key::A));
    EXPECT_TRUE(Input::getKey(Key::A));
    EXPECT_TRUE(Input::anyKeyDown());
    // The key is still held, so this second keyDown changes nothing: a press is the change from up
    // to down, not the arrival of the event.
    input.push(InputEvent::keyDown(Key::A));  // a repeat while held
    frame();
    EXPECT_FALSE(Input::getKeyDown(Key::A));
    EXPECT_TRUE(Input::getKey(Key::A));
    input.push(InputEvent::keyUp(Key::A));
    frame();
    EXPECT_TRUE(Input::getKeyUp(Key::A));
    EXPECT_FALSE(Input::getKey(Key::A));
    frame();
    EXPECT_FALSE(Input::getKeyUp(Key::A));
}

TEST_F(InputSystemTest, TheMousePointerIsTheLeftMouseKeyWithoutCountingAsAKeyPress) {
    // With no pointer id given, the event belongs to the mouse.
    input.push(InputEvent::pointerDown({10, 20}));
    frame();
    EXPECT_TRUE(Input::getKeyDown(Key::MouseLeft));
    EXPECT_TRUE(Input::getKey(Key::MouseLeft));
    EXPECT_FALSE(Input::anyKeyDown());
    input.push(InputEvent::pointerUp({10, 20}));
    input.push(InputEvent::keyDown(Key::MouseRight));
    frame();
    EXPECT_TRUE(Input::getKeyUp(Key::MouseLeft));
    EXPECT_FALSE(Input::getKey(Key::MouseLeft));
    // Mouse button numbers run left 0, right 1, middle 2, so the right key answers for button 1
    // and button 2 stays up.
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_TRUE(Input::getMouseButton(1));
    EXPECT_FALSE(Input::getMouseButton(2));
    input.push(InputEvent::pointerDown({10, 20}, 0));  // a touch is not the mouse
    frame();
    EXPECT_FALSE(Input::getKey(Key::MouseLeft));
}

TEST(KeyNameTest, NamesFollowTheEnum) {
    struct Case {
        Key key;
        const char* name;
    } cases[] = {{Key::E, "E"},
                 {Key::Digit1, "Digit1"},
                 {Key::Keypad2, "Keypad2"},
                 {Key::Space, "Space"},
                 {Key::MouseMiddle, "MouseMiddle"},
                 {Key::F12, "F12"},
                 {gamepadButton(4), "GamepadButton4"},
                 {Key::GamepadButton19, "GamepadButton19"},
                 {Key::Count, "Unknown"}};
    for (const Case& c : cases)
        EXPECT_STREQ(keyName(c.key), c.name);
    // Gamepad numbers run from 0 to 19. A number on either side gives Key::Unknown instead of a
    // neighbouring key of the enum.
    EXPECT_EQ(gamepadButton(20), Key::Unknown);
    EXPECT_EQ(gamepadButton(-1), Key::Unknown);
}

TEST_F(InputSystemTest, BackKeyIsEscapeAndCallsItsListeners) {
    int backs = 0;
    const int id = input.addBackListener([&] { ++backs; });
    input.push(InputEvent::keyDown(Key::Escape));
    frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_EQ(backs, 1);
    input.push(InputEvent::keyUp(Key::Escape));
    // The listener goes before the second press is pushed, so backs stays at 1.
    input.removeListener(id);
    input.push(InputEvent::keyDown(Key::Back));
    frame();
    EXPECT_EQ(backs, 1);
}

TEST_F(InputSystemTest, PointersTouchesAndPressesAnywhere) {
    std::vector<Vec2> presses;
    // The listener hears mouse and touch presses alike, in the order they were pushed. Moves and
    // releases don't reach it, so the list ends with three entries.
    input.addPressListener([&](const InputEvent& e) { presses.push_back(e.position); });
    input.push(InputEvent::pointerDown({10, 20}));
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    input.push(InputEvent::pointerMove({30, 40}));
    frame();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{30, 40}));
    // The mouse is released in the same frame in which both touches begin. A count of 2 therefore
    // also shows that the mouse pointer is not counted as a touch.
    input.push(InputEvent::pointerUp({30, 40}));
    input.push(InputEvent::pointerDown({100, 100}, 0));
    input.push(InputEvent::pointerDown({200, 100}, 1));
    frame();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 2);
    input.push(InputEvent::pointerUp({200, 100}, 1));
    frame();
    EXPECT_EQ(Input::touchCount(), 2);  // a touch that ended this frame still counts
    frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(presses, (std::vector<Vec2>{{10, 20}, {100, 100}, {200, 100}}));
}

// Text events of one frame are joined in push order. The next frame has no events and starts from
// an empty string and a zero scroll.
TEST_F(InputSystemTest, TypedTextAndScrollLastOneFrame) {
    input.push(InputEvent::typed("ab"));
    input.push(InputEvent::typed("ç"));
    input.push(InputEvent::scroll({5, 5}, {0, 2}));
    frame();
    EXPECT_EQ(Input::inputString(), "abç");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 2}));
    frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{}));
}

TEST_F(InputSystemTest, EventsPushedFromOtherThreadsArriveInTheNextFrame) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 250; ++i)
                input.push(InputEvent::typed("x"));
        });
    // Joining first makes the counts exact: 4 threads with 250 events each leave 1000 in the
    // queue, and a lost push would show as a smaller number. The frame then moves them all to
    // frameEvents(), which empties the queue.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(input.queue().size(), 1000u);
    frame();
    EXPECT_EQ(input.frameEvents().size(), 1000u);
    EXPECT_EQ(Input::inputString().size(), 1000u);
    EXPECT_EQ(input.queue().size(), 0u);
}

TEST_F(InputSystemTest, UnknownKeysAreIgnored) {
    input.push(InputEvent::keyDown(Key::Unknown));
    // The cast makes a value beyond the named keys, so a key has to be checked before it is used
    // to look up any state.
    input.push(InputEvent::keyDown(static_cast<Key>(9999)));
    frame();
    EXPECT_FALSE(Input::anyKeyDown());
}

// Counts the fixed steps and the updates that see Space as newly pressed.
struct KeyWatcher : Component {
    int fixedSeen = 0;
    int updateSeen = 0;
    void fixedUpdate() override { fixedSeen += Input::getKeyDown(Key::Space) ? 1 : 0; }
    void update() override { updateSeen += Input::getKeyDown(Key::Space) ? 1 : 0; }
};

TEST_F(InputSystemTest, FrameInputIsReadyBeforeFixedStepsAndUpdate) {
    auto* watcher = GameObject::create("Watcher")->addComponent<KeyWatcher>();
    // Lets the watcher go through a frame without the key first. This frame's 1/60 s and the 0.02
    // s below add up to about 0.037 s, short of the 0.04 s that a second fixed step would need.
    frame();
    input.push(InputEvent::keyDown(Key::Space));
    engine.step(0.02);  // one fixed step in this frame
    EXPECT_EQ(watcher->fixedSeen, 1);
    EXPECT_EQ(watcher->updateSeen, 1);
}

// Uses no fixture, so neither an engine nor an input system exists here. The facade must answer
// with defaults, also after earlier tests have created and destroyed their input systems.
TEST(InputFacadeTest, WithoutAnInputSystemEverythingIsOff) {
    EXPECT_FALSE(Input::getKey(Key::A));
    EXPECT_FALSE(Input::backPressed());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vec2{}));
}

}  // namespace
}  // namespace engine
