// Names of battle events. The channel of each is noted beside it: "service" the platform's named
// notifications, "enemy hub" the battle's enemy event hub, "unused" a name nobody posts.
#pragma once

#include <string_view>

class NotificationKey {
public:
    static constexpr std::string_view OnHeroRevive = "OnHeroRevive";                // service
    static constexpr std::string_view OnHeroRespawn = "OnHeroRespawn";              // service
    static constexpr std::string_view OnHeroRespawnFinish = "OnHeroRespawnFinish";  // unused
    static constexpr std::string_view OnHeroDie = "OnHeroDie";                      // service
    static constexpr std::string_view OnHeroStartMove = "OnHeroStartMove";          // service
    static constexpr std::string_view OnHeroStopMove = "OnHeroStopMove";            // service
    static constexpr std::string_view OnEnemyAppear = "OnEnemyAppear";              // unused
    static constexpr std::string_view OnEnemyDie = "OnEnemyDie";                    // enemy hub
    static constexpr std::string_view OnEnemyExpired = "OnEnemyExpired";            // enemy hub
    static constexpr std::string_view OnBulletHitEnemy = "OnBulletHitEnemy";        // unused
    static constexpr std::string_view OnBossAppear = "OnBossAppear";                // service
    static constexpr std::string_view OnBossAppearFinish = "OnBossAppearFinish";    // service
    static constexpr std::string_view OnMissionStart = "OnMissionStart";            // service
    static constexpr std::string_view OnMissionComplete = "OnMissionComplete";      // service
    static constexpr std::string_view OnMissionFail = "OnMissionFail";              // service
    static constexpr std::string_view OnBoxDestroyed = "OnBoxDestroyed";            // unused
    static constexpr std::string_view OnFenceRemoved = "OnFenceRemoved";            // unused
    static constexpr std::string_view OnMainStatUpdate = "OnMainStatUpdate";        // unused
    static constexpr std::string_view OnUpdateQuestQueue =
        "OnUpdateQuestQueue";  // unused here; the same text travels on the bus as
                               // GameEvent::EVENT_UPDATE_QUEST_QUEUE
};
