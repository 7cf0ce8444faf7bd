// The player's state of quests, achievements and chapter-challenge missions, kept in the progress record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// Holds quest progress as two integer flags, complete and claimed, beside what identifies the
// quest. The Update methods all pass themselves and the other record to mergeQuestFlags, which
// touches nothing but those flags. Neither ids nor mission data are compared, so the caller must
// pair up records of the same quest first.
struct ChallengeMissionModel {
    int32_t m_ChapNumber = 0;
    int32_t m_MissionNumber = 0;
    std::optional<std::vector<ItemRewardData>> m_Rewards;

    static const RecordFields<ChallengeMissionModel>& fields();
};

// Completion and claim flags are only ever set by a merge, never cleared.
template <class Model>
void mergeQuestFlags(Model& into, const Model* other) {
    if (other == nullptr) return;
    // Zero counts as unset and takes the other's value; anything else stays. With 0 here and 1 in
    // the other the result is 1, and with 1 here and 0 there it stays 1.
    if (into.m_IsComplete == 0) into.m_IsComplete = other->m_IsComplete;
    if (into.m_IsClaimed == 0) into.m_IsClaimed = other->m_IsClaimed;
}

struct PlayerChallengeMission {
    // Null until assigned; a merge leaves it as it is.
    std::shared_ptr<ChallengeMissionModel> m_MissionData;
    int32_t m_IsComplete = 0;
    int32_t m_IsClaimed = 0;

    void UpdateMission(const PlayerChallengeMission* other) { mergeQuestFlags(*this, other); }

    static const RecordFields<PlayerChallengeMission>& fields();
};

// The three quest-state records share one shape.
template <class Self>
struct PlayerQuestState {
    std::optional<std::string> questId;
    int32_t m_IsComplete = 0;
    int32_t m_IsClaimed = 0;

    // Each Self gets its own static list. The body is instantiated when first used, by which time
    // Self is a complete type, although it is still incomplete where it names this base.
    static const RecordFields<Self>& fields() {
        static const auto list = RecordFields<Self>::plain()
                                     .field("questId", &Self::questId)
                                     .field("m_IsComplete", &Self::m_IsComplete)
                                     .field("m_IsClaimed", &Self::m_IsClaimed);
        return list;
    }
};

struct PlayerDailyQuestModel : PlayerQuestState<PlayerDailyQuestModel> {
    void UpdateDailyQuest(const PlayerDailyQuestModel* other) { mergeQuestFlags(*this, other); }
};

struct PlayerWeeklyQuestModel : PlayerQuestState<PlayerWeeklyQuestModel> {
    void UpdateWeeklyQuest(const PlayerWeeklyQuestModel* other) { mergeQuestFlags(*this, other); }
};

struct PlayerGameAchievementModel : PlayerQuestState<PlayerGameAchievementModel> {
    void UpdateGameAchievement(const PlayerGameAchievementModel* other) { mergeQuestFlags(*this, other); }
};
