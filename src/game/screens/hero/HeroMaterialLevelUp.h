// Hero levelling with hero material as the hero screens share it: 30 EXP a unit, the tap on a level-up
// button, the news of a changed hero, and the progress bars' text and fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/hero/HeroModel.h"
#include "game/server/GearResponses.h"

namespace HeroMaterialLevelUp {

inline constexpr int32_t kExpPerMaterial = 30;

// The level-up rule spending `units` hero material for kExpPerMaterial EXP each.
std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> Spend(const HeroLevelUpStatus& status,
                                                                        const HeroModel& hero, int32_t units);

// A tap on a level-up button with a LevelUp status: a status that refuses shows its error text as a 1 s
// information toast; otherwise one unit is spent and a refused reply is shown through ErrorMgr. Answers
// the reply when the hero levelled, else null.
std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> Tap(const HeroLevelUpStatus& status,
                                                                      const HeroModel& hero);

// Tells the other screens that the hero changed ("OnReloadHero" with "hero_uid") and refreshes the header.
void Announce(const std::string& heroUid);

// Shows the error text of a refusal's code as a 1 s information toast.
void ToastRefusal(int32_t errorCode);

// "current/required" (EXP, shards, levels).
std::string CountOf(int32_t current, int32_t required);
// A bar's share: current over required, full when nothing is required (the level cap).
float FillOf(int32_t current, int32_t required);

}  // namespace HeroMaterialLevelUp
