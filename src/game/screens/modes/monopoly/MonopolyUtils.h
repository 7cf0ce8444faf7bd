// The dice board's die: a face from 1 to 6 drawn by the configured weights, and the texts the board splits
// its "|"-separated rate lists with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MonopolyUtils {
public:
    static constexpr const char* kDiceRateKey = "mini_game_monopoly_dice_rate";
    static constexpr const char* dice_number_rate_default = "0.4|0.3|0.2|0.05|0.03|0.02";

    // A face for a draw of 1 to 100 from the gameplay stream under the configured weights.
    static int32_t GetRandomDiceNumber();
    // The face a draw `roll` (1 to 100) gives under `weights`: each weight times 100 in single precision,
    // truncated, covers that many draws, faces 1 to 6 in order. Draws past the covered ones give 1; so does
    // a weight that is missing or no number before a face matched (logged as an error).
    static int32_t DiceNumberForRoll(std::string_view weights, int32_t roll);
    // The pieces of `text` between "|" separators; an empty text is one empty piece.
    static std::vector<std::string> SplitRates(std::string_view text);
};
