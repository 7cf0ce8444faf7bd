// The game-data upload with its "last_save_time" day stamp.
#include "game/server/tasks/TaskUpdateGameData.h"

#include <fmt/format.h>

#include "game/database/GameDataStore.h"
#include "game/server/MyTimeManager.h"

void TaskUpdateGameData::Run() {
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) {
        Complete(false, -1);
        return;
    }
    // Stamped in memory before the token is looked at; the next save of the game data writes it.
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    if (!gameData->data) gameData->data = std::make_shared<DBUserProperty>();
    auto& properties = gameData->data->user_property;
    if (!properties) properties.emplace();
    properties->set("last_save_time", fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day()));

    const std::optional<std::string> token = TokenOrFail();
    if (!token) return;
    APIService::getInstance()->V2_UpdateGameData(*token, *gameData,
                                                 ReplyCallback<APIService::BaseResponse>());
}
