// Covers the damage numbers: the spawn table (values, heals, messages, colours, badge, scale, text form,
// nothing for 0 or with the setting off), rise and fade in real time with the return to the pool after 3 s
// of game time, and the free floating text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/battle/skills/TextEffect.h"
#include "game/core/NumberHelper.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"
#include "game/ui/GameUiFixture.h"

namespace {

// Each engine step in these tests lasts a sixtieth of a second, so a wait is a whole number of
// frames.
constexpr double kFrame = 1.0 / 60.0;

// Compares channel by channel, so a failure shows which channel differs; `where` carries the name
// of the case.
void expectColor(engine::Color got, engine::Color want, const std::string& where) {
    EXPECT_FLOAT_EQ(got.r, want.r) << where;
    EXPECT_FLOAT_EQ(got.g, want.g) << where;
    EXPECT_FLOAT_EQ(got.b, want.b) << where;
    EXPECT_FLOAT_EQ(got.a, want.a) << where;
}

class TextDMGEffectTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The time scale is global and one test below sets it to 0, so it is put back to 1 both
        // here and in TearDown.
        engine::Time::setTimeScale(1);
        TextDMGEffect::RegisterTemplate(engine.resources());
        // Spawn takes no template argument; the template is registered first, loaded back by the
        // same path and left in the prefab manager.
        GamePrefabManager::getInstance()->m_PrefTextDMGNew =
            engine.resources().loadTemplate(TextDMGEffect::kTemplatePath);
        engine.step(kFrame);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        GameUiTest::TearDown();
    }
    // Steps until at least `seconds` of real time have passed: 0.15 s is nine frames. The 1e-9
    // keeps the rounding error summed up in `t` from adding a frame. The steps keep their length
    // at time scale 0, which lets a test move real time on while game time stands still.
    void runReal(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.step(kFrame);
    }
    // Copies waiting in the pool; a text going back shows as one more.
    int32_t idle() { return engine.pools().idleCount("TextDMGEffect"); }
};

TEST_F(TextDMGEffectTest, SpawnTable) {
    struct Case {
        const char* name;
        double dam;
        // No value here means that the row goes by `dam`. An empty string is still a message, and
        // a row of its own expects it to spawn nothing.
        std::optional<std::string> msg;  // a message instead of a value
        bool isCrit;
        bool isHero;
        bool isSkill;
        bool setting;
        bool shown;
        std::string text;
        // A pointer to member, so the expected colour is read from the spawned text itself. It is
        // null in the rows that show nothing, which leave the loop before it is used.
        engine::Color TextDMGEffect::*color;
        // A crit alone gives 1.25, a crit and a skill together 2.5. No row has a skill hit without
        // a crit.
        float scale;
        bool badge;
    };
    // Taken from the helper instead of written out, so the row checks that the short form is used
    // and not how it looks.
    const std::string big = NumberHelper::ToStringScientific(12345.0, 0, true);
    const Case cases[] = {
        {"enemy hit",
         -1234.6,
         {},
         false,
         false,
         false,
         true,
         true,
         "1235",
         &TextDMGEffect::m_ColorDam,
         1,
         false},
        {"critical hit",
         -1234.6,
         {},
         true,
         false,
         false,
         true,
         true,
         "1235",
         &TextDMGEffect::m_ColorCrit,
         1.25f,
         true},
        {"critical skill hit",
         -300,
         {},
         true,
         false,
         true,
         true,
         true,
         "300",
         &TextDMGEffect::m_ColorSkill,
         2.5f,
         true},
        {"hit on the hero",
         -20,
         {},
         false,
         true,
         false,
         true,
         true,
         "20",
         &TextDMGEffect::m_ColorHero,
         1,
         false},
        {"heal over the hero",
         50,
         {},
         true,
         true,
         true,
         true,
         true,
         "50",
         &TextDMGEffect::m_ColorBuff,
         2.5f,
         true},
        {"short number display from 10 000",
         -12345,
         {},
         false,
         false,
         false,
         true,
         true,
         big,
         &TextDMGEffect::m_ColorDam,
         1,
         false},
        {"just under 10 000",
         -9999.4,
         {},
         false,
         false,
         false,
         true,
         true,
         "9999",
         &TextDMGEffect::m_ColorDam,
         1,
         false},
        {"zero", 0, {}, false, false, false, true, false, "", nullptr, 0, false},
        {"setting off: hit", -10, {}, false, false, false, false, false, "", nullptr, 0, false},
        {"setting off: heal", 10, {}, false, true, false, false, false, "", nullptr, 0, false},
        {"setting off: message", 0, "Stunned!", false, true, false, false, false, "", nullptr, 0, false},
        {"empty message", 0, "", false, true, false, true, false, "", nullptr, 0, false},
        {"Stunned! over the hero", 0, "Stunned!", false, true, false, true, true, "Stunned!",
         &TextDMGEffect::m_ColorHero, 1, false},
    };
    // If the helper gave back the plain digits, the 12345 row would pass without any shortening,
    // so that is ruled out first.
    ASSERT_NE(big, "12345");
    for (const Case& c : cases) {
        // Set before the spawn, because a hidden number shows as a null result of Spawn itself.
        GameSetting::getInstance()->SHOW_TEXT_DAM = c.setting;
        const engine::Vec3 at{2.0f, 3.0f, 0.0f};
        // The condition asks whether a message is present, not whether it has any text, so "" also
        // goes to the message overload.
        TextDMGEffect* text = c.msg ? TextDMGEffect::Spawn(at, c.msg, c.isCrit, c.isHero, c.isSkill)
                                    : TextDMGEffect::Spawn(at, c.dam, c.isCrit, c.isHero, c.isSkill);
        if (!c.shown) {
            EXPECT_EQ(text, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->m_LbDam->text(), c.text) << c.name;
        expectColor(text->m_LbDam->color(), text->*c.color, c.name);
        EXPECT_FLOAT_EQ(text->transform().localScale().x, c.scale) << c.name;
        // In the rows that show a text the badge follows isCrit, even for the heal.
        EXPECT_EQ(text->m_CritImg->gameObject().activeSelf(), c.badge) << c.name;
        EXPECT_FLOAT_EQ(text->transform().position().y, 3.0f) << c.name;
        // No frame has run since the spawn, so the text still stands at the given height of 3,
        // with the end of its rise 0.25 above it.
        EXPECT_FLOAT_EQ(text->target_move.y, 3.25f) << c.name;
    }
    GameSetting::getInstance()->SHOW_TEXT_DAM = true;
}

TEST_F(TextDMGEffectTest, FadesInRealTimeButReturnsToThePoolAfterThreeSecondsOfGameTime) {
    TextDMGEffect* text = TextDMGEffect::Spawn({0, 0, 0}, -80.0, false, false, false);
    ASSERT_NE(text, nullptr);
    engine::GameObject* object = &text->gameObject();
    // Counted while the text is out of the pool, so its return must make the count exactly one
    // higher.
    const int32_t idleBefore = idle();
    // Game time stops here while the frames go on, which separates the two clocks: the rise and
    // fade must finish, the return to the pool must not come.
    engine::Time::setTimeScale(0);
    runReal(1.0);
    EXPECT_NEAR(text->transform().position().y, 0.25f, 1e-4f);  // risen
    EXPECT_NEAR(text->m_LbDam->alpha(), 0.0f, 1e-4f);           // and faded, in real time
    runReal(5.0);
    EXPECT_TRUE(object->activeInHierarchy());  // no game time has passed
    EXPECT_EQ(idle(), idleBefore);
    engine::Time::setTimeScale(1);
    // With the clock running again, 2.9 s and then 0.2 s more put the 3 s return between the two
    // checks.
    runReal(2.9);
    EXPECT_TRUE(object->activeInHierarchy());
    runReal(0.2);
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_EQ(idle(), idleBefore + 1);

    // A reused text starts opaque at scale 1 and keeps the colour it last showed for a message.
    TextDMGEffect* again =
        TextDMGEffect::Spawn({0, 0, 0}, std::optional<std::string>("Miss"), false, false, false);
    // The pool must hand back the same object, otherwise the checks below would look at a fresh
    // text and say nothing about reuse.
    ASSERT_EQ(again, text);
    EXPECT_FLOAT_EQ(again->m_LbDam->alpha(), 1.0f);
    // The first use was a plain hit on an enemy, so the damage colour is the one left on the
    // label.
    expectColor(again->m_LbDam->color(), again->m_ColorDam, "reused message");
}

TEST_F(TextDMGEffectTest, FreeFloatingTextRisesWithACosmeticTimeAndHides) {
    // A fixed seed makes the random draws the same in each run.
    engine::random().reseed(42);
    engine::GameObject* object = TextEffect::Build();
    auto* effect = object->getComponent<TextEffect>();
    ASSERT_NE(effect, nullptr);
    engine.step(kFrame);
    // No text must give an empty label, and the alpha of 0.2 in the colour must not reach it: the
    // label starts fully opaque.
    effect->Show(std::nullopt, {1, 1, 0}, {1, 0, 0, 0.2f}, 2.0f, 0.5f);
    EXPECT_EQ(effect->m_LbDam->text(), "");
    EXPECT_FLOAT_EQ(effect->m_LbDam->alpha(), 1.0f);
    EXPECT_EQ(effect->m_Canvas->sortingOrder(), 151);
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 2.0f);
    runReal(0.15);
    // Nine frames after the show, the scale has grown from the given 2 to about 3.
    EXPECT_NEAR(effect->transform().localScale().x, 3.0f, 0.05f);
    runReal(2.0);
    // The text ends 2.5 above the height of 1 it was shown at.
    EXPECT_NEAR(effect->transform().position().y, 3.5f, 1e-3f);
    EXPECT_NEAR(effect->m_LbDam->alpha(), 0.0f, 1e-4f);
    // The sequence has run out by itself, so nothing goes on moving a hidden text.
    EXPECT_FALSE(effect->sequence().isActive());
}

}  // namespace
