// Covers a seeded story fight played at different frame times: the same hits on the hero, the same kills on
// the same fixed steps, the same end step, gold and outcome as at one fixed step a frame, with enemies that
// strike and shoot on animation events, pets and skills on; also with economy draws (gacha, graveyard
// floors, battle-pass tasks, monopoly dice) in the middle, which leave the fight's stream alone; and with one
// frame worker or four: the same outcome, and each frame drawn alike by both to the byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroFixture.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/records/GearTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/screens/modes/monopoly/MonopolyUtils.h"
#include "game/shop/GachaManager.h"

namespace {

struct Outcome {
    std::vector<std::string> kills;  // "kind at step", in kill order; steps counted from the fight's start
    std::vector<std::string> hits;   // "damage at step" of every hit the hero took
    int64_t endStep = -1;            // the first fixed step that saw the fight over
    double gold = 0;
    bool won = false;
};

// Draws of the economy that may come while the home fight runs behind them.
void economyDraws() {
    for (int pull = 0; pull < 10; ++pull)
        GachaManager::OpenGachaBox("Fight", 1, 0);
    CastleGraveyardUtils::GetNewGraveyardData(2);
    BattlePassUtils::ClearAndGenerateNewDailyTasks();
    for (int roll = 0; roll < 5; ++roll)
        MonopolyUtils::GetRandomDiceNumber();
}

class FightFrameRateTest : public battlehero::HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        saveShippedEnemyRows();
        SkillTemplates::Register(engine.resources());
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "Fight";
        box->item = "Gold";
        box->min = 1;
        box->max = 100;
        box->chance = 10000;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
        onDie = std::make_shared<const std::function<void(EnemyController*)>>([this](EnemyController* enemy) {
            kills.push_back(enemy->gameObject().name() + " at " +
                            std::to_string(engine::fixedStepsRun() - startStep));
        });
        EnemyObserverCenter::DefaultCenter()->AddObserver("OnEnemyDie", onDie);
    }
    void TearDown() override {
        EnemyObserverCenter::DefaultCenter()->RemoveObserver("OnEnemyDie", onDie);
        HeroBattleTest::TearDown();
    }

    void castSkill(const std::string& code, float duration, std::vector<double> values) {
        auto model = std::make_shared<SkillModel>();
        if (const auto parsed = EnumFromName<SkillNameCode>(code)) model->m_NameCode = *parsed;
        model->m_Duration = duration;
        model->m_Cooldown = 10;
        model->list_value = std::move(values);
        const auto prefab = SkillUtils::GetSkillByNamecode(code, model);
        ASSERT_NE(prefab, nullptr) << code;
        SkillActiveController* skill = prefab->Spawn(controller->m_SkillHolder.get(), fighter, 0);
        ASSERT_NE(skill, nullptr) << code;
        skill->StartSkill();
    }

    // A room of three waves of striking and shooting enemies, fought by the hero standing with two pets,
    // each frame as long as `frame` says; `midFight` runs once after the second kill's frame.
    Outcome fight(const std::function<double(int)>& frame, const std::function<void()>& midFight = {},
                  const std::function<void()>& eachFrame = {}) {
        kills.clear();
        engine::random().reseed(20261229);
        const double goldBefore = storedGold();
        // The fight's start loads the saved hero, whose test record has no health or attack speed: in its
        // place one that outlasts the room and fires twice a second, weak enough that the enemies reach it.
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_Level = 7;
        record.m_MaxHP = 100000;
        record.m_HP = record.m_MaxHP;
        record.m_Dmg = 12;
        record.m_ASPD = 2;
        record.m_MoveSpeed = 0;
        record.m_CritChance = 0.3;
        record.m_CritDmg = 1;
        *controller->roomModel = *battletest::makeRoom(
            {{WaveType::Normal,
              {{{EnemyNameCode::orc1, 3, 0, 0.7f}}, {{EnemyNameCode::eyebat1, 2, 0.5f, 1}}}},
             {WaveType::Normal,
              {{{EnemyNameCode::flower1, 2, 0, 0.4f}, {EnemyNameCode::slime1, 2, 1, 0.9f}}}},
             {WaveType::Boss, {{{EnemyNameCode::orc1, 1}}}}});
        controller->m_GameMode = GameMode::StoryMode;
        if (!controller->m_SkillHolder) controller->m_SkillHolder = engine::GameObject::create("SkillHolder");
        startStep = engine::fixedStepsRun();
        controller->StartBattle();
        fighter->SetHeroData(record);
        fighter->ResetHero();
        Outcome outcome;
        fighter->m_OnHitted = [&](const DamModel& hit) {
            outcome.hits.push_back(std::to_string(hit.m_Dam) + " at " +
                                   std::to_string(engine::fixedStepsRun() - startStep));
        };
        std::vector<PetController*> fightPets;
        for (const char* code : {"white_chicken", "red_cat"}) {
            engine::GameObject* object =
                engine.resources().instantiate(std::string(PetTemplates::kPetFolder) + code);
            object->transform().setPosition({-1.5f, 0.0f, 0.0f});
            auto* pet = object->getComponent<PetController>();
            auto model = std::make_shared<PetModel>();
            model->m_ASPD = 1.3f;
            model->m_Atk = 15;
            pet->SetModel(model);
            pet->m_Hero = fighter;
            pet->Activate();
            fightPets.push_back(pet);
        }
        // Seen at every fixed step, after its scripts and physics: when the fight ends inside one frame of
        // several steps, the step that ends it still tells. The skills are cast on fixed steps too.
        const int watch = engine.addHook(engine::FrameHook::Physics, [&] {
            const int64_t step = engine::fixedStepsRun() - startStep;
            if (step == 150) castSkill("explosion_trap", 3, {2});
            if (step == 400) castSkill("devil_diablo", 4, {3});
            if (outcome.endStep < 0 && controller->END_GAME) outcome.endStep = step;
        });
        bool drawn = false;
        for (int i = 0; i < 60000 && !controller->END_GAME; ++i) {
            engine.step(frame(i));
            if (eachFrame) eachFrame();
            if (midFight && !drawn && kills.size() >= 2) {
                drawn = true;
                midFight();
            }
        }
        engine.removeHook(watch);
        fighter->m_OnHitted = nullptr;
        for (PetController* pet : fightPets)
            engine::destroy(&pet->gameObject());
        outcome.kills = kills;
        outcome.won = controller->END_GAME && status->m_VictoryPlays == 1;
        outcome.gold = storedGold() - goldBefore;
        return outcome;
    }

    EnemyAction onDie;
    std::vector<std::string> kills;
    int64_t startStep = 0;
};

template <class T>
void appendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Every field of every command of the list, its strings, options and styles included.
std::string listBytes(const engine::DrawList& list) {
    std::string out;
    for (const engine::DrawCommand& command : list.commands()) {
        appendBytes(out, command.op);
        for (float f : {command.rect.x, command.rect.y, command.rect.w, command.rect.h, command.color.r,
                        command.color.g, command.color.b, command.color.a, command.width})
            appendBytes(out, f);
        if (command.op == engine::DrawOp::Sprite) {
            out.append(list.string(command));
            const engine::SpriteOptions& o = list.spriteOptions(command);
            for (float f : {o.fillAmount, o.rotationDegrees, o.sliceScale, o.tiles.x, o.tiles.y,
                            o.tileOffset.x, o.tileOffset.y})
                appendBytes(out, f);
            for (bool b : {o.grey, o.preserveAspect, o.flipX, o.flipY, o.sliced, o.tiled})
                appendBytes(out, b);
            appendBytes(out, o.fillMethod);
        }
        if (command.op == engine::DrawOp::Text) {
            const engine::TextStyle& style = list.textStyle(command);
            for (float f : {style.fontSize, style.outlineWidth, style.scaleX, style.outlineColor.a})
                appendBytes(out, f);
            appendBytes(out, style.alignment);
            for (size_t i = 0; i < list.runCount(command); ++i) {
                const engine::TextRunView run = list.run(command, i);
                out.append(run.text);
                out.push_back('\0');
                appendBytes(out, run.color.r);
                appendBytes(out, run.color.a);
            }
        }
    }
    return out;
}

struct FramePattern {
    const char* name;
    std::function<double(int)> frame;
    std::function<void()> midFight;
};

TEST_F(FightFrameRateTest, TheSameSeededFightEndsAlikeAtAnyFrameTime) {
    // One fixed step a frame (1/50 s).
    const Outcome reference = fight([](int) { return kFrame; });
    ASSERT_TRUE(reference.won);
    ASSERT_GT(reference.endStep, 0);
    ASSERT_GT(reference.kills.size(), 3u);
    ASSERT_GT(reference.hits.size(), 3u) << "the enemies reach the hero";
    ASSERT_GT(reference.gold, 0);

    std::mt19937 draws(11);
    std::uniform_real_distribution<double> jitter(1.0 / 144.0, 1.0 / 30.0);
    std::vector<double> jittered;
    for (int i = 0; i < 4096; ++i)
        jittered.push_back(jitter(draws));
    const FramePattern patterns[] = {
        {"1/30", [](int) { return 1.0 / 30.0; }, {}},
        {"1/60", [](int) { return 1.0 / 60.0; }, {}},
        {"1/144", [](int) { return 1.0 / 144.0; }, {}},
        {"jittered", [&](int i) { return jittered[static_cast<size_t>(i) % jittered.size()]; }, {}},
        {"1/60 with economy draws", [](int) { return 1.0 / 60.0; }, economyDraws},
    };
    for (const FramePattern& pattern : patterns) {
        replaceController();
        const Outcome outcome = fight(pattern.frame, pattern.midFight);
        EXPECT_EQ(outcome.won, reference.won) << pattern.name;
        EXPECT_EQ(outcome.hits, reference.hits) << pattern.name;
        EXPECT_EQ(outcome.kills, reference.kills) << pattern.name;
        EXPECT_EQ(outcome.endStep, reference.endStep) << pattern.name;
        EXPECT_DOUBLE_EQ(outcome.gold, reference.gold) << pattern.name;
    }
}

TEST_F(FightFrameRateTest, OneFrameWorkerAndFourFightAndDrawAlike) {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>()->setOrthographicSize(6.0f);
    camera->transform().setPosition({4.0f, 1.0f, -10.0f});
    // Scenery enough for the draw to share out among the workers: labels on world canvases under one
    // parent and plain sprites, in and out of the view.
    engine::GameObject* scenery = engine::GameObject::create("Scenery");
    for (int i = 0; i < 900; ++i) {
        engine::GameObject* label = engine::ui::createElement(
            "Label", scenery, engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {1.0f, 0.5f}));
        auto* canvas = label->addComponent<engine::ui::Canvas>();
        canvas->setRenderMode(engine::ui::RenderMode::WorldSpace);
        canvas->setViewMargin(0.5f);
        engine::ui::createImage("Image", label, engine::ui::ElementOptions::stretch(), "Sprites/label");
        label->transform().setPosition({-40.0f + 0.1f * static_cast<float>(i), 3.0f, 0.0f});
        engine::GameObject* stone = engine::GameObject::create("Stone");
        auto* sprite = stone->addComponent<engine::SpriteRenderer>();
        sprite->setSprite("Sprites/stone");
        sprite->setSize({0.3f, 0.3f});
        sprite->setSortingOrder(i % 3);
        stone->transform().setPosition({-30.0f + 0.07f * static_cast<float>(i), -2.0f, 0.0f});
    }
    // Every fifth frame of the fight is drawn by both counts of workers, to the byte.
    auto run = [&](size_t workers, size_t otherWorkers) {
        engine.setFrameWorkers(workers);
        EXPECT_EQ(engine.frameWorkers().count(), workers);
        engine::DrawList mine;
        engine::DrawList other;
        int frameCount = 0;
        size_t compared = 0;
        size_t texts = 0;
        const Outcome outcome =
            fight([](int) { return kFrame; }, {},
                  [&] {
                      if (frameCount++ % 5 != 0) return;
                      engine::FrameRenderer::main().buildFrame(engine.world(), {720, 1280}, mine);
                      engine.setFrameWorkers(otherWorkers);
                      engine::FrameRenderer::main().buildFrame(engine.world(), {720, 1280}, other);
                      engine.setFrameWorkers(workers);
                      for (const engine::DrawCommand& command : mine.commands())
                          if (command.op == engine::DrawOp::Text) ++texts;
                      ++compared;
                      ASSERT_EQ(listBytes(other), listBytes(mine)) << "frame " << frameCount - 1;
                  });
        EXPECT_GT(compared, 100u);
        EXPECT_GT(texts, 0u) << "damage numbers and health bars are drawn";
        return outcome;
    };
    const Outcome alone = run(1, 4);
    ASSERT_TRUE(alone.won);
    ASSERT_GT(alone.kills.size(), 3u);
    replaceController();
    const Outcome four = run(4, 1);
    EXPECT_EQ(four.won, alone.won);
    EXPECT_EQ(four.hits, alone.hits);
    EXPECT_EQ(four.kills, alone.kills);
    EXPECT_EQ(four.endStep, alone.endStep);
    EXPECT_DOUBLE_EQ(four.gold, alone.gold);
}

TEST_F(FightFrameRateTest, EconomyDrawsLeaveTheFightsStreamAsItWas) {
    engine::random().reseed(5);
    struct Draw {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"gacha", [] { GachaManager::OpenGachaBox("Fight", 1, 0); }},
        {"graveyard floor", [] { CastleGraveyardUtils::GetNewGraveyardData(3); }},
        {"battle-pass tasks", [] { BattlePassUtils::ClearAndGenerateNewDailyTasks(); }},
        {"monopoly dice", [] { MonopolyUtils::GetRandomDiceNumber(); }},
    };
    for (const Draw& draw : cases) {
        const engine::Random gameplay = engine::random().gameplay();
        const engine::Random economy = EconomyRandom::Stream();
        draw.run();
        EXPECT_EQ(engine::random().gameplay(), gameplay) << draw.name;
        if (std::string(draw.name) != "battle-pass tasks") {  // no task rows here: nothing to draw
            EXPECT_NE(EconomyRandom::Stream(), economy) << draw.name << " draws from the economy stream";
        }
    }
}

}  // namespace
