// Covers the input relay: the joystick kind from the setting, the per-step read with its dead band, the
// input types, the kept actions, skill requests and cooldowns by skill, the skill buttons a relay may lack,
// the keyboard and gamepad routines, the jump display, the hero's binding with the blood screen, and a
// headless frame of the relay on a battle canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/log/Log.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/player/GameSetting.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using InputType = HeroControlEventHandler::InputType;
using Kind = engine::ui::Joystick::Kind;

// Counts the physics steps.
class StepProbe : public engine::Component {
public:
    int steps = 0;

protected:
    // The relay is expected to read its stick once per physics step, so the tests compare its
    // calls with this count and need not assume how many steps a span such as 0.1 seconds holds.
    void fixedUpdate() override { ++steps; }
};

class HeroControlEventHandlerTest : public battlehero::HeroBattleTest {
protected:
    // The setting is stored and loaded before the relay is created, because the test expects the
    // joystick kind to be settled on the relay that comes back. The default of 1 gives the
    // floating joystick. Each call puts a new canvas in the canvas member, so a test that needs a
    // second relay destroys the earlier canvas itself.
    HeroControlEventHandler* makeRelay(int32_t joystickSetting = 1) {
        GamePlayerPrefs::SetInt("setting_JOYSTICK_TYPE", joystickSetting);
        GameSetting::getInstance()->LoadSetting();
        canvas = engine::ui::createCanvas("UIBattleScreen", {.sortingOrder = 20});
        HeroControlEventHandler* made = HeroControlEventHandler::Create(&canvas->gameObject());
        engine.step(kFrame);
        return made;
    }
    // The relay shown with its buttons enabled, one frame on so the buttons have set themselves up.
    HeroControlEventHandler* startedRelay() {
        HeroControlEventHandler* made = makeRelay();
        made->StartControl();
        engine.step(kFrame);
        return made;
    }
    // A started relay bound to the hero, so its skill buttons report to it; the hero's actions are left for
    // the test to replace.
    HeroControlEventHandler* boundRelay() {
        HeroControlEventHandler* made = startedRelay();
        // The binding installs the hero's own actions on the relay, so a test that wants to record
        // calls must assign its callbacks after this point, or the binding would replace them.
        fighter->SetHeroControl(made);
        return made;
    }
    // One frame with the key pressed or released, then the routine under test.
    void key(engine::InputEvent event, HeroControlEventHandler* relay, bool gamepad) {
        // The event is queued first and the step turns it into that frame's input. The routine
        // called right after it therefore still sees the key as pressed or released in this very
        // frame.
        input.push(std::move(event));
        engine.step(kFrame);
        if (gamepad)
            relay->UpdateInputPS4();
        else
            relay->UpdateInputKeyBoard();
    }
    static std::string chargeText(const BtnSkill* button) { return button->m_LbCharge->text(); }

    // Null until makeRelay has run, and afterwards the canvas of its latest call.
    engine::ui::Canvas* canvas = nullptr;
    // Built from the base fixture's engine and input, which exist before this member does, so
    // pointer gestures and the events pushed by key() go through the same input.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

// The values 0, 1 and 2 each name one joystick. The rows with 3, -1 and 7 lie just above, below
// and well outside that range and must fall back to the floating one without an error.
TEST_F(HeroControlEventHandlerTest, TheJoystickSettingPicksTheMovementJoystickAndAnyOtherValueFloats) {
    struct Case {
        int32_t setting;
        Kind kind;
    } cases[] = {{0, Kind::Fixed},    {1, Kind::Floating},  {2, Kind::Dynamic},
                 {3, Kind::Floating}, {-1, Kind::Floating}, {7, Kind::Floating}};
    for (const Case& c : cases) {
        HeroControlEventHandler* relay = makeRelay(c.setting);
        // The fallback happens where the joystick is chosen, not where the setting is loaded: a
        // stored 7 stays 7 in GameSetting although the relay then floats.
        EXPECT_EQ(GameSetting::getInstance()->JOYSTICK_TYPE, c.setting) << "kept as stored";
        ASSERT_TRUE(relay->m_MoveJoystick) << c.setting;
        EXPECT_EQ(relay->m_MoveJoystick->kind(), c.kind) << c.setting;
        int shown = 0;
        // Counting over the three sticks catches one that was left visible beside the chosen one:
        // that would give 2, which a check of the chosen stick alone would miss.
        for (const auto& stick : {relay->m_FixedJoystick, relay->m_FloatingJoytick, relay->m_DynamicJoystick})
            shown += stick->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "only the chosen joystick shows, setting " << c.setting;
        EXPECT_TRUE(relay->m_MoveJoystick->gameObject().activeSelf());
        // The old canvas is destroyed and a frame passes before the next row creates another
        // canvas of the same name, so each row looks at its own relay.
        engine::destroy(&canvas->gameObject());
        engine.step(kFrame);
    }
}

// Two halves share one relay. An untouched stick must report a move end on each physics step and
// no move; a stick pushed by about a hundredth must report a move on each step and no end. The
// dead band therefore has to be narrower than that push.
TEST_F(HeroControlEventHandlerTest, AStickAtRestEndsTheMoveEveryStepAndOneBarelyPushedMoves) {
    HeroControlEventHandler* relay = startedRelay();
    int moves = 0, ends = 0;
    relay->ActionMove = [&] { ++moves; };
    relay->ActionMoveEnd = [&] { ++ends; };
    auto* probe = engine::GameObject::create("Probe")->addComponent<StepProbe>();
    engine.step(kFrame);
    // The three counters are cleared together after the probe has lived through one frame, so that
    // the callbacks and the probe count the same steps from here on.
    moves = ends = probe->steps = 0;
    run(0.1);
    // Without this check the comparison below would also pass with zero ends in zero steps.
    EXPECT_GT(probe->steps, 0);
    EXPECT_EQ(ends, probe->steps) << "one move end per physics step";
    EXPECT_EQ(moves, 0);

    const std::optional<engine::Vec2> at = driver.centerOf(relay->m_MoveJoystick->gameObject());
    ASSERT_TRUE(at.has_value());
    const engine::ui::RectTransform* base = relay->m_MoveJoystick->base();
    ASSERT_NE(base, nullptr);
    // The press below goes to whatever lies on top at this point. Checking the hit first separates
    // a covered joystick from a joystick that reads its push wrongly.
    const engine::GameObject* hit = driver.hitAt(*at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "FloatingJoystick") << "nothing covers the movement joystick";
    driver.press(*at);
    // A hundredth of the base's radius to the right, in screen pixels.
    const float radius = base->size().x * 0.5f * (360.0f / 640.0f);
    // The base size is in canvas units, and 360/640 turns it into pixels. A base 200 units wide
    // would have a radius of 100 units or 56.25 pixels, and the pointer would move by about 0.56
    // pixels.
    driver.moveTo({at->x + radius * 0.01f, at->y});
    const float pushed = relay->m_MoveJoystick->horizontal();
    // A hundredth of the radius should read as roughly 0.01. The bounds leave room for rounding
    // but prove that the push is neither swallowed as zero nor enlarged by the joystick itself.
    EXPECT_GT(pushed, 0.0f);
    EXPECT_LT(pushed, 0.02f);
    // Cleared again once the stick is pushed, so that the steps taken while pressing and dragging
    // stay out of the second count.
    moves = ends = probe->steps = 0;
    run(0.1);
    EXPECT_EQ(moves, probe->steps) << "pushed by " << pushed;
    EXPECT_EQ(ends, 0);
    // The joystick itself reads about 0.01 here, yet the relay's axis holds a full 1. A slight
    // push thus gives the same axis value as a full one would, and the hero does not creep.
    EXPECT_FLOAT_EQ(relay->m_AxisVector.x, 1.0f);
    driver.release({at->x + radius * 0.01f, at->y});
}

TEST_F(HeroControlEventHandlerTest, AGamepadHidesBothJoysticksAndAnAutomaticRelayKeepsItsInput) {
    HeroControlEventHandler* relay = makeRelay();
    relay->SetInputType(InputType::PS4_GamePad);
    EXPECT_EQ(relay->m_InputType, InputType::PS4_GamePad);
    EXPECT_FALSE(relay->m_MoveJoystick->gameObject().activeSelf());
    EXPECT_FALSE(relay->m_FireJoystick->gameObject().activeSelf());
    relay->SetInputType(InputType::MobileTouch);
    EXPECT_TRUE(relay->m_MoveJoystick->gameObject().activeSelf());
    EXPECT_TRUE(relay->m_FireJoystick->gameObject().activeSelf());

    // With this flag set, the change of input type must be refused as a whole: the type stays at
    // touch and both joysticks stay visible, where the same call hid them a moment ago.
    relay->IS_AUTO = true;
    relay->SetInputType(InputType::PS4_GamePad);
    EXPECT_EQ(relay->m_InputType, InputType::MobileTouch);
    EXPECT_TRUE(relay->m_MoveJoystick->gameObject().activeSelf());
    EXPECT_TRUE(relay->m_FireJoystick->gameObject().activeSelf());
    int ends = 0;
    relay->ActionMoveEnd = [&] { ++ends; };
    // Control is started on purpose. A started relay with its stick at rest would otherwise report
    // a move end on each physics step, so a count of zero shows that the flag alone stops the
    // reading.
    relay->StartControl();
    run(0.1);
    EXPECT_EQ(ends, 0) << "an automatic relay does not read the joystick";
}

// Seven relayed actions and the skill action are filled before the reset. Three of them must
// survive it, and the touch methods of the others must still be callable with nothing behind them.
TEST_F(HeroControlEventHandlerTest, ResetCallbackKeepsTheMoveAndTheAxisEndsOnly) {
    HeroControlEventHandler* relay = makeRelay();
    std::vector<std::string> calls;
    // Builds a callback that writes down its name. The inner lambda holds the name by value, since
    // the outer call has long returned when the relay runs it, and holds the list by reference so
    // that the callbacks share one order.
    auto note = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    relay->ActionMove = note("move");
    relay->ActionMoveHorizontalEnd = note("horizontal end");
    relay->ActionMoveVerticalEnd = note("vertical end");
    relay->ActionMoveEnd = note("end");
    relay->ActionMoveLeft = note("left");
    relay->ActionShootStart = note("shoot");
    relay->ActionShootEnd = note("shoot end");
    relay->ActionActiveSkill = [&](const HeroSkill&, std::function<void()>) { calls.emplace_back("skill"); };
    relay->ResetCallback();
    // Four of these seven calls now find an empty action. Calling an empty std::function throws
    // std::bad_function_call, so getting through the sequence shows that the relay checks an
    // action before it runs it.
    relay->OnTouchMove();
    relay->OnTouchMoveHorizontalEnd();
    relay->OnTouchMoveVerticalEnd();
    relay->OnTouchMoveEnd();
    relay->OnTouchMoveLeft();
    relay->OnTouchShootStart();
    relay->OnTouchShootEnd();
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "horizontal end", "vertical end"}));
    EXPECT_FALSE(relay->ActionActiveSkill);
    // The button's effect does not depend on the shoot action: that one was cleared by the reset,
    // and the effect is active all the same.
    EXPECT_TRUE(relay->m_BtnFire->m_BtnFX->IsActive()) << "shooting lights the fire button";
}

// A skill goes through two requests, prepare and use. The test refuses the use in between and
// checks that charge and aim are untouched, then allows it and follows the charge from 3 to 2.
TEST_F(HeroControlEventHandlerTest, ASkillRequestOfAButtonThatCannotActChangesNothing) {
    HeroControlEventHandler* relay = startedRelay();
    BtnSkill* button = relay->m_BtnSkills[0].get();
    int prepared = 0, used = 0;
    relay->ActionPrepareSkill = [&](const HeroSkill& skill, std::function<void()> done) {
        EXPECT_EQ(skill.m_NameCode, HeroSkill::NameCode::Blink);
        ++prepared;
        // Running the completion of a prepare takes no charge: the button still has 3 when it is
        // checked after the refused use.
        done();
    };
    relay->ActionActiveSkill = [&](const HeroSkill&, std::function<void()> done) {
        ++used;
        done();
    };
    relay->OnPrepareSkill(button);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(relay->m_CurJoystickAttack, button->m_Joystick) << "the skill's joystick aims while preparing";

    button->SetCanActive(false);
    relay->OnActiveSkill(button);
    EXPECT_EQ(used, 0);
    // The refused use must not hand the aim back to the fire joystick either, because the skill is
    // still being prepared. That return comes with the successful use further down.
    EXPECT_EQ(relay->m_CurJoystickAttack, button->m_Joystick);
    EXPECT_EQ(button->m_CurCharge, 3);
    EXPECT_TRUE(button->m_ImgShadow->gameObject().activeSelf());

    button->SetCanActive(true);
    relay->OnActiveSkill(button);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(relay->m_CurJoystickAttack, relay->m_FireJoystick);
    EXPECT_EQ(button->m_CurCharge, 2) << "the completion takes one charge";
    EXPECT_EQ(chargeText(button), "2/3");
}

TEST_F(HeroControlEventHandlerTest, ACooldownBySkillStartsOnTheFirstButtonOfThatSkillOnly) {
    HeroControlEventHandler* relay = makeRelay();
    // Taken as a copy, so that the requests below name the skill by its data and do not lean on
    // the button that it came from.
    const HeroSkill blink = relay->m_BtnSkills[0]->m_SkillData;
    BtnSkill* twin =
        BtnSkill::Create(&relay->gameObject(), blink, {0.5f, 0.5f}, {}, "Images/UI/HeroSkill/icon_Blink");
    // The twin goes to the end of the list, behind the original Blink button, which makes the
    // original the first match in a search from the front.
    relay->m_BtnSkills.emplace_back(twin);
    relay->StartControl();
    engine.step(kFrame);
    // A cooldown stops at the first button whose skill matches, so the twin's ring stays still.
    // SetCanActiveSkill below differs on purpose: it reaches both Blink buttons and leaves the
    // other skill alone.
    relay->StartCoolDown(blink);
    EXPECT_TRUE(relay->m_BtnSkills[0]->m_Progress->COUNTING);
    EXPECT_FALSE(twin->m_Progress->COUNTING);
    EXPECT_FALSE(relay->m_BtnSkills[1]->m_Progress->COUNTING) << "another skill";

    relay->SetCanActiveSkill(blink, false);
    EXPECT_FALSE(relay->m_BtnSkills[0]->CAN_ACTIVE);
    EXPECT_FALSE(twin->CAN_ACTIVE);
    EXPECT_TRUE(relay->m_BtnSkills[1]->CAN_ACTIVE);
    relay->SetCanActiveAllSkill(true);
    EXPECT_TRUE(twin->CAN_ACTIVE);
}

TEST_F(HeroControlEventHandlerTest, AMissingSkillButtonIsLoggedAndNothingChanges) {
    HeroControlEventHandler* relay = makeRelay();
    // The list is cut to one entry to stand for a relay with fewer buttons. Buttons are numbered
    // from 1, so button 2 is index 1 and lies just past the end.
    relay->m_BtnSkills.resize(1);
    engine::log::Capture log;
    relay->ShowBtnSkill2(false);
    EXPECT_TRUE(log.contains("no skill button 2 among 1"));
    EXPECT_TRUE(relay->m_BtnSkills[0]->gameObject().activeSelf());
    // Hiding everything has to work with the shortened list too, by walking over the buttons that
    // exist and not over a fixed pair.
    relay->ShowAllControlBtn(false);
    EXPECT_FALSE(relay->m_BtnSkills[0]->gameObject().activeSelf());
    EXPECT_FALSE(relay->m_FireJoystick->gameObject().activeSelf());
    EXPECT_FALSE(relay->m_MoveJoystick->gameObject().activeSelf());

    relay->m_BtnSkills.clear();
    relay->ShowBtnSkill1(true);
    // With the list now empty, the keyboard routine also runs once, to show that a key press gets
    // through without a button to look up.
    relay->SetInputType(InputType::PC_Keyboard);
    key(engine::InputEvent::keyDown(engine::Key::R), relay, false);
    EXPECT_TRUE(log.contains("no skill button 1 among 0"));
}

// Each of the four inputs is tried first under touch input, where it must do nothing, and then
// under keyboard input, where pressing prepares and releasing uses the skill.
TEST_F(HeroControlEventHandlerTest, KeyboardKeysPrepareSkillOneOnKeyDownAndUseItOnKeyUp) {
    HeroControlEventHandler* relay = boundRelay();
    relay->m_BtnSkills[0]->m_CurCharge = 3;
    std::vector<std::string> calls;
    relay->ActionPrepareSkill = [&](const HeroSkill&, std::function<void()>) {
        calls.emplace_back("prepare");
    };
    // Neither replacement runs its completion, and it is the completion of a use that takes the
    // charge. That is why four keys can each use the skill although the button holds 3 charges.
    relay->ActionActiveSkill = [&](const HeroSkill&, std::function<void()>) { calls.emplace_back("use"); };
    const engine::Key keys[] = {engine::Key::E, engine::Key::Keypad1, engine::Key::Digit1,
                                engine::Key::MouseMiddle};
    for (engine::Key k : keys) {
        calls.clear();
        relay->SetInputType(InputType::MobileTouch);
        key(engine::InputEvent::keyDown(k), relay, false);
        // The release also ends the held state, so the press after the switch to the keyboard
        // counts as a new one.
        key(engine::InputEvent::keyUp(k), relay, false);
        EXPECT_TRUE(calls.empty()) << "touch input reads no keys: " << engine::keyName(k);
        relay->SetInputType(InputType::PC_Keyboard);
        key(engine::InputEvent::keyDown(k), relay, false);
        EXPECT_EQ(calls, (std::vector<std::string>{"prepare"})) << engine::keyName(k);
        key(engine::InputEvent::keyUp(k), relay, false);
        EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "use"})) << engine::keyName(k);
    }
    // With the auto-aim toggle off the left mouse button shoots instead of Space.
    int shots = 0;
    relay->ActionShootStart = [&] { ++shots; };
    key(engine::InputEvent::keyDown(engine::Key::Space), relay, false);
    EXPECT_EQ(shots, 1);
    // The toggle flips while Space is still down. The release and the new press that follow make
    // sure that a fresh press is ignored, not merely a held key, and the count stays at 1.
    relay->m_ToggleAutoAim->setIsOn(false);
    key(engine::InputEvent::keyUp(engine::Key::Space), relay, false);
    key(engine::InputEvent::keyDown(engine::Key::Space), relay, false);
    EXPECT_EQ(shots, 1);
    // The pointer press acts as the left mouse button, which takes over from Space and brings the
    // count from 1 to 2.
    key(engine::InputEvent::pointerDown({5.0f, 630.0f}), relay, false);
    EXPECT_EQ(shots, 2);
}

TEST_F(HeroControlEventHandlerTest, GamepadButtonFourPreparesAndUsesSkillOneAndTheHeldKeysAreLogged) {
    HeroControlEventHandler* relay = boundRelay();
    std::vector<std::string> calls;
    relay->ActionPrepareSkill = [&](const HeroSkill& skill, std::function<void()>) {
        // The skill's name is part of the entry, so the test also sees which button reached which
        // skill: 4 goes to Blink and 5 to Melt.
        calls.push_back("prepare " + EnumToString(skill.m_NameCode));
    };
    relay->ActionActiveSkill = [&](const HeroSkill& skill, std::function<void()>) {
        calls.push_back("use " + EnumToString(skill.m_NameCode));
    };
    relay->SetInputType(InputType::PS4_GamePad);
    engine::log::Capture log;
    key(engine::InputEvent::keyDown(engine::gamepadButton(4)), relay, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare Blink"}));
    EXPECT_TRUE(log.contains("<color=cyan>Press key: GamepadButton4 </color>"));
    key(engine::InputEvent::keyUp(engine::gamepadButton(4)), relay, true);
    key(engine::InputEvent::keyDown(engine::gamepadButton(5)), relay, true);
    key(engine::InputEvent::keyUp(engine::gamepadButton(5)), relay, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare Blink", "use Blink", "prepare Melt", "use Melt"}));
    relay->SetInputType(InputType::PC_Keyboard);
    // The same press that prepared Blink before is sent through the gamepad routine with the
    // keyboard chosen. The list must stay at the four entries already made.
    key(engine::InputEvent::keyDown(engine::gamepadButton(4)), relay, true);
    EXPECT_EQ(calls.size(), 4u) << "the gamepad routine reads only a gamepad";
}

TEST_F(HeroControlEventHandlerTest, AControlButtonsHintStartsHiddenAndLoopsItsAnimationWithAFocusPulse) {
    // The stream is a temporary and closes at the end of this statement, so the whole skeleton is
    // on disk before the hint asks for it. It holds just the two animations that the button plays.
    std::ofstream(folder / "package" / "animation" / "hint_tester.json") << R"({
      "bones": [{"name": "root"}], "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}],
      "animations": [{"name": "tap", "duration": 0.5}, {"name": "focus", "duration": 0.8}]
    })";
    // Drops skeletons loaded earlier, so that the name is looked up afresh and finds the file just
    // written.
    engine::SkeletonData::clearCache();
    HeroControlBtn* button = nullptr;
    {
        // The button's effect and hint are assigned after its component has been added. The scope
        // encloses the whole assembly, because both must be in place when the button sets itself
        // up and takes over the hint's animation name.
        engine::World::ConstructionScope scope(engine::World::require());
        engine::GameObject* object = engine::GameObject::create("BtnMove");
        engine::GameObject* glow = engine::GameObject::create("FX", &object->transform());
        engine::GameObject* hintObject = engine::GameObject::create("Tut", &object->transform());
        auto* hint = hintObject->addComponent<engine::SkeletonGraphic>("hint_tester");
        hint->setStartingAnimation("tap", true);
        auto* fx = object->addComponent<ButtonFXController>();
        fx->m_FX = glow;
        button = object->addComponent<HeroControlBtn>();
        button->m_BtnFX = fx;
        button->m_BtnTut = hint;
    }
    engine::SkeletonAnimation* hint = button->m_BtnTut.get();
    // The name was not set on the button itself; it comes from the starting animation given to the
    // hint.
    EXPECT_EQ(button->m_AnimTutName, "tap");
    EXPECT_FALSE(hint->gameObject().activeSelf());
    button->ShowTut();
    EXPECT_TRUE(hint->gameObject().activeSelf());
    // The tap loops on track 0 while the focus pulse plays on track 1, so the two run together and
    // neither replaces the other.
    EXPECT_EQ(hint->state().getCurrent(0).animationName(), "tap");
    EXPECT_TRUE(hint->state().getCurrent(0).loop());
    EXPECT_EQ(hint->state().getCurrent(1).animationName(), "focus");
    // Lights the effect first, so that the final check shows HideTut turning it off and not an
    // effect that was dark anyway.
    button->m_BtnFX->DoAnimActive();
    button->HideTut();
    EXPECT_FALSE(hint->gameObject().activeSelf());
    EXPECT_FALSE(hint->state().getCurrent(0));
    EXPECT_FALSE(button->m_BtnFX->IsActive());
}

TEST_F(HeroControlEventHandlerTest, TheJumpDisplayHighlightsAndReturnsToNormal) {
    HeroControlEventHandler* relay = makeRelay();
    // The resting opacity is 50 of 255, about 0.2. The highlight raises the image to 75 of 255,
    // about 0.29, and the scale to 1.2; the return must restore both exactly.
    EXPECT_FLOAT_EQ(relay->m_BtnJumpBG->color().a, 50.0f / 255.0f);
    relay->ActiveBtnJumpDisplay();
    EXPECT_FLOAT_EQ(relay->m_BtnJumpDisplay->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(relay->m_BtnJumpImg->color().a, 75.0f / 255.0f);
    relay->InActiveBtnJumpDisplay();
    EXPECT_FLOAT_EQ(relay->m_BtnJumpDisplay->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(relay->m_BtnJumpImg->color().a, 50.0f / 255.0f);
    relay->SetReloadProgress(0.25f);
    EXPECT_FLOAT_EQ(relay->m_ReloadProgress->m_ProgressBar->fillAmount(), 0.25f);
}

TEST_F(HeroControlEventHandlerTest, ABoundHeroStartsStopsAndHidesTheRelayAndItsHitsDriveTheBloodScreen) {
    HeroControlEventHandler* relay = makeRelay();
    fighter->SetHeroControl(relay);
    EXPECT_EQ(relay->GetHero(), fighter);
    ASSERT_TRUE(relay->ActionMove);
    ASSERT_TRUE(relay->ActionMoveEnd);
    // The blood screen takes its full health from the hero at the binding, so the 500 of the
    // hero's record is already there before the first hit.
    EXPECT_DOUBLE_EQ(relay->m_BloodScreen->m_HPBase, 500.0);

    fighter->StartControl();
    EXPECT_TRUE(relay->gameObject().activeSelf());
    EXPECT_TRUE(relay->m_BtnSkills[0]->IS_ENABLE);
    fighter->StopControl();
    EXPECT_FALSE(relay->gameObject().activeSelf());
    EXPECT_FALSE(relay->m_BtnSkills[0]->IS_ENABLE);
    // Started again because the stop hid the relay, and the check below needs a relay that reads
    // its stick.
    fighter->StartControl();
    engine.step(kFrame);

    // The move end of a stick at rest stops and idles a hero under control.
    fighter->m_MoveDirect = MoveDirect::Left;
    fighter->m_CountTimeMoving = 2;
    engine.step(kFrame);
    EXPECT_EQ(fighter->m_MoveDirect, MoveDirect::None);

    fighter->DoHitted(hit(120), nullptr);
    // The screen follows the hero's current record: 500 less a hit of 120 leaves 380 in both.
    EXPECT_DOUBLE_EQ(relay->m_BloodScreen->m_HP, fighter->m_HeroDataCurrent->m_HP);
    EXPECT_DOUBLE_EQ(relay->m_BloodScreen->m_HP, 380.0);
    // The hit is larger than the 380 that are left. Health must end at 0 and not at -620, and the
    // death then hides the relay through the binding.
    fighter->DoHitted(hit(1000), nullptr);
    EXPECT_DOUBLE_EQ(relay->m_BloodScreen->m_HP, 0.0);
    EXPECT_FALSE(relay->gameObject().activeSelf()) << "the hero's death hides the relay";
}

TEST_F(HeroControlEventHandlerTest, AShownRelayDrawsItsJoysticksButtonsRingsAndChargeLabels) {
    HeroControlEventHandler* relay = startedRelay();
    BtnSkill* first = relay->m_BtnSkills[0].get();
    // One charge of three leaves the button short, so the refresh sets the label to 1/3 and the
    // countdown ring and its number have something to show.
    first->m_CurCharge = 1;
    first->UpdateChargeState();
    run(0.3);
    engine::DrawList list;
    // Builds the draw commands of a 360 by 640 frame into the list, so the test can look for
    // images and texts by name and needs no window.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    // The whole string must match, not a part of it. The search for the label 3 therefore cannot
    // be satisfied by the charge label 1/3.
    auto draws = [&list](engine::DrawOp op, const std::string& text) {
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == op && list.string(command) == text) return true;
        return false;
    };
    EXPECT_TRUE(draws(engine::DrawOp::Sprite, "Images/UI/Joystick/joystick_base"));
    EXPECT_TRUE(draws(engine::DrawOp::Sprite, "Images/UI/HeroSkill/icon_Blink"));
    EXPECT_TRUE(draws(engine::DrawOp::Sprite, "Images/UI/HeroSkill/icon_Melt"));
    EXPECT_TRUE(draws(engine::DrawOp::Sprite, "Images/UI/HeroSkill/ring")) << "the countdown ring";
    EXPECT_TRUE(draws(engine::DrawOp::Text, "1/3"));
    EXPECT_TRUE(draws(engine::DrawOp::Text, "3")) << "the countdown label";
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "hero_control_relay.png";
    std::string error;
    // On failure the writer's own message is printed, which tells a path that cannot be written
    // from a frame that cannot be drawn.
    EXPECT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

}  // namespace
