// The game-data row's field list and the start values of a new player.
#include "game/database/records/DBGameData.h"

#include "engine/time/Clock.h"
#include "game/database/Guid.h"
#include "game/database/RemoteConfigCalls.h"

// Builds the game-data row of a new player and lists how that row and its stamina are stored.
// NewGameData() fills the currencies and a fresh progress record, and leaves stamina null.
// playerUid stays unset, so getId() returns empty text until a caller assigns it. DBStamina and
// DBUserProperty have no table of their own; they travel inside the row's JSON columns.
std::shared_ptr<DBGameData> DBGameData::NewGameData() {
    auto row = std::make_shared<DBGameData>();
    row->uid = Guid::NewGuidText();
    row->level = 1;
    row->exp = 0;
    row->name_change_count = 0;
    row->total_gold = 0;
    row->gold = RemoteConfigCalls::GetInt("init_gold", 0);
    row->ruby = RemoteConfigCalls::GetInt("init_ruby", 150);
    row->revive = RemoteConfigCalls::GetInt("init_revive", 0);

    // The constructor has already made the nested records and default values; of the counters set
    // here, only login_day_count differs from its default, 1 instead of 0.
    auto data = std::make_shared<DBUserProperty>();
    data->gold_spent = 0;
    data->ad_watched = 0;
    data->login_day_count = 1;
    data->purchase_count = 0;
    data->ruby_spent = 0;
    // A record is constructed with world_start absent; emplace() turns that into a present, empty
    // map. user_property and custom are left absent.
    data->world_start.emplace();
    data->init_time = engine::Clock::UtcNow();
    // The local pointer is null after this move, so progress values must be set above it.
    row->data = std::move(data);

    row->daily_reset_time = engine::Clock::UtcNow();
    return row;
}

const RecordFields<DBGameData>& DBGameData::fields() {
    static const auto list = RecordFields<DBGameData>::table("DBGameData")
                                 .key("uid", &DBGameData::uid)
                                 .column("playerUid", &DBGameData::playerUid)
                                 .column("gold", &DBGameData::gold)
                                 .column("ruby", &DBGameData::ruby)
                                 .column("exp", &DBGameData::exp)
                                 .column("level", &DBGameData::level)
                                 .column("name_change_count", &DBGameData::name_change_count)
                                 .column("daily_reset_time", &DBGameData::daily_reset_time)
                                 .column("total_gold", &DBGameData::total_gold)
                                 .column("revive", &DBGameData::revive)
                                 .jsonColumn("db_data", "data", &DBGameData::data)
                                 .jsonColumn("db_stamina", "stamina", &DBGameData::stamina)
                                 .column("createdAt", &DBGameData::createdAt)
                                 .column("updatedAt", &DBGameData::updatedAt);
    return list;
}

const RecordFields<DBStamina>& DBStamina::fields() {
    static const auto list = RecordFields<DBStamina>::plain()
                                 .field("type", &DBStamina::type)
                                 .field("value", &DBStamina::value)
                                 .field("start_time", &DBStamina::start_time);
    return list;
}
