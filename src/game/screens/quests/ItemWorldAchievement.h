// One flag of the world-achievement popup: a world's time goal, its chapter and the goal in minutes ("Clear"
// for the world's last goal).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/QuestTables.h"

class ItemWorldAchievement : public engine::Component {
public:
    static constexpr float kWidth = 150.0f;
    static constexpr float kHeight = 190.0f;

    // A flag under `parent`, named "ItemWorldAchievement".
    static ItemWorldAchievement* Create(engine::GameObject* parent);

    // Keeps the row and shows "Chapter " + world and the goal: the localised "Clear" for the world's last
    // row, else whole minutes and "m".
    void SetAchievement(std::shared_ptr<DBAchievement> row, int32_t worldIndex, bool isLast);
    // The flag's face: gold once claimed, light while claimable, dark while locked.
    void UpdateState();

    std::shared_ptr<DBAchievement> achievement;
    int32_t worldIndex = 0;
    bool isLast = false;
    engine::Handle<engine::ui::Image> imgFlag;
    engine::Handle<engine::ui::Text> txtChapter;
    engine::Handle<engine::ui::Text> txtTime;
};
