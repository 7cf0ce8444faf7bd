// The name change: the game server checks the name, then the player is renamed here.
#include <memory>
#include <string>

#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleAnswers.h"
#include "game/rules/RuleReplies.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/TaskCreator.h"

using DataServices::API::Response::ChangeNameData;
using DataServices::API::Response::ChangeNameResponse;
using DataServices::APIV2::Response::V2_CheckNameResponse;

using namespace rulereplies;

namespace {

void refuse(const OfflineLogic::Callback<ChangeNameResponse>& callback, int32_t code, int32_t rubyNeed = 0) {
    auto reply = refused<ChangeNameResponse>(code);
    reply->ruby_need = rubyNeed;
    if (callback) callback(false, code, std::move(reply));
}

// The first change is free, each later one costs "name_change_ruby" (nothing when the row is missing).
int32_t renamePrice(const DBGameData& gameData) {
    return gameData.name_change_count < 1 ? 0 : DBHelper::GetConfigInt("name_change_ruby", 0);
}

// Renaming never drives the ruby balance below zero: true when the price was refused.
bool refusedForRuby(const DBGameData& gameData, const OfflineLogic::Callback<ChangeNameResponse>& callback) {
    const int32_t price = renamePrice(gameData);
    if (price <= 0 || gameData.ruby >= price) return false;
    refuse(callback, ErrorCode::RUBY_NOT_ENOUGH, shortfall(price, gameData.ruby));
    return true;
}

// The server approved `name`. The ruby is checked again: it may have been spent while the server answered.
void applyName(const std::string& name, const OfflineLogic::Callback<ChangeNameResponse>& callback) {
    auto gameData = currentGameData("CheckName");
    auto player = DBHelper::GetPlayer();
    if (!gameData || !player) return refuse(callback, ErrorCode::NO_PLAYER);
    if (refusedForRuby(*gameData, callback)) return;
    const int32_t price = renamePrice(*gameData);

    // A copy: the cached player changes only once the new name is stored with its price.
    auto renamed = std::make_shared<DBPlayer>(*player);
    renamed->username = name;
    renamed->session_token.reset();
    gameData->name_change_count += 1;
    if (price > 0) {
        CurrencyDetails details;
        details.set("name_change_count", std::to_string(gameData->name_change_count));
        DBHelper::DecreaseRuby(gameData, price, "change_name", &details);
    }
    const bool saved = saveStep("CheckName", gameData, [&] {
        DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{renamed});
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddTaskUpdatePlayerData({{"username", name}});
    });
    if (!saved) return refuse(callback, ErrorCode::SERVER_ERROR);
    player = renamed;
    DBHelper::CacheStoredPlayerRows(player, gameData);

    auto reply = succeeded<ChangeNameResponse>();
    reply->data = std::make_shared<ChangeNameData>();
    reply->data->player = player;
    reply->data->game_data = gameData;
    if (callback) callback(true, 0, std::move(reply));
}

}  // namespace

void OfflineLogic::CheckName(const std::string& token, const std::string& name,
                             Callback<ChangeNameResponse> callback) {
    callback = once(std::move(callback), "CheckName");
    auto gameData = currentGameData("CheckName");
    if (!gameData) return refuse(callback, ErrorCode::NO_PLAYER);
    // A paid rename the ruby held cannot pay is refused before the server is asked.
    if (refusedForRuby(*gameData, callback)) return;
    APIService* api = APIHelper::Client("CheckName");
    if (!api) return refuse(callback, -1);
    api->V2_CheckName(
        token, name,
        [name, callback](bool ok, int32_t code, const std::shared_ptr<V2_CheckNameResponse>& /*reply*/) {
            if (!ok) return refuse(callback, code);
            applyName(name, callback);
        });
}
