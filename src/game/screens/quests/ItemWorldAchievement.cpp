// The world-achievement flag.
#include "game/screens/quests/ItemWorldAchievement.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"
#include "game/quests/AchievementUtils.h"
#include "game/quests/WorldUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

// Builds one flag of the world achievements and colours it by its claim state. Create makes the
// parts, SetAchievement fills in the texts and ends with UpdateState, which can also be called
// alone to recolour the flag after a claim.
ItemWorldAchievement* ItemWorldAchievement::Create(engine::GameObject* parent) {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "ItemWorldAchievement", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<ItemWorldAchievement>();
    engine::ui::Image* flag =
        PopupBuilder::Box("Flag", root, {kWidth, kHeight}, engine::Color::fromRgba8(70, 78, 120));
    flag->setRaycastTarget(false);
    item->imgFlag = flag;
    item->txtChapter = PopupBuilder::Label("TxtChapter", root, {0.0f, 50.0f}, {kWidth - 10.0f, 40.0f}, 24.0f);
    item->txtTime = PopupBuilder::Label("TxtTime", root, {0.0f, -30.0f}, {kWidth - 10.0f, 60.0f}, 40.0f);
    if (engine::ui::Text* time = item->txtTime.get()) time->setBold(true);
    return item;
}

void ItemWorldAchievement::SetAchievement(std::shared_ptr<DBAchievement> row, int32_t world, bool last) {
    achievement = std::move(row);
    worldIndex = world;
    isLast = last;
    PopupBuilder::SetText(txtChapter, "Chapter " + std::to_string(worldIndex));
    // A missing row counts as a goal of 0, which reads "0m" unless the flag is the last one. The
    // division drops the rest: 150 gives "2m".
    const int32_t goal = achievement ? achievement->value : 0;
    PopupBuilder::SetText(txtTime, isLast ? LanguageUtils::GetLocalizeShort("Clear", LanguageCategory::Home)
                                          : std::to_string(goal / 60) + "m");
    UpdateState();
}

void ItemWorldAchievement::UpdateState() {
    engine::ui::Image* flag = imgFlag.get();
    // Without a row there is no state to ask for, so the flag keeps the colour it has.
    if (flag == nullptr || !achievement) return;
    // Both states are read afresh on each call and not kept in the flag.
    const bool claimed = AchievementUtils::GetAchievementComplete(achievement->achieveId.value_or(""));
    const bool claimable = WorldUtils::CanReceiveAchievement(*achievement);
    // Claimed is tested first and wins, so a goal already taken does not look claimable even if
    // CanReceiveAchievement is true for it.
    const engine::Color face = claimed     ? engine::Color::fromRgba8(196, 150, 40)
                               : claimable ? engine::Color::fromRgba8(74, 168, 84)
                                           : engine::Color::fromRgba8(70, 78, 120);
    flag->setColor(face);
    for (engine::ui::Text* text : {txtChapter.get(), txtTime.get()})
        if (text != nullptr) text->setColor(engine::Color::fromRgba8(244, 244, 250));
}
