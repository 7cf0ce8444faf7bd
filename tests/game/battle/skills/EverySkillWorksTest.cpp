// Covers every active skill in the shipped game: each skill code but heart_of_hope has a shipped row and a
// registered template of its own; equipped in a slot of a seeded story fight of the home scene, each one
// fires on a press, shows its figure, effects or projectiles while it acts, stops when its duration is up
// and leaves nothing of it on screen or out of its pool, with no error logged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/skills/SkillController.h"
#include "game/database/JsonForm.h"
#include "game/database/records/SkillTables.h"
#include "game/home/SceneHome.h"
#include "game/loadout/SkillUtils.h"
#include "support/TestFolders.h"

namespace {

class EverySkillWorksTest : public homebattletest::HomeBattleTest {
protected:
    void SetUp() override {
        HomeBattleTest::SetUp();
        const auto file = std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBSkill.json";
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        JsonForm::ReadTextInto(text, shipped);
        DBHelper::SaveConfigs(shipped);
        errorSink = engine::log::addSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::removeSink(errorSink);
        HomeBattleTest::TearDown();
    }

    // What of the skill a frame draws: its pictures and projectiles ("Images/Skill/<code>/..."), its
    // companions' figures, the winter storm's snow.
    static int drawnOf(const engine::DrawList& list, const std::string& code) {
        const std::string pictures = "Images/Skill/" + code + "/";
        std::vector<std::string> figures{"skill_" + code + "/"};
        if (code == "sun_flower") figures.push_back("skill_sun_flower/");
        if (code == "emperor_eyes") figures.push_back("skill_emperor_eye/");
        if (code == "eagle_hugs_bomb") figures.push_back("skill_eagle/");
        if (code == "apocalyptic_tempest") figures.push_back("skill_tempest_bat/");
        int count = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.op == engine::DrawOp::Sprite) {
                const std::string path(list.string(command));
                if (path.starts_with(pictures)) ++count;
                for (const std::string& figure : figures)
                    if (path.starts_with(figure)) ++count;
            }
            if (code == "winter_verflow" && command.op == engine::DrawOp::FillRect &&
                std::abs(command.color.r - 0.75f) < 1e-3f && std::abs(command.color.g - 0.9f) < 1e-3f &&
                std::abs(command.color.b - 1.0f) < 1e-3f)
                ++count;
        }
        return count;
    }

    RecordList<DBSkill> shipped;
    std::vector<std::string> errors;
    int errorSink = 0;
};

TEST_F(EverySkillWorksTest, EachSkillFiresActsStopsAndGivesBackItsObjects) {
    std::set<std::string> rows;
    for (const auto& row : shipped)
        rows.insert(row->namecode.value_or(""));
    std::vector<std::string> codes;
    for (const auto& entry : EnumNames<SkillNameCode>::entries)
        if (entry.value != SkillNameCode::None && entry.value != SkillNameCode::heart_of_hope)
            codes.emplace_back(entry.name);
    ASSERT_EQ(codes.size(), 23u);

    ASSERT_NE(loadHome(), nullptr);
    SkillController* bar = SceneHome::Instance()->skillController.get();
    ASSERT_NE(bar, nullptr);
    HeroController* hero = root->m_Hero.get();
    ASSERT_NE(hero, nullptr);
    // The skills hit without killing, so the fight keeps its enemies in reach.
    hero->m_CanShoot = false;
    hero->m_HeroDataCurrent->m_Dmg = 1e-6;
    ASSERT_TRUE(runUntil([&] { return hero->GetCurrentTarget() != nullptr; }, 30.0));

    auto gameData = DBHelper::GetGameData();
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(rows.count(code));
        const auto prefab = SkillUtils::GetSkillByNamecode(code);
        ASSERT_NE(prefab, nullptr);

        if (!gameData->data->equiped_skill) gameData->data->equiped_skill.emplace();
        (*gameData->data->equiped_skill)[0] = code;
        bar->UpdateSkillSlot(0);
        BtnEquippedSkill* slot = bar->Slot(0);
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->m_CurrentSkillState, SkillState::Ready);
        ASSERT_TRUE(runUntil([&] { return hero->GetCurrentTarget() != nullptr; }, 30.0));
        slot->OnClickSkill();
        const engine::Handle<SkillActiveController> skill = slot->m_SkillObj;
        ASSERT_TRUE(skill) << "fired";
        EXPECT_EQ(skill->namecode, code);

        // Acting: some frame of its use shows it.
        int seen = 0;
        const double duration = slot->m_SkillModel->m_Duration;
        for (double t = 0; t < std::max(duration, 1.0) && slot->m_CurrentSkillState == SkillState::Using;
             t += kFrame) {
            engine.step(kFrame);
            seen = std::max(seen, drawnOf(frame(), code));
        }
        EXPECT_GT(seen, 0) << "nothing of it was drawn while it acted";

        // Stopped, and within a few seconds nothing of it is left drawn or out of its pool.
        ASSERT_TRUE(runUntil([&] { return slot->m_CurrentSkillState == SkillState::Cooldown; }, 10.0));
        EXPECT_FALSE(skill) << "the skill object is back in its pool";
        EXPECT_TRUE(runUntil([&] { return drawnOf(frame(), code) == 0; }, 8.0)) << "still drawn";
        slot->ForceResetSkill();
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace
