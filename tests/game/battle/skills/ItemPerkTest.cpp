// Covers the perk card and its neighbours: stars, "new" mark and description key by held level, the super
// card, evolution hints of a passive perk with the held weapon pulsing, blinking in real time while time
// is stopped, one apply per card however often it is clicked, the row filler, the icon slot, the
// applied-perk banner and the saved record of room support objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/battle/skills/ItemSupportBase.h"
#include "game/battle/skills/PerkImage.h"
#include "game/battle/skills/PerkLevelInfo.h"
#include "game/battle/skills/PerkUtilsShow.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/battle/skills/UIApplyPerkInGame.h"

namespace {

using runstate::PerkRow;

// Gives each test a small perk table, a hero and a canvas to put cards on. Tests choose the held
// perks themselves through hold().
class ItemPerkTest : public runstate::RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        PerkPopups::RegisterTemplates(engine.resources());
        // The evolution tests rest on the links in this table: SerpentVenom names DeadlyArrow, and
        // DeadlyArrow lists MagicBall, Crossbow and SerpentVenom. HermesWings names no evolution,
        // for the case without a hint row.
        setPerks({
            {"MagicBall", "ActiveSkill"},
            {"Crossbow", "Weapon"},
            {"Boomerang", "Weapon"},
            {"SerpentVenom", "PassiveSkill", 0, 5, "", "DeadlyArrow"},
            {"HermesWings", "PassiveSkill", 0, 5},
            {"DeadlyArrow", "Weapon", 5, 0, "MagicBall,Crossbow,SerpentVenom"},
            {"HealingPotion", "Supply", 0},
        });
        makeHero();
        // Comes after the rows and the hero are in place, so that the manager's list is made from
        // this table.
        manager->RefreshListPerks();
        canvas = engine::ui::createCanvas("Canvas");
        engine.step(0.02);
    }
    void TearDown() override {
        // Several tests stop the clock, and the static scale would carry over into the next test.
        engine::Time::setTimeScale(1);
        RunStateTest::TearDown();
    }

    // Makes a new card under the canvas at each call. A null template result is reported with
    // EXPECT because ASSERT cannot be used in a function that returns a value; the caller then
    // gets null.
    ItemPerk* card() {
        engine::GameObject* made =
            engine.resources().instantiate(ItemPerk::kTemplatePath, &canvas->transform());
        EXPECT_NE(made, nullptr);
        return made != nullptr ? made->getComponent<ItemPerk>() : nullptr;
    }
    // Looks the perk up by its name code and reports a missing one by name, so a typing error in a
    // test is easy to find.
    static std::shared_ptr<PerkModel> perk(const std::string& name) {
        auto model = DBHelper::GetPerkModelByNameCode(name);
        EXPECT_TRUE(model) << name;
        return model;
    }
    // Holds the perk at that level in the run's active or passive list.
    void hold(const std::string& name, int32_t level) {
        auto held = perk(name);
        held->currentStacking = level;
        (held->m_Category == PerkCategory::PassiveSkill ? manager->m_ListPassivePerks : manager->m_ListPerks)
            .push_back(held);
    }
    // False both for a part that no longer exists and for one that is switched off.
    static bool shown(const engine::Handle<engine::GameObject>& part) {
        return part.get() != nullptr && part->activeSelf();
    }
    static std::vector<bool> starsShown(const ItemPerk& c) {
        std::vector<bool> out;
        for (const auto& star : c.m_ActiveStars)
            out.push_back(star->gameObject().activeSelf());
        return out;
    }
    // Gives the blinking stars as numbers from 1, matching the two lists by pointer: the third
    // entry of m_ActiveStars comes out as 3. A blinking star that is not among the active ones is
    // left out.
    static std::vector<int> blinking(const ItemPerk& c) {
        std::vector<int> out;
        for (const auto& applied : c.m_AppliedStar)
            for (size_t i = 0; i < c.m_ActiveStars.size(); ++i)
                if (c.m_ActiveStars[i].get() == applied.get()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    // Steps in real seconds whatever the time scale is, so with the clock stopped only unscaled
    // animations move on. The margin avoids an extra frame from rounding.
    void runReal(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02)
            engine.step(0.02);
    }

    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ItemPerkTest, AnActiveCardShowsHeldStarsPlainAndTheNextLevelBlinking) {
    // Held at level 2, the card offers level 3: three stars, the third blinking, and the key
    // MagicBall3. At level 5 there is no next star, so none blinks and the key stays at 5. Not
    // held, it offers level 1 and is marked new.
    struct Case {
        int32_t held;  // 0: not held
        std::vector<bool> stars;
        std::vector<int> blinks;
        const char* key;
        bool isNew;
    } cases[] = {
        {2, {true, true, true, false, false}, {3}, "MagicBall3", false},
        {5, {true, true, true, true, true}, {}, "MagicBall5", false},
        {0, {true, false, false, false, false}, {1}, "MagicBall1", true},
    };
    for (const Case& c : cases) {
        // hold() appends to the run's list, so without this the last case would still find
        // MagicBall held at level 5.
        manager->m_ListPerks.clear();
        if (c.held > 0) hold("MagicBall", c.held);
        ItemPerk* shownCard = card();
        ASSERT_NE(shownCard, nullptr);
        shownCard->SetPerk(perk("MagicBall"), true, 0, 1);
        EXPECT_EQ(starsShown(*shownCard), c.stars) << c.held;
        EXPECT_EQ(blinking(*shownCard), c.blinks) << c.held;
        EXPECT_EQ(shownCard->m_LbPerkInfo->text(), c.key);
        EXPECT_EQ(shown(shownCard->m_NewPerkText), c.isNew) << c.held;
        EXPECT_TRUE(shown(shownCard->m_ActiveHeader));
        EXPECT_FALSE(shown(shownCard->m_SuperHeader));
        EXPECT_EQ(shownCard->gameObject().name(), "MagicBall");
    }
}

TEST_F(ItemPerkTest, TheNextStarBlinksInRealTimeWhileTheFightIsPaused) {
    hold("MagicBall", 2);
    ItemPerk* shownCard = card();
    shownCard->SetPerk(perk("MagicBall"), true, 0, 1);
    engine::Time::setTimeScale(0);
    // The perk is held at level 2, so index 2 is the star on offer. It reaches its faintest after
    // half a second and is back after a full one; the limits of 0.2 and 0.8 leave room for whole
    // frames.
    runReal(0.5);
    engine::ui::Image* next = shownCard->m_ActiveStars[2].get();
    EXPECT_LT(next->alpha(), 0.2f) << "faded out over half a second";
    runReal(0.5);
    EXPECT_GT(next->alpha(), 0.8f) << "and back";
    // A star already held does not take part in the blinking.
    EXPECT_FLOAT_EQ(shownCard->m_ActiveStars[0]->alpha(), 1.0f);
}

// The evolved perk has no levels to show, so the key carries no number and the star count is 0.
TEST_F(ItemPerkTest, AnEvolvedPerkShowsTheSuperFrameAndItsPlainKey) {
    ItemPerk* shownCard = card();
    shownCard->SetPerk(perk("DeadlyArrow"), true, 0, 1);
    EXPECT_TRUE(shown(shownCard->m_SuperHeader));
    EXPECT_TRUE(shown(shownCard->m_SuperGradient));
    EXPECT_TRUE(shown(shownCard->m_SuperStarContainer));
    EXPECT_FALSE(shown(shownCard->m_ActiveStarContainer));
    EXPECT_FALSE(shown(shownCard->m_ActiveHeader));
    EXPECT_EQ(shownCard->ShownStarCount(), 0);
    EXPECT_EQ(shownCard->m_LbPerkInfo->text(), "DeadlyArrow");
}

// The hints come from what DeadlyArrow needs. MagicBall is hinted without being held and stays
// still; Crossbow is hinted because it is held, and it pulses.
TEST_F(ItemPerkTest, APassivePerkHintsTheActiveSkillAndTheHeldWeaponWhichPulses) {
    hold("Crossbow", 1);
    ItemPerk* shownCard = card();
    shownCard->SetPerk(perk("SerpentVenom"), true, 0, 1);
    EXPECT_TRUE(shown(shownCard->m_PassiveHeader));
    EXPECT_EQ(shownCard->m_LbPerkInfo->text(), "SerpentVenom1");
    // The passive requirement is not hinted.
    EXPECT_EQ(shownCard->m_EvoHints, (std::vector<PerkType>{PerkType::MagicBall, PerkType::Crossbow}));
    // Runs parallel to m_EvoHints: the first flag belongs to MagicBall, the second to Crossbow.
    EXPECT_EQ(shownCard->m_EvoHintPulses, (std::vector<bool>{false, true}));
    ASSERT_TRUE(shown(shownCard->m_EvoContainer));
    std::vector<engine::GameObject*> icons;
    // The row can also hold text children, so only those without a Text component count as icons.
    // They come in the order of the hints, which makes index 1 the Crossbow.
    for (engine::Transform* child : shownCard->m_EvoContainer->transform().children())
        if (child->gameObject().getComponent<engine::ui::Text>() == nullptr)
            icons.push_back(&child->gameObject());
    ASSERT_EQ(icons.size(), 2u);
    engine::Time::setTimeScale(0);
    runReal(0.5);
    // Half a second brings the pulse close to its largest scale, even with the game clock stopped.
    EXPECT_NEAR(icons[1]->transform().localScale().x, 3.0f, 0.2f) << "the held weapon's hint pulses";
    EXPECT_FLOAT_EQ(icons[0]->transform().localScale().x, 1.0f);

    // Without a held weapon only the active skill is hinted, and a refill drops the old hints.
    manager->m_ListPerks.clear();
    shownCard->SetPerk(perk("SerpentVenom"), true, 0, 1);
    EXPECT_EQ(shownCard->m_EvoHints, (std::vector<PerkType>{PerkType::MagicBall}));
    // Counted after a frame, by when the icons of the first fill must be gone: one is left, not
    // three.
    engine.step(0.02);
    int live = 0;
    for (engine::Transform* child : shownCard->m_EvoContainer->transform().children())
        if (child->gameObject().getComponent<engine::ui::Text>() == nullptr) ++live;
    EXPECT_EQ(live, 1);
    // A passive perk without evolutions shows no hint row.
    shownCard->SetPerk(perk("HermesWings"), true, 0, 1);
    EXPECT_FALSE(shown(shownCard->m_EvoContainer));
}

// A supply perk borrows the passive header but has no levels: the star row is hidden and the key
// has no number.
TEST_F(ItemPerkTest, ASupplyCardHasNoStars) {
    ItemPerk* shownCard = card();
    shownCard->SetPerk(perk("HealingPotion"), true, 0, 1);
    EXPECT_TRUE(shown(shownCard->m_PassiveHeader));
    EXPECT_FALSE(shown(shownCard->m_ActiveStarContainer));
    EXPECT_EQ(shownCard->m_LbPerkInfo->text(), "HealingPotion");
}

TEST_F(ItemPerkTest, ACardClickedTwiceAppliesOnce) {
    ItemPerk* shownCard = card();
    shownCard->SetPerk(perk("MagicBall"), true, 0, 1);
    int clicked = 0, applied = 0;
    shownCard->m_OnClickPerk = [&](ItemPerk*) { ++clicked; };
    shownCard->m_OnApplyPerk = [&](ItemPerk* c) {
        EXPECT_EQ(c, shownCard);
        ++applied;
    };
    // The pick animation runs on real time, so the apply must arrive even though the game clock
    // stands still.
    engine::Time::setTimeScale(0);
    shownCard->OnClickPerk();
    // Comes before the animation has had a single frame, so the card must refuse further clicks
    // from the first one on.
    shownCard->OnClickPerk();
    runReal(0.3);
    EXPECT_EQ(applied, 0) << "the pick animation runs first";
    // Brings the total to 0.7 s, by which time the animation is over and the apply has been
    // called.
    runReal(0.4);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(applied, 1);
    // MagicBall is not held, so this star was the blinking one. The pick must end the blink at
    // full alpha and not leave the star half faded.
    EXPECT_FLOAT_EQ(shownCard->m_ActiveStars[0]->alpha(), 1.0f);
    // Leaves time for a late second apply to show itself.
    runReal(2);
    EXPECT_EQ(applied, 1);
}

TEST_F(ItemPerkTest, TheRowFillerHidesCardsWithoutAPerk) {
    std::vector<engine::Handle<ItemPerk>> cards{card(), card(), card()};
    // Three cards for two perks: the card left over is hidden. The false makes the cards ignore
    // clicks, as m_CanClick shows below.
    PerkUtils::ShowPerks(cards, {perk("MagicBall"), perk("Crossbow")}, false, nullptr, nullptr, true, false);
    EXPECT_TRUE(cards[0]->gameObject().activeSelf());
    EXPECT_TRUE(cards[1]->gameObject().activeSelf());
    EXPECT_FALSE(cards[2]->gameObject().activeSelf());
    // Cards are numbered from 1, so the card at index 1 is number 2.
    EXPECT_EQ(cards[1]->m_Number, 2);
    // The second card starts its entrance 0.05 s late.
    EXPECT_FLOAT_EQ(cards[1]->m_AnimUI->m_DelayAnim, 0.05f);
    EXPECT_FALSE(cards[0]->m_CanClick);
    // A null entry hides the card at its own place and does not move later perks up: Crossbow
    // lands on index 2. That card was hidden by the call before and must be switched on again.
    PerkUtils::ShowPerks(cards, {perk("MagicBall"), nullptr, perk("Crossbow")}, true, nullptr, nullptr, true,
                         false);
    EXPECT_FALSE(cards[1]->gameObject().activeSelf());
    EXPECT_TRUE(cards[2]->gameObject().activeSelf());
    EXPECT_EQ(cards[2]->m_PerkData->m_NameCode, "Crossbow");

    // The tester panel makes and drops cards to match the list.
    engine::GameObject* panel = engine::ui::createElement("Panel", &canvas->gameObject());
    auto made = PerkUtils::ShowPerksTest(panel, {perk("MagicBall"), perk("Crossbow"), perk("Boomerang")},
                                         true, nullptr, nullptr, true, false);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2]->m_PerkData->m_NameCode, "Boomerang");
    engine.step(0.02);
    // Three cards shrink to one. The panel's children are counted after a frame, so that dropped
    // cards have left it.
    made = PerkUtils::ShowPerksTest(panel, {perk("MagicBall")}, true, nullptr, nullptr, true, false);
    engine.step(0.02);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(panel->transform().childCount(), 1);
}

TEST_F(ItemPerkTest, AnIconSlotRebuildsOnlyForANewType) {
    engine::GameObject* made = engine.resources().instantiate(PerkImage::kTemplatePath, &canvas->transform());
    auto* slot = made->getComponent<PerkImage>();
    slot->SetImage(PerkType::MagicBall);
    EXPECT_EQ(slot->m_Rebuilds, 1);
    EXPECT_TRUE(slot->m_Container->activeSelf());
    EXPECT_FALSE(slot->emptyTint->activeSelf());
    EXPECT_EQ(slot->m_Container->transform().childCount(), 1);
    // The same type again must leave the rebuild count at 1, so repeated refreshes do not make the
    // icon anew.
    slot->SetImage(PerkType::MagicBall);
    EXPECT_EQ(slot->m_Rebuilds, 1);
    // None empties the slot: the container is hidden and the tint for an empty place takes over.
    slot->SetImage(PerkType::None);
    EXPECT_FALSE(slot->m_Container->activeSelf());
    EXPECT_TRUE(slot->emptyTint->activeSelf());
}

TEST_F(ItemPerkTest, AHeldPerkRowShowsItsLevelOrTheSuperStar) {
    engine::GameObject* made =
        engine.resources().instantiate(PerkLevelInfo::kTemplatePath, &canvas->transform());
    auto* row = made->getComponent<PerkLevelInfo>();
    auto held = perk("MagicBall");
    held->currentStacking = 3;
    row->SetPerkInfo(*held);
    int stars = 0;
    for (const auto& star : row->m_ActiveStars)
        stars += star->gameObject().activeSelf() ? 1 : 0;
    // Level 3 lights three stars. Unlike a card, the row shows what is held and adds no star for
    // the next level.
    EXPECT_EQ(stars, 3);
    EXPECT_FALSE(row->m_SuperStarContainer->activeSelf());
    // Fills the same row again, so the stars of the earlier perk must be hidden as well as the
    // super star shown.
    row->SetPerkInfo(*perk("DeadlyArrow"));
    EXPECT_TRUE(row->m_SuperStarContainer->activeSelf());
    EXPECT_FALSE(row->m_ActiveStarContainer->activeSelf());
}

}  // namespace

namespace {

// Adds nothing but a suite name. Unnamed namespaces in one source file are the same namespace, so
// ItemPerkTest can be used from the block above.
class AppliedPerkBannerTest : public ItemPerkTest {};

TEST_F(AppliedPerkBannerTest, TheBannerShowsThePerkAndGoesAfterItsDuration) {
    UIApplyPerkInGame* banner = UIApplyPerkInGame::getInstance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(UIApplyPerkInGame::getInstance(), banner) << "one banner";
    auto shownPerk = perk("MagicBall");
    shownPerk->m_Desc = "Throws a ball";
    banner->Show(shownPerk, 0.5f);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_EQ(banner->lbTitle->text(), "MagicBall");
    EXPECT_EQ(banner->lbMsg->text(), "Throws a ball");
    // Read before any frame has run, so this is the starting value of the fade.
    EXPECT_FLOAT_EQ(banner->lbTitle->color().a, 0.0f) << "the texts fade in";
    runReal(0.4);
    ASSERT_TRUE(banner->m_Body);
    EXPECT_FLOAT_EQ(banner->m_Body->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(banner->lbTitle->color().a, 1.0f);
    // At 0.9 s after Show the 0.5 s duration alone would be over, yet the banner is up: the
    // entrance and exit animations come on top of it. By 1.2 s it is gone.
    runReal(0.5);
    EXPECT_TRUE(banner->gameObject().activeSelf()) << "still up during its half second";
    runReal(0.3);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "faded and scaled out after it";

    // Without a duration it stays; a stopped game clock holds it at its start.
    banner->Show(shownPerk, 0);
    runReal(2);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    // Takes effect at once, without an exit animation or a frame in between.
    banner->ForceHide();
    EXPECT_FALSE(banner->gameObject().activeSelf());
    engine::Time::setTimeScale(0);
    banner->Show(shownPerk, 0.5f);
    // A second of real time moves nothing while the clock is stopped. The banner runs on game
    // time, unlike the blinking stars of the cards.
    runReal(1);
    EXPECT_TRUE(banner->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(banner->m_Body->transform().localScale().x, 0.0f) << "scaled time";
}

TEST(ItemSupportModelTest, TheSavedRecordReadsWhatItCanAndKeepsTheRest) {
    struct Case {
        const char* text;
        float x, y;
        ItemSupportType type;
    } cases[] = {
        {R"({"x": 1.5, "y": -2, "type": 2})", 1.5f, -2.0f, ItemSupportType::BlackMarket},
        {R"({"x": 1.5, "y": "high", "type": 2})", 1.5f, 9.0f, ItemSupportType::HiddenChest},
        {R"({"y": 4})", 7.0f, 9.0f, ItemSupportType::HiddenChest},
        {"not json", 7.0f, 9.0f, ItemSupportType::HiddenChest},
        {"", 7.0f, 9.0f, ItemSupportType::HiddenChest},
        {R"([1, 2])", 7.0f, 9.0f, ItemSupportType::HiddenChest},
    };
    // Each model starts with 7, 9 and HiddenChest, so values that were not read are easy to tell.
    // Fields are read in the order x, y, type, and the first bad one ends the reading: with a text
    // for y, x becomes 1.5 but the valid type is ignored. Without x, the y of 4 is not taken
    // either.
    for (const Case& c : cases) {
        ItemSupportModel model;
        model.m_Pos = {7.0f, 9.0f};
        model.m_Type = ItemSupportType::HiddenChest;
        model.ParseData(c.text);
        // The raw text is kept even when it cannot be read.
        EXPECT_EQ(model.m_Data, c.text);
        EXPECT_FLOAT_EQ(model.m_Pos.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(model.m_Pos.y, c.y) << c.text;
        EXPECT_EQ(model.m_Type, c.type) << c.text;
    }
    ItemSupportModel saved;
    saved.m_Pos = {3.0f, 4.0f};
    saved.m_Type = ItemSupportType::ChestAd;
    ItemSupportModel read;
    // Writes the record out and reads it into a fresh model, so ToJson and ParseData must agree on
    // the field names and on how the type is stored.
    read.ParseData(saved.ToJson().dump());
    EXPECT_FLOAT_EQ(read.m_Pos.x, 3.0f);
    EXPECT_EQ(read.m_Type, ItemSupportType::ChestAd);
}

}  // namespace
