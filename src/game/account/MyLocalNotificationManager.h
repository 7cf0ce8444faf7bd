// Every local notification the game schedules: its id, its texts (localised where a key exists, with
// English fallbacks) and its delay in minutes. Features call one SendNoti_... operation.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/SingletonObject.h"
#include "game/database/records/MiniEventTables.h"

class MyLocalNotificationManager : public SingletonObject<MyLocalNotificationManager> {
public:
    // The id of a notification is also its platform id: one id holds at most one pending notification.
    enum class NotiType : int32_t {
        Default = 1000,
        Welcome = 1001,
        Day2 = 1002,
        Day3 = 1003,
        Day4 = 1004,
        Day5 = 1005,
        Day6 = 1006,
        Day7 = 1007,
        Day8 = 1008,
        SummonGate = 1009,
        SilverChest = 1010,
        GoldenChest = 1011,
        EventMetal = 1012,
        EventToxic = 1013,
        EventWinter = 1014,
        EventThermal = 1015,
        EventBoss = 1016,
        Patrol = 1017,
        Graveyard = 1018,
        Research = 1019,
        DungeonBossRaid = 1020,
        DungeonGoldRush = 1021,
        DungeonBalrog = 1022,
        DungeonRescueOperation = 1023,
        DungeonTyrantDragon = 1024,
        DungeonFallenWarrior = 1025,
        MiniGameWhackAMole = 1031,
        MiniGameMonopoly = 1032,
        MiniGameTileConnect = 1033,
        MiniGamePunBall = 1034,
    };

    static constexpr int32_t MINUTES_PER_DAY = 1440;

    static MyLocalNotificationManager* getInstance() {
        return SingletonObject<MyLocalNotificationManager>::getInstance("MyLocalNotificationManager");
    }

    // Registers the channel.
    void InitNotifications();

    // The welcome note at once, then the daily-reward reminders of Day2 to Day7.
    static void SendFirstSessionNotifications();
    static void SendNoti_WelcomeMsg();
    // Day2 to Day7 fire (day - 1) days from now with their own texts; any other id fires at once with the
    // generic daily texts.
    static void SendNoti_DailyReward(NotiType notiType);
    static void SendNoti_Patrol(int32_t minutesNext);
    static void SendNoti_Graveyard(int32_t minutesNext);
    static void SendNoti_Research(int32_t minutesNext);
    static void SendNoti_Dungeon_BossRaid(int32_t minutesNext);
    static void SendNoti_Dungeon_GoldRush(int32_t minutesNext);
    static void SendNoti_Dungeon_Balrog(int32_t minutesNext);
    static void SendNoti_Dungeon_RescueOperation(int32_t minutesNext);
    static void SendNoti_Dungeon_TyrantDragon(int32_t minutesNext);
    static void SendNoti_Dungeon_FallenWarrior(int32_t minutesNext);
    // GoldenChest shows the gold-chest texts; any other id the silver-chest texts under that id.
    static void SendNoti_Chest(NotiType notiType, int32_t minutesNext);
    // Monopoly and WhackAMole have reminders; the other types schedule nothing.
    static void SendNoti_MiniGame(MiniEventType type, int32_t minutesNext);
    static void SendNoti_SummonGate(int32_t minutesNext);
    static void SendNoti_Event(NotiType notiType, int32_t minutesNext);
    // Fires (notiTypeDay - Day1) days from now for Day2 to Day8, at once for any other day.
    static void SendNoti_Event(NotiType notiType, NotiType notiTypeDay);
};
