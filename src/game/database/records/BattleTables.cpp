// Event increases of rooms, chapter positions and scales, and world rewards.
#include "game/database/records/BattleTables.h"

#include <charconv>

#include "game/core/AbbrevationUtils.h"

namespace {

int32_t wholeNumberOr0(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

void DBRoom::SetEventIncrease(float ehpiIncrease, float edmgiIncrease) {
    ehpi += ehpiIncrease - event_ehpi_;
    edmgi += edmgiIncrease - event_edmgi_;
    event_ehpi_ = ehpiIncrease;
    event_edmgi_ = edmgiIncrease;
}

std::array<int32_t, 3> DBChapter::GetChapterIndex() const {
    std::array<int32_t, 3> parts = {1, 1, 1};
    if (!name_code) return parts;
    std::string_view text = *name_code;
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t end = text.find('_');
        parts[part] = wholeNumberOr0(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

std::optional<double> DBChapter::PositiveScale(const std::optional<std::string>& scale) {
    if (!scale) return std::nullopt;
    const double value = AbbrevationUtils::StringToNumber(*scale);
    if (value > 0) return value;
    return std::nullopt;
}

std::string DBChapter::NameCodeOf(int32_t world, int32_t level, int32_t chapter) {
    return std::to_string(world) + "_" + std::to_string(level) + "_" + std::to_string(chapter);
}

std::optional<ItemRewardDataConfig> DBWorldConfig::GetFirstReward(RewardType rewardType) const {
    if (!rewards) return std::nullopt;
    for (const auto& reward : *rewards) {
        ItemRewardDataConfig normalised = reward.Clone();
        if (normalised.type == rewardType) return normalised;
    }
    return std::nullopt;
}
