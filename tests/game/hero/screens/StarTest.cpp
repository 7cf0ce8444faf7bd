// Covers the star rows and badges: Star in count and on/off modes (rebuilt objects, taps), UIStar's count,
// the element and medal badge, the shard badges and bar, and the forwarded animation event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/hero/HeroTestSupport.h"
#include "game/player/GameUtils.h"
#include "game/screens/hero/HeroElement.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/screens/hero/SimpleAnim.h"
#include "game/ui/Star.h"
#include "game/screens/hero/UIStar.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"

namespace {

using engine::ui::ElementOptions;
using gameui::live;

// One star as a redraw left it: its object name, and whether it shows the row's active sprite.
struct Drawn {
    std::string name;
    bool lit;
};

// Gives each test an empty canvas, a star row built by makeRow and a way to read that row back
// with drawn(). A Star replaces its child objects on a redraw, and the old ones stay among the
// children until the frame ends, so tests run a short while before tapping or counting raw
// children.
class StarTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = engine::ui::createCanvas("Canvas");
    }

    // A row laid out left to right, so every star can be tapped at its own place.
    Star* makeRow(StartType type = StartType::Normal) {
        engine::GameObject* row = engine::ui::createElement("Row", &canvas->gameObject(),
                                                            ElementOptions::at({0.5f, 0.5f}, {}, {300, 40}));
        auto* layout = row->addComponent<engine::ui::HorizontalLayoutGroup>();
        // Five stars of 30 with four gaps of 10 take 190, which fits the row's width of 300, so no
        // two overlap and a tap lands on one star only.
        layout->setSpacing(10.0f);
        // The layout only places the stars; their size stays the one Star gives them.
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        Star* star = row->addComponent<Star>();
        // Set before the engine runs, because the row draws itself in its own mode when it starts.
        star->type = type;
        return star;
    }

    // The stars a redraw left: destroyed ones still wait for the end of the frame.
    static std::vector<Drawn> drawn(const Star& star) {
        std::vector<Drawn> out;
        for (engine::Transform* child : star.gameObject().transform().children()) {
            engine::GameObject& object = child->gameObject();
            // Without this skip, a second redraw in the same frame would report the old stars
            // along with the new ones.
            if (object.isDestroyPending() || object.isDestroyed()) continue;
            const auto* image = object.getComponent<engine::ui::Image>();
            // Lit means showing the row's active sprite; a child without an image counts as unlit.
            out.push_back({object.name(), image != nullptr && image->sprite() == star.star_active});
        }
        return out;
    }

    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(StarTest, CountModeDrawsLitThenUnlitStarsWithinTheRow) {
    struct Case {
        const char* name;
        int32_t count;
        bool hideInactive;
        int32_t lit;
        int32_t unlit;
        int32_t numStar;
    } cases[] = {
        {"three of five", 3, false, 3, 2, 3},     {"three, unlit hidden", 3, true, 3, 0, 3},
        {"more than the row", 7, false, 5, 0, 5}, {"none", 0, false, 0, 5, 0},
        {"none, unlit hidden", 0, true, 0, 0, 0}, {"negative counts as none", -2, false, 0, 5, 0},
    };
    // All cases share one row, so each redraw also has to clear away what the previous case drew.
    Star* star = makeRow();
    for (const Case& c : cases) {
        star->HIDE_INACTIVE_STAR = c.hideInactive;
        // The count is held between zero and the five stars of the row: 7 draws five lit ones and
        // stores 5, while -2 draws none lit and stores 0.
        star->ChangeStar(c.count);
        const std::vector<Drawn> stars = drawn(*star);
        ASSERT_EQ(stars.size(), static_cast<size_t>(c.lit + c.unlit)) << c.name;
        for (size_t i = 0; i < stars.size(); ++i) {
            std::string expected = "Star_";
            // Names count from one while indices count from zero, so the star at index 2 is
            // Star_3. Taps in the tests below find stars by these names.
            expected += std::to_string(i + 1);
            EXPECT_EQ(stars[i].name, expected) << c.name;
            EXPECT_EQ(stars[i].lit, static_cast<int32_t>(i) < c.lit) << c.name;
        }
        EXPECT_EQ(star->num_star, c.numStar) << c.name;
        EXPECT_EQ(star->type, StartType::Normal) << c.name;
        run(0.05);  // the replaced stars go at the end of the frame
        // The raw child count equals the drawn stars only now that the replaced ones are really
        // gone.
        EXPECT_EQ(star->gameObject().transform().children().size(), stars.size()) << c.name;
    }
}

TEST_F(StarTest, EachStarIsAThirtyPointImageKeepingItsAspect) {
    Star* star = makeRow();
    star->ChangeStar(2);
    // The children can be walked directly because this new row has been drawn just once and
    // nothing waits to be destroyed.
    for (engine::Transform* child : star->gameObject().transform().children()) {
        const auto* rect = child->gameObject().getComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{30.0f, 30.0f}));
        EXPECT_EQ(child->localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
        EXPECT_TRUE(child->gameObject().getComponent<engine::ui::Image>()->preserveAspect());
        EXPECT_TRUE(child->gameObject().activeSelf());
    }
    // A second redraw in the same frame: five stars and not ten, as drawn() leaves out the
    // replaced ones.
    star->UpdateStar();
    EXPECT_EQ(drawn(*star).size(), 5u);
}

TEST_F(StarTest, TheRowDrawsItsOwnModeWhenItStarts) {
    Star* counted = makeRow();
    // Written to the field and not through ChangeStar, so nothing is drawn until the component
    // starts during the run below.
    counted->num_star = 4;
    Star* onOff = makeRow(StartType::BoolArray);
    onOff->values = {true, false, true};
    run(0.05);
    EXPECT_EQ(drawn(*counted).size(), 5u);
    const std::vector<Drawn> flags = drawn(*onOff);
    // In on/off mode the row has as many stars as flags, here three, instead of the five of count
    // mode.
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_TRUE(flags[0].lit);
    EXPECT_FALSE(flags[1].lit);
    EXPECT_TRUE(flags[2].lit);
}

TEST_F(StarTest, TappingAnOnOffStarLightsTheStarsUpToIt) {
    Star* star = makeRow();
    // Passing flags instead of a number also switches the row to on/off mode.
    star->ChangeStar(std::vector<bool>(5, false));
    EXPECT_EQ(star->type, StartType::BoolArray);
    run(0.05);
    // Star_3 has index 2, so the flags at 0, 1 and 2 turn on and the last two stay off.
    ASSERT_TRUE(driver.click("Star_3"));
    run(0.05);
    EXPECT_EQ(star->GetNumActive(), 3);
    EXPECT_EQ(star->values, (std::vector<bool>{true, true, true, false, false}));
    const std::vector<Drawn> stars = drawn(*star);
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_TRUE(stars[2].lit);
    EXPECT_FALSE(stars[3].lit);

    // ClickStar takes the index from zero. A tap on an earlier star also turns off those after it,
    // so the count drops from three to one.
    star->ClickStar(0);
    EXPECT_EQ(star->GetNumActive(), 1);
    // With changes forbidden, a tap on the last star, which would light all five, leaves the
    // single one.
    star->userCanChange = false;
    star->ClickStar(4);
    EXPECT_EQ(star->GetNumActive(), 1);
}

TEST_F(StarTest, ATapInCountModeChangesNothing) {
    Star* star = makeRow();
    star->ChangeStar(2);
    run(0.05);
    ASSERT_TRUE(driver.click("Star_4"));
    run(0.05);
    EXPECT_EQ(star->num_star, 2);
    // GetNumActive counts the on/off flags, which count mode does not fill, so it gives 0 although
    // two stars are lit.
    EXPECT_EQ(star->GetNumActive(), 0);
    EXPECT_EQ(star->type, StartType::Normal);
    const std::vector<Drawn> stars = drawn(*star);
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_TRUE(stars[1].lit);
    EXPECT_FALSE(stars[2].lit);
}

TEST_F(StarTest, UIStarKeepsItsCountWithinTheMaximum) {
    engine::GameObject* holder = engine::ui::createElement("UIStar", &canvas->gameObject());
    auto* stars = holder->addComponent<UIStar>();
    // Six stars for a maximum of five, so the last one shows whether the limit is kept. All start
    // inactive, so the lit ones must have been switched on by UpdateUI.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* one = engine::ui::createElement("S", holder);
        one->setActive(false);
        stars->m_ListStar.emplace_back(one);
    }
    // The number is cut to the maximum when it is set: 8 of 5 is stored as 5.
    stars->SetStar(8, 5);
    EXPECT_EQ(stars->m_MaxStar, 5);
    EXPECT_EQ(stars->m_NumberStar, 5);
    stars->UpdateUI();
    for (size_t i = 0; i < stars->m_ListStar.size(); ++i)
        EXPECT_EQ(live(stars->m_ListStar[i]).activeSelf(), i < 5) << i;

    struct Case {
        int32_t number;
        int32_t max;
        int32_t normalized;
    } cases[] = {{0, 5, 1}, {3, 5, 3}, {9, 5, 5}, {-4, 5, 1}, {0, 0, 1}};
    // Writing the fields directly bypasses SetStar, leaving the correction to Normalize. The
    // result is at least 1 and otherwise at most the maximum: 9 of 5 gives 5, -4 gives 1, and with
    // a maximum of 0 the lower bound wins and gives 1.
    for (const Case& c : cases) {
        stars->m_NumberStar = c.number;
        stars->m_MaxStar = c.max;
        stars->Normalize();
        EXPECT_EQ(stars->m_NumberStar, c.normalized) << c.number << " of " << c.max;
    }
}

// Derives from StarTest only for its canvas and engine set-up; the star tests are not run again
// for it.
class HeroBadgeTest : public StarTest {
protected:
    engine::GameObject* panel(const char* name) {
        return engine::ui::createElement(name, &canvas->gameObject());
    }
};

TEST_F(HeroBadgeTest, TheElementBadgeShowsItsCountAndTheBackgroundOnlyAboveZero) {
    engine::GameObject* root = panel("HeroElement");
    auto* element = root->addComponent<HeroElement>();
    element->imgElement = engine::ui::createImage("Icon", root);
    element->bgBorder = engine::ui::createImage("Border", root);
    element->txtCount = engine::ui::createText("Count", root, "");
    element->imgLbCountBG = engine::ui::createImage("CountBG", root);

    struct Case {
        int32_t count;
        bool hide;
        bool countShown;
        bool backgroundShown;
    } cases[] = {{0, false, true, false}, {3, false, true, true}, {3, true, false, false}};
    // One badge goes through all cases, so visibility left by one case has to be corrected by the
    // next. A count of zero still shows its text but not the background behind it, and the hide
    // flag removes both even at 3.
    for (const Case& c : cases) {
        // The first argument picks the icon: element 2 ends up as the sprite "element_2".
        element->SetElement(2, c.count, c.hide);
        EXPECT_EQ(live(element->imgElement).sprite(), "Images/Pyrewisp/Element/element_2");
        EXPECT_EQ(live(element->txtCount).text(), std::to_string(c.count));
        EXPECT_EQ(live(element->txtCount).gameObject().activeSelf(), c.countShown) << c.count << c.hide;
        EXPECT_EQ(live(element->imgLbCountBG).gameObject().activeSelf(), c.backgroundShown)
            << c.count << c.hide;
    }
    element->SetMedal(4, false);
    EXPECT_EQ(live(element->imgElement).sprite(), "Images/Pyrewisp/Element/medal");
    EXPECT_EQ(live(element->bgBorder).sprite(), "Images/Pyrewisp/Element/hero_medal_bg");
    EXPECT_EQ(live(element->txtCount).text(), "4");

    element->imgLbCountBG = {};  // the background is optional
    element->SetElement(1, 5, false);
    EXPECT_EQ(live(element->txtCount).text(), "5");
}

TEST_F(HeroBadgeTest, ShardBadgesShowTheAvatarRarityAndCount) {
    // The rarity is not passed to the badge; it comes from the hero's stored configuration, which
    // must exist before SetHero.
    DBHelper::SaveHeroConfigs(
        {herotest::heroConfig(1, "Archer", {}, static_cast<int32_t>(ItemRarity::Epic))});
    engine::GameObject* root = panel("HeroShard");
    auto* shard = root->addComponent<HeroShard>();
    shard->imgElement = engine::ui::createImage("Ava", root);
    shard->imgRarity = engine::ui::createImage("Rarity", root);
    shard->txtCount = engine::ui::createText("Count", root, "");
    shard->SetHero("Archer", 12, false);
    EXPECT_EQ(live(shard->imgElement).sprite(), "Images/Characters/Heroes/HeroIcon/Archer");
    EXPECT_EQ(live(shard->imgRarity).color(), GameUtils::GetColorOfRarity(ItemRarity::Epic));
    EXPECT_EQ(live(shard->txtCount).text(), "12");
    EXPECT_TRUE(live(shard->txtCount).gameObject().activeSelf());
    shard->SetHero("Nobody", 3, true);  // no such hero: no avatar, the tint stays
    EXPECT_EQ(live(shard->imgElement).sprite(), "");
    EXPECT_EQ(live(shard->imgRarity).color(), GameUtils::GetColorOfRarity(ItemRarity::Epic));
    EXPECT_FALSE(live(shard->txtCount).gameObject().activeSelf());

    engine::GameObject* iconRoot = panel("IconShard");
    auto* icon = iconRoot->addComponent<IconShard>();
    icon->imgHero = engine::ui::createImage("Hero", iconRoot);
    icon->txtCount = engine::ui::createText("Count", iconRoot, "");
    auto hero = std::make_shared<HeroModel>();
    hero->m_NameCode = "Knight";
    icon->SetHero(hero, 7);
    EXPECT_EQ(live(icon->imgHero).sprite(), "Images/Characters/Heroes/HeroIcon/Knight");
    EXPECT_EQ(live(icon->txtCount).text(), "7");
    EXPECT_TRUE(live(icon->txtCount).gameObject().activeSelf());
    // Leaving out the count hides the label, so the 7 set before does not stay on screen.
    icon->SetHero(hero);
    EXPECT_FALSE(live(icon->txtCount).gameObject().activeSelf());
}

TEST_F(HeroBadgeTest, TheShardBarShowsTheCountOfTheRequirement) {
    engine::GameObject* root = panel("ShardInfo");
    auto* info = root->addComponent<ShardInfo>();
    auto* bar = root->addComponent<FillBar>();
    bar->slider = engine::ui::createElement("Slider", root)->addComponent<engine::ui::Slider>();
    bar->displayText = engine::ui::createText("Text", root, "");
    info->fillBar = bar;
    struct Case {
        int32_t shards;
        int32_t required;
        float value;
        const char* text;
    } cases[] = {{5, 20, 0.25f, "5/20"}, {3, 0, 1.0f, "3/0"}, {30, 20, 1.0f, "30/20"}};
    for (const Case& c : cases) {
        info->SetShard("ignored", c.shards, c.required);
        // The bar holds shards over requirement and stops at full: 5 of 20 is 0.25, and 30 of 20
        // would be 1.5 but shows 1. A requirement of 0 also gives a full bar instead of a
        // division. The text is not limited and still reads "30/20".
        EXPECT_FLOAT_EQ(live(bar->slider).value(), c.value) << c.text;
        EXPECT_EQ(live(bar->displayText).text(), c.text);
    }
}

TEST_F(HeroBadgeTest, SimpleAnimForwardsOnlyItsNamedEvent) {
    engine::GameObject* root = panel("SimpleAnim");
    auto* figure = root->addComponent<engine::SkeletonGraphic>("Knight");
    auto* anim = root->addComponent<SimpleAnim>();
    anim->skelGraphic = figure;
    int raised = 0;
    anim->OnAnimEvent = [&raised] { ++raised; };
    run(0.05);  // started: listening
    // The Knight's attack raises "fire" a tenth of a second in.
    figure->state().setAnimation(0, "attack", false);
    // Long enough to pass the moment the event fires. No event name is set yet, so nothing is
    // forwarded and the count stays 0.
    run(0.3);
    EXPECT_EQ(raised, 0);
    anim->eventName = "fire";
    figure->state().setAnimation(0, "attack", false);
    run(0.3);
    EXPECT_EQ(raised, 1);
    // ShowAnim calls the callback directly: the count reaches 2 without the engine running or an
    // animation raising anything.
    anim->ShowAnim();
    EXPECT_EQ(raised, 2);
    // Without a callback, both the direct call and the animation's event must pass quietly;
    // reaching the end of the run is the check.
    anim->OnAnimEvent = nullptr;
    anim->ShowAnim();
    figure->state().setAnimation(0, "attack", false);
    run(0.3);

    anim->SetRepeatAnim("idle");
    // Read from track 0, the same one the attack played on, so the idle has replaced it there and
    // loops.
    const engine::TrackEntry current = figure->state().getCurrent(0);
    EXPECT_EQ(current.animationName(), "idle");
    EXPECT_TRUE(current.loop());
}

}  // namespace
