// The side-mode widget templates.
#include "game/battle/modes/DungeonWidgets.h"

#include "game/battle/modes/ItemTreasure.h"
#include "game/battle/modes/LuckyWheel.h"
#include "game/modes/dungeons/ItemTower.h"

// Pairs the template path of each side-mode widget with the static function that builds it, then
// hands the pairs to the resources one by one in table order. A new widget needs only a new row
// here, whose builder must fit the TemplateFactory type.
void DungeonWidgets::RegisterTemplates(engine::Resources& resources) {
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    const Entry entries[] = {
        {ItemTreasureSmall::kTemplatePath, &ItemTreasureSmall::BuildTemplate},
        {ItemTreasure::kTemplatePath, &ItemTreasure::BuildTemplate},
        {ItemTower::kTemplatePath, &ItemTower::BuildTemplate},
        {EndlessInfo::kTemplatePath, &EndlessInfo::BuildTemplate},
        {LuckyWheelItem::kTemplatePath, &LuckyWheelItem::BuildTemplate},
        {LuckyWheelResult::kTemplatePath, &LuckyWheelResult::BuildTemplate},
    };
    for (const Entry& entry : entries)
        resources.registerTemplateOnce(entry.path, entry.factory);
}
