// The in-battle services every actor of a fight shares: the pause flags and the pause and resume of the
// whole battle, the game speed and slow motion, shared waits and collider buffers, parent nodes for spawned
// objects, the enemies' targets and decoys, vibration and the damage-instance ids. Created on first use
// and kept across scene loads. Main thread only: the shared waits and buffers rely on that.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/SingletonObject.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class EnemyController;
class HeroForcedIllusionController;
class ZombieTargetAttack;

// A game-time wait of a fixed duration, shared by everyone asking for that duration:
// `co_await wait->Wait()`. It counts fixed steps, so a fight's waits last alike at any frame rate.
struct WaitForSeconds {
    double seconds = 0;
    engine::detail::FixedStepAwaiter Wait() const { return engine::fixedDelay(seconds); }
};

class InGameManager : public SingletonObject<InGameManager> {
public:
    using ColliderBuffer = std::vector<engine::Collider2D*>;

    // Shared by everything, valid before the instance exists.
    static bool IS_PAUSE;
    static bool IS_SHOWING_POPUP_PERK;
    static bool IS_ON_GAME;

    // Base time scale of the battle.
    float GAME_SPEED = 1;
    // The battle camera, found in the scene when missing.
    engine::Handle<GameCameraController> m_Cam;
    engine::Handle<HeroController> m_Hero;
    std::function<void()> m_OnNotifyChangeTarget;
    int32_t m_DamInstanceID = 0;

    // The instance; otherwise the first in the scene; otherwise a new object "InGameManager". Normalize runs
    // whenever the instance had to be acquired.
    static InGameManager* getInstance();
    // The live instance or null; never creates one.
    static InGameManager* Instance();
    // Takes the scene's camera and hero when none is set.
    void Normalize();
    // The cached scene root, else the first active one in the scene (then cached); null when none.
    InGameBase* GetCurrentGameBase();

    // Pauses do not nest: a second pause is ignored and one resume ends it.
    static void PauseGame();
    static void ResumeGame(float timeWait);
    // GAME_SPEED x 2 with the scene root's double speed on, GAME_SPEED otherwise; 1 without a scene root.
    float GetGameTimeScale();
    static void DoSlowMotionStart();
    static void DoSlowMotionEnd();

    // The shared wait of exactly that duration, made on first request.
    const WaitForSeconds* GetWaitForSeconds(float seconds);
    // The shared buffer of exactly `capacity` entries for one overlap query, made on first request; null
    // below 1. Read its results before the next query with the same capacity.
    ColliderBuffer* GetColliderArray(int32_t capacity);
    void ResetWaitCache();
    void ResetColliderArrayCache();
    size_t WaitCacheSize() const { return m_WaitForSecondsCache.size() + (nanWait_ ? 1 : 0); }
    size_t ColliderCacheSize() const { return m_ColliderArrayCache.size(); }

    // Parents for spawned objects, made at the world origin when missing; null without the service.
    static engine::GameObject* GetEnemyParent();
    static engine::GameObject* GetItemDropParent();
    static engine::GameObject* GetLootBoxesParent();
    static engine::GameObject* GetBulletParent();
    static engine::GameObject* GetEnemyBulletParent();
    static engine::GameObject* GetPetBulletParent();
    static engine::GameObject* GetHeroFXParent();
    static engine::GameObject* GetEnemyFXParent();

    // Aims the enemy at the hero's target point; the enemy keeps its target without a hero.
    static void ChangeTargetAttack(EnemyController* enemy);
    // The current hero (there is exactly one); null without the service.
    static HeroController* GetRandomHeroes();
    // The target point of the decoy nearest to the enemy (the later one on equal distances); null for no
    // decoy, no service or no scene root.
    static ZombieTargetAttack* FindTargetAttack(EnemyController* enemy);
    static void AddHeroForcedIllusion(HeroForcedIllusionController* illusion);
    static void RemoveHeroForcedIllusion(HeroForcedIllusionController* illusion);
    static void NotifyChangeEnemiesTarget();

    // Unless forced, nothing while the vibration setting is off. A shake already running is neither
    // restarted nor extended; no camera, no shake.
    static void ShakeCam(float intensity, int shakes, float speed, bool ForgeShake);
    static void ShakeCamSmall() { ShakeCam(0.2f, 4, 5, false); }
    // The camera's answers; false and (0, 0) without a camera.
    static bool CheckPointInsideCamera(engine::Vec2 position);
    static bool CheckPointInsideCamera(engine::Vec2 position, float disOffset);
    static engine::Vec2 GetPointInsideCamera();

    // Neither checks the vibration setting; callers do.
    static void VibrateDevice();
    static void VibrateDevice_Weak();
    static bool CheckPointInsideScreen(engine::Vec2 position, float delta) {
        (void)position;
        (void)delta;
        return true;
    }

    // The next damage-instance id: 1, 2, ...; past the largest 32-bit value it starts again at 1.
    int32_t GenDamInstanceID();
    void ResetInstance() { m_DamInstanceID = 0; }

protected:
    void awake() override;

private:
    static engine::GameObject* parentNode(engine::Handle<engine::GameObject> InGameManager::*slot,
                                          const char* name);

    engine::Handle<InGameBase> m_CurrentGameBase;
    std::map<float, std::unique_ptr<WaitForSeconds>> m_WaitForSecondsCache;
    std::unique_ptr<WaitForSeconds> nanWait_;
    std::map<int32_t, std::unique_ptr<ColliderBuffer>> m_ColliderArrayCache;
    engine::Handle<engine::GameObject> m_EnemyParent, m_ItemDropParent, m_LootBoxesParent, m_BulletParent,
        m_EnemyBulletParent, m_PetBulletParent, m_HeroFXParent, m_EnemyFXParent;
};
