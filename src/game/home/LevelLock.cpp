// The player-level lock mark.
#include "game/home/LevelLock.h"

#include "game/database/GameDataStore.h"

// Sets the icon once, at start. Missing game data counts as level 0, and a level equal to
// level_unlock hides it.
void LevelLock::start() {
    engine::GameObject* icon = iconLock.get();
    if (icon == nullptr) return;
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    icon->setActive(level < level_unlock);
}
