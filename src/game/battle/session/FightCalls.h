// What the fight asks of the screens it plays under: the home screen keeps the skill bar, the relics, the
// quest-line widget and the stat upgrade panel and gates tutorials, the tutorial reacts to the first kill
// and the first defeat, the dungeon screens show a run's result, and the scene flow loads the next scene
// (the header's calls are the toolkit's, ui/ScreenCalls.h). Each screen installs its answers at start-up;
// while a slot is empty its call does nothing and answers none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/UpCall.h"
#include "game/database/records/GameMode.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class RelicSkillController;
class SkillController;
struct BaseRewardData;
struct GloveBonusModel;

namespace FightCalls {

// The skill bar and the relics the home screen keeps; null without them.
inline constinit UpCall<SkillController*()> SkillBar;
inline constinit UpCall<RelicSkillController*()> Relics;
// The home screen's quest-line widget shows or hides; the index of the row it shows (0 without one) and
// whether the progress it shows has reached that row's goal (false without a row).
inline constinit UpCall<void(bool show)> QuestLineShows;
inline constinit UpCall<int32_t()> QuestLineIndex;
inline constinit UpCall<bool()> QuestLineGoalReached;
// The home screen's stat upgrade panel, or none; while it is there the hero's stat events also set the
// hero's combat numbers.
inline constinit UpCall<engine::Handle<engine::Component>()> UpgradePanel;
// Whether the home screen allows a tutorial now; none without a home screen.
inline constinit UpCall<std::optional<bool>()> HomeAllowsTutorial;
// The home screen is taken (a tutorial mask, an open popup or a sub-screen).
inline constinit UpCall<bool()> HomeBusy;
// The home screen's tutorial mask shows.
inline constinit UpCall<bool()> HomeTutorialMaskShowing;
// The tutorial hand points at `target` when it may show now (true), else nothing happens (false).
inline constinit UpCall<bool(engine::GameObject* target)> HandPointsAt;
inline constinit UpCall<void()> HandHides;
// The tutorial's pending callback is dropped.
inline constinit UpCall<void()> TutorialCallbackClears;
// The home screen unlocks the features whose conditions now hold (a story start asks 1 s after it began).
inline constinit UpCall<void()> NewFeaturesCheck;
// The rate popup may ask for a rating after the chapter of `code` (world * 100 + level * 10 + chapter).
inline constinit UpCall<void(int32_t code)> RateMayAsk;
// The feedback popup opens.
inline constinit UpCall<void()> FeedbackOpens;
// The home screen shows a toast of the fight on its effects layer, under whatever covers the fight; false,
// and nothing shows, without one.
inline constinit UpCall<bool(const std::string& text, float seconds)> FightToastShows;
// The first enemy of the story died before the main upgrade unlocked; the first defeat of the story.
inline constinit UpCall<void()> FirstEnemyDied;
inline constinit UpCall<void()> FirstDefeat;

// The dungeon screens. The reward popup shows a won run's reward and runs `onClose` when it is closed.
inline constinit UpCall<void(GameMode mode, int32_t level, double reward, std::function<void()> onClose)>
    DungeonRewardShows;
// The entry popup of a dungeon mode opens at the player's best level of that mode.
inline constinit UpCall<void(GameMode mode)> DungeonEntryOpens;
// The home screen's dungeon hub reads the keys again.
inline constinit UpCall<void()> DungeonHubRefreshes;
// The tyrant dragon's reveal of what a run granted and the damage dealt to the dragon, drawn at
// `sortOrder`; `onClose` runs when it is closed. False, and nothing runs, without the popup.
inline constinit UpCall<bool(std::shared_ptr<BaseRewardData> granted, double damage, int32_t sortOrder,
                             std::function<void()> onClose)>
    TyrantDragonRevealShows;
// The result of a challenge-dungeon run; false without the popup.
inline constinit UpCall<bool(int32_t wave, int32_t level, int32_t rarity,
                             std::vector<GloveBonusModel> bonuses)>
    ChallengeResultShows;
// The challenge dungeon's bonus wheel opens before a wave over the paused fight, and resumes it once a bonus
// is chosen (at once when it has nothing to offer); false, and the fight is not kept paused, without it.
inline constinit UpCall<bool(int32_t gloveLevel, int32_t wave)> ChallengeSpinShows;

// The scene flow: a scene loads by name (with the loading popup when `showLoading`); the home scene opens,
// remembering the scene the player comes from and the tab to open; the game restarts through the splash
// scene, reloading the player's data.
inline constinit UpCall<void(const std::string& scene, bool showLoading)> LoadsScene;
inline constinit UpCall<void(const std::string& fromScene, const std::string& toTab)> HomeOpens;
inline constinit UpCall<void()> RestartsThroughSplash;

}  // namespace FightCalls
