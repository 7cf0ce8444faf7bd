// The beginner challenge's claims: one quest, the quests of a day, a milestone chest. Each re-checks what
// it claims, marks it claimed and grants in one commit with the reward's rows and uploads, so a second tap
// or a stop during the reward display never pays twice. The challenge screen shows what they return.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct BaseRewardData;

namespace Challenge7DaysClaims {

// The quest's rubies and points, when its points reach its goal and it is unclaimed; null otherwise.
std::shared_ptr<BaseRewardData> ClaimQuest(const std::string& uid);
// Every completed, unclaimed quest of `day` in one grant (an empty one when there is none); null without
// game data or when the commit failed.
std::shared_ptr<BaseRewardData> ClaimDay(int32_t day);
// The first chest of that index, when the points reach its goal and it is unclaimed; null otherwise.
std::shared_ptr<BaseRewardData> ClaimChest(int32_t index);

}  // namespace Challenge7DaysClaims
