// The home interface over the fight, on the canvases' 640-unit-wide screen, from the bottom up: the bottom
// bar, the build label above it, the skill bar with its auto button, the gold stat panel up to just
// under the ground line of the fight, and the fight itself between the panel and the currency header; the
// quest line and the battle status lie over the sky of the fight, the start button at its right edge. The
// five sub-screen panels cover everything above the bottom bar while their tab is open.
#pragma once

class SceneHome;

namespace HomeTemplate {

inline constexpr float kBottomBarHeight = 84.0f;
// The currency header over the sub-screen panels.
inline constexpr float kHeaderHeight = 96.0f;
inline constexpr float kBuildLabelCentre = 95.0f;
// The skill bar's slots are 84 high; its auto button stands up to 56 over their top.
inline constexpr float kSkillBarCentre = 150.0f;
// The gold stat panel's lower edge, clear of the skill bar's auto button.
inline constexpr float kGoldPanelBottom = 276.0f;

// Builds the battle panel, the bottom bar, the five sub-screen panels (the loadout's hidden), the blocker
// over the bar and the dungeon cover, sets them on `home`, and moves the skill bar and the gold stat panel
// home already holds into their rows.
void Build(SceneHome& home);

}  // namespace HomeTemplate
