// The in-battle services.
#include "game/battle/session/InGameManager.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"
#include "game/battle/session/InGameBase.h"
#include "game/player/GameSetting.h"
#include "platform/device/Vibration.h"

// Gives the battle its shared services through one manager object: pause and time scale, cached
// waits and collider buffers, parent nodes, decoy targets, camera helpers and damage ids. Pause,
// speed and camera calls go through getInstance, which finds or creates the manager, while nodes,
// targets and decoys use Instance and give null or do nothing without one. The manager keeps the
// time scale and the pause flag, and the scene root it looks up pauses the characters and owns the
// decoy list.
bool InGameManager::IS_PAUSE = false;
bool InGameManager::IS_SHOWING_POPUP_PERK = false;
bool InGameManager::IS_ON_GAME = false;

namespace {

// The flags are static and outlive any manager object, so they need this entry to return to false.
const engine::ResetEntry kInGameManagerReset("InGameManager flags", engine::ResetStage::Settings, [] {
    InGameManager::IS_PAUSE = false;
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    InGameManager::IS_ON_GAME = false;
});

}  // namespace

// ---- access ----

InGameManager* InGameManager::getInstance() {
    if (InGameManager* live = instance().get()) return live;
    InGameManager* manager = engine::findFirst<InGameManager>();
    if (manager == nullptr) manager = SingletonObject::getInstance("InGameManager");
    // Creating the manager can already have registered it through awake, so the slot is filled
    // only while it is still empty.
    if (!instance()) instance() = manager;
    manager->Normalize();
    return manager;
}

// Never creates a manager, so callers must handle null.
InGameManager* InGameManager::Instance() {
    return instance().get();
}

void InGameManager::awake() {
    SingletonObject::awake();
    // A second manager that did not become the registered instance stops here.
    if (instance().get() != this) return;
    Normalize();
}

// Fills only the references that are empty, so repeated calls keep a hero or camera linked
// earlier.
void InGameManager::Normalize() {
    if (!m_Cam) m_Cam = engine::findFirst<GameCameraController>();
    if (!m_Hero) m_Hero = engine::findFirst<HeroController>();
}

InGameBase* InGameManager::GetCurrentGameBase() {
    // Only an active root is picked up here, but once cached it is returned without another check
    // that it is active.
    if (!m_CurrentGameBase) m_CurrentGameBase = engine::findFirstActive<InGameBase>();
    return m_CurrentGameBase.get();
}

// ---- pause, speed ----

void InGameManager::PauseGame() {
    // A repeated pause stops here, so the root is told once per pause.
    if (IS_PAUSE) return;
    IS_PAUSE = true;
    if (InGameBase* root = getInstance()->GetCurrentGameBase()) root->PauseGame();
    engine::Time::setTimeScale(0);
}

void InGameManager::ResumeGame(float timeWait) {
    InGameManager* manager = getInstance();
    // With no pause to end, only the time scale is set and timeWait is ignored.
    if (!IS_PAUSE) {
        engine::Time::setTimeScale(manager->GAME_SPEED);
        return;
    }
    // The root finishes the resume after its own wait; on this path IS_PAUSE and the time scale
    // are not touched here.
    if (InGameBase* active = engine::findFirstActive<InGameBase>()) {
        active->ResumeGame(timeWait);
        return;
    }
    IS_PAUSE = false;
    // Without any scene root the base speed is restored, as for an inactive root without double speed.
    const InGameBase* inactive = engine::findFirst<InGameBase>();
    // For example, GAME_SPEED 1.5 gives a scale of 3 when the inactive root has double speed on,
    // otherwise 1.5.
    const bool doubled = inactive != nullptr && inactive->IS_X2_SPEED;
    engine::Time::setTimeScale(doubled ? manager->GAME_SPEED * 2 : manager->GAME_SPEED);
}

float InGameManager::GetGameTimeScale() {
    const InGameBase* root = GetCurrentGameBase();
    // Without a root the result is plain 1, whatever GAME_SPEED is.
    if (root == nullptr) return 1;
    return root->IS_X2_SPEED ? GAME_SPEED * 2 : GAME_SPEED;
}

void InGameManager::DoSlowMotionStart() {
    // With GAME_SPEED at 2, the scale becomes 0.3.
    engine::Time::setTimeScale(getInstance()->GAME_SPEED * 0.15f);
}

void InGameManager::DoSlowMotionEnd() {
    engine::Time::setTimeScale(getInstance()->GAME_SPEED);
}

// ---- shared waits and buffers ----

const WaitForSeconds* InGameManager::GetWaitForSeconds(float seconds) {
    // A NaN key would break the map's order; it gets a slot of its own.
    if (std::isnan(seconds)) {
        if (!nanWait_) nanWait_ = std::make_unique<WaitForSeconds>(WaitForSeconds{seconds});
        return nanWait_.get();
    }
    // A new key first gets an empty entry, filled on the next line. The map keeps ownership, so
    // equal durations share one object and the pointer holds until ResetWaitCache.
    std::unique_ptr<WaitForSeconds>& wait = m_WaitForSecondsCache[seconds];
    if (!wait) wait = std::make_unique<WaitForSeconds>(WaitForSeconds{seconds});
    return wait.get();
}

InGameManager::ColliderBuffer* InGameManager::GetColliderArray(int32_t capacity) {
    // A negative capacity cast to size_t would ask for an enormous buffer.
    if (capacity < 1) return nullptr;
    // There is one buffer per capacity, shared by its callers: it starts with null entries, and
    // later calls get it as the last user left it.
    std::unique_ptr<ColliderBuffer>& buffer = m_ColliderArrayCache[capacity];
    if (!buffer) buffer = std::make_unique<ColliderBuffer>(static_cast<size_t>(capacity), nullptr);
    return buffer.get();
}

// Frees the cached waits, so pointers handed out before must no longer be used.
void InGameManager::ResetWaitCache() {
    m_WaitForSecondsCache.clear();
    nanWait_.reset();
}

void InGameManager::ResetColliderArrayCache() {
    m_ColliderArrayCache.clear();
}

// ---- parent nodes ----

engine::GameObject* InGameManager::parentNode(engine::Handle<engine::GameObject> InGameManager::*slot,
                                              const char* name) {
    InGameManager* manager = Instance();
    if (manager == nullptr) return nullptr;
    // Bound by reference, so a node made below is stored in the manager's own field and found by
    // the next call.
    engine::Handle<engine::GameObject>& node = manager->*slot;
    if (!node) {
        engine::GameObject* made = engine::GameObject::create(name);
        // At the origin the node adds no offset to its children.
        made->transform().setPosition({0, 0, 0});
        node = made;
    }
    return node.get();
}

engine::GameObject* InGameManager::GetEnemyParent() {
    return parentNode(&InGameManager::m_EnemyParent, "Enemies");
}
engine::GameObject* InGameManager::GetItemDropParent() {
    return parentNode(&InGameManager::m_ItemDropParent, "ItemDrop");
}
engine::GameObject* InGameManager::GetLootBoxesParent() {
    return parentNode(&InGameManager::m_LootBoxesParent, "LootBoxesParent");
}
engine::GameObject* InGameManager::GetBulletParent() {
    return parentNode(&InGameManager::m_BulletParent, "BulletParent");
}
engine::GameObject* InGameManager::GetEnemyBulletParent() {
    return parentNode(&InGameManager::m_EnemyBulletParent, "EnemyBullets");
}
engine::GameObject* InGameManager::GetPetBulletParent() {
    return parentNode(&InGameManager::m_PetBulletParent, "PetBullets");
}
engine::GameObject* InGameManager::GetHeroFXParent() {
    return parentNode(&InGameManager::m_HeroFXParent, "HeroFX");
}
engine::GameObject* InGameManager::GetEnemyFXParent() {
    return parentNode(&InGameManager::m_EnemyFXParent, "EnemyFXParent");
}

// ---- targets and decoys ----

HeroController* InGameManager::GetRandomHeroes() {
    // Nothing is drawn at random: the result is the one linked hero, or null.
    InGameManager* manager = Instance();
    return manager ? manager->m_Hero.get() : nullptr;
}

void InGameManager::ChangeTargetAttack(EnemyController* enemy) {
    if (enemy == nullptr) return;
    // Without a hero the enemy keeps the target it has.
    if (HeroController* hero = GetRandomHeroes()) enemy->m_TargetAttack = hero->m_ZombieTargetAttack;
}

// Returns the target of the nearest decoy and does not fall back to the hero, so null means that
// no decoy applies.
ZombieTargetAttack* InGameManager::FindTargetAttack(EnemyController* enemy) {
    InGameManager* manager = Instance();
    if (manager == nullptr || enemy == nullptr) return nullptr;
    InGameBase* root = manager->GetCurrentGameBase();
    if (root == nullptr) return nullptr;
    const engine::Vec3 from = enemy->transform().position();
    HeroForcedIllusionController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& decoy : root->m_ListForcedIllusion) {
        HeroForcedIllusionController* illusion = decoy.get();
        // Entries whose decoy is gone can still be listed and are passed over.
        if (illusion == nullptr) continue;
        const engine::Vec3 at = illusion->transform().position();
        const float dx = at.x - from.x;
        const float dy = at.y - from.y;
        // Squared distance orders decoys like the real one without a square root, and z is
        // ignored: a decoy 3 across and 4 up scores 25.
        const float distance = dx * dx + dy * dy;
        // On a tie the decoy later in the list wins.
        if (distance <= best) {
            best = distance;
            nearest = illusion;
        }
    }
    return nearest ? nearest->m_ZombieTargetAttack.get() : nullptr;
}

void InGameManager::AddHeroForcedIllusion(HeroForcedIllusionController* illusion) {
    InGameManager* manager = Instance();
    if (manager == nullptr || illusion == nullptr) return;
    InGameBase* root = manager->GetCurrentGameBase();
    if (root == nullptr) return;
    const engine::Handle<HeroForcedIllusionController> handle(illusion);
    // Keeps each decoy listed once, which lets RemoveHeroForcedIllusion stop at its first match.
    for (const auto& listed : root->m_ListForcedIllusion)
        if (listed == handle) return;
    root->m_ListForcedIllusion.push_back(handle);
}

void InGameManager::RemoveHeroForcedIllusion(HeroForcedIllusionController* illusion) {
    InGameManager* manager = Instance();
    if (manager == nullptr || illusion == nullptr) return;
    InGameBase* root = manager->GetCurrentGameBase();
    if (root == nullptr) return;
    const engine::Handle<HeroForcedIllusionController> handle(illusion);
    auto& list = root->m_ListForcedIllusion;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == handle) {
            list.erase(it);
            // Erasing invalidates the iterator, so the loop must not go on.
            return;
        }
}

void InGameManager::NotifyChangeEnemiesTarget() {
    InGameManager* manager = Instance();
    if (manager != nullptr && manager->m_OnNotifyChangeTarget) manager->m_OnNotifyChangeTarget();
}

// ---- camera ----

namespace {

GameCameraController* camera() {
    InGameManager* manager = InGameManager::getInstance();
    // Searches again whenever the reference is empty; the result can still be null, which each
    // caller checks.
    if (!manager->m_Cam) manager->m_Cam = engine::findFirst<GameCameraController>();
    return manager->m_Cam.get();
}

}  // namespace

void InGameManager::ShakeCam(float intensity, int shakes, float speed, bool ForgeShake) {
    // ForgeShake bypasses the player's setting only; the checks below still apply.
    if (!ForgeShake && !GameSetting::getInstance()->VIBRATION) return;
    GameCameraController* cam = camera();
    if (cam == nullptr) return;
    // A shake in progress is not restarted, and the new request is dropped.
    if (const CameraControl* shaker = cam->m_CamShake.get(); shaker != nullptr && shaker->_isShaking) return;
    cam->ShakeCam(intensity, shakes, speed);
}

bool InGameManager::CheckPointInsideCamera(engine::Vec2 position) {
    const GameCameraController* cam = camera();
    // Without a camera each point counts as outside.
    return cam != nullptr && cam->CheckPointInsideCamera(position);
}

bool InGameManager::CheckPointInsideCamera(engine::Vec2 position, float disOffset) {
    const GameCameraController* cam = camera();
    return cam != nullptr && cam->CheckPointInsideCamera(position, disOffset);
}

engine::Vec2 InGameManager::GetPointInsideCamera() {
    const GameCameraController* cam = camera();
    // The origin is also the answer when there is no camera.
    return cam != nullptr ? cam->GetPosInsideCamera() : engine::Vec2{0, 0};
}

// ---- vibration, damage ids ----

void InGameManager::VibrateDevice() {
    platform::vibration().vibrate(platform::VibrationPulse::Standard);
}

void InGameManager::VibrateDevice_Weak() {
    platform::vibration().vibrate(platform::VibrationPulse::Weak);
}

int32_t InGameManager::GenDamInstanceID() {
    // The limit is tested before adding, because signed overflow is undefined: after 2147483647
    // the next id is 1.
    m_DamInstanceID = m_DamInstanceID >= std::numeric_limits<int32_t>::max() ? 1 : m_DamInstanceID + 1;
    return m_DamInstanceID;
}
