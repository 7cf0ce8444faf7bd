// The emperor eyes.
#include "game/battle/skills/Skill_emperor_eyes.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/resources/GamePrefabManager.h"

// Builds one eye object from the template data and reuses it for every cast. ApplyTemplateData
// creates the controller and keeps it in the emperorEyesController handle, through which
// LoadPrefab finds the bullet template to pool and SpawnEye finds the eye to place and start. It
// therefore has to run before both; without a live eye they skip their own work.
void Skill_emperor_eyes::ApplyTemplateData(const nlohmann::json& data) {
    using namespace templatefields;
    const Json& look = section(data, "eye");
    engine::GameObject* object = child("EmperorEye", &gameObject(), {});
    auto* eye = object->addComponent<EmperorEyesController>();
    emperorEyesController = eye;
    if (const Json* figure = optionalSection(look, "figure")) SkillTemplates::AddFigure(object, *figure);
    engine::Vec2 fire{};
    readVec2(look, "fire_point", fire);
    eye->fire_point = child("FirePoint", object, fire);
    eye->ApplyTemplateData(look);
}

void Skill_emperor_eyes::LoadPrefab() {
    SkillActiveController::LoadPrefab();
    if (const EmperorEyesController* eye = emperorEyesController.get())
        GamePrefabManager::CreateRecyleBin(eye->m_Bullet_Pref, kBulletPoolSize);
}

void Skill_emperor_eyes::StartSkill() {
    SkillActiveController::StartSkill();
    SpawnEye();
}

void Skill_emperor_eyes::SpawnEye() {
    EmperorEyesController* eye = emperorEyesController.get();
    if (eye == nullptr) return;
    eye->m_Hero = m_Hero;
    eye->m_SkillEmperorEyes = this;
    const HeroController* hero = m_Hero.get();
    const engine::Vec3 at = hero != nullptr ? hero->transform().position() : engine::Vec3{};
    eye->transform().setPosition(at + engine::Vec3{0.25f, 1.0f, 0.0f});
    // With a duration of 6 and 10 bullets the interval is (6 - 1) / 10 = 0.5. A count of zero or
    // less gives 0 and avoids the division. The value is set before the eye's StartSkill, so the
    // eye starts with this cast's interval.
    eye->bullet_delta_time = eye->bullet_count > 0
                                 ? (m_SkillModel.m_Duration - 1.0f) / static_cast<float>(eye->bullet_count)
                                 : 0.0f;
    eye->StartSkill();
}
