// A battle scene (see EnemyFixture) with the skill bar on a canvas wired to the battle, a skill holder,
// skill rows saved for the player, and probe skill objects registered for the codes without a skill class
// of their own, which log their starts and stops.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SkillController.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/home/SceneHome.h"
#include "game/loadout/SkillUtils.h"
#include "support/TestFolders.h"

namespace skilltest {

// What the probes did, in order: "start axe@0", "stop axe@0".
inline std::vector<std::string>& probeLog() {
    static std::vector<std::string> log;
    return log;
}

class ProbeSkill : public SkillActiveController {
public:
    void StartSkill() override {
        SkillActiveController::StartSkill();
        probeLog().push_back("start " + namecode + "@" + std::to_string(index));
    }
    void StopSkill() override {
        probeLog().push_back("stop " + namecode + "@" + std::to_string(index));
        SkillActiveController::StopSkill();
    }
};

inline constexpr const char* kProbeCodes[] = {"axe", "fury", "meteorite", "magic_coin", "magic_ball"};

class SkillTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        enemytest::EnemyTest::SetUp();
        probeLog().clear();
        // The skill icons and effect pictures, so the loaders find them.
        const std::filesystem::path images = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "Images";
        for (const char* sub : {"UI/Skill", "Skill"}) {
            std::filesystem::create_directories(folder / "package" / "Images" / sub);
            std::filesystem::copy(
                images / sub, folder / "package" / "Images" / sub,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        for (const std::string code : kProbeCodes)
            engine.resources().registerTemplate(SkillUtils::GetSkillPrefPath(code), [code] {
                engine::GameObject* root = engine::GameObject::create("skill_" + code);
                root->addComponent<ProbeSkill>()->namecode = code;
                return root;
            });
        saveSkills({{"axe", 6, 2}, {"fury", 10, 5}, {"meteorite", 8, 1}, {"lightning_strike", 10, 1}});
        controller->m_SkillHolder = point("SkillHolder", {0.0f, 0.0f, 0.0f});
        canvas = engine::ui::createCanvas("UIBattleScreen");
        bar = SkillController::Create(&canvas->gameObject());
        bar->m_BattleController = controller;
        fighter->m_HeroDataCurrent->m_Dmg = 100;
        fighter->m_HeroDataCurrent->m_CritChance = 0;
    }
    void TearDown() override {
        probeLog().clear();
        enemytest::EnemyTest::TearDown();
    }

    struct Row {
        const char* code;
        float cooldown;
        float duration;
        std::vector<double> values{2};
    };
    static void saveSkills(const std::vector<Row>& rows) {
        RecordList<DBSkill> list;
        for (const Row& r : rows) {
            auto row = std::make_shared<DBSkill>();
            row->id = static_cast<int32_t>(list.size()) + 1;
            row->namecode = r.code;
            row->cooldown = r.cooldown;
            row->duration = r.duration;
            row->data = SkillData{{}, r.values};
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // Puts the skill (or nothing, for an empty code) in the slot of the equipped skills.
    void equip(int32_t slot, const std::string& code) {
        auto& equipped = gameData->data->equiped_skill;
        if (!equipped) equipped.emplace();
        if (code.empty())
            equipped->erase(slot);
        else
            (*equipped)[slot] = code;
    }

    // An enemy standing 2 to the right of the hero, listed among the battle's living enemies, and the
    // frames until the hero has taken it as its target.
    EnemyController* standingEnemy(float dx = 2.0f, double hp = 100000) {
        const engine::Vec3 at = fighter->transform().position() + engine::Vec3{dx, 0.0f, 0.0f};
        EnemyController* enemy = spawn(EnemyNameCode::orc1, at, hp, 0);
        controller->listAliveEnemy.emplace_back(enemy);
        for (int i = 0; i < 100 && fighter->GetCurrentTarget() == nullptr; ++i)
            engine.step(kFrame);
        return enemy;
    }

    BtnEquippedSkill* slot(int32_t index) const { return bar->Slot(index); }

    engine::ui::Canvas* canvas = nullptr;
    SkillController* bar = nullptr;
};

}  // namespace skilltest
