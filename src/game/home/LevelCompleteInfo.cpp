// The room progress line of a world.
#include "game/home/LevelCompleteInfo.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/player/UserData.h"
#include "game/quests/WorldUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

using engine::ui::ElementOptions;

// Builds the progress line of a world and refreshes it from the player's completed rooms.
// UpdateWorld asks GetNextLevel for the next milestone and uses that one number both in the
// caption and as the end of the bar, so the two agree.
LevelCompleteInfo* LevelCompleteInfo::Build(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "LevelCompleteInfo", parent, ElementOptions::at({0.5f, 0.5f}, {}, {400.0f, 80.0f}));
    auto* info = root->addComponent<LevelCompleteInfo>();
    engine::ui::Text* title =
        PopupBuilder::Label("txtLevelComplete", root, {0.0f, 20.0f}, {400.0f, 36.0f}, 24.0f);
    title->setColor(engine::Color::white());
    title->setRaycastTarget(false);
    info->txtLevelComplete = title;
    const ProgressSlider built =
        ProgressSlider::Build("FillBar", root, {0.0f, -20.0f}, {360.0f, 24.0f},
                              engine::Color::fromRgba8(30, 34, 50), engine::Color::fromRgba8(250, 190, 60));
    // The FillBar needs both handles from the built slider before UpdateWorld sets a value.
    auto* bar = built.back->gameObject().addComponent<FillBar>();
    bar->slider = built.slider;
    bar->imgBar = built.fill;
    info->fillBar = bar;
    return info;
}

// The comparison is strict, so a milestone just reached gives way to the next. With values 10, 20
// and 30 in table order, 20 completed rooms give 30, and 30 give max. The search stops at the
// first match, so the nearest milestone is found only if the table lists them in ascending order.
int32_t LevelCompleteInfo::GetNextLevel(int32_t worldId, int32_t roomComplete, int32_t max) {
    const std::string type = WorldUtils::WorldAchievementType(worldId);
    for (const auto& achievement : DBHelper::GetList<DBAchievement>())
        if (achievement && achievement->type == type && achievement->value > roomComplete)
            return achievement->value;
    return max;
}

void LevelCompleteInfo::UpdateWorld(int32_t world) {
    worldId = world;
    const int32_t done = UserData::GetWorldLevelComplete(world);
    // One less than the number of listed rooms: 51 rooms give 50. The cast comes first, so the
    // subtraction is signed.
    const int32_t max = static_cast<int32_t>(DBHelper::GetListRoomForWorld(world).size()) - 1;
    const int32_t next = GetNextLevel(world, done, max);
    PopupBuilder::SetText(txtLevelComplete, LanguageUtils::GetLocalizeString("complete_room", "Complete Room",
                                                                             LanguageCategory::Default) +
                                                " " + std::to_string(next));
    if (FillBar* bar = fillBar.get()) bar->SetValue(done, next, "");
}
