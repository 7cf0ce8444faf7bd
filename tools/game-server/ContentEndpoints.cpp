// Content endpoints: server time, configuration versions and tables, mail, gift codes, endless ranks and
// feedback.
#include <algorithm>
#include <charconv>
#include <set>

#include "ConfigFiles.h"
#include "Endpoints.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "game/database/records/MailTables.h"
#include "game/server/RequestRecords.h"
#include "game/server/ServerResponses.h"
#include "game/server/UpdateData.h"

namespace gameserver {
namespace {

using namespace DataServices::API::Response;
using DataServices::API::FeedbackBody;
using DataServices::APIV2::Response::GetGiftCodeData;
using DataServices::APIV2::Response::V2_GetGiftCodeResponse;
using DataServices::APIV2::Response::V2_GetMailResponse;

constexpr size_t kTopCount = 100;

std::string serverTime(EndpointContext& context, const ServerCall&) {
    auto reply = acceptedReply<RequestServerTimeResponse>();
    reply.data->timestamp = std::to_string(context.nowMillis());
    return replyText(reply);
}

// The version rows of one configuration set; rows naming no set belong to every set.
RecordList<DBConfigVersion> versionRows(EndpointContext& context, const std::string& configSet) {
    RecordList<DBConfigVersion> rows;
    auto file = readConfigFile(context.options.assetsDir, "DBConfigVersion");
    if (!file) return rows;
    for (const auto& item : *file) {
        auto row = readRecord<DBConfigVersion>(item);
        if (!row) continue;
        const std::string set = row->config_set_name.value_or("");
        if (set.empty() || set == configSet) rows.push_back(row);
    }
    return rows;
}

std::string requestVersion(EndpointContext& context, const ServerCall& call) {
    auto reply = acceptedReply<RequestVersionResponse>();
    reply.data = versionRows(context, call.query("config_set_name"));
    return replyText(reply);
}

int32_t clientVersion(const ServerCall& call, const std::string& name) {
    const std::string text = call.query(name + "_version");
    int32_t version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

// The rows of one table list, when its file is there and every row fits the list's row type.
std::optional<OrderedJson> tableRows(EndpointContext& context, const std::string& listName) {
    auto rowType = configRowType(listName);
    if (!rowType) return std::nullopt;
    auto rows = readConfigFile(context.options.assetsDir, *rowType);
    if (!rows) return std::nullopt;
    try {
        UpdateData probe;
        JsonForm::ReadInto(OrderedJson{{listName, *rows}}, probe);
    } catch (const std::exception& failure) {
        engine::log::warn("game-server: table {} is not served: {}", listName, failure.what());
        return std::nullopt;
    }
    return rows;
}

// Tables newer than the client's version go out with their version rows; a version is never sent
// without its table, so the client cannot advance past rows it did not get.
std::string updateVersion(EndpointContext& context, const ServerCall& call) {
    OrderedJson data = OrderedJson::object();
    data["versions"] = OrderedJson::array();
    for (const auto& version : versionRows(context, call.query("config_set_name"))) {
        if (version->version <= clientVersion(call, version->name)) continue;
        auto rows = tableRows(context, version->name);
        if (!rows) continue;
        data[version->name] = std::move(*rows);
        data["versions"].push_back(JsonForm::ToJson(*version));
    }
    auto reply = acceptedReply<UpdateVersionResponse>();
    reply.data = std::make_shared<UpdateData>();
    JsonForm::ReadInto(data, *reply.data);
    return replyText(reply);
}

std::string getMail(EndpointContext& context, const ServerCall& call) {
    auto reply = acceptedReply<V2_GetMailResponse>();
    reply.data.emplace();
    for (const StoredMail& stored : context.store.mail(call.player())) {
        OrderedJson mail = OrderedJson::parse(stored.body, nullptr, false);
        if (mail.is_discarded() || !mail.is_object()) continue;
        mail["id"] = stored.id;
        mail["is_read"] = stored.isRead ? 1 : 0;
        mail["is_claimed"] = stored.isClaimed ? 1 : 0;
        if (auto record = readRecord<DBMail>(mail)) reply.data->push_back(std::move(record));
    }
    return replyText(reply);
}

// {"email_ids": [ids]} or {"email_id": id}; marking twice is marking once.
std::string markMail(EndpointContext& context, const ServerCall& call, ServerStore::MailMark mark) {
    OrderedJson body = OrderedJson::parse(call.body(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) return refused(errors::SERVER_ERROR);
    OrderedJson ids = body.contains("email_ids") ? body["email_ids"] : OrderedJson::array({body["email_id"]});
    if (!ids.is_array()) return refused(errors::SERVER_ERROR);
    for (const auto& id : ids) {
        if (!id.is_number_integer()) return refused(errors::SERVER_ERROR);
    }
    for (const auto& id : ids)
        context.store.markMail(call.player(), id.get<int64_t>(), mark);
    return accepted();
}

bool receivedCode(const std::string& body, const std::string& code) {
    auto record = parseRecord<DBPlayerGiftCode>(body);
    return record && record->is_receive && record->name_code == code;
}

// The players who have used a code: those it was claimed for, and those whose received gift-code record
// names it.
std::set<std::string> codeUsers(EndpointContext& context, const std::string& code) {
    std::vector<std::string> claimants = context.store.giftClaimants(code);
    std::set<std::string> users(claimants.begin(), claimants.end());
    for (const StoredUpload& upload : context.store.uploadsOfEveryone(collections::GIFT_CODES)) {
        if (receivedCode(upload.body, code)) users.insert(upload.playerId);
    }
    return users;
}

// A claim that answers the reward records its use at once, so that the same player cannot claim the code
// a second time, not even before the device has uploaded its received record.
std::string claimGiftCode(EndpointContext& context, const ServerCall& call) {
    OrderedJson body = OrderedJson::parse(call.body(), nullptr, false);
    const std::string code = body.is_discarded() ? std::string() : memberText(body, "giftcode").value_or("");
    auto stored = code.empty() ? std::nullopt : context.store.giftCode(code);
    auto data = stored ? parseRecord<GetGiftCodeData>(*stored) : nullptr;
    if (!data) return refused(errors::GIFT_CODE_INVALID);
    engine::DateTime now = engine::DateTime::FromUnixMilliseconds(context.nowMillis());
    bool early = data->time_from.Ticks() > 0 && now < data->time_from;
    bool late = data->time_to.Ticks() > 0 && now > data->time_to;
    if (early || late) return refused(errors::GIFT_CODE_INVALID);
    auto guard = context.store.lock();
    std::set<std::string> users = codeUsers(context, code);
    const bool claimedBefore = users.count(call.player()) > 0;
    if (claimedBefore && !context.store.isReusableGiftCode(code))
        return refused(errors::GIFT_CODE_ALREADY_RECEIVE);
    // The user limit counts players: one who has the code already is within it.
    if (!claimedBefore && data->max_users > 0 && users.size() >= static_cast<size_t>(data->max_users))
        return refused(errors::GIFT_CODE_INVALID);
    context.store.addGiftClaim(code, call.player(), context.nowMillis());
    auto reply = acceptedReply<V2_GetGiftCodeResponse>();
    reply.data = data;
    return replyText(reply);
}

struct RankedScore {
    std::string playerId;  // from the store, never from the uploaded entry
    DBLeaderBoardUser entry;
};

// Best score first; a shorter time breaks a tie, then the player id.
std::vector<RankedScore> ranking(EndpointContext& context, const std::string& timeFrame) {
    std::vector<RankedScore> scores;
    for (const StoredUpload& upload : context.store.uploadsOfEveryone(collections::ENDLESS_SCORES)) {
        if (upload.rowKey != timeFrame) continue;
        if (auto entry = parseRecord<DBLeaderBoardUser>(upload.body))
            scores.push_back({upload.playerId, *entry});
    }
    std::stable_sort(scores.begin(), scores.end(), [](const RankedScore& a, const RankedScore& b) {
        if (a.entry.score != b.entry.score) return a.entry.score > b.entry.score;
        if (a.entry.time != b.entry.time) return a.entry.time < b.entry.time;
        return a.playerId < b.playerId;
    });
    return scores;
}

// 1-based; 0 when the player has no score in the time frame.
int32_t rankOf(const std::vector<RankedScore>& scores, const std::string& playerId) {
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i].playerId == playerId) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

// Entries name their player by an opaque id and by the name the server holds for the player: the board is
// seen by every player, so it must hand out no id that could be used to act as someone else.
std::string getTopEndless(EndpointContext& context, const ServerCall& call) {
    std::vector<RankedScore> scores = ranking(context, call.query("time_frame"));
    auto reply = acceptedReply<GetTopEndlessResponse>();
    reply.data = std::make_shared<TopEndlessData>();
    reply.data->top.emplace();
    for (size_t i = 0; i < scores.size() && i < kTopCount; ++i) {
        DBLeaderBoardUser entry = scores[i].entry;
        entry.id = static_cast<int32_t>(i + 1);
        entry.playerUid = context.publicId(scores[i].playerId);
        auto player = context.loadPlayer(scores[i].playerId);
        entry.username = player ? player->username : std::nullopt;
        reply.data->top->push_back(JsonForm::ToJson(entry));
    }
    reply.data->my_rank = rankOf(scores, call.player());
    return replyText(reply);
}

// The rank counts from 0 here, -1 for a player without a score in the time frame.
std::string getRankEndless(EndpointContext& context, const ServerCall& call) {
    auto reply = acceptedReply<GetRankEndlessResponse>();
    reply.data = std::make_shared<EndlessRankData>();
    reply.data->rank = rankOf(ranking(context, call.query("time_frame")), call.player()) - 1;
    return replyText(reply);
}

std::string addFeedback(EndpointContext& context, const ServerCall& call) {
    if (!parseRecord<FeedbackBody>(call.body())) return refused(errors::SERVER_ERROR);
    context.store.addFeedback(call.player(), call.body(), context.nowMillis());
    return accepted();
}

}  // namespace

std::vector<Route> contentRoutes(EndpointContext& context) {
    auto bind = [&context](std::string (*endpoint)(EndpointContext&, const ServerCall&)) {
        return [&context, endpoint](const ServerCall& call) { return endpoint(context, call); };
    };
    auto mark = [&context](ServerStore::MailMark kind) {
        return [&context, kind](const ServerCall& call) { return markMail(context, call, kind); };
    };
    return {
        {"GET", "/v2/info", Access::Open, Checksum::None, bind(serverTime)},
        {"GET", "/server-config/request_version", Access::Open, Checksum::None, bind(requestVersion)},
        {"GET", "/server-config/update_version", Access::Open, Checksum::None, bind(updateVersion)},
        {"POST", "/mail/get_mail", Access::Player, Checksum::None, bind(getMail)},
        {"POST", "/mail/read", Access::Player, Checksum::None, mark(ServerStore::MailMark::Read)},
        {"POST", "/mail/claim_reward", Access::Player, Checksum::None, mark(ServerStore::MailMark::Claimed)},
        {"POST", "/mail/delete", Access::Player, Checksum::None, mark(ServerStore::MailMark::Deleted)},
        {"POST", "/giftcode/claim", Access::Player, Checksum::None, bind(claimGiftCode)},
        {"GET", "/v2/endless/get_top", Access::Player, Checksum::None, bind(getTopEndless)},
        {"GET", "/v2/endless/get_rank", Access::Player, Checksum::None, bind(getRankEndless)},
        {"POST", "/v2/feedback/add_feedback", Access::Player, Checksum::None, bind(addFeedback)},
    };
}

}  // namespace gameserver
