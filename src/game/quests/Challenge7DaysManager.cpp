// The beginner challenge's quest and chest lists.
#include "game/quests/Challenge7DaysManager.h"

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/database/JsonForm.h"
#include "game/quests/Challenge7DaysCalls.h"

namespace {

// Logs a fault of a configuration row the first time it is seen in this app run.
void logRowOnce(int32_t questId, const char* fault) {
    // The set and its lock live for the whole run, because the rows are converted again on every
    // list build and would otherwise repeat their warnings. The key is the quest id together with
    // the fault text, so one quest with two different faults logs two lines.
    static std::mutex guard;
    static std::set<std::pair<int32_t, std::string>> seen;
    const std::lock_guard lock(guard);
    if (!seen.emplace(questId, fault).second) return;
    engine::log::warn("Challenge quest {}: {}", questId, fault);
}

// Reads Data/<path>.json from the package whole and parses it as a T. A file that does not open
// and a text that does not parse both end as a logged null, so callers need one null test and no
// exception handling.
template <class T>
std::shared_ptr<T> readBuiltIn(const char* path) {
    const auto file = engine::folders().packageDir / "Data" / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::warn("No built-in challenge list at {}", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return std::make_shared<T>(JsonForm::FromText<T>(text.str()));
    } catch (const std::exception& error) {
        engine::log::error("The built-in challenge list {} does not read: {}", file.string(), error.what());
        return nullptr;
    }
}

// Null rows and rows that give no model are dropped and the others keep table order, so the result
// can be empty although the table has rows.
std::vector<Challenge7DaysModel> modelsOf(const RecordList<DBChallengePeriod>& rows) {
    std::vector<Challenge7DaysModel> models;
    for (const auto& row : rows)
        if (row)
            if (auto model = DBHelper::Challenge7DaysModelOf(*row)) models.push_back(std::move(*model));
    return models;
}

}  // namespace

// Hands out the shared list itself, not a copy, so a change made through one holder is seen by the
// others. The built-in file is used only when the table has no rows at all.
std::shared_ptr<std::vector<Challenge7DaysModel>> Challenge7DaysManager::GetList7DaysChallengeModel() {
    if (listModel && !listModel->empty()) return listModel;
    const auto rows = DBHelper::Get7DaysChallengeData();
    if (rows.empty()) {
        if (const auto builtIn = DBHelper::LoadBuiltInChallenge7DaysConfig())
            listModel = std::make_shared<std::vector<Challenge7DaysModel>>(builtIn->listModel);
        return listModel;
    }
    // The list is null or empty here, so appending cannot double a quest. An empty list handed out
    // earlier is filled in place and its holders see the quests too.
    if (!listModel) listModel = std::make_shared<std::vector<Challenge7DaysModel>>();
    for (auto& model : modelsOf(rows))
        listModel->push_back(std::move(model));
    return listModel;
}

namespace DBHelper {

RecordList<DBChallengePeriod> Get7DaysChallengeData() {
    return GetList<DBChallengePeriod>();
}

RecordList<DBChallengePeriodReward> Get7DaysChallengeRewardData() {
    return GetList<DBChallengePeriodReward>();
}

std::optional<Challenge7DaysModel> Challenge7DaysModelOf(const DBChallengePeriod& row) {
    // A goal of 0 would already be met by 0 points, so such a quest would count as reached with no
    // progress.
    if (row.quest_goal < 1) {
        logRowOnce(row.quest_id, "a goal below 1; the quest is left out");
        return std::nullopt;
    }
    Challenge7DaysModel model;
    // The decimal text of the id is the key of the quest's points and its completed and claimed
    // flags: quest_id 12 is kept under "12".
    model.c_uid = std::to_string(row.quest_id);
    model.day = row.day;
    const auto kind = EnumFromName<ChallengeQuestType>(row.quest_type.value_or(""));
    if (!kind) logRowOnce(row.quest_id, "a type that names no kind; nothing counts it");
    model.quest_type = kind.value_or(ChallengeQuestType{});
    model.quest_goal = row.quest_goal;
    if (!row.rewards || row.rewards->size() < 2)
        logRowOnce(row.quest_id, "fewer than two reward entries; the missing amounts are 0");
    model.ruby = row.GetRubyReward();
    model.token = row.GetTokenReward();
    if (row.data) model.list_value = row.data->list_value;
    // RecordClearChapterChallenge reads entries 0 to 2 and skips a shorter list, which is why the
    // quest can stay in the list.
    if (model.quest_type == ChallengeQuestType::CLEAR_CHAPTER &&
        (!model.list_value || model.list_value->size() < 3))
        logRowOnce(row.quest_id, "a chapter quest without world, level and chapter; it never completes");
    return model;
}

std::shared_ptr<Challenge7DaysConfig> GetList7DaysChallengeConfig() {
    auto config = std::make_shared<Challenge7DaysConfig>();
    config->listModel = modelsOf(Get7DaysChallengeData());
    // The test is on the converted quests, not on the rows, so a table whose rows were all left
    // out also leads to the built-in list.
    if (config->listModel.empty()) return LoadBuiltInChallenge7DaysConfig();
    return config;
}

std::shared_ptr<Challenge7DaysRewardConfig> GetList7DaysChallengeRewardConfig() {
    // The call yields a pointer to the place where the list is kept, or null when nothing answers
    // it. In that case the list is built anew on every call and not kept.
    std::shared_ptr<Challenge7DaysRewardConfig>* cache = Challenge7DaysCalls::RewardCache.callOr(nullptr);
    if (cache != nullptr && *cache) return *cache;
    const auto rows = Get7DaysChallengeRewardData();
    // Since the built-in list is not kept, the table is asked again on the next call and rows that
    // have arrived by then take over.
    if (rows.empty()) return LoadBuiltInChallenge7DaysRewardConfig();
    auto config = std::make_shared<Challenge7DaysRewardConfig>();
    for (const auto& row : rows) {
        if (!row) continue;
        Challenge7DaysRewardModel chest;
        chest.c_uid = std::to_string(row->index);
        chest.index = row->index;
        chest.token = row->token_goal;
        chest.show_reward = row->show_reward;
        chest.rewards = row->rewards;
        config->listReward.push_back(std::move(chest));
    }
    if (cache != nullptr) *cache = config;
    return config;
}

std::shared_ptr<Challenge7DaysConfig> LoadBuiltInChallenge7DaysConfig() {
    return readBuiltIn<Challenge7DaysConfig>(kChallenge7DaysConfigPath);
}

std::shared_ptr<Challenge7DaysRewardConfig> LoadBuiltInChallenge7DaysRewardConfig() {
    return readBuiltIn<Challenge7DaysRewardConfig>(kChallenge7DaysRewardConfigPath);
}

}  // namespace DBHelper
