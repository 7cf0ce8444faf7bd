// The boss warning's show and hide, and the interface poses it shows.
#include "game/battle/skills/UIBossWarning.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/SkillController.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GameUtilsLoaders.h"

// Shows the boss warning and tells the caller when it is over. Create builds the hidden banner,
// and ShowWarning fills it with a hero and a boss pose, plays the figure's animation and starts a
// coroutine that waits in fixed steps. When the wait ends, OnEndAnim puts the fight interface back
// and the caller's callback runs. ForceHide cuts this short without the callback. routine_ holds
// the pending wait and is empty when there is none, which both ShowWarning and ForceHide rely on.
engine::Handle<UIBossWarning> UIBossWarning::instance;

namespace {

using engine::ui::ElementOptions;

const engine::ResetEntry kReset("UIBossWarning instance", engine::ResetStage::Instances,
                                [] { UIBossWarning::instance.reset(); });

// Enemy kinds that ship with skeleton files (heroes show their interface figure, the Knight by default).
constexpr const char* kEnemyPoses[] = {"act1_orc1", "orc1",    "orc2",      "orc3",   "goblin1", "bat1",
                                       "eyebat1",   "cyclop1", "mushroom1", "slime1", "slime2",  "troll1"};

// Built without a parent, as a template to be instantiated under a holder. A negative x scale
// mirrors the figure, which turns the boss on the right towards the hero on the left.
engine::GameObject* pose(const std::string& name, const std::string& skeleton, bool faceLeft) {
    engine::GameObject* root =
        engine::ui::createElement(name, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {160.0f, 160.0f}));
    auto* figure = root->addComponent<engine::SkeletonGraphic>(skeleton);
    figure->setFigureSize({160.0f, 160.0f});
    figure->setStartingAnimation("idle", true);
    if (faceLeft) root->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    return root;
}

void showSkillBar() {
    // With no skill bar registered the call yields null and nothing happens.
    if (SkillController* bar = FightCalls::SkillBar.callOr(nullptr)) bar->gameObject().setActive(true);
}

// Follows the chain from the fight's root to the hero's data and gives an empty code as soon as
// one link is missing, so a warning can be shown without a hero in place.
std::string battleHeroCode() {
    const InGameBase* root = InGameBase::instance.get();
    const BattleController* controller = root != nullptr ? root->GetBattleController() : nullptr;
    const HeroController* hero = controller != nullptr ? controller->hero.get() : nullptr;
    if (hero == nullptr || !hero->m_HeroDataCurrent) return {};
    return hero->m_HeroDataCurrent->m_NameCode;
}

}  // namespace

void UIBossWarning::RegisterTemplates(engine::Resources& resources) {
    for (const char* code : kEnemyPoses) {
        std::string path = "Prefabs/UI/Enemy/";
        path += code;
        const std::string skeleton = code;
        // The code serves as both object name and skeleton name, so "orc2" registers
        // "Prefabs/UI/Enemy/orc2" with a pose called orc2. The lambda keeps its own copy of the
        // string for when the template is built.
        resources.registerTemplateOnce(path, [skeleton] { return pose(skeleton, skeleton, true); });
    }
}

UIBossWarning* UIBossWarning::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement("UIBossWarning", parent, ElementOptions::stretch());
    auto* warning = root->addComponent<UIBossWarning>();
    engine::ui::Image* banner = engine::ui::createImage(
        "Banner", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {640.0f, 260.0f}));
    banner->setColor({0.35f, 0.02f, 0.02f, 0.75f});
    banner->setRaycastTarget(false);
    engine::GameObject* band = &banner->gameObject();
    warning->m_Banner = band;
    warning->m_HeroAnimHolder = engine::ui::createElement(
        "HeroAnimHolder", band, ElementOptions::at({0.5f, 0.5f}, {-190.0f, 0.0f}, {160.0f, 160.0f}));
    warning->m_BossAnimHolder = engine::ui::createElement(
        "BossAnimHolder", band, ElementOptions::at({0.5f, 0.5f}, {190.0f, 0.0f}, {160.0f, 160.0f}));
    engine::GameObject* anim = engine::ui::createElement(
        "AnimAttackBoss", band, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 120.0f}));
    auto* figure = anim->addComponent<engine::SkeletonGraphic>("BossWarning");
    figure->setFigureSize({220.0f, 120.0f});
    warning->m_AnimAttackBoss = figure;
    engine::ui::Text* caption = engine::ui::createText("TxtBoss", anim, "BOSS", ElementOptions::stretch());
    caption->setFontSize(54.0f);
    caption->setAlignment(engine::ui::Alignment::MiddleCenter);
    caption->setColor({1.0f, 0.85f, 0.2f, 1.0f});
    caption->setOutline(engine::Color::black(), 3.0f);
    // Only the band is hidden; the warning's own object is left as it is, and ShowWarning turns
    // both on.
    band->setActive(false);
    return warning;
}

void UIBossWarning::awake() {
    instance = this;
}

void UIBossWarning::setBannerShown(bool shown) {
    if (engine::GameObject* banner = m_Banner.get()) banner->setActive(shown);
    // The figure sits below the banner but has its own active flag, so turning on the banner alone
    // would not show a figure that was switched off.
    if (engine::SkeletonGraphic* anim = m_AnimAttackBoss.get()) anim->gameObject().setActive(shown);
}

void UIBossWarning::ShowWarning(EnemyNameCode enemy_namecode, std::function<void()> callback) {
    // A new warning replaces a running one: the old wait is stopped, so its callback does not run
    // and cannot end the new warning early.
    if (routine_ != engine::RoutineId{}) stopRoutine(routine_);
    routine_ = {};
    m_Boss = enemy_namecode;
    showing_ = true;
    gameObject().setActive(true);
    setBannerShown(true);
    if (engine::GameObject* holder = m_BossAnimHolder.get()) {
        // The children are held in a local list, because unparenting them changes the holder's
        // own. Each old pose is detached before it is destroyed, so the holder is empty by the
        // time the new boss goes in.
        const std::vector<engine::Transform*> children = holder->transform().children();
        for (engine::Transform* child : children) {
            child->setParent(nullptr);
            engine::destroy(&child->gameObject());
        }
        // The boss pose is made anew for each warning, unlike the hero poses, which are kept.
        // Without a pose for this enemy the holder stays empty and the warning goes on.
        if (auto boss = GameUtilsLoaders::LoadPrefabEnemyPose(EnumToString(enemy_namecode)))
            boss->instantiate(&holder->transform());
    }
    showHeroPose(battleHeroCode());
    if (engine::SkeletonGraphic* anim = m_AnimAttackBoss.get()) {
        anim->state().clearTrack(0);
        anim->state().setAnimation(0, "appear", false);
        // Queued behind "appear" on the same track, then looped until the banner is hidden.
        anim->state().addAnimation(0, "idle", true, 0.0f);
    }
    routine_ = startRoutine(IEOnEndAnim(std::move(callback)));
}

// Keeps one pose per hero code and shows only the one asked for: the others are switched off
// first, then a known pose is switched back on or a new one is made.
void UIBossWarning::showHeroPose(const std::string& heroNameCode) {
    for (auto& [code, object] : m_listAnimHero)
        if (engine::GameObject* live = object.get()) live->setActive(false);
    auto found = m_listAnimHero.find(heroNameCode);
    // An entry may outlive its object. In that case the search counts as a miss, and the pose made
    // below takes over the entry.
    if (found != m_listAnimHero.end() && found->second) {
        found->second->setActive(true);
        return;
    }
    engine::GameObject* holder = m_HeroAnimHolder.get();
    if (holder == nullptr) return;
    auto hero = GameUtilsLoaders::LoadUIAnimHero(heroNameCode);
    engine::GameObject* made = hero ? hero->instantiate(&holder->transform()) : nullptr;
    // Nothing is stored on failure, so the next warning tries to load the pose again.
    if (made == nullptr) return;
    made->setActive(true);
    m_listAnimHero[heroNameCode] = made;
}

engine::Task<void> UIBossWarning::IEOnEndAnim(std::function<void()> callback) {
    // Its end starts the boss wave: counted in fixed steps, so the boss comes on the same step at any frame
    // rate.
    co_await engine::fixedDelay(waitForSecondsAnim);
    // Cleared before anything else runs, so a callback that calls ShowWarning or ForceHide does
    // not stop the very coroutine it is called from.
    routine_ = {};
    OnEndAnim();
    // Comes last, when the banner is down and showing_ is false, so the callback already finds the
    // warning finished and may start another.
    if (callback) callback();
}

void UIBossWarning::OnEndAnim() {
    FightCalls::QuestLineShows.callIfAny(true);
    showSkillBar();
    setBannerShown(false);
    showing_ = false;
}

// Brings back the skill bar and hides the banner as the normal end does, but leaves the quest
// lines alone and drops the callback with the stopped coroutine. With no warning running there is
// no wait to stop, and the rest still applies.
void UIBossWarning::ForceHide() {
    setBannerShown(false);
    showSkillBar();
    if (routine_ != engine::RoutineId{}) stopRoutine(routine_);
    routine_ = {};
    showing_ = false;
}
