// Upload endpoints: each stores what it carries under its row key, so a repeated upload replaces its row
// and never adds a second one. Every upload must carry the MD5 of its body.
#include <algorithm>

#include "Endpoints.h"
#include "ServerCrypto.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/PlayerTables.h"

namespace gameserver {
namespace {

// The row key of one uploaded item, or none when the item does not fit its record.
using KeyOf = std::optional<std::string> (*)(const OrderedJson& item);

// The record's primary key, as its field list declares it.
template <class T>
std::optional<std::string> recordKey(const OrderedJson& item) {
    auto record = readRecord<T>(item);
    const auto* key = T::fields().keyField();
    if (!record || key == nullptr) return std::nullopt;
    auto text = memberText(JsonForm::ToJson(*record), key->info.member);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// Records a player has one of.
template <class T>
std::optional<std::string> onePerPlayer(const OrderedJson& item) {
    if (!readRecord<T>(item)) return std::nullopt;
    return std::string();
}

// Payloads without a key of their own: an identical repeat is the same row.
std::optional<std::string> bodyDigest(const OrderedJson& item) {
    return md5Hex(item.dump());
}

struct UploadPath {
    const char* path;
    const char* collection;
    KeyOf keyOf;
    bool takesList = false;  // the "list of items" uploads; the client sends one object even there
};

const UploadPath kUploads[] = {
    {"/v2/chest/add_new_chest", "chests", bodyDigest, true},
    {"/v2/equipment/add_equipment_item", collections::EQUIPMENT_ITEMS, recordKey<DBPlayerEquipmentItem>},
    {"/v2/game_data/update_game_data", collections::GAME_DATA, onePerPlayer<DBGameData>},
    {"/v2/giftcode/update_player_giftcode", collections::GIFT_CODES, recordKey<DBPlayerGiftCode>},
    {"/v2/gloves/add_gloves_item", collections::GLOVES, recordKey<DBPlayerGloves>},
    {"/v2/hero/update_hero", collections::HEROES, recordKey<DBPlayerHero>},
    {"/v2/hero/update_player_equipment", collections::PLAYER_EQUIPMENT, onePerPlayer<DBPlayerEquipment>},
    {"/v2/hero/update_player_gloves", collections::GLOVES, recordKey<DBPlayerGloves>},
    {"/v2/mission/update_mission", "missions", bodyDigest},
    {"/v2/mission/update_act", "acts", bodyDigest},
    {"/v2/offer/add_offer_item", collections::OFFERS, recordKey<DBPlayerOffer>, true},
    {"/v2/purchase/update_purchase", collections::PURCHASE_REWARDS, bodyDigest},
    {"/v2/room/update_room", "rooms", bodyDigest},
    {"/v2/shop/add_shop_item", collections::SHOP_ITEMS, recordKey<DBPlayerShopItem>, true},
    {"/v2/stamina/update_stamina", collections::STAMINAS, recordKey<DBPlayerStamina>},
    {"/v2/upgrade/add_player_upgrade", collections::UPGRADES, recordKey<DBPlayerUpgrade>},
};

// An upload is one object, or for the list kinds also an array of them. All items are checked before any
// is stored, so a bad item stores nothing.
std::string storeUpload(EndpointContext& context, const UploadPath& upload, const ServerCall& call) {
    OrderedJson body = OrderedJson::parse(call.body(), nullptr, false);
    bool list = body.is_array() && upload.takesList;
    if (body.is_discarded() || !(body.is_object() || list) || (list && body.empty())) {
        return refused(errors::SERVER_ERROR);
    }
    OrderedJson items = list && upload.keyOf != bodyDigest ? body : OrderedJson::array({body});
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto& item : items) {
        // Every player record names its owner: the token's player, whatever the body says.
        if (upload.keyOf != bodyDigest && item.is_object()) item["playerUid"] = call.player();
        auto key = upload.keyOf(item);
        if (!key) return refused(errors::SERVER_ERROR);
        rows.emplace_back(*key, item.dump());
    }
    auto guard = context.store.lock();
    for (const auto& [key, text] : rows)
        context.store.putUpload(call.player(), upload.collection, key, text);
    return accepted();
}

// {"item_list": [uids]}: deleting a row twice is deleting it once.
std::string deleteItems(EndpointContext& context, const char* collection, const ServerCall& call) {
    OrderedJson body = OrderedJson::parse(call.body(), nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("item_list") ||
        !body["item_list"].is_array()) {
        return refused(errors::SERVER_ERROR);
    }
    auto guard = context.store.lock();
    for (const auto& uid : body["item_list"]) {
        if (uid.is_string()) context.store.deleteUpload(call.player(), collection, uid.get<std::string>());
    }
    return accepted();
}

// One entry per player and time frame: the best score so far. The entry is kept as a leaderboard record
// naming the token's player; a name the upload carries is dropped (the board shows the stored name).
std::string recordEndless(EndpointContext& context, const ServerCall& call) {
    OrderedJson body = OrderedJson::parse(call.body(), nullptr, false);
    auto entry = readRecord<DBLeaderBoardUser>(body);
    if (!entry) return refused(errors::SERVER_ERROR);
    entry->playerUid = call.player();
    entry->username.reset();
    const std::string frame = entry->time_frame.value_or("");
    auto guard = context.store.lock();
    if (auto stored = context.store.upload(call.player(), collections::ENDLESS_SCORES, frame)) {
        auto best = parseRecord<DBLeaderBoardUser>(*stored);
        if (best && best->score >= entry->score) return accepted();
    }
    context.store.putUpload(call.player(), collections::ENDLESS_SCORES, frame, JsonForm::ToText(*entry));
    return accepted();
}

Route uploadRoute(std::string path, std::function<std::string(const ServerCall&)> handle) {
    return {"POST", std::move(path), Access::Player, Checksum::Required, std::move(handle)};
}

}  // namespace

std::vector<Route> uploadRoutes(EndpointContext& context) {
    std::vector<Route> routes;
    for (const UploadPath& upload : kUploads) {
        routes.push_back(uploadRoute(upload.path, [&context, &upload](const ServerCall& call) {
            return storeUpload(context, upload, call);
        }));
    }
    routes.push_back(uploadRoute("/v2/equipment/delete_item", [&context](const ServerCall& call) {
        return deleteItems(context, collections::EQUIPMENT_ITEMS, call);
    }));
    routes.push_back(uploadRoute("/v2/gloves/delete_gloves_item", [&context](const ServerCall& call) {
        return deleteItems(context, collections::GLOVES, call);
    }));
    routes.push_back(uploadRoute("/v2/endless/record_endless", [&context](const ServerCall& call) {
        return recordEndless(context, call);
    }));
    return routes;
}

}  // namespace gameserver
