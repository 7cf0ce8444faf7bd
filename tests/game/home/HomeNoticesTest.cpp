// Covers the home screen's notice pass over the headless home with a fixed step: the dot's two looks on
// the quest and favour buttons, the 7-day button hidden once the challenge is over, the speed-up button by
// the unlock rule, the patrol button brought back in real time, and the season-end token refund.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/FavourType.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupMessage.h"

namespace {

// Runs the home's notice component against a loaded home scene. A test writes counters, claim
// times or unlock flags into the live player record, calls one of the component's refresh methods,
// and reads back whether a button is active, whether its dot is, and which sprite the dot carries.
// A feature's unlock is recorded first and the unlock pass brings its button up; the dot is looked
// at after that. The scene's own objects are used throughout, so a button can also be forced on
// beforehand to make a later hide visible.
class HomeNoticesTest : public hometest::HomeLoadedFixture {
protected:
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check a failed load would go on to dereference a null home.
        if (HasFatalFailure()) return;
        notices = home->gameObject().getComponent<HomeNotices>();
        ASSERT_NE(notices, nullptr);
    }
    void TearDown() override {
        PopupMessage::ClearPending();
        HomeLoadedFixture::TearDown();
    }

    // Half-second frames: the paused home needs no finer step to run its real-time delays.
    void runReal(double seconds) {
        // The tolerance keeps a rounding excess in the requested time from adding a frame. 599.0
        // takes 1198 steps; a time that is no multiple of 0.5 is rounded up to the next step.
        for (double t = 0; t < seconds - 1e-9; t += 0.5)
            engine.step(0.5);
    }

    // Looked up on each call, because a reference kept across a reload of the save could point at
    // the old record.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    // Whether the button's dot shows, and the picture it shows.
    static std::pair<bool, std::string> dotOf(const engine::Handle<engine::GameObject>& button) {
        // A missing button or dot also reads as not showing, so a test that expects no dot asserts
        // first that the button is there. The placeholder text then names the missing part in a
        // failed sprite check.
        engine::GameObject* live = button.get();
        if (live == nullptr) return {false, "<no button>"};
        engine::Transform* badge = live->transform().find(MyUtils::kNoticeIconName);
        if (badge == nullptr) return {false, "<no dot>"};
        const auto* image = badge->gameObject().getComponent<engine::ui::Image>();
        // This is the dot's own flag, whatever its parents' state. The sprite is read for a hidden
        // dot too, which the loadout test relies on.
        return {badge->gameObject().activeSelf(), image != nullptr ? image->sprite() : std::string()};
    }
    // Testing the handle first makes a destroyed button count as hidden instead of being
    // dereferenced.
    static bool shown(const engine::Handle<engine::GameObject>& button) {
        return button && button->activeSelf();
    }

    // Borrowed from the home's game object, so it is valid only while the loaded scene lives.
    HomeNotices* notices = nullptr;
};

TEST_F(HomeNoticesTest, TheQuestDotShowsTheClaimLookForADailyQuestAndTheAdLookForTheBonusAlone) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
    RecordList<DBDailyQuest> rows;
    // Naming std::tuple in the first element lets the braced list deduce its type; the second
    // element converts to it.
    for (const auto& [id, type, variable, value] :
         {std::tuple{"dq_stage", "DailyQuest", "ClearStage", 3},
          {"dq_bonus", "DailyBonusQuest", "CompleteDailyQuests", 4}}) {
        auto row = std::make_shared<DBDailyQuest>();
        // The row is not in the list yet, so the ids come out as 1 and 2.
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->questId = id;
        row->type = type;
        row->variable = variable;
        row->value = value;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    notices->CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(shown(notices->btnQuest));
    // The goals are 3 cleared stages and 4 completed quests. When both are reached the claim look
    // wins, and the ad look needs the bonus quest to be the only one done. A null sprite skips the
    // picture check, since a hidden dot's picture is not part of the rule.
    struct Case {
        const char* name;
        int32_t stages;
        int32_t completed;
        bool dot;
        const char* sprite;
    } cases[] = {
        {"nothing completed", 0, 0, false, nullptr},
        {"only the bonus quest", 0, 4, true, MyUtils::kNoticeAdsPath},
        {"a daily quest, the bonus too", 3, 4, true, MyUtils::kNoticeClaimablePath},
        {"a daily quest alone", 3, 0, true, MyUtils::kNoticeClaimablePath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty daily state, so neither the counters nor the login count
        // of the case before carries over.
        data().daily_quests_st.emplace();
        data().UpdateDailyQuestPoint("ClearStage", c.stages);
        data().UpdateDailyQuestPoint("CompleteDailyQuests", c.completed);
        notices->CheckNotiFeatures();
        const auto [visible, sprite] = dotOf(notices->btnQuest);
        EXPECT_EQ(visible, c.dot);
        if (c.sprite != nullptr) {
            EXPECT_NE(sprite.find(c.sprite), std::string::npos) << sprite;
        }
    }
    // The state was reset at the start of the last case, so this 1 comes from that case's refresh
    // alone.
    EXPECT_EQ(data().GetDailyQuestPoint("Login"), 1) << "the refresh counts today's login";
}

// No refresh method of the component is called after the counter moves: recording the progress has
// to reach the quest button by itself. With a goal of 3, the first 2 points leave the dot hidden
// and the third shows it.
TEST_F(HomeNoticesTest, ACounterReachingAGoalMarksTheQuestButtonWithoutTheWholeCheck) {
    auto row = std::make_shared<DBDailyQuest>();
    row->id = 1;
    row->questId = "dq_stage";
    row->type = "DailyQuest";
    row->variable = "ClearStage";
    row->value = 3;
    DBHelper::SaveConfigs(RecordList<DBDailyQuest>{row});
    GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
    notices->CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(shown(notices->btnQuest));
    // The starting point: the button is there and has no dot, so a dot seen later comes from the
    // counter.
    ASSERT_FALSE(dotOf(notices->btnQuest).first);

    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearStage, 2);
    EXPECT_FALSE(dotOf(notices->btnQuest).first);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearStage, 1);
    const auto [visible, sprite] = dotOf(notices->btnQuest);
    EXPECT_TRUE(visible);
    EXPECT_NE(sprite.find(MyUtils::kNoticeClaimablePath), std::string::npos) << sprite;
    // The full notice pass counts a login, as the test above shows, so a count still at 0 proves
    // that the pass did not run.
    EXPECT_EQ(data().GetDailyQuestPoint("Login"), 0) << "only the quest button was refreshed";
}

TEST_F(HomeNoticesTest, AFavourNeverUsedOutweighsAReadyOne) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Favour);
    notices->CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(shown(notices->btnFavour));
    // All three favours start as used before and still running, with 600 seconds left, so there is
    // no reason for a dot.
    for (FavourType type : {FavourType::midas, FavourType::kratos, FavourType::hestia}) {
        data().GetFavourData(type)->first_time = false;
        data().GetFavourData(type)->timeRemain = engine::TimeSpan::FromSeconds(600);
    }
    notices->CheckFavour();
    EXPECT_FALSE(dotOf(notices->btnFavour).first) << "none ready, all used";

    // No time left makes this favour ready again while the other two keep running.
    data().GetFavourData(FavourType::kratos)->timeRemain = engine::TimeSpan::FromSeconds(0);
    notices->CheckFavour();
    auto [visible, sprite] = dotOf(notices->btnFavour);
    EXPECT_TRUE(visible);
    EXPECT_NE(sprite.find(MyUtils::kNoticeAdsPath), std::string::npos) << "a ready favour alone: " << sprite;
    ASSERT_NE(notices->buttonFavour, nullptr);
    // The icons follow each favour's own state: grey once its time has run out, coloured while it
    // lasts.
    EXPECT_TRUE(notices->buttonFavour->attackIcon[0]->grey()) << "kratos waits for its claim";
    EXPECT_FALSE(notices->buttonFavour->goldIcon[0]->grey()) << "midas's buff runs";

    // Kratos is still ready here and hestia still has its 600 seconds, so the change of picture
    // can come only from the first-use flag, which outranks both.
    data().GetFavourData(FavourType::hestia)->first_time = true;
    notices->CheckFavour();
    std::tie(visible, sprite) = dotOf(notices->btnFavour);
    EXPECT_TRUE(visible);
    EXPECT_NE(sprite.find(MyUtils::kNoticeClaimablePath), std::string::npos) << "never used: " << sprite;
}

TEST_F(HomeNoticesTest, TheSevenDayButtonHidesOnceTheChallengeIsOverWhileTheFeatureIsUnlocked) {
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_FALSE(shown(notices->btnBeginnerChallenge)) << "locked";
    // Ten days back is past the end of the challenge. Together with the button forced on below,
    // this shows that the notice pass leaves a locked feature alone even when its time is up.
    data().challenge_7days->active_time = MyTimeManager::GetTimeNow().second - engine::TimeSpan::FromDays(10);
    notices->btnBeginnerChallenge->setActive(true);
    notices->CheckNotiFeatures();
    EXPECT_TRUE(shown(notices->btnBeginnerChallenge)) << "while locked the refresh leaves it unchanged";

    GameFeaturesUtils::SetUnlockFeature(GameFeature::BeginnerChallenge);
    // A start at the present moment puts the player on day 1, so the button has to stay.
    data().challenge_7days->active_time = MyTimeManager::GetTimeNow().second;
    data().challenge_7days->SetChallengePoint("101", 1);  // the built-in day-1 login quest reaches its goal
    // The unlock pass goes first, now that the feature is recorded; the notice pass then finds the
    // completed quest and sets the dot.
    notices->CheckGameFeaturesUnlockStatus();
    notices->CheckNotiFeatures();
    EXPECT_TRUE(shown(notices->btnBeginnerChallenge));
    EXPECT_TRUE(dotOf(notices->btnBeginnerChallenge).first) << "a completed quest waits";

    // Days count from 1, so seven full days after the start is day 8. The completed quest has not
    // been claimed, yet the button still goes.
    data().challenge_7days->active_time = MyTimeManager::GetTimeNow().second - engine::TimeSpan::FromDays(7);
    notices->CheckNotiFeatures();
    EXPECT_FALSE(shown(notices->btnBeginnerChallenge)) << "day 8: over";
}

TEST_F(HomeNoticesTest, TheSpeedUpButtonFollowsTheUnlockRuleBeforeTheFeatureIsRecorded) {
    UIHeader* header = UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->btnX2);
    // The unlock must be unrecorded at the start and again at the end. Otherwise the button could
    // be showing because of the record and not because of the rule.
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::X2Speed));
    notices->CheckGameFeaturesUnlockStatus();
    // Compared with the rule itself and not with a fixed value, so the check holds whichever way
    // the rule falls at the starting chapter.
    EXPECT_EQ(header->btnX2->gameObject().activeSelf(),
              GameFeaturesUtils::CanUnlockFeature(GameFeature::X2Speed));
    // Far along the story the rule holds though nothing recorded the unlock.
    saveCurrentChapter(9, 9, 9);
    ASSERT_TRUE(GameFeaturesUtils::CanUnlockFeature(GameFeature::X2Speed));
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_TRUE(header->btnX2->gameObject().activeSelf());
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::X2Speed));
}

TEST_F(HomeNoticesTest, AHomeStartWithPatrolDueShowsThePatrolPopupAndOtherwiseWaitsWithTheButton) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Patrol);
    UserData::SetDataInt("patrol_unlock", 1);
    // The chapter whose gold scale prices the patrol.
    auto chapter = std::make_shared<DBChapter>();
    chapter->id = 1;
    chapter->name_code = "1_1_1";
    chapter->gold_scale = "2";
    DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
    saveCurrentChapter(1, 1, 1);
    // Read once before the cases, so time that passes meanwhile only adds to the accrued minutes
    // and the 15-minute case cannot fall short of its limit.
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    struct Case {
        const char* name;
        int32_t minutesAgo;
        bool popupShown;
    };
    // Fifteen minutes is the limit and already counts as claimable; the cases on either side show
    // both outcomes.
    const Case cases[] = {
        {"20 minutes accrued: claimable", 20, true},
        {"15 minutes accrued: claimable", 15, true},
        {"5 minutes accrued: not yet", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().patrol_data->last_receive = now - engine::TimeSpan::FromMinutes(c.minutesAgo);
        // The rule has to agree with the case before the popup is looked at, or a wrong set-up
        // would pass for a wrong popup.
        ASSERT_EQ(DBHelper::CanGetPatrol(), c.popupShown);
        // A claimable patrol must be worth more than 0 gold. For the case that is not due the
        // bound is -1, so a reward of 0 passes.
        ASSERT_GT(DBHelper::GetPatrolGoldReward(), c.popupShown ? 0 : -1);
        // Runs the home's start-up interface again on the scene already loaded, so one load serves
        // all the cases.
        home->LoadUI();
        engine.step(kFrame);
        PopupPatrol* patrol = PopupPatrol::Instance();
        // The instance may be absent or present but inactive; both count as no popup.
        EXPECT_EQ(patrol != nullptr && patrol->gameObject().activeInHierarchy(), c.popupShown);
        if (!c.popupShown) {
            EXPECT_FALSE(shown(notices->btnPatrol)) << "the button waits for the rewards";
        }
        // The popup is removed and a frame is run, so the next case does not find this one's popup
        // still open.
        if (patrol != nullptr) patrol->RemovePopup();
        engine.step(kFrame);
    }
}

TEST_F(HomeNoticesTest, ThePatrolButtonComesBackWhenRewardsAreDueInRealTime) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Patrol);
    UserData::SetDataInt("patrol_unlock", 1);
    // Game time stands still, as under a paused fight: the delay runs in real time.
    engine::Time::setTimeScale(0.0f);
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;

    // Five of the 15 minutes have passed, which leaves 10 minutes, or 600 seconds. The button must
    // still be hidden after 599 seconds and back after 601.
    data().patrol_data->last_receive = now - engine::TimeSpan::FromMinutes(5);
    notices->ShowPatrolButtonDelay();
    EXPECT_FALSE(shown(notices->btnPatrol));
    runReal(599.0);
    EXPECT_FALSE(shown(notices->btnPatrol)) << "claimed 5 minutes ago: 600 s to wait";
    runReal(2.0);
    EXPECT_TRUE(shown(notices->btnPatrol));

    // Past the limit there is nothing left to wait for, but the call still hides the button at
    // once and brings it back only through later frames.
    data().patrol_data->last_receive = now - engine::TimeSpan::FromMinutes(20);
    notices->ShowPatrolButtonDelay();
    EXPECT_FALSE(shown(notices->btnPatrol));
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_TRUE(shown(notices->btnPatrol)) << "claimable: the next frame";

    // A default time means that no claim was ever made. The 1000 seconds run below exceed the full
    // 15 minutes (900 seconds), so a delay wrongly started from this value would have ended by
    // then.
    data().patrol_data->last_receive = engine::DateTime{};
    notices->ShowPatrolButtonDelay();
    runReal(1000.0);
    EXPECT_FALSE(shown(notices->btnPatrol)) << "no claim time: stays hidden";

    // The scene goes before the delay ends: nothing is left to show, and nothing fails.
    data().patrol_data->last_receive = now - engine::TimeSpan::FromMinutes(5);
    notices->ShowPatrolButtonDelay();
    // A copy of the handle, which turns false once its object is destroyed.
    const engine::Handle<engine::GameObject> button = notices->btnPatrol;
    engine::destroy(button.get());
    engine.step(kFrame);
    EXPECT_FALSE(button);
    // The 600-second delay falls within these 700 seconds, so its end is reached with the button
    // already gone.
    runReal(700.0);
    EXPECT_FALSE(button);
}

TEST_F(HomeNoticesTest, AnEndedSeasonConvertsItsTokensIntoGoldOnce) {
    auto season = std::make_shared<DBSeasonEventConfig>();
    season->id = 1;
    season->event_code = "winter";
    season->event_name = "Winter";
    season->start_date = "2020-01-01 00:00:00";
    season->end_date = "2020-02-01 00:00:00";
    DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{season});
    // The player's record belongs to the configured event from its first read.
    DBHelper::GetSeasonEventData(false);
    data().season_event_data->season_event_token = 7;
    // Kept as the baseline, because the guest's starting gold is not fixed here.
    const double gold = DBHelper::GetGameData()->gold;
    // Forced on so that the hide checked below is a real change.
    notices->_BtnSeasonEvent->setActive(true);

    // The argument says whether the time request succeeded. After a failure the tokens stay,
    // although the event's end date is long past.
    notices->OnEventStatusTime(false);
    EXPECT_EQ(data().season_event_data->season_event_token, 7) << "a failed time request does nothing";

    notices->OnEventStatusTime(true);
    EXPECT_EQ(data().season_event_data->season_event_token, 0);
    // Seven tokens at 1000 gold each.
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold + 7000);
    EXPECT_FALSE(shown(notices->_BtnSeasonEvent));
    PopupMessage* box = PopupMessage::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_LbMsg->text(), "Your 7 unused event tokens is now converted into 7000 gold");

    // The tokens are at 0 after the first conversion, so a repeated check has nothing left to
    // convert.
    notices->OnEventStatusTime(true);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold + 7000) << "the second check grants nothing";
}

TEST_F(HomeNoticesTest, TheLoadoutDotPicksItsPictureByWhatCanBeDone) {
    const engine::Handle<engine::GameObject> loadout(&home->m_BtnLoadout->gameObject());
    // Equipping outranks upgrading, and upgrading outranks the plain picture that a hero or a
    // fusion gets. With no flag set the dot hides.
    struct Case {
        bool equip, upgrade, hero, fuse;
        bool shown;
        const char* sprite;
    } cases[] = {
        {true, true, true, true, true, HomeNotices::kSprNotiEquip},
        {false, false, false, false, false, HomeNotices::kSprNotiEquip},  // hidden, the picture kept
        {false, true, true, false, true, HomeNotices::kSprNotiUpgrade},
        {false, false, true, false, true, HomeNotices::kSprNoti},
        {false, false, false, true, true, HomeNotices::kSprNoti},
    };
    // The cases share one dot and their order matters: the second can expect the equip picture
    // only because the first has just set it.
    for (const Case& c : cases) {
        notices->ShowLoadoutNoti(c.equip, c.upgrade, c.hero, c.fuse);
        const auto [visible, sprite] = dotOf(loadout);
        EXPECT_EQ(visible, c.shown) << c.equip << c.upgrade << c.hero << c.fuse;
        EXPECT_NE(sprite.find(c.sprite), std::string::npos) << sprite;
    }
}

TEST_F(HomeNoticesTest, TheFeatureButtonsAndTheirDotsAreDrawn) {
    for (const GameFeature feature :
         {GameFeature::DailyMission, GameFeature::Favour, GameFeature::BeginnerChallenge, GameFeature::Patrol,
          GameFeature::SpecialEvent})
        GameFeaturesUtils::SetUnlockFeature(feature);
    auto login = std::make_shared<DBDailyQuest>();
    login->id = 1;
    login->questId = "dq_login";
    login->type = "DailyQuest";
    login->variable = "Login";
    // The goal is a single login, and the notice pass counts today's login itself, so the quest
    // dot appears without a counter written here.
    login->value = 1;
    DBHelper::SaveConfigs(RecordList<DBDailyQuest>{login});
    UserData::SetDataInt("patrol_unlock", 1);
    // Thirty minutes is well past the 15-minute limit, so the patrol button is due at once.
    data().patrol_data->last_receive = MyTimeManager::GetTimeNow().second - engine::TimeSpan::FromMinutes(30);
    data().challenge_7days->SetChallengePoint("101", 1);  // the built-in day-1 login quest reaches its goal
    notices->CheckGameFeaturesUnlockStatus();
    notices->CheckNotiFeatures();
    notices->CheckFavour();
    // Gives work that the three passes left for later frames time to run before the picture is
    // taken.
    run(0.5);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "home-notices.png";
    std::string error;
    // The picture goes to the test's temporary folder and is not compared with anything. Only a
    // failure to write it fails the test here; the loop below checks the buttons and dots.
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    for (const auto* button :
         {&notices->btnQuest, &notices->btnFavour, &notices->btnBeginnerChallenge, &notices->btnPatrol}) {
        EXPECT_TRUE(shown(*button)) << (*button)->name();
        EXPECT_TRUE(dotOf(*button).first) << (*button)->name();
    }
}

}  // namespace
