// Server-made content for the player: mail, home-screen notices, league cycles and leaderboard entries.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/WebAddress.h"

using LanguageTexts = OrderedMap<std::string, std::string>;

// The entry of `code` in a map of texts by language code, or null.
std::optional<std::string> TextForLanguage(const std::optional<LanguageTexts>& texts,
                                           const std::string& code);

// ---- DBMail -----------------------------------------------------------------------------------------------

struct MailData {
    std::optional<std::string> action_type;  // "url": the action button opens `action`
    std::optional<std::string> action;
    std::optional<std::string> action_name;
    std::optional<std::string> action_color;
    int32_t config_min = 0;
    int32_t config_first = 0;
    int32_t config_max = 0;
    int32_t level_min = 0;
    int32_t level_max = 0;
    std::optional<std::string> platform;

    // The address the action button opens: `action` of a "url" action, and only an http or https address.
    std::optional<std::string> GetActionUrl() const {
        if (action_type != "url") return std::nullopt;
        return WebAddressOrNone(action);
    }

    static const RecordFields<MailData>& fields() {
        static const auto list = RecordFields<MailData>::plain()
                                     .field("action_type", &MailData::action_type)
                                     .field("action", &MailData::action)
                                     .field("action_name", &MailData::action_name)
                                     .field("action_color", &MailData::action_color)
                                     .field("config_min", &MailData::config_min)
                                     .field("config_first", &MailData::config_first)
                                     .field("config_max", &MailData::config_max)
                                     .field("level_min", &MailData::level_min)
                                     .field("level_max", &MailData::level_max)
                                     .field("platform", &MailData::platform);
        return list;
    }
};

// A mail of the server's mail list (player table).
struct DBMail {
    int32_t id = 0;
    int32_t email_type = 0;  // 1: a gift mail whose gift is claimed once
    std::optional<std::string> send_by;
    std::optional<std::string> gacha;
    engine::DateTime expire_time;  // UTC
    engine::DateTime createdAt;
    engine::DateTime updatedAt;
    int32_t receiver_type = 0;
    std::optional<std::string> receiver_id;
    int32_t is_read = 0;
    int32_t is_claimed = 0;
    std::optional<std::string> user_send_fullname;
    std::optional<std::string> tracking_location;
    std::optional<LanguageTexts> title;
    std::optional<LanguageTexts> content;
    std::shared_ptr<OfferData> gift;
    std::optional<MailData> data;

    // The "en" texts, whatever the player's language; null without them.
    std::optional<std::string> getTitle() const { return TextForLanguage(title, "en"); }
    std::optional<std::string> getContent() const { return TextForLanguage(content, "en"); }
    bool IsGiftMail() const { return email_type == 1; }
    // Listed and counted only while expire_time is later than `utcNow`.
    bool IsExpired(const engine::DateTime& utcNow) const { return expire_time <= utcNow; }

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBMail>& fields() {
        static const auto list = RecordFields<DBMail>::table("DBMail")
                                     .key("id", &DBMail::id)
                                     .column("email_type", &DBMail::email_type)
                                     .column("send_by", &DBMail::send_by)
                                     .column("gacha", &DBMail::gacha)
                                     .column("expire_time", &DBMail::expire_time)
                                     .column("createdAt", &DBMail::createdAt)
                                     .column("updatedAt", &DBMail::updatedAt)
                                     .column("receiver_type", &DBMail::receiver_type)
                                     .column("receiver_id", &DBMail::receiver_id)
                                     .column("is_read", &DBMail::is_read)
                                     .column("is_claimed", &DBMail::is_claimed)
                                     .column("user_send_fullname", &DBMail::user_send_fullname)
                                     .column("tracking_location", &DBMail::tracking_location)
                                     .jsonColumn("db_title", "title", &DBMail::title)
                                     .jsonColumn("db_content", "content", &DBMail::content)
                                     .jsonColumn("db_gift", "gift", &DBMail::gift)
                                     .jsonColumn("db_data", "data", &DBMail::data);
        return list;
    }
};

// ---- DBHomeNotice (no table)
// --------------------------------------------------------------------------------

struct HomeNoticeData {
    int32_t level_min = 0;
    int32_t level_max = 0;
    std::optional<std::string> segment;
    int32_t show_time = 0;
    std::optional<std::string> img;
    std::optional<std::string> action_name;
    std::optional<std::string> note;
    bool check = false;
    std::optional<std::string> platform;
    int32_t custom_bg = 0;

    // The picture to load: only an http or https address.
    std::optional<std::string> ImageUrl() const { return WebAddressOrNone(img); }

    static const RecordFields<HomeNoticeData>& fields() {
        static const auto list = RecordFields<HomeNoticeData>::plain()
                                     .field("level_min", &HomeNoticeData::level_min)
                                     .field("level_max", &HomeNoticeData::level_max)
                                     .field("segment", &HomeNoticeData::segment)
                                     .field("show_time", &HomeNoticeData::show_time)
                                     .field("img", &HomeNoticeData::img)
                                     .field("action_name", &HomeNoticeData::action_name)
                                     .field("note", &HomeNoticeData::note)
                                     .field("check", &HomeNoticeData::check)
                                     .field("platform", &HomeNoticeData::platform)
                                     .field("custom_bg", &HomeNoticeData::custom_bg);
        return list;
    }
};

// A home-screen notice; no table holds it.
struct DBHomeNotice {
    int32_t id = 0;
    int32_t notice_id = 0;
    int32_t version = 0;
    std::optional<std::string> exclude_level;
    std::optional<std::string> action_type;
    std::optional<std::string> action;
    std::optional<LanguageTexts> title;
    std::optional<LanguageTexts> desc;
    std::optional<HomeNoticeData> data;

    // The text for the player's language code (GamePlayerPrefs' stored choice), "en" when none is set.
    std::optional<std::string> getTitle(const std::string& languageCode) const {
        return TextForLanguage(title, languageCode.empty() ? "en" : languageCode);
    }
    std::optional<std::string> getDesc(const std::string& languageCode) const {
        return TextForLanguage(desc, languageCode.empty() ? "en" : languageCode);
    }

    std::string getId() const { return std::to_string(notice_id); }

    static const RecordFields<DBHomeNotice>& fields() {
        static const auto list = RecordFields<DBHomeNotice>::table("DBHomeNotice")
                                     .key("id", &DBHomeNotice::id)
                                     .column("notice_id", &DBHomeNotice::notice_id)
                                     .column("version", &DBHomeNotice::version)
                                     .column("exclude_level", &DBHomeNotice::exclude_level)
                                     .column("action_type", &DBHomeNotice::action_type)
                                     .column("action", &DBHomeNotice::action)
                                     .jsonColumn("db_title", "title", &DBHomeNotice::title)
                                     .jsonColumn("db_desc", "desc", &DBHomeNotice::desc)
                                     .jsonColumn("db_data", "data", &DBHomeNotice::data);
        return list;
    }
};

// ---- league and leaderboard
// ---------------------------------------------------------------------------------

struct LeagueData {
    static const RecordFields<LeagueData>& fields() {
        static const auto list = RecordFields<LeagueData>::plain();
        return list;
    }
};

// A league's cycles: cycle n runs from start_date + n x duration days and is labelled "endless_" + n.
struct DBLeagueCycle {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;  // "endless" is the endless-mode league
    engine::DateTime start_date;           // UTC
    int32_t duration = 0;                  // days of one cycle
    int32_t count = 0;
    std::optional<std::string> rewards;  // by final rank, separated by ","
    std::optional<LeagueData> data;

    // The cycle holding `utcNow`: 0 before the first cycle and for a duration below 1.
    int32_t GetCycleIndex(const engine::DateTime& utcNow) const;
    engine::DateTime GetCycleStart(int32_t cycle) const;
    static std::string GetCycleLabel(int32_t cycle) { return "endless_" + std::to_string(cycle); }
    // The reward text of a final rank (from 0); the empty text past the list.
    std::string GetRewardForRank(int32_t rank) const;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBLeagueCycle>& fields() {
        static const auto list = RecordFields<DBLeagueCycle>::table("DBLeagueCycle")
                                     .key("id", &DBLeagueCycle::id)
                                     .column("version", &DBLeagueCycle::version)
                                     .column("name_code", &DBLeagueCycle::name_code)
                                     .column("start_date", &DBLeagueCycle::start_date)
                                     .column("duration", &DBLeagueCycle::duration)
                                     .column("count", &DBLeagueCycle::count)
                                     .column("rewards", &DBLeagueCycle::rewards)
                                     .jsonColumn("db_data", "data", &DBLeagueCycle::data);
        return list;
    }
};

// An entry of the endless ranking; the local table ships empty and nothing fills it.
struct DBLeaderBoardUser {
    int32_t id = 0;
    std::optional<std::string> playerUid;
    std::optional<std::string> username;
    std::optional<std::string> league;
    std::optional<std::string> time_frame;
    int32_t floor = 0;
    int32_t room = 0;
    int32_t score = 0;
    float time = 0;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBLeaderBoardUser>& fields() {
        static const auto list = RecordFields<DBLeaderBoardUser>::table("DBLeaderBoardUser")
                                     .key("id", &DBLeaderBoardUser::id)
                                     .column("playerUid", &DBLeaderBoardUser::playerUid)
                                     .column("username", &DBLeaderBoardUser::username)
                                     .column("league", &DBLeaderBoardUser::league)
                                     .column("time_frame", &DBLeaderBoardUser::time_frame)
                                     .column("floor", &DBLeaderBoardUser::floor)
                                     .column("room", &DBLeaderBoardUser::room)
                                     .column("score", &DBLeaderBoardUser::score)
                                     .column("time", &DBLeaderBoardUser::time);
        return list;
    }
};
