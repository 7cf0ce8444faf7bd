// The graveyard screen's texts, looked up in the language file under "Graveyard/<code>" with the English
// text as the default.
#pragma once

#include <string>

#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"

namespace GraveyardScreenText {

// Looks up the graveyard screen's texts by code in the Graveyard category, passing the English
// wording along as the default. The named functions each fix one code with its default and go
// through this lookup at every call, so no string is kept here between calls.
inline std::string Text(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Graveyard);
}

inline std::string NewMonster() {
    return Text("graveyard_new_monster", "Encounter a new monster!");
}
inline std::string GateAppeared() {
    return Text("graveyard_gate_appeared", "The gate has appeared!");
}
// "Floor {0}".
inline std::string FloorFormat() {
    // The mark stays in the returned text and the caller puts the number in its place. A
    // translation has to keep {0} for the number to land inside the sentence.
    return Text("graveyard_floor", "Floor {0}");
}
inline std::string Title() {
    return Text("graveyard_title", "Graveyard");
}
inline std::string AutoMiningExit() {
    return Text("graveyard_auto_mining_exit",
                "You can't exit the graveyard while auto mining. Please stop auto mining before quitting!");
}
inline std::string Ok() {
    return Text("graveyard_ok", "OK");
}
inline std::string QuickMining() {
    return Text("graveyard_quick_mining", "Quick Mining");
}
inline std::string AutoMining() {
    return Text("graveyard_auto_mining", "Auto Mining...");
}
inline std::string NextFloor() {
    return Text("graveyard_next_floor", "Finished mining this floor. Going into the next floor...");
}
inline std::string AutoMiningFinish() {
    return Text("graveyard_auto_mining_finish", "Auto Mining Finish");
}

}  // namespace GraveyardScreenText
