// Covers the in-battle lessons in the headless campaign level (fixed step, seeded random), whose hero runs
// right on its own: the movement lesson starts after its start trigger's delay in game time with only the
// move joystick and the guide text, the delay stands still while the game is paused, the end trigger shows
// the run-on text and stops a pending start; the lesson triggers across level loads (the shipped first
// theme has the hint and no lesson); the hint triggers; the first-move overlay and the hero's item bubble;
// and the look of the lesson in a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/CampaignSceneFixture.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/SceneCampaign.h"
#include "game/battle/session/TipTrigger.h"
#include "game/battle/session/TutTrigger.h"
#include "game/battle/skills/CharacterTutorialChat.h"
#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"
#include "game/tutorial/InGameTutorialController.h"
#include "game/tutorial/PopupIngameTutorial.h"
#include "game/ui/GuideText.h"
#include "support/TestFolders.h"

namespace {

// Tests call loadLevel first, because place() moves the hero it finds. The static helpers read the
// live controller, guide text and event log afresh at each call, so they hold no state between
// steps and cope with a controller that does not exist yet.
class InGameTutorialTest : public campaigntest::CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        // Reseeding after the base set-up starts each test on the same random sequence, however
        // many numbers the set-up itself drew.
        engine::random().reseed(20261229);
        // sent() counts whatever is in the log, so events logged during set-up have to go first.
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The time scale and the two game flags are static and outlive the level. A test that
        // stops halfway through a pause would otherwise hand a standing clock to the next one.
        engine::Time::setTimeScale(1.0f);
        InGameManager::IS_PAUSE = false;
        InGameManager::IS_ON_GAME = false;
        CampaignSceneTest::TearDown();
    }

    // The campaign level with its hero (running right from x = -6) bound to its control relay.
    void loadLevel() {
        // The ASSERT macros return without a value, which is why this helper is void and hands its
        // results over through the fields.
        SceneCampaign* scene = loadCampaign();
        ASSERT_NE(scene, nullptr);
        hero = scene->m_Hero.get();
        relay = scene->m_HeroControlEventHandler.get();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(relay, nullptr);
        ASSERT_NE(hero->m_TutorialChat.get(), nullptr);
        hero->SetHeroControl(relay);
    }

    // A lesson trigger of the movement lesson at x, set up before it wakes.
    TutTrigger* lessonTrigger(float x, TriggerPhase phase, float delay, bool loop) {
        engine::GameObject* made = engine::GameObject::create("TutTrigger");
        made->setActive(false);
        made->transform().setPosition({x, 0.0f, 0.0f});
        auto* box = made->addComponent<engine::BoxCollider2D>();
        // Half a unit wide and twelve tall: the hero touches the box at whatever height it runs,
        // so x alone decides when the contact comes.
        box->setSize({0.5f, 12.0f});
        box->setTrigger(true);
        auto* trigger = made->addComponent<TutTrigger>();
        trigger->m_TriggerPhase = phase;
        trigger->m_DelayTime = delay;
        trigger->CAN_LOOP = loop;
        // The name is built from the fields, so this comes after the phase is set. The lesson
        // itself is left at its default, which the resulting name Tut_Move_StartTut shows to be
        // Move.
        trigger->UpdateName();
        // Waking comes last because the trigger chooses its state from the phase and CAN_LOOP: a
        // non-looping start trigger of a lesson already seen is collapsed by the time this
        // returns.
        made->setActive(true);
        return trigger;
    }
    // The returned trigger may already be inactive: without force, a code that has been counted
    // before switches its object off as it wakes.
    TipTrigger* hintTrigger(float x, const std::string& code, bool force) {
        engine::GameObject* made = engine::GameObject::create("TipTrigger");
        made->setActive(false);
        made->transform().setPosition({x, 0.0f, 0.0f});
        auto* box = made->addComponent<engine::BoxCollider2D>();
        box->setSize({0.5f, 12.0f});
        box->setTrigger(true);
        auto* trigger = made->addComponent<TipTrigger>();
        trigger->m_TipCode = code;
        trigger->m_TimeShow = 3;
        trigger->FORCE_SHOW = force;
        trigger->UpdateName();
        made->setActive(true);
        return trigger;
    }

    // The division is cut to whole frames, so one is added to keep the full time. With a frame of
    // 0.4 s, 1.5 s gives 3.75, cut to 3, plus 1: four frames or 1.6 s.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        return engine.runUntil(done, static_cast<int>(seconds / kFrame) + 1, kFrame);
    }
    // Puts the hero at x (it then runs on from there).
    void place(float x) {
        // Only x changes; keeping y leaves the hero at its running height. The short run
        // afterwards gives physics the steps it needs to report a contact at the new place.
        hero->transform().setPosition({x, hero->transform().position().y, 0.0f});
        run(0.1);
    }

    // May be null until something has asked for the controller, so lesson() reads that as no
    // lesson.
    static InGameTutorialController* controller() { return InGameTutorialController::Instance(); }
    static TutCode lesson() {
        const InGameTutorialController* live = controller();
        return live != nullptr ? live->m_CurTut : TutCode::None;
    }
    // The guide text's line while it shows, else empty.
    static std::string guide() {
        GuideText* live = GuideText::getInstance();
        // A hidden guide text can still hold its last line, so an inactive object counts as empty
        // whatever its label says.
        if (live == nullptr || !live->gameObject().activeInHierarchy()) return {};
        const engine::ui::Text* line = live->lbMsgSingle.get();
        return line != nullptr ? line->text() : std::string();
    }
    // Asks for activity through the whole hierarchy: a part that is switched on under a hidden
    // parent does not count as shown.
    static bool shown(const engine::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }
    // Handles to game objects need this non-template overload, which wins over the template below:
    // that one calls gameObject() on its part.
    static bool shown(const engine::Handle<engine::GameObject>& object) { return shown(object.get()); }
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        const T* live = part.get();
        return live != nullptr && live->gameObject().activeInHierarchy();
    }
    // Counts exact name matches since the log was last cleared, so a test that wants a fresh count
    // calls Clear first.
    static int32_t sent(const std::string& event) {
        int32_t count = 0;
        for (const sentanalytics::Event& e : sentanalytics::Events())
            if (e.name == event) ++count;
        return count;
    }
    // Leaves at the first table of that name, so FAIL is reached only when no entry matches, such
    // as after a table was renamed.
    static void saveRows(const char* table, const std::string& json) {
        for (const auto& entry : AllTables())
            if (std::string(entry.name) == table)
                return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
        FAIL() << "no table " << table;
    }

    // Plain pointers into the loaded scene, valid while its objects live. A test that destroys the
    // hero must not use this one afterwards.
    HeroController* hero = nullptr;
    HeroControlEventHandler* relay = nullptr;
};

TEST_F(InGameTutorialTest, TheMoveLessonStartsAfterItsDelayWithOnlyTheMoveJoystick) {
    loadLevel();
    // The hero starts at x = -6 and runs into this trigger by itself, while the one at 40 is far
    // enough off to be reached only through place().
    TutTrigger* start = lessonTrigger(-4.0f, TriggerPhase::StartTut, 2.0f, false);
    TutTrigger* end = lessonTrigger(40.0f, TriggerPhase::EndTut, 0.0f, false);
    EXPECT_EQ(start->gameObject().name(), "Tut_Move_StartTut");
    EXPECT_EQ(end->gameObject().name(), "Tut_Move_EndTut");

    ASSERT_TRUE(runUntil([&] { return start->m_Triggered; }, 3.0));
    // The lesson counts as seen from the contact on, before its delay has run out and before
    // anything is shown.
    EXPECT_EQ(GamePlayerPrefs::GetInt("show_tut_Move"), 1);
    EXPECT_EQ(start->transform().localScale().x, 0.0f) << "a fired trigger collapses";
    ASSERT_NE(controller(), nullptr);
    EXPECT_EQ(controller()->m_Hero.get(), hero);
    // 1.9 s and then 0.2 s bracket the delay of 2 s: nothing may show before it ends, and the
    // lesson must be there at about 2.1 s.
    run(1.9);
    EXPECT_EQ(lesson(), TutCode::None);
    EXPECT_EQ(guide(), "");
    run(0.2);
    ASSERT_EQ(lesson(), TutCode::Move);
    EXPECT_FALSE(controller()->FINISH_TUT);
    EXPECT_FALSE(controller()->IsCounted()) << "the lesson holds no home popup count";
    EXPECT_EQ(guide(), "Move with the joystick");
    EXPECT_TRUE(shown(&relay->gameObject()));
    EXPECT_TRUE(shown(relay->m_MoveJoystick));
    EXPECT_FALSE(shown(relay->m_FireJoystick));
    for (const auto& button : relay->m_BtnSkills)
        EXPECT_FALSE(shown(button));
    EXPECT_EQ(sent("tutorial_start_Move"), 1);

    // The end trigger: the run-on text, the controls as they are.
    place(40.0f);
    // The lesson is seen by now and this trigger does not loop, yet it fires: the rule that
    // ignores seen lessons applies to the start phase.
    EXPECT_TRUE(end->m_Triggered);
    EXPECT_EQ(lesson(), TutCode::None);
    EXPECT_TRUE(controller()->FINISH_TUT);
    EXPECT_EQ(guide(), "Run to the next room");
    EXPECT_TRUE(shown(relay->m_MoveJoystick));
    EXPECT_FALSE(shown(relay->m_FireJoystick));
    // Ten more seconds would expose a hide timer on the run-on text.
    run(10.0);
    EXPECT_EQ(guide(), "Run to the next room") << "it stays until replaced";
}

TEST_F(InGameTutorialTest, TheDelayStandsStillWhileTheGameIsPaused) {
    loadLevel();
    TutTrigger* start = lessonTrigger(-4.0f, TriggerPhase::StartTut, 2.0f, true);
    ASSERT_TRUE(runUntil([&] { return start->m_Triggered; }, 3.0));
    InGameManager::PauseGame();
    // Five seconds of frames are well beyond the delay of 2 s, so a delay counted in real time
    // would have started the lesson here.
    run(5.0);
    EXPECT_EQ(lesson(), TutCode::None);
    InGameManager::ResumeGame(0);
    // The delay goes on from where it stood. Only about 1.9 s of game time have passed since the
    // contact, and the next 0.2 s carry it over the 2 s.
    run(1.9);
    EXPECT_EQ(lesson(), TutCode::None);
    run(0.2);
    EXPECT_EQ(lesson(), TutCode::Move);
}

TEST_F(InGameTutorialTest, AnEndTriggerBeforeTheDelayRanOutStopsTheStart) {
    loadLevel();
    TutTrigger* start = lessonTrigger(-4.0f, TriggerPhase::StartTut, 2.0f, false);
    TutTrigger* end = lessonTrigger(-2.5f, TriggerPhase::EndTut, 0.0f, false);
    ASSERT_TRUE(runUntil([&] { return start->m_Triggered; }, 3.0));
    // The triggers stand 1.5 units apart and the hero has to cover that within 1.5 s, which is
    // less than the 2 s delay. The start is therefore still pending when the end trigger fires.
    ASSERT_TRUE(runUntil([&] { return end->m_Triggered; }, 1.5));
    EXPECT_EQ(guide(), "Run to the next room");
    // Three more seconds carry the game past the moment the pending start was due, so a start that
    // had survived would show in the lesson, the event count or the guide text.
    run(3.0);
    EXPECT_EQ(lesson(), TutCode::None);
    EXPECT_EQ(sent("tutorial_start_Move"), 0);
    EXPECT_EQ(guide(), "Run to the next room");
    // activeSelf reads the joystick's own switch and ignores its parents, unlike shown(): the
    // question is whether the lesson switched it off, not whether it is visible.
    EXPECT_TRUE(relay->m_FireJoystick->gameObject().activeSelf()) << "the controls were never touched";
}

TEST_F(InGameTutorialTest, TheHoldTheDevicePanelPausesUntilItStartsTheMoveLesson) {
    loadLevel();
    InGameTutorialController* live = InGameTutorialController::getInstance();
    ASSERT_NE(live, nullptr);
    int closed = 0;
    // This call hands over the hero and the close action and pauses the game. The action is kept
    // until the controller hides, which the count at the end checks.
    EXPECT_TRUE(live->OnTriggerTut(hero, TutCode::Move, [&] { ++closed; }));
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(live->m_Hero.get(), hero);
    // Resumed by hand so that the pause seen after the next call can only come from the panel.
    InGameManager::ResumeGame(0);

    // A line has to be up beforehand, or the empty guide text below would not prove that the panel
    // cleared it.
    GuideText::getInstance()->ShowGuide("earlier hint", -1);
    live->ShowTut_HoldDevice();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_TRUE(shown(live->m_Tut_HoldDevice));
    EXPECT_EQ(guide(), "");
    run(1.4);
    EXPECT_FALSE(shown(live->m_LbTapToContinue));
    run(0.2);
    EXPECT_TRUE(shown(live->m_LbTapToContinue)) << "1.5 s of real time, with the game paused";
    // Closing the panel does three things at once: it lifts the pause, hides the panel and starts
    // the lesson with its text, all before another frame runs.
    live->HideTut_HoldDevice();
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_FALSE(shown(live->m_Tut_HoldDevice));
    EXPECT_EQ(lesson(), TutCode::Move);
    EXPECT_EQ(guide(), "Move with the joystick");

    // Hiding the controller hides the guide text and calls the close action once.
    live->Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(guide(), "");
    EXPECT_FALSE(live->gameObject().activeSelf());
}

TEST_F(InGameTutorialTest, TheLessonTextsComeFromTheirTutorialsWhenTheyHaveSteps) {
    loadLevel();
    saveRows("DBTutorial", R"([{"id":1,"tutorialId":70,"name_code":"tut_move","trigger":null},
                               {"id":2,"tutorialId":71,"name_code":"tip_fixture","trigger":null}])");
    // The step with id 9 stands first and shows text 2, while id 4 shows text 1. Taking rows in
    // their written order would give tut_70_2; the key expected below joins tutorial 70 and text
    // 1.
    saveRows("DBTutorialAction", R"([{"id":9,"tutorialId":70,"scene":"SceneGame","action":"speak",
                                      "target_name":"","data":{"show_text":2}},
                                     {"id":4,"tutorialId":70,"scene":"SceneGame","action":"speak",
                                      "target_name":"","data":{"show_text":1}}])");
    EXPECT_EQ(InGameTutorialController::GetTutString("tut_move"), "tut_70_1") << "the lowest step, its key";
    EXPECT_EQ(InGameTutorialController::GetTutString("tip_fixture"), "") << "a tutorial without steps";
    // None of the rows saved above has this code, and the result is empty just as for a tutorial
    // without steps. A caller cannot tell the two cases apart.
    EXPECT_EQ(InGameTutorialController::GetTutString("tut_run_next_room"), "");

    // With a delay of zero the lesson starts at the contact, so the wait below covers only the
    // hero's run from -6 to -4.
    TutTrigger* start = lessonTrigger(-4.0f, TriggerPhase::StartTut, 0.0f, false);
    ASSERT_TRUE(runUntil([&] { return lesson() == TutCode::Move; }, 3.0));
    EXPECT_TRUE(start->m_Triggered);
    EXPECT_EQ(guide(), "tut_70_1");
}

TEST_F(InGameTutorialTest, LessonTriggersFireOncePerLoadAndSeenOnesStayCollapsed) {
    loadLevel();
    // The shipped first theme carries the auto-attack hint and no movement lesson: the shipped fights do not
    // let the player steer the hero.
    engine::GameObject* map = BattleMapTemplates::Build(1, 1);
    engine.step(kFrame);
    EXPECT_NE(engine::findObject("TipTrigger_tip_auto_attack"), nullptr);
    EXPECT_EQ(engine::findObject("Tut_Move_StartTut"), nullptr);
    EXPECT_EQ(engine::findObject("Tut_Move_EndTut"), nullptr);
    engine::destroy(map);
    // A frame passes so that the map's own triggers are gone before the test adds its own.
    engine.step(kFrame);

    // A start trigger that does not loop: open until the lesson is seen.
    TutTrigger* start = lessonTrigger(-4.0f, TriggerPhase::StartTut, 1.0f, false);
    EXPECT_FALSE(start->CAN_LOOP);
    EXPECT_EQ(start->transform().localScale().x, 1.0f);
    ASSERT_TRUE(runUntil([&] { return start->m_Triggered; }, 5.0));
    EXPECT_EQ(GamePlayerPrefs::GetInt("show_tut_Move"), 1);
    ASSERT_TRUE(runUntil([] { return lesson() == TutCode::Move; }, 1.5)) << "its delay of 1 s";
    engine::destroy(&start->gameObject());
    engine.step(kFrame);

    // A looping start trigger fires at the first contact of every load, and only then.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        sentanalytics::Clear();
        TutTrigger* looping = lessonTrigger(20.0f, TriggerPhase::StartTut, 0.0f, true);
        // The lesson already counts as seen here, on both rounds, and CAN_LOOP alone keeps the
        // trigger open. The non-looping one further down starts at scale 0.
        EXPECT_EQ(looping->transform().localScale().x, 1.0f);
        place(20.0f);
        ASSERT_TRUE(runUntil([&] { return looping->m_Triggered; }, 1.0));
        run(0.1);
        EXPECT_EQ(sent("tutorial_start_Move"), 1);
        // Firing collapsed the trigger, so it is opened again by hand. The missing second event
        // then shows that it remembers having fired, not merely that its box was shut.
        looping->SetArmed(true);
        // The hero leaves the box and enters it again, because a new contact is needed to give the
        // trigger a second chance.
        place(15.0f);
        place(20.0f);
        run(0.2);
        EXPECT_EQ(sent("tutorial_start_Move"), 1) << "once per load";
        engine::destroy(&looping->gameObject());
        engine.step(kFrame);
    }

    // A non-looping start trigger made after the lesson was seen stays collapsed and fires nothing.
    TutTrigger* seen = lessonTrigger(25.0f, TriggerPhase::StartTut, 0.0f, false);
    EXPECT_EQ(seen->transform().localScale().x, 0.0f);
    // Opened by hand for the same reason: the refusal must come from the seen lesson and not from
    // a box of zero size.
    seen->SetArmed(true);
    place(25.0f);
    EXPECT_FALSE(seen->m_Triggered) << "seen and not looping: a start trigger is ignored";
}

TEST_F(InGameTutorialTest, HintTriggersCountAndShowTheirTextOnlyWithATutorial) {
    loadLevel();
    saveRows("DBTutorial", R"([{"id":1,"tutorialId":61,"name_code":"tip_fixture","trigger":null}])");
    saveRows("DBTutorialAction", R"([{"id":1,"tutorialId":61,"scene":"SceneGame","action":"speak",
                                      "target_name":"","data":{"show_text":1}}])");
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        // Each round uses a new place, x = 15 and then x = 20, so the hero meets only the trigger
        // made in that round.
        TipTrigger* forced = hintTrigger(10.0f + static_cast<float>(load) * 5.0f, "tip_fixture", true);
        EXPECT_EQ(forced->gameObject().name(), "TipTrigger_tip_fixture");
        EXPECT_TRUE(forced->gameObject().activeSelf()) << "forced: active at every load";
        // Clears the line first, so the text read below can only come from this trigger.
        GuideText::getInstance()->ForceHideGuideText();
        place(10.0f + static_cast<float>(load) * 5.0f);
        // Each firing adds one to the number stored under the hint's code, so it equals the round:
        // 1, then 2. A forced hint shows again despite that count.
        EXPECT_EQ(GamePlayerPrefs::GetInt("tip_fixture"), load);
        EXPECT_EQ(guide(), "tut_61_1");
        EXPECT_FALSE(forced->gameObject().activeSelf());
        // The hint was given 3 s, and half a second more leaves room for the frames around it.
        run(3.5);
        EXPECT_EQ(guide(), "") << "gone after its time";
    }

    // Without a tutorial of its code nothing shows, and it still counts; once shown it is inactive.
    TipTrigger* missing = hintTrigger(30.0f, "tip_missing", false);
    place(30.0f);
    EXPECT_EQ(GamePlayerPrefs::GetInt("tip_missing"), 1);
    EXPECT_EQ(guide(), "");
    // Nothing has touched this second trigger. It is inactive at once because its code was counted
    // a moment ago and it is not forced, while the first went inactive by firing.
    EXPECT_FALSE(hintTrigger(35.0f, "tip_missing", false)->gameObject().activeSelf());
    EXPECT_FALSE(missing->gameObject().activeSelf());
}

TEST_F(InGameTutorialTest, TheFirstMoveOverlayHidesOnTheFirstMoveAndLeavesOtherListeners) {
    loadLevel();
    InGameManager::IS_ON_GAME = true;
    int otherHeard = 0;
    // Added before the overlay adds its own listener, to prove that the overlay later removes only
    // that one. The returned id is what removeListener needs.
    const int other = hero->m_OnStartMove.addListener([&] { ++otherHeard; });
    int hidden = 0;
    PopupIngameTutorial* overlay = PopupIngameTutorial::getInstance();
    ASSERT_NE(overlay, nullptr);
    // The overlay destroys itself during the test. A handle turns false when that happens, whereas
    // the raw pointer must not be read any more.
    const engine::Handle<PopupIngameTutorial> overlayHandle(overlay);
    overlay->Show(hero, [&] { ++hidden; });
    EXPECT_TRUE(shown(overlay->m_SkipText));
    EXPECT_FALSE(overlay->m_CanExit);
    EXPECT_EQ(sent("tut_move_show"), 1);
    EXPECT_TRUE(hero->m_CanControl);
    // Leaving is not allowed at first and must be allowed by 2.1 s.
    run(2.1);
    EXPECT_TRUE(overlay->m_CanExit);

    // The listeners run inside this call, so the counts are checked before any frame passes.
    hero->DoStartMove(MoveDirect::Right);
    EXPECT_EQ(otherHeard, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sent("tut_move_hide"), 1);
    engine.step(kFrame);
    EXPECT_FALSE(overlayHandle) << "the overlay goes once the hero moved";
    CharacterTutorialChat* chat = hero->m_TutorialChat.get();
    EXPECT_TRUE(chat->IsShowing());
    EXPECT_EQ(chat->m_BubbleText->text(), "Tutorial_EXP");
    EXPECT_TRUE(shown(chat->m_EXPImg));
    // 4.8 s and then 0.3 s bracket the bubble's 5 s, with the single frame stepped above counting
    // towards them.
    run(4.8);
    EXPECT_TRUE(chat->IsShowing());
    run(0.3);
    EXPECT_FALSE(chat->IsShowing()) << "5 s of game time";

    // The other listener still hears the next moves; the overlay's is gone.
    hero->DoStartMove(MoveDirect::Right);
    EXPECT_EQ(otherHeard, 2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sent("tut_move_hide"), 1);
    hero->m_OnStartMove.removeListener(other);
    // Only the test's own listener was removed by hand, so a count of zero means the overlay had
    // taken its own off.
    EXPECT_EQ(hero->m_OnStartMove.listenerCount(), 0u);

    // An overlay whose hero is destroyed hides without reaching it.
    PopupIngameTutorial* second = PopupIngameTutorial::getInstance();
    ASSERT_NE(second, nullptr);
    // A null close action is accepted, and hiding still logs its event.
    second->Show(hero, nullptr);
    // The overlay still refers to the hero when it is told to hide, so it has to notice that the
    // hero is gone before removing its listener.
    engine::destroy(&hero->gameObject());
    engine.step(kFrame);
    second->Hide();
    EXPECT_EQ(sent("tut_move_hide"), 2);
}

TEST_F(InGameTutorialTest, ItemBubblesReplaceEachOtherAndATimeOfZeroStays) {
    loadLevel();
    CharacterTutorialChat* chat = hero->m_TutorialChat.get();
    hero->ShowTextBubbleTutorial(TutorialItem::Magnet, 0.0f);
    // Half a minute would outlast a default time, so a bubble still there means that zero stands
    // for no hide at all.
    run(30.0);
    EXPECT_TRUE(chat->IsShowing());
    EXPECT_EQ(chat->m_BubbleText->text(), "Tutorial_Manget");
    EXPECT_TRUE(shown(chat->m_MagnetImg));

    hero->ShowTextBubbleTutorial(TutorialItem::Bomb, 1.0f);
    EXPECT_EQ(chat->m_BubbleText->text(), "Tutorial_Bomb");
    EXPECT_TRUE(shown(chat->m_BombImg));
    EXPECT_FALSE(shown(chat->m_MagnetImg));
    // A later bubble drops the earlier one's hide.
    run(0.5);
    hero->ShowTextBubbleTutorial(TutorialItem::HealingPotion, 0.0f);
    // The bomb bubble had 0.5 s of its 1 s left when the potion replaced it. Two seconds go well
    // past that moment, so a leftover hide would have closed the potion's bubble.
    run(2.0);
    EXPECT_TRUE(chat->IsShowing());
    EXPECT_EQ(chat->m_BubbleText->text(), "Tutorial_Potion");
    // The cast makes a value without an item text, and the lookup answers with an empty string.
    EXPECT_EQ(CharacterTutorialChat::GetTutorialItem(static_cast<TutorialItem>(7)), "");
}

TEST_F(InGameTutorialTest, TheLessonScreenshotShowsTheJoystickAndTheGuideOnly) {
    loadLevel();
    BattleMapTemplates::Build(1, 1);
    lessonTrigger(-4.0f, TriggerPhase::StartTut, 1.0f, false);
    ASSERT_TRUE(runUntil([] { return lesson() == TutCode::Move; }, 8.0));
    run(0.5);
    engine::DrawList list;
    // Collects the draw commands of one 360 by 640 frame, so the checks below read what would be
    // drawn instead of which objects are active.
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
    EXPECT_NE(list.findText("Move with the joystick"), nullptr);
    int bases = 0;
    int skillIcons = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        // Only sprite commands name an image; the string of another kind of command means
        // something else.
        if (command.op != engine::DrawOp::Sprite) continue;
        const std::string_view path = list.string(command);
        // The base must match the whole path while skill icons match by folder, so an icon of
        // whichever skill would be counted.
        bases += path == "Images/UI/Joystick/joystick_base" ? 1 : 0;
        skillIcons += path.starts_with("Images/UI/HeroSkill/") ? 1 : 0;
    }
    EXPECT_EQ(bases, 1) << "the move joystick alone";
    EXPECT_EQ(skillIcons, 0);
    // The picture is left in the test's temporary folder to be looked at; the test itself checks
    // only that it could be written.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "move-lesson.png";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, file, 360, 640, error)) << error;
}

}  // namespace
