// The hero rules the facade forwards to.
#include "game/rules/OfflineLogic.h"

using DataServices::API::Response::LevelUpHeroResponse;

// The level-up itself is LevelUp; this rule only answers.
std::shared_ptr<LevelUpHeroResponse> OfflineLogic::LevelUpHero(const HeroModel& /*heroModel*/) {
    auto reply = std::make_shared<LevelUpHeroResponse>();
    reply->success = 1;
    reply->error_code = 0;
    return reply;
}
