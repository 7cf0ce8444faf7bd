// Records the configuration version the client last ran with.
#pragma once

class MigrationMgr {
public:
    // Stores "pref_client_last_version" = the configuration version; a failure is logged and swallowed.
    static void RunMigration();
    // The same store without the guard.
    static void SetMigrationComplete();
};
