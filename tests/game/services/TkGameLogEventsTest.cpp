// Covers the typed events of ads, the battle pass and mail, heroes and gear, skins, home and session, the
// tutorial and chests: each one's name, its keys in order and their value types, and the refusal of a
// missing object.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/OfferData.h"
#include "game/hero/HeroModel.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "platform/analytics/Analytics.h"

namespace {

using platform::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;
using sentanalytics::Event;

// The three helpers fix the held type through their parameter type. A parameter's value is a
// variant, and comparing two variants also compares which type they hold, so an expected value
// built with the wrong helper fails even when the numbers agree.
AnalyticsParameter text(const char* name, const std::string& value) {
    return {name, value};
}
// The int64_t parameter turns a plain literal into the integer type the logger sends:
// integer("tries", 2) holds int64_t 2, which equals neither a double 2.0 nor the text "2".
AnalyticsParameter integer(const char* name, int64_t value) {
    return {name, value};
}
AnalyticsParameter real(const char* name, double value) {
    return {name, value};
}
// The chapter text of the guest that SetUp creates. A test that gives the player another story
// chapter cannot compare against this constant.
const AnalyticsParameter kChapter{"world_level_chapter", std::string("1_1_1")};

// Holds one hero, offer and skin with known values that the table lambdas reach by reference. Each
// table test hands its cases to expectEach, which logs them one at a time and compares the single
// event that came out. Tests whose outcome is not one exact event read the sent events themselves.
class TkGameLogEventsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // Kept in a member because the unlock test changes this player's level and start time
        // before it logs.
        gameData = makeGuest();
        hero.m_NameCode = "Archer";
        hero.m_Promotion = 2;
        // A fractional gold amount next to a whole ruby amount shows the two types apart: gold is
        // expected as the double 12.5, ruby as the integer 3.
        offer.gold = 12.5;
        offer.ruby = 3;
        skin.name_code = "archer_red";
        skin.item_code = "Archer";
        skin.skin_name = "Red";
        // The rarity picks the price key: with rarity 2 the heroes and gear test sets skin_cost_2
        // and expects that price in the purchase event.
        skin.rarity = 2;
    }

    // The call is stored as a function so that it runs inside expectEach, after the clearing, and
    // not while the table is being built. The name only labels a failure.
    struct Case {
        const char* name;
        std::function<void()> log;
        std::string event;
        Params params;  // without the chapter, which every one of them carries last
    };

    // Compares whole parameter lists, so a missing, extra, reordered or differently typed
    // parameter fails. A failed ASSERT leaves this function only: the remaining cases are skipped,
    // but the calling test goes on after the table.
    static void expectEach(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Drops what the previous case sent; without it the count of one would hold for the
            // first case at best.
            sentanalytics::Clear();
            c.log();
            const std::vector<Event> sent = sentanalytics::Events();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name, c.event);
            Params expected = c.params;
            // Appended to a copy because the cases are const. A case listed with {} therefore
            // still expects one parameter, the chapter.
            expected.push_back(kChapter);
            EXPECT_EQ(sent[0].parameters, expected);
        }
    }

    std::shared_ptr<DBGameData> gameData;
    HeroModel hero;
    OfferData offer;
    DBSkin skin;
};

// The four reward events share one parameter list and differ in name alone (Ad, Ak, Ak1, Ak2), so
// a mix-up between them shows only in the name check.
TEST_F(TkGameLogEventsTest, AdsBattlePassAndMail) {
    DBBattlePassTask task;
    task.action = "KillEnemy";
    DBBattlePassReward reward;
    reward.rewardId = 14;
    // The extras follow button_name in the order given here, and each keeps its own type:
    // placement stays text and tries arrives as an integer.
    const AnalyticsValues extra{{"placement", "revive"}, {"tries", 2}};
    const Params adReward = {text("ad_location", "shop"), real("gold_receive", 12.5),
                             integer("ruby_receive", 3)};
    expectEach({
        {"ad event",
         [&] { TkGameLog::LogAdEvent("Ad2", "btn_revive", &extra); },
         "Ad2",
         {text("button_name", "btn_revive"), text("placement", "revive"), integer("tries", 2)}},
        {"ad event without extras",
         [] { TkGameLog::LogAdEvent("Ad1", "btn"); },
         "Ad1",
         {text("button_name", "btn")}},
        {"watch reward", [&] { TkGameLog::LogWatchAdReward("shop", &offer); }, "Ad", adReward},
        {"ask", [&] { TkGameLog::LogAskWatchAdReward("shop", &offer); }, "Ak", adReward},
        {"ask ok", [&] { TkGameLog::LogAskWatchAdOk("shop", &offer); }, "Ak1", adReward},
        {"ask cancel", [&] { TkGameLog::LogAskWatchAdCancel("shop", &offer); }, "Ak2", adReward},
        {"retry", [] { TkGameLog::LogAdRetry(3); }, "Rd", {integer("retry_time", 3)}},
        {"network", [] { TkGameLog::ShowAdNetwork("applovin"); }, "Sa", {text("network", "applovin")}},
        {"bp task", [&] { TkGameLog::LogClaimBPTask(&task); }, "bpct", {text("action", "KillEnemy")}},
        {"bp reward", [&] { TkGameLog::LogClaimBPReward(&reward); }, "bpcr", {integer("rewardId", 14)}},
        {"bp purchase", [] { TkGameLog::LogPurchaseBP(); }, "bpp", {}},
        {"bp popup", [] { TkGameLog::LogOpenPopupPurchaseBP(); }, "bpop", {}},
        {"bp bypass",
         [] { TkGameLog::LogByPassBP(4, 300, 20); },
         "bp_pass",
         {integer("index", 4), integer("price", 300), integer("next_token", 20)}},
        {"view mail", [] { TkGameLog::ViewEmail(77); }, "ve", {integer("email_id", 77)}},
        {"click mail", [] { TkGameLog::ClickEmail(78); }, "ce", {integer("email_id", 78)}},
    });
}

// The level-up numbers are all different, so a swapped argument shows up. The first one, 30, comes
// out last as hero_material, while 40 appears in no parameter. The event names He and HE differ
// only in case and belong to two different calls.
TEST_F(TkGameLogEventsTest, HeroesGearAndSkins) {
    // The price is not a field of the skin but comes from this configuration text, "45", and is
    // expected as the integer 45. It must be set before the buy case runs.
    setConfig({{"skin_cost_2", "45"}});
    expectEach({
        {"level up",
         [&] { TkGameLog::LogLevelUpHero(hero.m_NameCode, 30, 4, 10, 50, 40, 5, 0); },
         "Hl",
         {text("hero_namecode", "Archer"), integer("level_before", 4), integer("exp_before", 10),
          integer("exp_require", 50), integer("level_after", 5), integer("exp_after", 0),
          integer("hero_material", 30)}},
        {"evolve",
         [&] { TkGameLog::LogEvolveHero(hero.m_NameCode, hero.m_Promotion, 25); },
         "He",
         {text("hero_namecode", "Archer"), integer("hero_evolve", 2), integer("hero_shard", 25)}},
        {"unlock",
         [&] { TkGameLog::LogUnlockhero(hero.m_NameCode); },
         "Hu",
         {text("hero_namecode", "Archer")}},
        {"auto equip",
         [&] { TkGameLog::LogAutoEquip(hero.m_NameCode); },
         "HE",
         {text("hero_namecode", "Archer")}},
        {"error code", [] { TkGameLog::LogErrorCode(508); }, "Pe", {integer("error_code", 508)}},
        {"buy skin",
         [&] { TkGameLog::LogBuySkin(&skin); },
         "buy_skin",
         {text("name_code", "archer_red"), text("item_code", "Archer"), text("skin_name", "Red"),
          integer("price", 45)}},
        {"choose skin",
         [&] { TkGameLog::LogChooseSkin(&skin); },
         "choose_skin",
         {text("name_code", "archer_red"), text("item_code", "Archer"), text("skin_name", "Red")}},
        {"play skin is the choose event",
         [] { TkGameLog::LogPlaySkin("archer_red", "bow_gold", nullptr); },
         "choose_skin",
         {text("hero_skin", "archer_red"), text("weapon_skin", "bow_gold")}},
    });
}

// Stands outside the tables because the elapsed time depends on the clock and cannot be compared
// exactly.
TEST_F(TkGameLogEventsTest, UnlockSkinMeasuresTheTimeSinceTheFirstStartAndGuardsItself) {
    gameData->level = 6;
    // Moving the start 90 minutes back makes the expected time_elapse 90, which also fixes its
    // unit as minutes.
    gameData->data->init_time = engine::Clock::UtcNow() - engine::TimeSpan::FromMinutes(90);
    // Only one of the two progress texts is stored, so the same event shows a present value ("3")
    // and an absent one.
    UserData::SetDataString(UserData::BEST_WORLD, "3");
    TkGameLog::LogUnlockSkin(gameData.get());
    std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "unlock_skin");
    // Fatal on purpose: the lines below index into this vector.
    ASSERT_EQ(sent[0].parameters.size(), 5u);
    EXPECT_EQ(sent[0].parameters[0].name, "time_elapse");
    // The get throws if the value is not held as a double. The tolerance of 0.1 minutes leaves six
    // seconds between setting the start time and logging.
    EXPECT_NEAR(std::get<double>(sent[0].parameters[0].value), 90, 0.1);
    EXPECT_EQ(sent[0].parameters[1], integer("level", 6));
    EXPECT_EQ(sent[0].parameters[2], text("best_world", "3"));
    EXPECT_EQ(sent[0].parameters[3], text("best_world_room", "")) << "absent data is the empty text";

    // Removes the event checked above, so that the emptiness check below speaks only for the two
    // refused calls.
    sentanalytics::Clear();
    DBGameData withoutProgress;
    EXPECT_NO_THROW(TkGameLog::LogUnlockSkin(nullptr));
    EXPECT_NO_THROW(TkGameLog::LogUnlockSkin(&withoutProgress));
    EXPECT_TRUE(sentanalytics::Events().empty());
}

// Some arguments never become parameters: the 2 given to the endless event is not sent, the
// success flag of LogLoadConfig selects one of two event names, and the second argument of
// LogChestOpen is itself the event name.
TEST_F(TkGameLogEventsTest, HomeAndSession) {
    expectEach({
        {"start button", [] { TkGameLog::LogClickHomeStart(); }, "button_play_click", {}},
        {"event story", [] { TkGameLog::LogClickEventStory(); }, "button_play_event_story", {}},
        {"event endless", [] { TkGameLog::LogClickEventEndless(2); }, "button_play_event_endless", {}},
        {"terms", [] { TkGameLog::LogAcceptTerm(); }, "term", {}},
        {"terms failed", [] { TkGameLog::LogAcceptTermFail(); }, "termf", {}},
        {"terms retry", [] { TkGameLog::LogTermRetry(); }, "rtt", {}},
        {"config loaded", [] { TkGameLog::LogLoadConfig(true); }, "load_config_success", {}},
        {"config failed", [] { TkGameLog::LogLoadConfig(false); }, "load_config_fail", {}},
        {"notice shown", [] { TkGameLog::ShowHomeNotice(5); }, "shn", {integer("notice_id", 5)}},
        {"notice clicked", [] { TkGameLog::ClickHomeNotice(6); }, "chn", {integer("notice_id", 6)}},
        {"pause", [] { TkGameLog::LogPauseGame(); }, "session_pause", {}},
        {"resume", [] { TkGameLog::LogResumeGame(); }, "session_resume", {}},
        {"facebook login",
         [] { TkGameLog::LogClickLoginFB("profile"); },
         "cfb",
         {text("location", "profile")}},
        {"facebook linked",
         [] { TkGameLog::LogLinkFbSuccess("profile"); },
         "Lfb",
         {text("location", "profile")}},
        {"bonus weapon shown", [] { TkGameLog::ShowBonusWeapon(); }, "Wrs", {}},
        {"bonus weapon ok", [] { TkGameLog::BonusWeaponOk(); }, "Wro", {}},
        {"bonus weapon cancel", [] { TkGameLog::BonusWeaponCancel(); }, "Wrc", {}},
        {"chest",
         [] { TkGameLog::LogChestOpen("Chest1", "chest_collect"); },
         "chest_collect",
         {text("chest_type", "Chest1")}},
    });
}

// The tutorial name appears twice, as the end of the event name ("tutorial_start_" plus "equip")
// and as a parameter. The start call takes a time but sends none; the completion sends its 42.5f,
// which converts to double exactly, so plain equality works.
TEST_F(TkGameLogEventsTest, TutorialEventsAppendTheNameAndSendNoProperty) {
    expectEach({
        {"start",
         [] { TkGameLog::LogTutorialStart("equip", 3.5f); },
         "tutorial_start_equip",
         {text("tutorial_name", "equip")}},
        {"complete",
         [] { TkGameLog::LogTutorialComplete("equip", 42.5f); },
         "tutorial_end_equip",
         {text("tutorial_name", "equip"), real("tutorial_time", 42.5)}},
        {"skip", [] { TkGameLog::LogTutorialSkip("equip"); }, "t5equip", {text("tutorial_name", "equip")}},
    });
    sentanalytics::Clear();
    TkGameLog::LogTutorialStep("equip", 2);
    EXPECT_TRUE(sentanalytics::Events().empty()) << "a step sends nothing";
    EXPECT_TRUE(platform::analyticsStandIn().userProperties().empty()) << "tut_status is never sent";
}

// Each entry passes null for the object whose fields the event would carry. The call must return
// normally, send nothing and leave one line in the log.
TEST_F(TkGameLogEventsTest, AMissingObjectIsALoggedRefusal) {
    const std::vector<std::function<void()>> calls = {
        [] { TkGameLog::LogWatchAdReward("shop", nullptr); },
        [] { TkGameLog::LogAskWatchAdOk("shop", nullptr); },
        [] { TkGameLog::LogClaimBPTask(nullptr); },
        [] { TkGameLog::LogClaimBPReward(nullptr); },
        [] { TkGameLog::LogBuySkin(nullptr); },
        [] { TkGameLog::LogChooseSkin(nullptr); },
    };
    // Both objects must exist before the calls run, since the capture can only count lines written
    // during its lifetime.
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    for (const auto& call : calls)
        EXPECT_NO_THROW(call());
    EXPECT_TRUE(sentanalytics::Events().empty());
    // Six entries give six lines. The expected count comes from the list, so a new entry needs no
    // change here.
    EXPECT_EQ(log.count("nothing sent"), calls.size());
}

}  // namespace
