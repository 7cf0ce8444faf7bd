// The single instance of the running game's state.
#include "game/battle/session/GameDataManager.h"

GameDataManager& GameDataManager::getInstance() {
    static GameDataManager instance;
    return instance;
}
