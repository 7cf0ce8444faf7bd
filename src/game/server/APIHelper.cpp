// Session-token handling of the game-server facade.
#include "game/server/APIHelper.h"

#include "game/core/SimpleLog.h"
#include "game/player/GamePlayerPrefs.h"

std::string APIHelper::GetPlayerToken() {
    if (token_.empty()) token_ = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "");
    return token_;
}

void APIHelper::SetPlayerToken(const std::string& token) {
    token_ = token;
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, token);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, token.substr(0, token.find('|')));
    SimpleLog::Log("APIHelper: player token set");
}

void APIHelper::ClearPlayerToken() {
    token_.clear();
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
}
