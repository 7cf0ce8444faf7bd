// A local guest on a real database file with a manual clock set by local time, and configuration rows of
// the three quest tables written by (quest id, type, counter, value).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/models/PlayerQuestModels.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"

namespace questcounters {

struct RowSpec {
    const char* questId;
    const char* type;
    const char* variable;
    int32_t value;
};

class QuestCounterTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
    }

    void unlock() { gameData->data->SetUnlockedFeature(GameFeature::DailyMission); }

    // The device's clock reads this local time.
    void at(int year, int month, int day, int hour = 12, int minute = 0) {
        clock->setUtcNow(engine::DateTime(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local)
                             .ToUniversalTime());
    }

    // The table holds these rows, in this order.
    template <class Row>
    static void rows(const std::vector<RowSpec>& specs) {
        RecordList<Row> list;
        for (const RowSpec& spec : specs) {
            auto row = std::make_shared<Row>();
            row->id = static_cast<int32_t>(list.size()) + 1;
            row->questId = spec.questId;
            row->type = spec.type;
            row->variable = spec.variable;
            row->value = spec.value;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // Stores the player's record of a quest with these flags.
    template <class Model>
    static std::shared_ptr<Model> state(const char* questId, int32_t complete, int32_t claimed) {
        auto model = std::make_shared<Model>();
        model->questId = questId;
        model->m_IsComplete = complete;
        model->m_IsClaimed = claimed;
        return model;
    }

    std::string progressText() const { return JsonForm::ToText(*gameData->data); }
    std::string stored(const std::string& key) const { return DBHelper::GetUserProperty(key, "<unset>"); }

    std::shared_ptr<DBGameData> gameData;
};

}  // namespace questcounters
