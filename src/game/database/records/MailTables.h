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

    static const RecordFields<MailData>& fields();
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

    static const RecordFields<DBMail>& fields();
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

    static const RecordFields<HomeNoticeData>& fields();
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

    static const RecordFields<DBHomeNotice>& fields();
};

// ---- league and leaderboard
// ---------------------------------------------------------------------------------

struct LeagueData {
    static const RecordFields<LeagueData>& fields();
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

    static const RecordFields<DBLeagueCycle>& fields();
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

    static const RecordFields<DBLeaderBoardUser>& fields();
};
