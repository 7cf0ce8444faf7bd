// The dice board's texts, looked up in the language file under "MiniEvent/<code>" with the English text as
// the default.
#pragma once

#include <string>

#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"

namespace MonopolyTexts {

// Pairs each wording of the dice board with its language code, so the popups and the board ask for
// a text by function and never handle codes themselves. The functions here all end in Text, which
// fixes the category to MiniEvent and passes the English wording along as the default. Nothing is
// cached, so each call looks the text up again.
inline std::string Text(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::MiniEvent);
}

// The code is built from the kind, so "Lucky" looks up "desc_monopoly_slot_Lucky". The comparison
// is case-sensitive, and a kind other than these three is still looked up, but with an empty
// default.
inline std::string SlotDescription(const std::string& kind) {
    std::string english;
    if (kind == "Start") english = "Collect the rewards every time you pass the start.";
    if (kind == "Special") english = "Luck decides: one step forward or one step back.";
    if (kind == "Lucky") english = "Win one of the rewards at random.";
    return Text("desc_monopoly_slot_" + kind, english);
}
inline std::string LuckyForward() {
    return Text("lucky_slot_forward", "You got lucky, take one step forward!");
}
inline std::string LuckyBackward() {
    return Text("lucky_slot_backward", "You've had bad luck, take one step backward!");
}
inline std::string NoMoreTokens() {
    return Text("monopoly_no_more_token", "No more tokens left!");
}
inline std::string FreeDailyToken() {
    return Text("monopoly_free_daily_token", "You've just got a free daily token!");
}
inline std::string Title() {
    return Text("monopoly_title", "Dice Board");
}
inline std::string Roll() {
    return Text("monopoly_roll", "Roll");
}
inline std::string Skip() {
    return Text("monopoly_skip", "Skip");
}
inline std::string Points() {
    return Text("monopoly_points", "Points");
}
inline std::string ChooseDice() {
    return Text("monopoly_choose_dice", "Choose a face");
}
inline std::string Confirm() {
    return Text("monopoly_choose", "Choose");
}

}  // namespace MonopolyTexts
