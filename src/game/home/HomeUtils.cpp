// When the ruby-for-ads button may show.
#include "game/home/HomeUtils.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"

namespace {
// Decides whether the ruby-for-ads button is due by comparing one stored preference, the time of
// the last use, with a wait in minutes from the remote configuration.
constexpr const char* kLastShowKey = "pref_last_show_ads_ruby";

std::optional<engine::DateTime> lastShow() {
    const std::string text = GamePlayerPrefs::GetString(kLastShowKey, "");
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, binary);
    // The whole text must parse: "123x" stops before the end and counts as no stored time, just as
    // an empty text does.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return DateFromBinary(binary);
}
}  // namespace

bool HomeUtils::CanShowBtnRuby() {
    const int32_t minutes = MyFirebase::GetRemoteConfigInt("home_ads_ruby", 0);
    if (minutes < 1) return false;
    const std::optional<engine::DateTime> last = lastShow();
    if (!last) return true;
    const engine::DateTime now = engine::Clock::Now();
    // With 30 minutes and a use at 10:00, 10:29 still gives false and 10:30 gives true.
    return (now - *last).TotalMinutes() >= minutes;
}

void HomeUtils::TrackRubyAdsOpen() {
    GamePlayerPrefs::SetString(kLastShowKey, std::to_string(DateToBinary(engine::Clock::Now())));
}
