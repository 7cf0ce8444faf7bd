// Super Mutant's firings, the attack-speed node and the bat's burns.
#include "game/battle/skills/HeroSkillSuperMutant.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/MyUtilsObjects.h"

// ---- the bat -------------------------------------------------------------------------------------------

HeroController* SuperMutantBat::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void SuperMutantBat::StartSkill() {
    // A handle whose object is gone gives null here, so a bat without its particle cloud still
    // burns, just without the effect.
    if (engine::ParticleSystem* particle = m_BatParticle.get()) {
        // DespawnBat deactivates the cloud's object, so a reused bat has to switch it on again
        // before playing.
        particle->gameObject().setActive(true);
        particle->play();
    }
}

void SuperMutantBat::SpawnBat() {
    // StartBurn tests this flag before its first burn, so it is set before the routine starts.
    IS_ACTIVE = true;
    if (const HeroController* hero = Hero()) {
        const engine::Vec3 p = hero->transform().position();
        // The target gives its x alone; the height comes from the hero. A hero at (1, 2) puts the
        // bat at (5, 2.5) without a target, and at (7, 2.5) when the target stands at x 7.
        float x = p.x + 4.0f;
        if (const EnemyController* target = hero->GetCurrentTarget()) x = target->transform().position().x;
        transform().setPosition({x, p.y + 0.5f, 0.0f});
    }
    // A burn loop still running on this bat is ended first; two loops at once would double its
    // damage.
    stopAllRoutines();
    startRoutine(StartBurn());
}

engine::Task<void> SuperMutantBat::StartBurn() {
    const WaitForSeconds* wait = InGameManager::getInstance()->GetWaitForSeconds(m_DmgDeltaTime);
    while (IS_ACTIVE) {
        SetDamage(transform().position().xy());
        // Without a wait object the bat burns once and the routine ends, because looping on would
        // spin without giving control back.
        if (wait == nullptr) co_return;
        co_await wait->Wait();
    }
}

void SuperMutantBat::SetDamage(engine::Vec2 pos) {
    // The damage per second is cut into shares per burn: a hero attack of 10 at ratio 7 gives
    // m_DPS 70, so with 0.5 seconds between burns the base is 35, which is then rolled separately
    // for each enemy struck.
    UniqueSkillHit::AreaHitBase(Hero(), pos, m_DmgRadius, kBurnCapacity, m_DPS * m_DmgDeltaTime);
}

void SuperMutantBat::DespawnBat() {
    stopAllRoutines();
    IS_ACTIVE = false;
    if (engine::ParticleSystem* particle = m_BatParticle.get()) {
        particle->stop();
        particle->gameObject().setActive(false);
    }
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // A bat the pool does not take back, or one left without pools, is hidden instead, so it
    // leaves the screen either way.
    if (pools == nullptr || !pools->despawn(&gameObject())) gameObject().setActive(false);
}

// ---- the skill -----------------------------------------------------------------------------------------

void HeroSkillSuperMutant::awake() {
    if (m_Bat_Pref) GamePrefabManager::CreateRecyleBin(m_Bat_Pref, kPoolSize);
}

void HeroSkillSuperMutant::OnRemoved() {
    // The loop runs over a copy, so stopping a bat cannot disturb the iteration; a bat that has
    // already ended reads null and is skipped.
    for (const engine::Handle<SuperMutantBat>& bat : std::vector(list_BatArmy))
        if (SuperMutantBat* live = bat.get()) live->StopSkill();
    list_BatArmy.clear();
    if (bonusHeld_) {
        // Clearing the flag here keeps onDestroy from resetting the node a second time, when
        // another skill object may already have set it.
        bonusHeld_ = false;
        SetAttackSpeedNode(0);
    }
}

void HeroSkillSuperMutant::onDestroy() {
    // The bats go with the tree; the bonus must not outlive it.
    if (bonusHeld_) {
        bonusHeld_ = false;
        SetAttackSpeedNode(0);
    }
}

void HeroSkillSuperMutant::ApplyTemplateData(const nlohmann::json& templateData) {
    using namespace templatefields;
    const Json& fields = section(templateData, "fields");
    readFloat(fields, "m_ASPDBonus", m_ASPDBonus);
    readFloat(fields, "m_BatDmgRatio", m_BatDmgRatio);
    readFloat(fields, "m_BatDmgRadius", m_BatDmgRadius);
    std::string path;
    readText(section(templateData, "templates"), "m_Bat_Pref", path);
    // Without a path the template stays as it was; while none is set, SummonBat returns before
    // spawning.
    if (!path.empty()) m_Bat_Pref = ResourceStore::LoadTemplate(path);
}

void HeroSkillSuperMutant::ApplySkillData() {
    HeroUniqueSkill::ApplySkillData();
    // Entry 0 is the attack-speed bonus and entry 1 the bat's damage ratio. They replace what the
    // template's fields set when the configuration is applied later; a missing entry leaves the
    // value in place.
    ReadListValue(0, m_ASPDBonus);
    ReadListValue(1, m_BatDmgRatio);
    if (const HeroController* hero = Hero()) skeletonGraphic_Hero = hero->m_SkeletonAnim;
}

void HeroSkillSuperMutant::OnFixedStep() {
    // The base runs first because it refreshes IS_ACTIVE and counts the cooldown down, and Ready()
    // reads both.
    HeroUniqueSkill::OnFixedStep();
    if (!Ready()) return;
    ActiveSkill();
    RestartCooldown();
}

void HeroSkillSuperMutant::ActiveSkill() {
    ApplyAttackSpeed();
    SummonBat();
}

void HeroSkillSuperMutant::SetAttackSpeedNode(double value) {
    GameDataManager* run = GameDataManager::GetRunning();
    if (run == nullptr) return;
    HeroMainStatModel& stats = run->m_HeroMainStat;
    // The value is assigned, not added, so a second firing during the first does not stack the
    // bonus, and writing 0 removes it whole.
    if (stats.ASPD_dracula_fury) stats.ASPD_dracula_fury->value = value;
    stats.UpdateStatWithoutNoti({HeroMainStat::ASPD});
}

void HeroSkillSuperMutant::PlayHeroTrack(const char* animation) {
    engine::SkeletonAnimation* figure = skeletonGraphic_Hero.get();
    // The figure may lack the animation, in which case its track is left alone.
    if (figure == nullptr || !MyUtils::CheckExistAnim(figure, animation)) return;
    figure->state().setAnimation(kAnimTrack, animation, false);
}

void HeroSkillSuperMutant::ApplyAttackSpeed() {
    // Raised along with the node, so that OnRemoved or onDestroy knows there is a bonus to take
    // back if the skill goes before the duration ends.
    bonusHeld_ = true;
    SetAttackSpeedNode(m_ASPDBonus);
    if (engine::SkeletonAnimation* figure = skeletonGraphic_Hero.get())
        figure->state().clearTrack(kAnimTrack);
    PlayHeroTrack("skill_1");
}

void HeroSkillSuperMutant::SummonBat() {
    HeroController* hero = Hero();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (hero == nullptr || pools == nullptr || !m_Bat_Pref) return;
    engine::GameObject* object = pools->spawn(*m_Bat_Pref, hero->transform().position(), 0.0f, &transform());
    SuperMutantBat* bat = object != nullptr ? object->getComponent<SuperMutantBat>() : nullptr;
    if (bat == nullptr) return;
    bat->m_Hero = hero;
    // The character's attack; a hero whose in-battle attack was never set falls back to its record's.
    double attack = hero->m_ATK;
    // The negated test also catches a value that is not a number. With m_ATK 0, a record's m_Dmg
    // of 12 and ratio 7, the bat gets 84 damage per second.
    if (!(attack > 0) && hero->m_HeroDataCurrent) attack = hero->m_HeroDataCurrent->m_Dmg;
    bat->m_DPS = attack * m_BatDmgRatio;
    bat->StartSkill();
    // The template leaves the burn's start open: the bat takes its place and burns as soon as it is shown.
    bat->SpawnBat();
    // Taken after the spawn, the handle reads absent once this bat's life ends: a later firing that
    // reuses the pooled bat is not stopped by this one's end.
    const engine::Handle<SuperMutantBat> summoned(bat);
    list_BatArmy.push_back(summoned);
    // The delayed call holds handles instead of pointers, as both the skill and the bat may be
    // gone when it runs.
    const engine::Handle<HeroSkillSuperMutant> self(this);
    engine::callAfterFixedDelay(
        m_Duration,
        [self, summoned] {
            HeroSkillSuperMutant* skill = self.get();
            if (skill == nullptr) return;
            skill->StopBat(summoned.get());
            skill->StopAttackSpeed();
        },
        aliveCheck());
}

void HeroSkillSuperMutant::StopBat(SuperMutantBat* bat) {
    // Handles that have gone absent are swept out along with this bat, so the list does not grow
    // with ended bats; a null bat still triggers the sweep.
    std::erase_if(list_BatArmy,
                  [bat](const engine::Handle<SuperMutantBat>& held) { return !held || held.get() == bat; });
    if (bat != nullptr) bat->StopSkill();
}

void HeroSkillSuperMutant::StopAttackSpeed() {
    bonusHeld_ = false;
    SetAttackSpeedNode(0);
    PlayHeroTrack("skill_1_end");
    // The empty animation is queued behind the current one, so the end animation plays out and the
    // track then releases the figure instead of holding its last pose. An idle track needs nothing
    // queued.
    if (engine::SkeletonAnimation* figure = skeletonGraphic_Hero.get())
        if (figure->state().getCurrent(kAnimTrack)) figure->state().addEmptyAnimation(kAnimTrack, 0, 0);
}
