// A row of a world's room goal: its reward box, a bar of the rooms done against the goal, and a collect
// button once the goal is reached (a collected mark once it was taken).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/records/QuestTables.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/FillBar.h"

class WorldAchievement : public engine::Component {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 150.0f;

    static WorldAchievement* Create(engine::GameObject* parent);

    // Keeps both and refreshes.
    void SetAchievement(int32_t worldIndex, std::shared_ptr<DBAchievement> achievement);
    // Progress = the user-data integer under `variable` (default 0), need = `value`, received = the
    // completed mark.
    void Refresh();
    // The collect button: the collect action with the row, when one is set.
    void ClickCollect();

    const std::shared_ptr<DBAchievement>& Achievement() const { return achievement_; }
    int32_t WorldIndex() const { return worldIndex_; }
    int32_t RoomNeed() const { return need_; }
    int32_t RoomCurrent() const { return current_; }

    std::function<void(const std::shared_ptr<DBAchievement>&)> OnCollect;
    engine::Handle<GachaBoxItem> rewardBox;
    engine::Handle<FillBar> fillBar;
    engine::Handle<engine::ui::Text> txtValue;
    engine::Handle<engine::ui::Text> txtDesc;
    engine::Handle<engine::ui::Text> txtProgress;
    engine::Handle<engine::GameObject> progressLayout;
    engine::Handle<engine::ui::Button> btnCollect;
    engine::Handle<engine::GameObject> collectedLayout;

private:
    std::shared_ptr<DBAchievement> achievement_;
    int32_t worldIndex_ = 0;
    int32_t need_ = 0;
    int32_t current_ = 0;
};
