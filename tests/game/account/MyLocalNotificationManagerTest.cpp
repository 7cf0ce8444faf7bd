// Covers the game's local notifications as they reach the stand-in: the first-session set, each SendNoti_
// operation's id, delay and texts (English fallbacks, the shipped language file and its translations), one
// pending notification per id, the types without texts, and a platform failure that the caller never sees.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/resources/LocalizationTable.h"
#include "game/server/UploadQueueFixture.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/TestFolders.h"

namespace {

using NotiType = MyLocalNotificationManager::NotiType;
using Manager = MyLocalNotificationManager;

platform::LocalNotificationsStandIn& notificationStand() {
    return platform::localNotificationsStandIn();
}

// Reads the whole file from the source tree, so the tests check the texts the game ships. A file
// that can't be opened gives an empty string here rather than an error; the failure shows up
// later, when the caller parses or loads the text.
std::string shippedLanguageFile() {
    std::ifstream in(std::string(VEXBOLT_SOURCE_DIR) + "/assets/Data/quillmere_language.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds the text table reset and the start time to the upload-queue fixture, which also supplies
// the clock and the log capture used below. The helpers look up a pending notification by id and
// return a marker value when there is none, so a missing one fails a comparison instead of
// crashing the test.
class MyLocalNotificationManagerTest : public uploadtest::UploadQueueTest {
protected:
    void SetUp() override {
        UploadQueueTest::SetUp();
        // The text table is not in the reset registry: each test starts without texts (English fallbacks).
        LocalizationTable::getInstance().Reset();
        // Taken once, after the base set-up, and left alone afterwards. Fire times are therefore
        // measured from the start of the test and not from the moment of the send, which matters
        // as soon as a test advances the clock.
        now = engine::Clock::Now();
    }
    void TearDown() override {
        // Texts and language loaded by one test would otherwise stay in the singleton for later
        // tests in the same process, including those of other fixtures.
        LocalizationTable::getInstance().Reset();
        UploadQueueTest::TearDown();
    }

    // Minutes from the test's start to the pending notification's fire time; -1 when none is pending.
    double minutesUntil(int32_t id) const {
        const auto pending = notificationStand().pendingOf(id);
        // The marker is -1 because 0 is a real result: the welcome notification fires at once.
        if (!pending) return -1;
        return (pending->notification.fireTime - now).TotalMinutes();
    }
    static std::string title(int32_t id) {
        const auto pending = notificationStand().pendingOf(id);
        // The marker differs from the empty string, since a notification can be pending with empty
        // texts, as the case "event of another id" shows.
        return pending ? pending->notification.title : "<none>";
    }
    static std::string text(int32_t id) {
        const auto pending = notificationStand().pendingOf(id);
        return pending ? pending->notification.text : "<none>";
    }

    engine::DateTime now;
};

TEST_F(MyLocalNotificationManagerTest, AFirstRunSchedulesTheWelcomeAndSixDailyReminders) {
    Manager::getInstance()->InitNotifications();
    Manager::SendFirstSessionNotifications();
    const auto pending = notificationStand().pending();
    // Has to stop the test on a wrong count, because the loop below indexes seven entries.
    ASSERT_EQ(pending.size(), 7u);
    // Entry i is i times 1440 minutes, one day per step: id 1001 fires at once, 1002 after 1440
    // and 1007 after 6 * 1440 = 8640.
    const double expected[] = {0, 1440, 2880, 4320, 5760, 7200, 8640};
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t id = 1001 + i;
        SCOPED_TRACE(id);
        // Also fixes the order of the list: entry i carries id 1001 + i.
        EXPECT_EQ(pending[i].id, id);
        EXPECT_EQ(pending[i].layout, id);
        // Comparing for equality works because the test clock moves only when a test advances it,
        // so no time passes between the start and the sends.
        EXPECT_DOUBLE_EQ(minutesUntil(id), expected[i]);
    }
    EXPECT_EQ(title(1001), "Thank you for playing the game!");
    EXPECT_EQ(text(1001), "Check the mailbox for some gifts to start your journey!");
    EXPECT_EQ(title(1004), "Uh-oh, your daily rewards will expire soon!");
    EXPECT_EQ(text(1007), "Come check them out now!");
}

TEST_F(MyLocalNotificationManagerTest, EachReminderHasItsIdDelayAndTexts) {
    // Shared by two cases: a chest type other than GoldenChest gets the silver texts but keeps its
    // own id, so Default is pending as 1000 and not as 1010.
    const std::string silverTitle = "You have an unclaimed Silver Chest available!";
    const std::string silverText = "Come open it for a chance to get awesome equipments!";
    // Each row is one call with the single notification it must produce. For events a day type
    // becomes a delay of (day - 1) * 1440 minutes: Day3 gives 2880, Day8 gives 7 * 1440 = 10080,
    // and Welcome, which is no such day, gives 0. The daily reward follows the same rule for Day3,
    // but its Day8 fires at once. The other delays are passed straight through in minutes.
    const struct Case {
        const char* what;
        std::function<void()> send;
        int32_t id;
        double minutes;
        std::string title;
        std::string message;
    } cases[] = {
        {"daily Day8", [] { Manager::SendNoti_DailyReward(NotiType::Day8); }, 1008, 0,
         "Open the game to claim your daily rewards!",
         "Your daily rewards are available! get in and pick it up!"},
        {"daily Day3", [] { Manager::SendNoti_DailyReward(NotiType::Day3); }, 1003, 2880,
         "Oops! You have an unclaimed daily reward!", "Let's find out what it is!"},
        {"patrol", [] { Manager::SendNoti_Patrol(720); }, 1017, 720, "Maximum offline time has been reached.",
         "Open the game to receive rewards!"},
        {"graveyard", [] { Manager::SendNoti_Graveyard(95); }, 1018, 95, "The shovel is full!",
         "Let's keep looking for treasure!"},
        {"research", [] { Manager::SendNoti_Research(480); }, 1019, 480, "The research is completed!",
         "Open the game to receive rewards!"},
        {"boss raid", [] { Manager::SendNoti_Dungeon_BossRaid(1440); }, 1020, 1440,
         "The Boss Raid keys have been refilled!", "Let's challenge the big monster!"},
        {"gold rush", [] { Manager::SendNoti_Dungeon_GoldRush(1440); }, 1021, 1440,
         "The Gold Rush keys have been refilled!", "Come to get the golden coins!"},
        {"balrog", [] { Manager::SendNoti_Dungeon_Balrog(1440); }, 1022, 1440,
         "The Balrog lord's domain has reopened!", "Let's explore and see what's up!"},
        {"rescue", [] { Manager::SendNoti_Dungeon_RescueOperation(1440); }, 1023, 1440,
         "These gentle people have been captured!", "Quickly rescue them!"},
        {"tyrant dragon", [] { Manager::SendNoti_Dungeon_TyrantDragon(1440); }, 1024, 1440,
         "The Tyrant Dragon is very strong!", "But not the strongest!"},
        {"fallen warrior", [] { Manager::SendNoti_Dungeon_FallenWarrior(1440); }, 1025, 1440,
         "The Fallen Warrior has been found!", "Let's purify the darkness!"},
        {"gold chest", [] { Manager::SendNoti_Chest(NotiType::GoldenChest, 240); }, 1011, 240,
         "Bling Bling! A new Gold Chest is unlockable!", "Epic equipments are waiting for you to claim!"},
        {"silver chest", [] { Manager::SendNoti_Chest(NotiType::SilverChest, 60); }, 1010, 60, silverTitle,
         silverText},
        {"other chest id", [] { Manager::SendNoti_Chest(NotiType::Default, 15); }, 1000, 15, silverTitle,
         silverText},
        {"monopoly", [] { Manager::SendNoti_MiniGame(MiniEventType::Monopoly, 30); }, 1032, 30,
         "New turn of Monopoly", "Play and earn more Ruby now!"},
        {"whack a mole", [] { Manager::SendNoti_MiniGame(MiniEventType::WhackAMole, 30); }, 1031, 30,
         "New turn of Whack A Mole", "Play and earn more Ruby now!"},
        {"summon gate", [] { Manager::SendNoti_SummonGate(10); }, 1009, 10, "New heroes have arrived!",
         "Summon them with a free gate now!"},
        {"winter on Day3", [] { Manager::SendNoti_Event(NotiType::EventWinter, NotiType::Day3); }, 1014, 2880,
         "Winter dungeons are available!", "It's nothing like Winterfell, be careful!"},
        {"metal on Day8", [] { Manager::SendNoti_Event(NotiType::EventMetal, NotiType::Day8); }, 1012, 10080,
         "Metal dungeons are available!", "Kill the monsters for a chance to obtain great prizes!"},
        {"toxic on a day outside Day2..Day8",
         [] { Manager::SendNoti_Event(NotiType::EventToxic, NotiType::Welcome); }, 1013, 0,
         "Toxic dungeons are available!", "These poisonous monsters are everywhere!"},
        {"thermal in minutes", [] { Manager::SendNoti_Event(NotiType::EventThermal, 45); }, 1015, 45,
         "Thermal dungeons are available!", "Inferno never felt so real this time!"},
        {"weekend boss", [] { Manager::SendNoti_Event(NotiType::EventBoss, 5); }, 1016, 5,
         "Weekend Boss Run is available!", "Lots of coins are waiting for you!"},
        {"event of another id", [] { Manager::SendNoti_Event(NotiType::Day8, 5); }, 1008, 5, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the notifications of earlier rows would still be pending and the count of
        // one would fail from the second row on. Id 1008 also occurs in two rows, so a leftover
        // could pass for the result of the later one.
        notificationStand().reset();
        Manager::getInstance()->InitNotifications();  // the reset forgot the channel too
        c.send();
        // A failed assertion here leaves the whole test, so the rows after it are not run; the
        // trace names the row that stopped it.
        ASSERT_EQ(notificationStand().pending().size(), 1u);
        EXPECT_EQ(notificationStand().pending()[0].id, c.id);
        EXPECT_EQ(notificationStand().pending()[0].layout, c.id);
        EXPECT_DOUBLE_EQ(minutesUntil(c.id), c.minutes);
        EXPECT_EQ(title(c.id), c.title);
        EXPECT_EQ(text(c.id), c.message);
    }
}

TEST_F(MyLocalNotificationManagerTest, ASecondPatrolReminderReplacesTheFirst) {
    Manager::SendNoti_Patrol(720);
    // The two sends need different times. At the same moment both would fire at minute 720, and a
    // replaced reminder could not be told from a second one that was dropped.
    clock->advance(engine::TimeSpan::FromMinutes(100));
    Manager::SendNoti_Patrol(720);
    ASSERT_EQ(notificationStand().pending().size(), 1u);
    // The second send happens at minute 100 and adds its own 720, which makes 820 from the start.
    // A result of 720 would mean that the first reminder was kept.
    EXPECT_DOUBLE_EQ(minutesUntil(1017), 820);
}

// Covers two ways to end without a notification. MatchThree is turned away by its mini-event type,
// before an id is named in the log, while TileConnect and PunBall do reach ids 1033 and 1034 and
// stop there for lack of texts. PunBall ends in the same message whether it comes in as a
// mini-game or as an event.
TEST_F(MyLocalNotificationManagerTest, TypesWithoutTextsScheduleNothingAndSayItOnce) {
    const struct Case {
        const char* what;
        std::function<void()> send;
        // Only a part of the logged line, which is why it is searched for and not compared as a
        // whole.
        const char* line;
    } cases[] = {
        {"match three", [] { Manager::SendNoti_MiniGame(MiniEventType::MatchThree, 30); },
         "Mini-event type 2 has no notification"},
        {"tile connect", [] { Manager::SendNoti_MiniGame(MiniEventType::TileConnect, 30); },
         "Local notification 1033 has no texts"},
        {"pun ball", [] { Manager::SendNoti_MiniGame(MiniEventType::PunBall, 30); },
         "Local notification 1034 has no texts"},
        {"pun ball event", [] { Manager::SendNoti_Event(NotiType::MiniGamePunBall, 30); },
         "Local notification 1034 has no texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines from set-up and from earlier rows stay in the capture, so the row is judged by the
        // growth: exactly one more line.
        const size_t before = capture->lines().size();
        c.send();
        EXPECT_TRUE(notificationStand().pending().empty());
        // Must hold before back() is read, both because an empty list has no last line and because
        // that line has to be the one this send wrote.
        ASSERT_EQ(capture->lines().size(), before + 1);
        EXPECT_NE(capture->lines().back().find(c.line), std::string::npos) << capture->lines().back();
    }
}

// The shipped English text equals the built-in fallback, so the first half would look the same if
// the table were never asked. The Portuguese half settles it, since those words exist only in the
// table loaded there.
TEST_F(MyLocalNotificationManagerTest, TheGoldRushReminderShowsItsOwnTextsInEveryLanguage) {
    ASSERT_TRUE(LocalizationTable::getInstance().LoadFromText(shippedLanguageFile()));
    LocalizationTable::getInstance().SetCurrentLanguage("en");
    Manager::SendNoti_Dungeon_GoldRush(1440);
    EXPECT_EQ(title(1021), "The Gold Rush keys have been refilled!");
    EXPECT_EQ(text(1021), "Come to get the golden coins!");

    // The Boss Raid texts are included so that a lookup under the wrong key would visibly give
    // "Chaves do Boss Raid!" instead of quietly falling back to English.
    ASSERT_TRUE(LocalizationTable::getInstance().LoadFromText(R"({
        "PushNoti/noti_dungeon_boss_raid_title": {"en": "The Boss Raid keys have been refilled!", "pt": "Chaves do Boss Raid!"},
        "PushNoti/noti_dungeon_boss_raid_msg": {"en": "Let's challenge the big monster!", "pt": "Desafie o monstro!"},
        "PushNoti/noti_dungeon_gold_rush_title": {"en": "The Gold Rush keys have been refilled!", "pt": "Chaves da Corrida do Ouro!"},
        "PushNoti/noti_dungeon_gold_rush_msg": {"en": "Come to get the golden coins!", "pt": "Venha pegar as moedas!"}})"));
    LocalizationTable::getInstance().SetCurrentLanguage("pt");
    // No reset is needed in between: the same id replaces the English notification, so title and
    // text read the new one.
    Manager::SendNoti_Dungeon_GoldRush(1440);
    EXPECT_EQ(title(1021), "Chaves da Corrida do Ouro!");
    EXPECT_EQ(text(1021), "Venha pegar as moedas!");
}

// Every keyed text is in the shipped language file under the key the game asks, with the English text the
// game falls back to; texts without a key are never looked up.
TEST_F(MyLocalNotificationManagerTest, EveryKeyedTextIsInTheShippedLanguageFile) {
    // An empty text, as from a file that could not be opened, makes parse throw, which ends the
    // test as failed.
    nlohmann::ordered_json table = nlohmann::ordered_json::parse(shippedLanguageFile());
    int keyed = 0;
    for (auto& [key, texts] : table.items()) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        if (key.rfind("PushNoti/", 0) != 0) continue;
        // Invents a language that exists nowhere else, its texts being the English ones behind a
        // mark. A shown text that begins with "xx:" must then have come from the table, while a
        // fallback lacks the mark. An entry without an English text makes get throw and fails the
        // test.
        texts["xx"] = "xx:" + texts["en"].get<std::string>();
        ++keyed;
    }
    // Stops early with a clear cause if the prefix matched nothing, rather than with a failure for
    // each notification further down.
    ASSERT_GT(keyed, 0);
    ASSERT_TRUE(LocalizationTable::getInstance().LoadFromText(table.dump()));
    LocalizationTable::getInstance().SetCurrentLanguage("xx");

    // The sends from here on use each id once, because a repeated id would replace its predecessor
    // and lower the count below.
    Manager::SendFirstSessionNotifications();
    Manager::SendNoti_DailyReward(NotiType::Day8);
    Manager::SendNoti_Patrol(1);
    Manager::SendNoti_Graveyard(1);
    Manager::SendNoti_Research(1);
    Manager::SendNoti_Dungeon_BossRaid(1);
    Manager::SendNoti_Dungeon_GoldRush(1);
    Manager::SendNoti_Dungeon_Balrog(1);
    Manager::SendNoti_Dungeon_RescueOperation(1);
    Manager::SendNoti_Dungeon_TyrantDragon(1);
    Manager::SendNoti_Dungeon_FallenWarrior(1);
    Manager::SendNoti_MiniGame(MiniEventType::WhackAMole, 1);
    Manager::SendNoti_MiniGame(MiniEventType::Monopoly, 1);
    Manager::SendNoti_Chest(NotiType::SilverChest, 1);
    Manager::SendNoti_Chest(NotiType::GoldenChest, 1);
    Manager::SendNoti_SummonGate(1);
    for (NotiType event : {NotiType::EventMetal, NotiType::EventToxic, NotiType::EventWinter,
                           NotiType::EventThermal, NotiType::EventBoss})
        Manager::SendNoti_Event(event, 1);

    const auto pending = notificationStand().pending();
    // Adds up as 1001 to 1008 (8), the summon gate (1), two chests (2), five events (5), 1017 to
    // 1025 (9) and two mini-games (2), which is 27.
    ASSERT_EQ(pending.size(), 27u);
    for (const auto& entry : pending) {
        SCOPED_TRACE(entry.id);
        // Ids 1009 to 1016, that is the summon gate, the chests and the events, have texts without
        // a key. A new type needs its id on the right side of these bounds.
        const bool hasKey = entry.id <= 1008 || entry.id >= 1017;
        for (const std::string& shown : {entry.notification.title, entry.notification.text}) {
            // Compares two truth values, so it fails in both directions: a keyed text that fell
            // back to English, and a keyless text that was looked up after all.
            EXPECT_EQ(shown.rfind("xx:", 0) == 0, hasKey) << shown;
        }
    }
    EXPECT_EQ(title(1021), "xx:The Gold Rush keys have been refilled!");
    EXPECT_EQ(title(1032), "xx:New turn of Monopoly");
    EXPECT_EQ(text(1032), "xx:Play and earn more Ruby now!");
}

TEST_F(MyLocalNotificationManagerTest, AFailingPlatformCallIsLoggedAndTheCallerGoesOn) {
    // Arms a failure for the next Send only; the second send at the end of the test goes through
    // without any clearing.
    notificationStand().failNext(platform::LocalNotificationsStandIn::Call::Send, "the service refused");
    EXPECT_NO_THROW(Manager::SendNoti_Dungeon_GoldRush(1440));
    EXPECT_TRUE(capture->contains("Local Notification false: the service refused"));
    EXPECT_TRUE(notificationStand().pending().empty());
    // Shows that the failure leaves nothing behind in the manager: the same reminder can be
    // scheduled right afterwards.
    Manager::SendNoti_Dungeon_GoldRush(1440);
    EXPECT_EQ(title(1021), "The Gold Rush keys have been refilled!");
}

}  // namespace
