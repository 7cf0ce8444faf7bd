// The dice board's die.
#include "game/screens/modes/monopoly/MonopolyUtils.h"

#include <cmath>
#include <optional>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfig.h"

namespace {

// Turns a uniform draw of 1 to 100 into a die face by laying the configured weights end to end.
// GetRandomDiceNumber fetches the weight list and the draw, and DiceNumberForRoll cuts the list
// with SplitRates and walks the faces until one covers the draw. No state is kept between rolls.
constexpr int32_t kFaces = 6;

// Weight times 100 in single precision, truncated; clamped so a huge weight cannot overflow the cast.
int64_t coveredDraws(float weight) {
    const float scaled = weight * 100.0f;
    if (scaled >= 1e9f) return 1000000000;
    if (scaled <= -1e9f) return -1000000000;
    return static_cast<int64_t>(std::trunc(scaled));
}

}  // namespace

// Empty pieces are kept, so "0.4||0.2" gives three pieces and the third weight still belongs to
// face 3.
std::vector<std::string> MonopolyUtils::SplitRates(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        pieces.emplace_back(
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return pieces;
        start = bar + 1;
    }
}

int32_t MonopolyUtils::DiceNumberForRoll(std::string_view weights, int32_t roll) {
    const std::vector<std::string> pieces = SplitRates(weights);
    int64_t sum = 0;
    for (int32_t face = 1; face <= kFaces; ++face) {
        const size_t at = static_cast<size_t>(face - 1);
        const std::optional<float> weight =
            at < pieces.size() ? DBHelper::ParseConfigFloat(pieces[at]) : std::nullopt;
        // Only reached when no earlier face took the roll: with "0.4|x", rolls 1 to 40 return
        // before the bad second weight is read.
        if (!weight) {
            engine::log::error("MonopolyUtils: die weight {} of \"{}\" is {}; the face is 1", face, weights,
                               at < pieces.size() ? "not a number" : "missing");
            return 1;
        }
        const int64_t covered = coveredDraws(*weight);
        // Each face owns the draws above sum up to sum + covered. The default weights cover 40,
        // 30, 20, 5, 3 and 2 draws, so roll 96 passes four faces with sum at 95 and lands on face
        // 5, which holds 96 to 98.
        if (sum < roll && roll <= sum + covered) return face;
        sum += covered;
    }
    return 1;
}

int32_t MonopolyUtils::GetRandomDiceNumber() {
    const std::string weights =
        DBHelper::GetConfigString(kDiceRateKey, dice_number_rate_default).value_or(dice_number_rate_default);
    // The upper bound is exclusive, so 101 is needed for a draw of 100 to occur.
    const int32_t roll = EconomyRandom::Stream().Range(1, 101);
    return DiceNumberForRoll(weights, roll);
}
