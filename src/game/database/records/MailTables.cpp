// Rules of the mail, notice and league records.
#include "game/database/records/MailTables.h"

#include <algorithm>

#include "game/database/TextPieces.h"

std::optional<std::string> TextForLanguage(const std::optional<LanguageTexts>& texts,
                                           const std::string& code) {
    if (!texts) return std::nullopt;
    auto it = texts->find(code);
    if (it == texts->end()) return std::nullopt;
    return it->second;
}

int32_t DBLeagueCycle::GetCycleIndex(const engine::DateTime& utcNow) const {
    if (duration < 1) return 0;
    const int64_t elapsed = (utcNow - start_date).Ticks();
    if (elapsed < 0) return 0;
    // No calendar holds more days than this, so a longer cycle is held there instead of overflowing.
    const int64_t cycleTicks = std::min<int64_t>(duration, 3'660'000) * engine::TimeSpan::TicksPerDay;
    return static_cast<int32_t>(elapsed / cycleTicks);
}

engine::DateTime DBLeagueCycle::GetCycleStart(int32_t cycle) const {
    const int64_t days = std::clamp<int64_t>(static_cast<int64_t>(cycle) * duration, -3'660'000, 3'660'000);
    return start_date.AddTicks(days * engine::TimeSpan::TicksPerDay);
}

std::string DBLeagueCycle::GetRewardForRank(int32_t rank) const {
    if (!rewards || rank < 0) return {};
    const auto pieces = SplitPieces(*rewards, ',');
    return static_cast<size_t>(rank) < pieces.size() ? pieces[static_cast<size_t>(rank)] : std::string();
}
