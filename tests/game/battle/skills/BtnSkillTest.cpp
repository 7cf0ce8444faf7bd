// Covers the hero-skill button: charges with their label and rings, one charge back per cooldown, the idle
// picture scales, one-time buttons, stopped input, the owner's veto, press and release by the skill's
// needs through the real pointer path, the countdown texts; and the two skill icons' taps and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/BattleFixture.h"
#include "game/battle/skills/BtnSkill.h"
#include "game/battle/skills/IconSkill.h"

namespace {

// Each test presses a real button, lets game time pass with run or engine.step, and then reads the
// button's texts, scales and visible parts. Spending a charge is split in two: the button raises
// OnPrepareSkill and OnActiveSkill, and the handler behind the latter lowers m_CurCharge and calls
// UpdateChargeState, which brings label, rings and countdown into line. The button gives charges
// back by itself as its cooldown runs out. Handlers write into the shared calls list, so its order
// and length show which presses acted. The last test does without the button and taps the two icon
// components directly.
class BtnSkillTest : public battletest::BattleTest {
protected:
    static HeroSkill skill(int32_t charge, float coolDown, bool aim = false, bool joystick = false) {
        HeroSkill made(HeroSkill::NameCode::Grenade, coolDown);
        made.m_Charge = charge;
        made.m_RequireAim = aim;
        made.m_RequireJoystick = joystick;
        return made;
    }
    // A running button on a battle canvas whose owner takes a charge for each use, as the relay does.
    BtnSkill* make(const HeroSkill& record) {
        engine::ui::Canvas* canvas = engine::ui::createCanvas("UIBattleScreen");
        BtnSkill* button =
            BtnSkill::Create(&canvas->gameObject(), record, {0.5f, 0.5f}, {}, "Images/UI/HeroSkill/icon");
        // OnPress does nothing while this is false, so it is set before any test touches the
        // button.
        button->IS_ENABLE = true;
        // The use handler is stored inside the button it works on, so it holds a handle and checks
        // it instead of keeping a raw pointer that a destroyed button would leave dangling.
        const engine::Handle<BtnSkill> self(button);
        button->OnPrepareSkill = [this] { calls.emplace_back("prepare"); };
        button->OnActiveSkill = [this, self] {
            calls.emplace_back("use");
            if (BtnSkill* live = self.get()) {
                // The charge has to fall before UpdateChargeState runs, since the label and rings
                // are drawn from it: one press on 3/3 reads 2/3 straight after OnPress.
                --live->m_CurCharge;
                live->UpdateChargeState();
            }
        };
        engine.step(kFrame);
        return button;
    }
    // A part under a hidden parent counts as hidden, and so does a missing part; a false result
    // alone therefore does not prove that the part exists.
    static bool shown(const engine::Component* part) {
        return part != nullptr && part->gameObject().activeInHierarchy();
    }

    std::vector<std::string> calls;
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(BtnSkillTest, ThreeChargesSpentQuicklyComeBackOnePerCooldownAndTheFullButtonRestsEnlarged) {
    BtnSkill* button = make(skill(3, 2.0f));
    EXPECT_EQ(button->m_LbCharge->text(), "3/3");
    EXPECT_FLOAT_EQ(button->m_ImgSkill->transform().localScale().x, BtnSkill::kIdleScaleMulti);
    EXPECT_TRUE(shown(button->m_ImgCharge.get()));

    button->OnPress();
    EXPECT_EQ(button->m_LbCharge->text(), "2/3");
    EXPECT_TRUE(button->m_Progress->COUNTING);
    // The ring in use tells whether the button can still be pressed: highlight with the small
    // countdown text while charges remain, normal ring with the normal text at zero.
    EXPECT_TRUE(shown(button->m_ProgressHighlight.get())) << "charges left: the highlight ring counts";
    EXPECT_FALSE(shown(button->m_ProgressNormal.get()));
    EXPECT_EQ(button->m_LbCountTime, button->m_LbCountTimeSmall);
    button->OnPress();
    EXPECT_EQ(button->m_LbCharge->text(), "1/3");
    button->OnPress();
    EXPECT_EQ(button->m_LbCharge->text(), "<color='#f00'>0</color>/3");
    EXPECT_TRUE(shown(button->m_ProgressNormal.get())) << "no charge left: the normal ring counts";
    EXPECT_FALSE(shown(button->m_ProgressHighlight.get()));
    EXPECT_EQ(button->m_LbCountTime, button->m_LbCountTimeNormal);
    EXPECT_FALSE(button->CanActive());
    button->OnPress();
    // Three accepted presses each logged "prepare" and "use", which makes six; the fourth press
    // added neither.
    EXPECT_EQ(calls.size(), 6u) << "an empty button does not act";

    run(0.6);
    EXPECT_TRUE(shown(button->m_LbCountTimeNormal.get()));
    EXPECT_EQ(button->m_LbCountTimeNormal->text(), "1") << "1.4 s left";
    EXPECT_FLOAT_EQ(button->m_ImgSkill->transform().localScale().x, 1.0f) << "counting: drawn at 1";
    // This brings the time to 2.2 s, past the first 2 s cooldown, so one charge is back and the
    // next countdown has already run for about 0.2 s.
    run(1.6);
    EXPECT_EQ(button->m_LbCharge->text(), "1/3");
    EXPECT_TRUE(button->m_Progress->COUNTING) << "the next charge counts at once";
    EXPECT_EQ(button->m_LbCountTime, button->m_LbCountTimeSmall);
    run(2.0);
    EXPECT_EQ(button->m_LbCharge->text(), "2/3");
    // At 6.2 s the third cooldown, due at 6 s, has filled the last charge and nothing is left to
    // count.
    run(2.0);
    EXPECT_EQ(button->m_LbCharge->text(), "3/3");
    EXPECT_FALSE(button->m_Progress->COUNTING);
    EXPECT_FALSE(shown(button->m_LbCountTime.get()));
    EXPECT_FALSE(shown(button->m_ImgCountTimeSmallBG.get()));
    EXPECT_FLOAT_EQ(button->m_ImgSkill->transform().localScale().x, BtnSkill::kIdleScaleMulti);
    // Longer than another whole cooldown, so a charge granted beyond the maximum would show here.
    run(3.0);
    EXPECT_EQ(button->m_LbCharge->text(), "3/3");
}

TEST_F(BtnSkillTest, AOneTimeButtonUsedOnceNeverActsAgain) {
    BtnSkill* button = make(skill(1, 1.0f));
    // Replaces the handler from make with one that leaves the charge alone, so after the press
    // m_CurCharge is still 1 and only the spent use count can make CanActive false.
    button->IS_ONE_TIME = true;
    // The skill's completion takes the charge once the use is over.
    button->OnActiveSkill = [this] { calls.emplace_back("use"); };
    EXPECT_FALSE(shown(button->m_ImgCharge.get())) << "a single charge shows no counter";
    EXPECT_FLOAT_EQ(button->m_ImgSkill->transform().localScale().x, BtnSkill::kIdleScaleSingle);
    button->OnPress();
    EXPECT_EQ(button->m_CountUseSkill, 0);
    EXPECT_FALSE(button->CanActive());
    --button->m_CurCharge;
    button->UpdateChargeState();
    run(0.1);
    EXPECT_FALSE(button->m_Progress->COUNTING) << "no countdown for a used one-time button";
    // Three times the cooldown: a charge that came back after all would have done so by now.
    run(3.0);
    EXPECT_FALSE(button->CanActive());
    button->OnPress();
    // Called directly to show that the refusal does not rest on OnPress alone.
    button->DoActiveSkill();
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "use"}));
}

TEST_F(BtnSkillTest, StoppedInputNeitherFiresNorCountsAndTheVetoShadesTheButton) {
    BtnSkill* button = make(skill(2, 1.0f));
    button->IS_ENABLE = false;
    button->OnPress();
    EXPECT_TRUE(calls.empty());
    // One charge below the maximum of two would normally start a countdown; with the button
    // disabled it must not.
    button->m_CurCharge = 1;
    button->UpdateChargeState();
    EXPECT_FALSE(button->m_Progress->COUNTING);
    EXPECT_FALSE(shown(button->m_Joystick.get())) << "hidden at the next charge update";

    button->IS_ENABLE = true;
    button->m_CurCharge = 2;
    button->UpdateChargeState();
    EXPECT_TRUE(shown(button->m_Joystick.get()));
    // The veto takes effect at once, without a charge update, and leaves both charges in place, so
    // lifting it restores the joystick.
    button->SetCanActive(false);
    EXPECT_TRUE(shown(button->m_ImgShadow.get()));
    EXPECT_FALSE(shown(button->m_Joystick.get()));
    button->SetCanActive(true);
    EXPECT_FALSE(shown(button->m_ImgShadow.get()));
    EXPECT_TRUE(shown(button->m_Joystick.get()));
}

TEST_F(BtnSkillTest, AnAimedSkillFiresOnReleaseAndAnotherOnTouchAfterItsPrepare) {
    struct Case {
        bool aim;
        // Both lists hold everything logged since the start of the case, not just what that step
        // added; for the unaimed skill they are equal because the release adds nothing.
        std::vector<std::string> afterPress, afterRelease;
    } cases[] = {{true, {"prepare"}, {"prepare", "use"}}, {false, {"prepare", "use"}, {"prepare", "use"}}};
    for (const Case& c : cases) {
        calls.clear();
        BtnSkill* button = make(skill(3, 5.0f, c.aim, true));
        engine::ui::RectTransform* base = button->m_Joystick->base();
        EXPECT_FALSE(shown(base)) << "the stick shows only while touched";
        const std::optional<engine::Vec2> at = driver.centerOf(button->m_Joystick->gameObject());
        ASSERT_TRUE(at.has_value());
        driver.press(*at);
        EXPECT_EQ(calls, c.afterPress) << "aim " << c.aim;
        EXPECT_TRUE(shown(base));
        // The stick is dragged 20 to the right before the finger lifts, so the release is tested
        // away from the point of the press.
        driver.moveTo({at->x + 20.0f, at->y});
        driver.release({at->x + 20.0f, at->y});
        EXPECT_EQ(calls, c.afterRelease) << "aim " << c.aim;
        EXPECT_FALSE(shown(base));
        // The first case's button is removed, and a frame passes, before the second case puts its
        // own button at the same place under the pointer.
        engine::destroy(&button->gameObject());
        engine.step(kFrame);
    }
}

TEST_F(BtnSkillTest, TheCountdownReadsOneDecimalUnderASecondAndWholeSecondsAbove) {
    struct Case {
        // Below one second the value is rounded to a tenth and a trailing zero is dropped: 0.46
        // gives "0.5", 0.04 gives "0", 0.96 gives "1". From one second up it goes to the nearest
        // whole, with 1.5 going up to "2".
        float seconds;
        const char* text;
    } cases[] = {{0.46f, "0.5"}, {0.04f, "0"}, {0.96f, "1"}, {0.0f, "0"},
                 {3.2f, "3"},    {1.5f, "2"},  {12.7f, "13"}};
    for (const Case& c : cases)
        EXPECT_EQ(BtnSkill::FormatTime(c.seconds), c.text) << c.seconds;
    BtnSkill* button = make(skill(1, 1.0f));
    button->OnPress();
    run(0.52);
    EXPECT_EQ(button->m_LbCountTimeNormal->text(), "0.5") << "0.48 s left";
}

TEST_F(BtnSkillTest, SkillIconsReportTheirRecordAndThePassiveIconShowsTheHerosPicture) {
    engine::GameObject* object = engine::ui::createElement("IconSkill", nullptr);
    auto* icon = object->addComponent<IconSkill>();
    std::vector<HeroSkill::NameCode> tapped;
    // A tap before any handler or record is set must pass quietly; the single entry expected in
    // tapped shows that it is not reported later either.
    icon->OnClick();
    icon->OnClickSkill = [&](const HeroSkill& record) { tapped.push_back(record.m_NameCode); };
    icon->SetSkill(skill(1, 1.0f));
    icon->OnClick();
    EXPECT_EQ(tapped, (std::vector<HeroSkill::NameCode>{HeroSkill::NameCode::Grenade}));

    const std::filesystem::path heroes =
        folder / "package" / "Prefabs" / "GamePlay" / "Characters" / "Heroes";
    std::filesystem::create_directories(heroes / "Knight");
    // The file name carries the hero's code in lower case inside a folder that keeps its capitals.
    // The content is no real picture, as the test checks only which sprite path is chosen.
    std::ofstream(heroes / "Knight" / "icon_passive_knight.png") << "png";
    engine::ui::Image* image = engine::ui::createImage("Icon", object, {}, "placeholder");
    auto* passive = object->addComponent<UI::Items::IconPassiveSkill>();
    passive->imageIcon = image;
    auto knight = std::make_shared<HeroModel>();
    knight->m_NameCode = "Knight";
    passive->SetHero(knight);
    EXPECT_EQ(image->sprite(), "Prefabs/GamePlay/Characters/Heroes/Knight/icon_passive_knight");
    std::vector<std::string> heroesTapped;
    passive->OnClickPassiveSkill = [&](const std::shared_ptr<HeroModel>& hero) {
        heroesTapped.push_back(hero->m_NameCode);
    };
    passive->OnClick();
    EXPECT_EQ(heroesTapped, (std::vector<std::string>{"Knight"}));

    auto archer = std::make_shared<HeroModel>();
    archer->m_NameCode = "Archer";
    // The capture has to exist before SetHero runs, or the message about the missing picture would
    // not be in it.
    engine::log::Capture log;
    // No file was written for Archer, so the image keeps the sprite it had from Knight.
    passive->SetHero(archer);
    EXPECT_TRUE(log.contains("Icon passive missing"));
    EXPECT_EQ(image->sprite(), "Prefabs/GamePlay/Characters/Heroes/Knight/icon_passive_knight") << "kept";
}

}  // namespace
