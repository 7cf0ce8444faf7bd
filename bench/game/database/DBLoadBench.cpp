// Loading every configuration table of the shipped file into the record cache, against a hand-written
// sqlite3 loop that reads the same rows into the same structs; the mapper should cost under twice the loop.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Folders.h"
#include "game/database/DBHelper.h"
#include "game/database/records/AdTables.h"

namespace {

namespace fs = std::filesystem;

// Ids run from 1 to this number in each of the four tables filled below, which makes 8000
// generated rows in all.
constexpr int kRowsPerTable = 2000;

// The shipped file with generated rows in each configuration table, in a temporary folder.
class BenchDatabase {
public:
    BenchDatabase() {
        // `mkdtemp` replaces the six X characters in place, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "vexbolt-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        file_ = root_ / "qel_database.db";
        fs::path shipped = engine::Folders::defaults().packageDir / "qel_database.db";
        // The copy comes before the open, so the generated rows go into the temporary file and the
        // shipped one stays as it is. Without a shipped file the copy is skipped and `OpenAt` gets
        // a path where nothing exists yet.
        if (fs::exists(shipped)) fs::copy_file(shipped, file_);
        DBService& db = DBService::OpenAt(file_);
        db.SaveConfigs(make<DBWatchAdReward>([](int i, DBWatchAdReward& r) {
            r.id = i;
            r.version = 3;
            r.level = i % 40;
            r.location = "placement_" + std::to_string(i);
            r.enable = i % 2 == 0;
            r.type = "gold";
            // The values are positional and must follow the declaration order of
            // `WatchRewardData`. The fourth changes with the row: 101 for id 1, 2100 for id 2000.
            r.data = WatchRewardData{0.25f, 0.1f, 3, 100 + i, 5, 60, 24, 0.5f};
        }));
        db.SaveConfigs(make<DBAdBoost>([](int i, DBAdBoost& r) {
            r.id = i;
            r.version = 3;
            r.name_code = "boost_" + std::to_string(i);
            r.stat = "ATK";
            r.op = "mul";
            r.weight = i % 10;
            r.e_worlds = {1, 2, 3, 4, 5};
        }));
        db.SaveConfigs(make<DBMediation>([](int i, DBMediation& r) {
            r.id = i;
            r.version = 3;
            r.placement = "inter_" + std::to_string(i);
            r.cap = 10;
            r.pace = 3;
            r.chance = 50;
        }));
        db.SaveConfigs(make<DBAdRewards>([](int i, DBAdRewards& r) {
            r.id = i;
            r.reward_id = i;
            r.goal = i * 5;
            // Two rewards per row give 4000 reward objects over the table. Only three fields are
            // set here; the others keep their defaults.
            for (const char* kind : {"gold", "ruby"}) {
                ItemRewardDataConfig reward;
                reward.item_type = kind;
                reward.name_code = kind;
                reward.amount = 100;
                r.rewards.push_back(reward);
            }
            // Engages the field although it carries no values, so that it differs from a row
            // without data.
            r.data = AdRewardsData{};
        }));
    }
    ~BenchDatabase() {
        // The service is shut down before the folder is deleted, so the file is no longer in use
        // by then. The `error_code` overload keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        DBService::Shutdown();
        DBHelper::ClearCache();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& file() const { return file_; }

private:
    // Builds ids 1 to `kRowsPerTable`, letting `fill` set the fields. Each row is a new object, so
    // the list never holds one record twice.
    template <class T, class Fill>
    static RecordList<T> make(Fill fill) {
        RecordList<T> rows;
        for (int i = 1; i <= kRowsPerTable; ++i) {
            auto row = std::make_shared<T>();
            fill(i, *row);
            rows.push_back(row);
        }
        return rows;
    }

    fs::path root_, file_;
};

BenchDatabase& database() {
    // Built on the first call and shared by both benchmarks, then destroyed at normal program
    // exit. Both call this before their timed loop, so generating the rows is not measured.
    static BenchDatabase instance;
    return instance;
}

void BM_LoadConfigTablesIntoCache(benchmark::State& state) {
    database();
    size_t rows = 0;
    for (auto _ : state) {
        // Clearing belongs to the timed work: without it, later passes would find the lists of the
        // first one in the cache.
        DBHelper::ClearCache();
        // Assigned, not added up, so the counter reports the rows of one pass however many passes
        // ran.
        rows = DBHelper::GetList<DBWatchAdReward>().size() + DBHelper::GetList<DBAdBoost>().size() +
               DBHelper::GetList<DBMediation>().size() + DBHelper::GetList<DBAdRewards>().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadConfigTablesIntoCache)->Unit(benchmark::kMillisecond);

// ---- the same rows by hand ----

std::optional<std::string> text(sqlite3_stmt* s, int i) {
    // The text is fetched before its byte count, so the count is that of the converted UTF-8 text.
    // SQLite owns the buffer and may reuse it at the next step, hence the copy. A NULL column
    // gives `nullopt`, while an empty text stays an empty string.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    if (t == nullptr) return std::nullopt;
    return std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, i)));
}

// A NULL column becomes a JSON null, which fails the callers' `is_object` and `is_array` checks
// and so leaves their field at its default. Malformed text throws.
nlohmann::json parseColumn(sqlite3_stmt* s, int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return t == nullptr ? nlohmann::json() : nlohmann::json::parse(t);
}

std::optional<std::string> member(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    // An absent key and an explicit null both read as no value; a value of another type than
    // string throws in `get`.
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();
}

// Runs one query and hands each result row to `read`, which fills a fresh record. Preparing the
// statement happens here, so it is part of the measured time.
template <class T, class Read>
RecordList<T> readTable(sqlite3* db, const char* sql, Read read) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    RecordList<T> rows;
    while (sqlite3_step(s) == SQLITE_ROW) {
        auto row = std::make_shared<T>();
        read(s, *row);
        rows.push_back(std::move(row));
    }
    // A statement left open would make the later `sqlite3_close` refuse to close the connection.
    sqlite3_finalize(s);
    return rows;
}

// The indexes are positions in a `select *`, so they follow the column order of the table; a
// column added in the middle shifts all those after it. The same holds for the three readers
// below.
void readWatchAdReward(sqlite3_stmt* s, DBWatchAdReward& r) {
    r.id = sqlite3_column_int(s, 0);
    r.version = sqlite3_column_int(s, 1);
    r.level = sqlite3_column_int(s, 2);
    r.location = text(s, 3);
    r.enable = sqlite3_column_int(s, 4) == 1;
    r.type = text(s, 5);
    nlohmann::json j = parseColumn(s, 6);
    if (j.is_object()) {
        WatchRewardData d;
        // The type of the default decides the type read: `0.0f` gives a float, `0` an int. A
        // missing key yields the default.
        d.gold_percent = j.value("gold_percent", 0.0f);
        d.ruby_percent = j.value("ruby_percent", 0.0f);
        d.shard_num = j.value("shard_num", 0);
        d.min_gold = j.value("min_gold", 0);
        d.min_require = j.value("min_require", 0);
        d.max_time = j.value("max_time", 0);
        d.cycle = j.value("cycle", 0);
        d.arena_token_percent = j.value("arena_token_percent", 0.0f);
        r.data = d;
    }
}

void readAdBoost(sqlite3_stmt* s, DBAdBoost& r) {
    r.id = sqlite3_column_int(s, 0);
    r.version = sqlite3_column_int(s, 1);
    r.name_code = text(s, 2);
    r.stat = text(s, 3);
    r.op = text(s, 4);
    r.weight = sqlite3_column_int(s, 5);
    nlohmann::json j = parseColumn(s, 6);
    if (j.is_array()) r.e_worlds = j.get<std::vector<int32_t>>();
}

void readMediation(sqlite3_stmt* s, DBMediation& r) {
    r.id = sqlite3_column_int(s, 0);
    r.version = sqlite3_column_int(s, 1);
    r.placement = text(s, 2);
    r.cap = sqlite3_column_int(s, 3);
    r.pace = sqlite3_column_int(s, 4);
    r.chance = sqlite3_column_int(s, 5);
}

void readAdRewards(sqlite3_stmt* s, DBAdRewards& r) {
    r.id = sqlite3_column_int(s, 0);
    r.reward_id = sqlite3_column_int(s, 1);
    r.goal = sqlite3_column_int(s, 2);
    nlohmann::json rewards = parseColumn(s, 3);
    if (rewards.is_array()) {
        for (const auto& j : rewards) {
            ItemRewardDataConfig c;
            c.type = static_cast<RewardType>(j.value("type", 0));
            c.itemId = j.value("itemId", 0);
            c.e_name_code = member(j, "e_name_code");
            c.display_name_code = member(j, "display_name_code");
            c.display_name = member(j, "display_name");
            // The default is `0.0` and not `0`, so a fractional count such as 1.5 is kept instead
            // of being cut to 1.
            c.count = j.value("count", 0.0);
            c.level = j.value("level", 0);
            c.rarity = static_cast<ItemRarity>(j.value("rarity", 0));
            c.subValue = member(j, "subValue");
            c.hide_count = j.value("hide_count", false);
            c.random_item = j.value("random_item", false);
            c.hide_bg = j.value("hide_bg", false);
            c.item_type = member(j, "item_type");
            c.name_code = member(j, "name_code");
            c.amount = j.value("amount", 0);
            c.data = member(j, "data");
            r.rewards.push_back(std::move(c));
        }
    }
    // Only the kind of the value matters: any JSON object gives a default `AdRewardsData`. The
    // text is still parsed in full, so its cost counts.
    if (parseColumn(s, 4).is_object()) r.data = AdRewardsData{};
}

void BM_LoadConfigTablesPlainSqlite(benchmark::State& state) {
    sqlite3* db = nullptr;
    // Calling `database()` first makes sure the file is filled. This is a second, read-only
    // connection beside the one of `DBService`, opened once outside the timed loop.
    sqlite3_open_v2(database().file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    size_t rows = 0;
    for (auto _ : state) {
        rows =
            readTable<DBWatchAdReward>(db, "select * from \"DBWatchAdReward\" order by rowid",
                                       readWatchAdReward)
                .size() +
            readTable<DBAdBoost>(db, "select * from \"DBAdBoost\" order by rowid", readAdBoost).size() +
            readTable<DBMediation>(db, "select * from \"DBMediation\" order by rowid", readMediation).size() +
            readTable<DBAdRewards>(db, "select * from \"DBAdRewards\" order by rowid", readAdRewards).size();
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
    // Same counter name as in the cache benchmark, so the two results can be checked for having
    // read equally many rows.
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadConfigTablesPlainSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
