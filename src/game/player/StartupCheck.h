// The bookkeeping of each app start, just before the home scene: the day change (ad counters, stamina
// refill, login days), then the one-time tasks that tell the server what it has not heard yet, the offline
// user-segment check, and the uploads older versions never made. Main thread.
#pragma once

class StartupCheck {
public:
    static constexpr const char* PREF_SENT_ADS_ID_TO_SERVER = "pref_sent_ads_id_to_server";
    static constexpr const char* PREF_ADVERTISING_ID = "pref_advertising_id";
    static constexpr const char* PREF_MIGRATED_PLAYER_UPGRADE = "pref_migrated_player_upgrade";
    static constexpr const char* PREF_FIRST_DROP_FINISH = "pref_first_drop_finish";

    // The whole start-up bookkeeping. The day change is keyed on the UTC day, not on the server clock. The
    // one-time steps stop silently at the first failure; what did not run is tried at the next start.
    static void CheckOnOpenGame();
    // Asks the platform for the advertising identifier, unless the server has it already.
    static void CheckIDFA();
    // Sends the stored advertising identifier; marked sent only once the server accepts it.
    static void SendIDFAToServer();
    // Tells the server the configuration version of this build, once per version.
    static void CheckPlayerLastConfig();
    // Queues an upload of every talent upgrade row, once per install.
    static void MigratePlayerUpgrade();

private:
    static void checkDayChange();
    static void migrateFirstDrop();
};
