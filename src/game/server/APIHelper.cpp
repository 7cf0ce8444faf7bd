// Session-token handling of the game-server facade.
#include "game/server/APIHelper.h"

#include "game/player/GamePlayerPrefs.h"

void APIHelper::ClearPlayerToken() {
    token_.clear();
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}
