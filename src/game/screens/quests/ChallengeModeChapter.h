// One world's block of the challenge panel: the world's map, its name and its missions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"
#include "game/screens/quests/ChallengePlayItem.h"

class ChallengeModeChapter : public engine::Component {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 380.0f;
    static constexpr int32_t kMissions = 3;

    static ChallengeModeChapter* Create(engine::GameObject* parent);

    // Hides every mission, shows the world's map and "{world}. " + its name, then fills mission k with the
    // world's row k, in table order.
    void SetChallenge(int32_t worldId);

    int32_t worldId = 0;
    // The world card that shows the map (ItemWorld).
    engine::Handle<engine::Component> itemWorld;
    engine::Handle<engine::ui::Text> chapterName;
    std::vector<engine::Handle<ChallengePlayItem>> listPlay;
    RecordList<DBChallengeMode> listDataChallenge;
};
