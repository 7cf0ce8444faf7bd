// The ids, texts and delays of the game's local notifications.
#include "game/account/MyLocalNotificationManager.h"

#include <optional>

#include "game/account/LocalNotificationMgr.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/CatalogueCalls.h"

namespace {

using NotiType = MyLocalNotificationManager::NotiType;

// One text: its key in the notification category (empty: the text is the same in every language) and its
// English text.
struct Text {
    // Never null: Shown reads the first character to tell an empty key from a real one, so a text
    // without translation needs "" here.
    const char* key;
    const char* english;
};

// Pairs an id with its title and message. The id serves the lookup in EntryOf; Send takes the id
// to schedule under separately, so one entry's texts can go out under another id.
struct Entry {
    NotiType id;
    Text title;
    Text message;
};

// Kept out of kEntries, so EntryOf finds nothing for Default. SendNoti_DailyReward uses these
// texts directly for an id outside Day2 to Day7.
constexpr Entry kDailyGeneric{
    NotiType::Default,
    {"noti_daily_reward_1_title", "Open the game to claim your daily rewards!"},
    {"noti_daily_reward_1_msg", "Your daily rewards are available! get in and pick it up!"}};

// Has a name of its own because it is used twice: as a row of kEntries, and by SendNoti_Chest as
// the texts for whatever is not the golden chest.
constexpr Entry kSilverChest{NotiType::SilverChest,
                             {"", "You have an unclaimed Silver Chest available!"},
                             {"", "Come open it for a chance to get awesome equipments!"}};

// The texts by id, searched from the top by EntryOf. The order of rows carries no meaning as long
// as each id appears once; with a duplicate, the first row would win. An id without a row still
// compiles: SendOwn then logs a warning and schedules nothing, while the minute form of
// SendNoti_Event sends empty texts for most such ids.
constexpr Entry kEntries[] = {
    {NotiType::Welcome,
     {"noti_welcome_title", "Thank you for playing the game!"},
     {"noti_welcome_msg", "Check the mailbox for some gifts to start your journey!"}},
    {NotiType::Day2,
     {"noti_daily_reward_2_title", "Open the game to claim your daily rewards!"},
     {"noti_daily_reward_2_msg", "Your daily rewards are available! get in and pick it up!"}},
    {NotiType::Day3,
     {"noti_daily_reward_3_title", "Oops! You have an unclaimed daily reward!"},
     {"noti_daily_reward_3_msg", "Let's find out what it is!"}},
    {NotiType::Day4,
     {"noti_daily_reward_4_title", "Uh-oh, your daily rewards will expire soon!"},
     {"noti_daily_reward_4_msg", "Come and get it before it expires."}},
    {NotiType::Day5,
     {"noti_daily_reward_5_title", "Hey you! Check your daily rewards at once!"},
     {"noti_daily_reward_5_msg", "Quickly now! your presence is required!"}},
    {NotiType::Day6,
     {"noti_daily_reward_6_title", "From: Daily Rewards Inc."},
     {"noti_daily_reward_6_msg", "Dear friend, you have an unclaimed rewards!"}},
    {NotiType::Day7,
     {"noti_daily_reward_7_title", "Rewards accumulated."},
     {"noti_daily_reward_7_msg", "Come check them out now!"}},
    {NotiType::Patrol,
     {"noti_patrol_title", "Maximum offline time has been reached."},
     {"noti_patrol_msg", "Open the game to receive rewards!"}},
    {NotiType::Graveyard,
     {"noti_graveyard_title", "The shovel is full!"},
     {"noti_graveyard_msg", "Let's keep looking for treasure!"}},
    {NotiType::Research,
     {"noti_research_title", "The research is completed!"},
     {"noti_research_msg", "Open the game to receive rewards!"}},
    {NotiType::DungeonBossRaid,
     {"noti_dungeon_boss_raid_title", "The Boss Raid keys have been refilled!"},
     {"noti_dungeon_boss_raid_msg", "Let's challenge the big monster!"}},
    {NotiType::DungeonGoldRush,
     {"noti_dungeon_gold_rush_title", "The Gold Rush keys have been refilled!"},
     {"noti_dungeon_gold_rush_msg", "Come to get the golden coins!"}},
    {NotiType::DungeonBalrog,
     {"noti_dungeon_balrog_title", "The Balrog lord's domain has reopened!"},
     {"noti_dungeon_balrog_msg", "Let's explore and see what's up!"}},
    {NotiType::DungeonRescueOperation,
     {"noti_dungeon_rescue_operation_title", "These gentle people have been captured!"},
     {"noti_dungeon_rescue_operation_msg", "Quickly rescue them!"}},
    {NotiType::DungeonTyrantDragon,
     {"noti_dungeon_tyrant_dragon_title", "The Tyrant Dragon is very strong!"},
     {"noti_dungeon_tyrant_dragon_msg", "But not the strongest!"}},
    {NotiType::DungeonFallenWarrior,
     {"noti_dungeon_fallen_warrior_title", "The Fallen Warrior has been found!"},
     {"noti_dungeon_fallen_warrior_msg", "Let's purify the darkness!"}},
    {NotiType::MiniGameWhackAMole,
     {"noti_mini_game_whack_a_mole_title", "New turn of Whack A Mole"},
     {"noti_mini_game_whack_a_mole_msg", "Play and earn more Ruby now!"}},
    {NotiType::MiniGameMonopoly,
     {"noti_mini_game_monopoly_title", "New turn of Monopoly"},
     {"noti_mini_game_whack_a_mole_msg", "Play and earn more Ruby now!"}},
    kSilverChest,
    {NotiType::GoldenChest,
     {"", "Bling Bling! A new Gold Chest is unlockable!"},
     {"", "Epic equipments are waiting for you to claim!"}},
    {NotiType::SummonGate, {"", "New heroes have arrived!"}, {"", "Summon them with a free gate now!"}},
    {NotiType::EventMetal,
     {"", "Metal dungeons are available!"},
     {"", "Kill the monsters for a chance to obtain great prizes!"}},
    {NotiType::EventToxic,
     {"", "Toxic dungeons are available!"},
     {"", "These poisonous monsters are everywhere!"}},
    {NotiType::EventWinter,
     {"", "Winter dungeons are available!"},
     {"", "It's nothing like Winterfell, be careful!"}},
    {NotiType::EventThermal,
     {"", "Thermal dungeons are available!"},
     {"", "Inferno never felt so real this time!"}},
    // The first of the weekend-boss pairs; nothing in the game sends the other two.
    {NotiType::EventBoss, {"", "Weekend Boss Run is available!"}, {"", "Lots of coins are waiting for you!"}},
};

// Returns a copy of the row, or none when the id has no texts. Callers must handle none, and they
// differ in how: SendOwn refuses to send, SendNoti_Event falls back to empty texts.
std::optional<Entry> EntryOf(NotiType id) {
    for (const Entry& entry : kEntries)
        if (entry.id == id) return entry;
    return std::nullopt;
}

// An empty key skips the language lookup and gives the English text at once, as for the chests and
// the events. Otherwise the key goes to the lookup together with its English text. The language is
// resolved when the notification is scheduled, so the text is fixed from then on.
std::string Shown(const Text& text) {
    if (*text.key == '\0') return text.english;
    return LanguageUtils::GetLocalizeString(text.key, text.english, LanguageCategory::PushNoti);
}

// The enumerator's number is used outside this file as the notification id and here for day
// arithmetic, so renumbering NotiType changes both the ids and the delays.
int32_t IdOf(NotiType type) {
    return static_cast<int32_t>(type);
}

// The notification's id is also its layout number.
void Send(NotiType id, const Entry& texts, int32_t delayMinutes) {
    LocalNotificationMgr::getInstance()->SendNotification(IdOf(id), Shown(texts.title), Shown(texts.message),
                                                          delayMinutes, IdOf(id));
}

// The strict way to send: the texts must be the id's own row. Without a row, as for
// MiniGameTileConnect and MiniGamePunBall, it logs a warning with the id's number and schedules
// nothing.
void SendOwn(NotiType id, int32_t delayMinutes) {
    if (const std::optional<Entry> entry = EntryOf(id)) {
        Send(id, *entry, delayMinutes);
        return;
    }
    SimpleLog::LogWarning(fmt::format("Local notification {} has no texts: nothing scheduled", IdOf(id)));
}

// Both ends count. The test compares plain numbers, so it is right only while the enumerators from
// first to last hold nothing but days.
bool IsDay(NotiType id, NotiType first, NotiType last) {
    return IdOf(id) >= IdOf(first) && IdOf(id) <= IdOf(last);
}

// Fits the catalogue's plain-integer call to the typed method. The number is cast unchecked; one
// that is not the golden chest ends up with the silver chest's texts in SendNoti_Chest.
void SendChest(int32_t notiId, int32_t minutesNext) {
    MyLocalNotificationManager::SendNoti_Chest(static_cast<NotiType>(notiId), minutesNext);
}

// Constructed during static initialisation, which ties SendChest to the catalogue's
// ChestNotification call. Nothing refers to the object by name; removing it would cut that link
// without a compile error.
const UpCallInstall chestNotification(CatalogueCalls::ChestNotification, SendChest);

}  // namespace

void MyLocalNotificationManager::InitNotifications() {
    LocalNotificationMgr::getInstance()->InitLocalNotification();
}

// Schedules the whole first series in one go: the welcome with no delay, then one reminder for
// each of Day2 to Day7, each under its own id and one day further out than the one before.
void MyLocalNotificationManager::SendFirstSessionNotifications() {
    SendNoti_WelcomeMsg();
    for (NotiType day :
         {NotiType::Day2, NotiType::Day3, NotiType::Day4, NotiType::Day5, NotiType::Day6, NotiType::Day7})
        SendNoti_DailyReward(day);
}

void MyLocalNotificationManager::SendNoti_WelcomeMsg() {
    SendOwn(NotiType::Welcome, 0);
}

void MyLocalNotificationManager::SendNoti_DailyReward(NotiType notiType) {
    if (IsDay(notiType, NotiType::Day2, NotiType::Day7)) {
        // The distance from Day2 plus one day. Day2 gives 0 + 1, so one day; Day5, three places
        // after Day2, gives 3 + 1, so four days. This relies on the day enumerators being
        // consecutive.
        SendOwn(notiType, (IdOf(notiType) - IdOf(NotiType::Day2)) * MINUTES_PER_DAY + MINUTES_PER_DAY);
        return;
    }
    // An id that is not one of the six days keeps its own number but gets the generic daily texts,
    // with no delay.
    Send(notiType, kDailyGeneric, 0);
}

// Like the graveyard, research, dungeon and summon gate methods below, this one passes the
// caller's minutes on unchanged: the caller works out when the event falls due, and the method
// only picks the id.
void MyLocalNotificationManager::SendNoti_Patrol(int32_t minutesNext) {
    SendOwn(NotiType::Patrol, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Graveyard(int32_t minutesNext) {
    SendOwn(NotiType::Graveyard, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Research(int32_t minutesNext) {
    SendOwn(NotiType::Research, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_BossRaid(int32_t minutesNext) {
    SendOwn(NotiType::DungeonBossRaid, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_GoldRush(int32_t minutesNext) {
    SendOwn(NotiType::DungeonGoldRush, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_Balrog(int32_t minutesNext) {
    SendOwn(NotiType::DungeonBalrog, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_RescueOperation(int32_t minutesNext) {
    SendOwn(NotiType::DungeonRescueOperation, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_TyrantDragon(int32_t minutesNext) {
    SendOwn(NotiType::DungeonTyrantDragon, minutesNext);
}

void MyLocalNotificationManager::SendNoti_Dungeon_FallenWarrior(int32_t minutesNext) {
    SendOwn(NotiType::DungeonFallenWarrior, minutesNext);
}

// Only the golden chest uses its own row. Other ids go out under their own number with the silver
// chest's texts, so an unexpected id still produces a notification and not a warning.
void MyLocalNotificationManager::SendNoti_Chest(NotiType notiType, int32_t minutesNext) {
    if (notiType == NotiType::GoldenChest) {
        SendOwn(notiType, minutesNext);
        return;
    }
    Send(notiType, kSilverChest, minutesNext);
}

// Maps the mini-event type to its notification id. TileConnect and PunBall have ids but no row in
// kEntries, so SendOwn logs a warning and schedules nothing for them.
void MyLocalNotificationManager::SendNoti_MiniGame(MiniEventType type, int32_t minutesNext) {
    switch (type) {
        case MiniEventType::Monopoly:
            SendOwn(NotiType::MiniGameMonopoly, minutesNext);
            return;
        case MiniEventType::WhackAMole:
            SendOwn(NotiType::MiniGameWhackAMole, minutesNext);
            return;
        case MiniEventType::TileConnect:
            SendOwn(NotiType::MiniGameTileConnect, minutesNext);
            return;
        case MiniEventType::PunBall:
            SendOwn(NotiType::MiniGamePunBall, minutesNext);
            return;
        // Named instead of left to a default label, so a compiler that checks switches over enums
        // can point out a newly added type. It leaves the switch for the warning below, as does a
        // value outside the enum.
        case MiniEventType::MatchThree:
            break;
    }
    SimpleLog::LogWarning(
        fmt::format("Mini-event type {} has no notification: nothing scheduled", static_cast<int32_t>(type)));
}

void MyLocalNotificationManager::SendNoti_SummonGate(int32_t minutesNext) {
    SendOwn(NotiType::SummonGate, minutesNext);
}

// More lenient than SendOwn: an id without a row is still scheduled, with empty title and message.
// The two mini-game ids are the exception and take the strict path, where missing texts mean a
// warning and no notification.
void MyLocalNotificationManager::SendNoti_Event(NotiType notiType, int32_t minutesNext) {
    if (notiType == NotiType::MiniGameTileConnect || notiType == NotiType::MiniGamePunBall) {
        SendOwn(notiType, minutesNext);
        return;
    }
    // An id the game has no texts for keeps its place with empty texts.
    Send(notiType, EntryOf(notiType).value_or(Entry{notiType, {"", ""}, {"", ""}}), minutesNext);
}

// The day form: turns a day id into minutes and hands over to the minute form. A value outside
// Day2 to Day8 gives a delay of 0.
void MyLocalNotificationManager::SendNoti_Event(NotiType notiType, NotiType notiTypeDay) {
    // Counts days from Welcome, so with consecutive ids starting there Day2 gives one day and Day4
    // three, the same as SendNoti_DailyReward. Day8 is accepted here, although the daily rewards
    // stop at Day7.
    const int32_t delay = IsDay(notiTypeDay, NotiType::Day2, NotiType::Day8)
                              ? (IdOf(notiTypeDay) - IdOf(NotiType::Welcome)) * MINUTES_PER_DAY
                              : 0;
    // The delay is an integer, which does not convert to NotiType, so this picks the overload
    // taking minutes and does not call itself.
    SendNoti_Event(notiType, delay);
}
