// The single owner of the database connection: first-run copy, table creation and the table operations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/database/SqlConnection.h"
#include "game/database/TableMapper.h"

struct DBConfigVersion;
struct DBEnemy;
struct DBErrorCode;
struct DBGameLanguage;
struct DBHeroConfig;
struct DBHeroSkill;
struct DBMissionConfig;
struct DBTutorial;
struct DBTutorialAction;
struct DBUpdateTask;
struct DBWatchAdReward;

// Every operation holds the service's lock for its whole run, transactions included, so a worker thread's
// query never runs inside (or sees the half of) a main-thread transaction.
class DBService {
public:
    static constexpr const char* DB_FILE_NAME = "qel_database.db";

    // The service; opens the working copy (copying the shipped file on a first run) when not open yet.
    static DBService& getInstance();
    // The service with `file` as its connection, created with every table if missing. For tools and
    // tests that work on a file of their own; the game opens through Init.
    static DBService& OpenAt(const std::filesystem::path& file);

    // Closes the connection if one is open, without opening one first (exit, tests); the next getInstance
    // opens again.
    static void Shutdown();

    void Init(const std::function<void()>& callback = {});
    void InitDB(const std::string& name);
    void CreateDB();
    SqlConnection& GetConnection();
    bool IsOpen();
    void Close();
    // Empties the player tables in one transaction; configuration tables keep their rows.
    void ClearAllPlayerData();
    // The distinct, non-empty player ids the player tables hold rows of (the player row's uid, every other
    // table's playerUid), sorted. Reads only those columns, so a progress row that does not parse still
    // names its owner.
    std::vector<std::string> StoredPlayerIds();

    template <DBRecord T>
    void CreateTable() {
        std::lock_guard lock(mutex_);
        TableMapper::CreateTable<T>(connection());
    }

    // ---- generic table operations ----

    // Insert or replace; nothing for an absent record.
    template <DBRecord T>
    void AddNewItem(const std::shared_ptr<T>& item) {
        if (!item) return;
        std::lock_guard lock(mutex_);
        TableMapper::Insert(connection(), *item, true);
    }

    // Insert or replace each record in list order, each in its own implicit transaction.
    template <DBRecord T>
    void AddNewItems(const RecordList<T>& items) {
        std::lock_guard lock(mutex_);
        for (const auto& item : items)
            if (item) TableMapper::Insert(connection(), *item, true);
    }

    // Plain insert: a duplicate key fails.
    template <DBRecord T>
    std::shared_ptr<T> AddOfflineItem(const std::shared_ptr<T>& item) {
        InsertNew(item);
        return item;
    }
    template <DBRecord T>
    void AddOfflineItems(const RecordList<T>& items) {
        std::lock_guard lock(mutex_);
        for (const auto& item : items)
            if (item) TableMapper::Insert(connection(), *item, false);
    }

    // Plain insert; an auto-increment key is filled in.
    template <DBRecord T>
    void InsertNew(const std::shared_ptr<T>& item) {
        if (!item) return;
        std::lock_guard lock(mutex_);
        TableMapper::Insert(connection(), *item, false);
    }

    template <DBRecord T>
    void UpdateItem(const std::shared_ptr<T>& item) {
        if (!item) return;
        std::lock_guard lock(mutex_);
        TableMapper::Update(connection(), *item);
    }

    template <DBRecord T>
    void DeleteItem(const std::shared_ptr<T>& item) {
        if (!item) return;
        std::lock_guard lock(mutex_);
        TableMapper::Delete(connection(), *item);
    }

    // Every row in storage order; rows that do not read are logged and left out.
    template <DBRecord T>
    RecordList<T> GetList(RowErrors rowErrors = RowErrors::Skip) {
        return Query<T>(Where(), rowErrors);
    }

    // Deletes every row and inserts the list, in one transaction: a failing insert keeps the old rows.
    template <DBRecord T>
    void ReplaceItems(const RecordList<T>& items) {
        std::lock_guard lock(mutex_);
        SqlSavepoint savepoint(connection());
        TableMapper::DeleteAll<T>(connection());
        if (!items.empty()) TableMapper::InsertAll(connection(), items, false);
        savepoint.commit();
    }

    // Runs `work` as one transaction holding the service's lock: everything it writes lands together, or
    // nothing does when it throws (the exception then reaches the caller). Calls nest.
    template <class Work>
    void RunInTransaction(Work&& work) {
        std::lock_guard lock(mutex_);
        SqlSavepoint savepoint(connection());
        std::forward<Work>(work)();
        savepoint.commit();
    }

    // As ReplaceItems when the list is present; an absent list changes nothing.
    template <DBRecord T>
    void SaveConfigs(const std::optional<RecordList<T>>& items) {
        if (items) ReplaceItems(*items);
    }
    template <DBRecord T>
    void SaveConfigs(const RecordList<T>& items) {
        ReplaceItems(items);
    }
    template <DBRecord T>
    void ReplaceAllowEmpty(const std::optional<RecordList<T>>& items) {
        SaveConfigs(items);
    }

    template <DBRecord T>
    RecordList<T> Query(const Where& where, RowErrors rowErrors = RowErrors::Skip) {
        std::lock_guard lock(mutex_);
        return TableMapper::Select<T>(connection(), where, false, rowErrors);
    }
    // The first matching row in storage order, or none.
    template <DBRecord T>
    std::shared_ptr<T> QueryFirst(const Where& where, RowErrors rowErrors = RowErrors::Skip) {
        std::lock_guard lock(mutex_);
        RecordList<T> rows = TableMapper::Select<T>(connection(), where, true, rowErrors);
        return rows.empty() ? nullptr : rows.front();
    }

    // ---- typed queries ----

    RecordList<DBConfigVersion> GetConfigVersions();
    std::shared_ptr<DBConfigVersion> GetConfigVersion(const std::optional<std::string>& name);
    // Replaces the table when the list has rows; an empty list keeps the old ones.
    void SaveConfigVersions(const RecordList<DBConfigVersion>& list);

    // The first row whose location equals `location`, letters A to Z compared without case.
    std::shared_ptr<DBWatchAdReward> GetWatchAdReward(const std::optional<std::string>& location);
    RecordList<DBWatchAdReward> GetListWatchAdReward();

    // Pending upload tasks, oldest first; `retryCount` of 1 or more keeps those retried at most that often.
    // Safe on a worker thread while the main thread uses the service.
    RecordList<DBUpdateTask> GetPendingUpdateTask(int32_t retryCount);
    RecordList<DBUpdateTask> GetPendingTaskByNameCode(const std::optional<std::string>& name_code,
                                                      const std::optional<std::string>& type,
                                                      int32_t retryCount);
    RecordList<DBUpdateTask> GetPendingTaskByNameCode(const std::optional<std::string>& name_code,
                                                      const std::optional<std::string>& type,
                                                      const std::optional<std::string>& data,
                                                      int32_t retryCount);

    // Heroes, missions and enemies (defined with their tables). The save operations never empty a table
    // for an empty list, except SaveHeroSkills, which only skips an absent one.
    RecordList<DBHeroConfig> GetHeros();
    std::shared_ptr<DBHeroConfig> GetHeroById(int32_t heroId);
    RecordList<DBHeroSkill> GetHeroSkills(int32_t heroId);
    void SaveHeroSkills(const std::optional<RecordList<DBHeroSkill>>& list);
    RecordList<DBMissionConfig> GetListMissionForActId(int32_t actId);
    std::shared_ptr<DBMissionConfig> GetMissionConfigById(int32_t missionId);
    std::shared_ptr<DBMissionConfig> GetMissionConfigByActAndNum(int32_t act, int32_t num);
    void SaveMissionConfigs(const RecordList<DBMissionConfig>& list);
    RecordList<DBEnemy> GetEnemyConfigs();
    std::shared_ptr<DBEnemy> GetEnemyConfigByClass(const std::optional<std::string>& enemy_class);
    std::shared_ptr<DBEnemy> GetEnemyConfigByBossClass(const std::optional<std::string>& boss_class);
    std::shared_ptr<DBEnemy> GetEnemyConfigByNameCode(const std::optional<std::string>& name_code);
    void SaveEnemyConfigs(const RecordList<DBEnemy>& list);

    // Error texts, localised texts and tutorials (defined with their tables). The name-code and trigger
    // lookups compare lower(column) with lower(argument).
    std::shared_ptr<DBErrorCode> GetError(int32_t error_code);
    std::shared_ptr<DBGameLanguage> GetLanguageByNameCode(const std::optional<std::string>& name_code);
    std::shared_ptr<DBTutorial> GetTutorialByNameCode(const std::optional<std::string>& name_code);
    std::shared_ptr<DBTutorial> GetTutorialByTrigger(const std::optional<std::string>& trigger);
    RecordList<DBTutorialAction> GetTutorialActions(int32_t tutorialId);

private:
    DBService() = default;
    static DBService& instance();
    SqlConnection& connection();
    void open(const std::filesystem::path& file);

    std::recursive_mutex mutex_;
    std::unique_ptr<SqlConnection> _connection;
};
