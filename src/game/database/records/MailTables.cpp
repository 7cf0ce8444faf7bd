// Rules of the mail, notice and league records.
#include "game/database/records/MailTables.h"

#include <algorithm>

#include "game/database/TextPieces.h"

// Looks the code up without falling back to another language: absent texts and an unlisted code
// both give nullopt. An entry that exists but is empty comes back as an empty string, so a caller
// can tell it from a missing one. The result is a copy, independent of the map.
std::optional<std::string> TextForLanguage(const std::optional<LanguageTexts>& texts,
                                           const std::string& code) {
    if (!texts) return std::nullopt;
    auto it = texts->find(code);
    if (it == texts->end()) return std::nullopt;
    return it->second;
}

// Counts the whole cycles since start_date, from 0. With a duration of 7, 13 days elapsed give 13
// / 7 = 1, and exactly 14 days give 2, so a cycle's first instant already belongs to it.
int32_t DBLeagueCycle::GetCycleIndex(const engine::DateTime& utcNow) const {
    // Keeps the divisor below from being zero or negative; such a row stays in cycle 0.
    if (duration < 1) return 0;
    const int64_t elapsed = (utcNow - start_date).Ticks();
    // Before the start the index is held at 0; the division would otherwise give negative indexes
    // once a full cycle or more remained.
    if (elapsed < 0) return 0;
    // No calendar holds more days than this, so a longer cycle is held there instead of overflowing.
    const int64_t cycleTicks = std::min<int64_t>(duration, 3'660'000) * engine::TimeSpan::TicksPerDay;
    // The shortest cycle is one day, so the quotient is at most the number of days elapsed, which
    // fits in 32 bits.
    return static_cast<int32_t>(elapsed / cycleTicks);
}

// The inverse of GetCycleIndex: cycle 2 with a duration of 7 starts 14 days after start_date.
// Passing the index plus one gives the moment the current cycle ends. A negative cycle lands
// before start_date, and a duration of 0 gives start_date for every cycle.
engine::DateTime DBLeagueCycle::GetCycleStart(int32_t cycle) const {
    // The product is widened before multiplying: cycle 100000 with duration 30000 makes
    // 3,000,000,000 days, too many for 32 bits. The clamp then cuts that to 3,660,000, the same
    // limit GetCycleIndex uses, before days become ticks.
    const int64_t days = std::clamp<int64_t>(static_cast<int64_t>(cycle) * duration, -3'660'000, 3'660'000);
    return start_date.AddTicks(days * engine::TimeSpan::TicksPerDay);
}

// Ranks count from 0 into the comma-separated rewards text: with "a,b,c", rank 1 gives "b" and
// rank 3 gives an empty string. Absent rewards and a negative rank also give an empty string, so
// the result doesn't tell these cases apart. The text is split again on each call.
std::string DBLeagueCycle::GetRewardForRank(int32_t rank) const {
    if (!rewards || rank < 0) return {};
    const auto pieces = SplitPieces(*rewards, ',');
    // The cast to size_t relies on the negative ranks having been turned away above.
    return static_cast<size_t>(rank) < pieces.size() ? pieces[static_cast<size_t>(rank)] : std::string();
}

// Built with plain(), so it has neither a table name nor a key, unlike the list of DBMail.
const RecordFields<MailData>& MailData::fields() {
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

// The quoted names are separate from the C++ member names: renaming a member leaves the stored
// name as it is, while editing a string changes which name the member is bound to. The four
// jsonColumn entries each pair a db_ name with a second name for the same member.
const RecordFields<DBMail>& DBMail::fields() {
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

const RecordFields<HomeNoticeData>& HomeNoticeData::fields() {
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

// Rows are keyed by id; notice_id is an ordinary column here.
const RecordFields<DBHomeNotice>& DBHomeNotice::fields() {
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

// The list names no fields, yet it is still a valid plain list that can be asked for like the
// others.
const RecordFields<LeagueData>& LeagueData::fields() {
    static const auto list = RecordFields<LeagueData>::plain();
    return list;
}

// start_date and duration are the inputs of both cycle calculations, so a change to either binding
// shifts every cycle. rewards is a plain column rather than a jsonColumn because GetRewardForRank
// splits its raw text itself.
const RecordFields<DBLeagueCycle>& DBLeagueCycle::fields() {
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

// Every entry besides the key is a simple column; this record has no jsonColumn and no version
// entry.
const RecordFields<DBLeaderBoardUser>& DBLeaderBoardUser::fields() {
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
