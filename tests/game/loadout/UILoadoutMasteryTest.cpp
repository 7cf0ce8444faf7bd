// Covers the mastery tab of the loadout screen over the home scene: the trees' layout and lines, level-ups
// with their refusals and the saved points, the max-level and locked looks, the next tier's unlock on screen,
// the reset with its refund, tree switching, the guide popup on the back key, and screenshots of both trees.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/loadout/PopupMasteryInformation.h"
#include "game/screens/loadout/UILoadoutMastery.h"
#include "game/ui/Toast.h"

namespace {

// Makes one node of a tree. The group is its tier, and require lists the numbers of nodes in the
// same tree that must be at their max level before this one unlocks.
std::shared_ptr<DBMastery> masteryTabRow(int32_t id, const std::string& tree, int32_t number,
                                         const std::string& boost, int32_t max_level, const std::string& fn,
                                         int32_t cost, int32_t group, std::vector<int32_t> require = {}) {
    auto row = std::make_shared<DBMastery>();
    row->id = id;
    row->version = "1";
    // The tree and the number form the key under which the player's level is kept, such as
    // "common_0" for node 0 of the common tree.
    row->mastery_id = tree + "_" + std::to_string(number);
    row->type = tree;
    row->boost = boost;
    row->max_level = max_level;
    row->value_fn = fn;
    row->cost = cost;
    row->condition = MasteryCondition{};
    row->condition->group = group;
    row->condition->require = std::move(require);
    return row;
}

using Tab = UILoadoutMastery::MasteryTab;

// Each test sets levels and points on the guest's record first and then calls open(), which builds
// the tab from them. A later change made directly on the record needs UpdateUI or a click handler
// before it shows.
class UILoadoutMasteryTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Common: three nodes in tier 0, two in tier 1; promotion: one node per tier.
        DBHelper::SaveConfigs(RecordList<DBMastery>{
            masteryTabRow(1, "common", 0, "ATK", 5, "0.1*level", 5, 0),
            masteryTabRow(2, "common", 1, "HP", 10001, "0.001*level", 1, 0),
            masteryTabRow(3, "common", 2, "GoldObtain", 3, "0.02*level", 1, 0),
            masteryTabRow(4, "common", 3, "SkillDmg", 3, "0.03*level", 1, 1, {0}),
            masteryTabRow(5, "common", 4, "ASPD", 3, "0.01*level", 1, 1, {0, 2}),
            masteryTabRow(6, "promotion", 0, "BaseATK", 2, "0.04*level", 2, 0),
            masteryTabRow(7, "promotion", 1, "HP", 3, "0.02*level", 1, 1, {0}),
        });
        // Three points are too few for node 0, which costs 5, but enough for nodes 1 and 2 at 1
        // each. The refusal and the tab's dot both rely on this.
        data().mastery_point_common = 3;
        GameFeaturesUtils::SetUnlockFeature(GameFeature::Mastery);
    }

    // Opens the loadout on the mastery tab and lets the lines appear.
    UILoadoutMastery* open() {
        // Each stage that fails to appear returns null, so the test stops at its own ASSERT_NE
        // instead of reading through a missing object.
        if (!loadHome()) return nullptr;
        SceneHome::Instance()->OnClickLoadOut();
        run(0.2);
        UILoadout* loadout = UILoadout::Live();
        if (loadout == nullptr) return nullptr;
        // Tab 2 is the mastery panel. The run after it gives the lines time to appear, and the
        // tests read their colours and sizes straight away.
        loadout->ShowTab(2);
        run(0.5);
        return loadout->m_PanelMastery ? loadout->m_PanelMastery->getComponent<UILoadoutMastery>() : nullptr;
    }
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object.get() != nullptr && object->activeSelf();
    }
    // The badge is found by its name below the object. An object without a badge counts as having
    // no dot.
    static bool dot(const engine::Handle<engine::GameObject>& object) {
        const engine::GameObject* badge = object ? object->findDescendant("icon_notice") : nullptr;
        return badge != nullptr && badge->activeSelf();
    }
    // ensureRect takes a mutable object, hence the cast; the helper itself just reads the
    // position.
    static engine::Vec2 at(const MasteryItem* item) {
        return engine::ui::ensureRect(const_cast<MasteryItem*>(item)->gameObject()).anchoredPosition();
    }
    // The text of the toast shown last; the toast is then cleared so the next one shows at once.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        // The text is copied before the toast is hidden.
        const std::string shown = toast != nullptr && toast->txt ? toast->txt->text() : std::string("<none>");
        if (toast != nullptr) toast->forceHideToast();
        return shown;
    }
    // The lines are keyed by the number of the required node. The fallback colour is neither black
    // nor white, so a missing line fails both kinds of check.
    static engine::Color lineColor(const MasteryItem* item, int32_t required) {
        const auto* line = item->listLineCondition.get(required);
        return line != nullptr && line->get() != nullptr ? (*line)->line->color()
                                                         : engine::Color::fromRgba8(1, 2, 3);
    }
    void screenshot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        // A fatal assertion in a helper leaves the helper alone: the test is marked as failed but
        // carries on after the call.
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

// Nodes of a tier stand 150 apart and centred on 0, so three sit at -150, 0 and 150 and two at -75
// and 75. Tiers are 200 high with the nodes in the middle, at 100 and then 300.
TEST_F(UILoadoutMasteryTest, TheTreesAreLaidOutByTierWithTheirLines) {
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->listMasteryCommonItem.size(), 5u);
    ASSERT_EQ(tab->listMasteryPromotionItem.size(), 2u);
    const struct {
        int32_t index;
        float x, y;
    } places[] = {{0, -150, 100}, {1, 0, 100}, {2, 150, 100}, {3, -75, 300}, {4, 75, 300}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.index);
        const MasteryItem* item = tab->GetMasteryItem(place.index, Tab::common);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gameObject().name(), "MasteryItemCommon" + std::to_string(place.index));
        EXPECT_FLOAT_EQ(at(item).x, place.x);
        EXPECT_FLOAT_EQ(at(item).y, place.y);
    }
    // Two tiers of 200 make a content height of 400.
    EXPECT_FLOAT_EQ(engine::ui::ensureRect(*tab->commonContent).sizeDelta().y, 400.0f);
    // The promotion tree has one node per tier, so its node 1 is already in the second row.
    EXPECT_FLOAT_EQ(at(tab->GetMasteryItem(1, Tab::promotion)).y, 300.0f);
    EXPECT_EQ(tab->GetListMasteryItemByGroup(1, Tab::common).size(), 2u);
    // A tier without nodes gives an empty list, and an index past the last node gives null.
    EXPECT_TRUE(tab->GetListMasteryItemByGroup(5, Tab::common).empty());
    EXPECT_EQ(tab->GetMasteryItem(5, Tab::common), nullptr);

    // Node 4 draws a line to each node it requires, from its place towards theirs, black while they are
    // below their max level.
    const MasteryItem* node4 = tab->GetMasteryItem(4, Tab::common);
    ASSERT_EQ(node4->listLineCondition.size(), 2u);
    // The key 0 is the required node's number, not a position in the list; node 4 has the keys 0
    // and 2.
    const MasteryLineCondition* line = node4->listLineCondition.get(0)->get();
    ASSERT_NE(line, nullptr);
    engine::ui::RectTransform& rect =
        engine::ui::ensureRect(const_cast<MasteryLineCondition*>(line)->gameObject());
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 75.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 300.0f);
    // Node 4 is at (75, 300) and node 0 at (-150, 100), so the line runs by (-225, -200). Its
    // length is about 301 and its angle about -138 degrees, counted from the positive x axis.
    EXPECT_NEAR(rect.sizeDelta().x, std::hypot(225.0f, 200.0f), 1e-3);
    EXPECT_NEAR(line->gameObject().transform().localRotationZ(),
                std::atan2(-200.0f, -225.0f) * 180.0f / 3.14159265f, 1e-3);
    EXPECT_EQ(lineColor(node4, 0), engine::Color::black());
    EXPECT_EQ(lineColor(node4, 2), engine::Color::black());
    EXPECT_TRUE(tab->GetMasteryItem(0, Tab::common)->listLineCondition.empty()) << "tier 0 has no lines";

    // Node 0 is selected; its value and the next level's read from the localised line.
    EXPECT_EQ(tab->selected_index, 0);
    // The value formula is 0.1*level, so level 0 reads 0% and the next level 10%.
    EXPECT_EQ(text(tab->txtDetailOld), "ATK +0%");
    EXPECT_EQ(text(tab->txtDetailNew), "ATK +10%");
    EXPECT_EQ(text(tab->txtPoint), "3");
    EXPECT_EQ(text(tab->txtResetPrice), "100");
    screenshot("mastery-common.png");
    tab->OnClickTabPromotion();
    run(0.1);
    screenshot("mastery-promotion.png");
}

TEST_F(UILoadoutMasteryTest, ALevelUpSpendsThePointsNeverBelowZeroAndIsSaved) {
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    // 3 points, a cost of 5: refused.
    EXPECT_TRUE(shown(engine::Handle<engine::GameObject>(&tab->btnEnhance->gameObject())));
    // Too few points take away the dot but leave the button in place, so a press can still answer
    // with the toast.
    EXPECT_FALSE(dot(engine::Handle<engine::GameObject>(&tab->btnEnhance->gameObject())));
    EXPECT_TRUE(driver.click("BtnEnhance"));
    EXPECT_EQ(toastText(), "Not enough point");
    EXPECT_EQ(data().mastery_point_common, 3);
    EXPECT_EQ(data().GetMasteryLevel("common_0"), 0);

    // Exactly the cost is enough: 5 points pay for the level and leave 0. The points are written
    // straight to the record, so the tab has to be refreshed before the dot can appear.
    data().mastery_point_common = 5;
    tab->UpdateUI();
    EXPECT_TRUE(dot(engine::Handle<engine::GameObject>(&tab->btnEnhance->gameObject())));
    EXPECT_TRUE(driver.click("BtnEnhance"));
    EXPECT_EQ(data().mastery_point_common, 0);
    EXPECT_EQ(data().GetMasteryLevel("common_0"), 1);
    EXPECT_EQ(text(tab->GetMasteryItem(0, Tab::common)->txtLevel), "1/5");
    EXPECT_EQ(text(tab->txtPoint), "0");
    EXPECT_EQ(text(tab->txtDetailOld), "ATK +10%");
    EXPECT_EQ(text(tab->txtDetailNew), "ATK +20%");
    GameDataManager* session = GameDataManager::GetRunning();
    ASSERT_NE(session, nullptr);
    // The level-up also reaches the running session: level 1 of 0.1*level puts 0.1 on the hero's
    // attack node for the common tree.
    EXPECT_NEAR(session->m_HeroMainStat.atk_mastery_common->value, 0.1, 1e-9) << "the hero's stats follow";

    // The stored progress is compared as well as the live record, so a level-up that changed
    // memory alone would fail here.
    const auto stored = storedProgress();
    EXPECT_EQ(stored->mastery_point_common, 0);
    EXPECT_EQ(stored->GetMasteryLevel("common_0"), 1);
}

TEST_F(UILoadoutMasteryTest, AMaxedNodeAndALockedNodeHideTheLevelUp) {
    // Levels are set before open() so that the tab is built with them.
    data().SetMasteryLevel("common_0", 5);
    data().SetMasteryLevel("common_1", 7);
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    const engine::Handle<engine::GameObject> enhance(&tab->btnEnhance->gameObject());
    // Node 0 at 5 of 5.
    const MasteryItem* maxed = tab->GetMasteryItem(0, Tab::common);
    EXPECT_FALSE(shown(enhance));
    EXPECT_FALSE(shown(tab->detailNew));
    EXPECT_EQ(text(tab->txtDetailOld), "ATK +50%");
    EXPECT_EQ(text(maxed->txtLevel), "5/5");
    EXPECT_EQ(maxed->txtLevel->outlineColor(), engine::Color::fromRgba8(220, 30, 30));
    EXPECT_TRUE(shown(maxed->txtMaxLevel));
    EXPECT_TRUE(shown(maxed->bgMaxLevel));
    // The handler is called directly because the button is hidden. It must refuse by itself and
    // not rely on the button being out of reach.
    tab->OnClickEnhance();
    EXPECT_EQ(toastText(), "Max level");

    // A max level above 10000 shows the level alone.
    tab->OnClickItem(1);
    EXPECT_EQ(text(tab->GetMasteryItem(1, Tab::common)->txtLevel), "7");
    // The outline turns red at the max level. Node 1 can reach 10001, so at 7 it keeps the black
    // one.
    EXPECT_EQ(tab->GetMasteryItem(1, Tab::common)->txtLevel->outlineColor(), engine::Color::black());
    EXPECT_TRUE(shown(enhance));

    // Node 4 needs node 2 at its max too: locked, greyed, no level-up.
    tab->OnClickItem(4);
    // Node 0 is at 5 of 5 but node 2 is still at 0 of 3, and one unmet requirement is enough to
    // keep node 4 locked.
    const MasteryItem* locked = tab->GetMasteryItem(4, Tab::common);
    EXPECT_FALSE(locked->IS_UNLOCK);
    EXPECT_TRUE(locked->uIEffect->enabled());
    EXPECT_EQ(locked->bg->color(), locked->bgEmpty->color());
    EXPECT_FALSE(shown(enhance));
    // A locked node still shows what its next level would give, unlike a maxed node, which has no
    // next level.
    EXPECT_TRUE(shown(tab->detailNew));
    // The 3 points would cover the cost of 1, so the refusal comes from the lock.
    tab->OnClickEnhance();
    EXPECT_EQ(toastText(), "Locked");
    // Node 3 needs only node 0.
    EXPECT_TRUE(tab->GetMasteryItem(3, Tab::common)->IS_UNLOCK);
}

TEST_F(UILoadoutMasteryTest, MaxingANodeUnlocksTheNextTierAndWhitensItsLines) {
    data().SetMasteryLevel("common_0", 5);
    // Node 2 is one level short of its max of 3, so a single level-up completes what node 4
    // requires.
    data().SetMasteryLevel("common_2", 2);
    data().mastery_point_common = 4;
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    const MasteryItem* node4 = tab->GetMasteryItem(4, Tab::common);
    EXPECT_FALSE(node4->IS_UNLOCK);
    // Each line follows its own required node: the one to the maxed node 0 is already white while
    // node 4 as a whole is still locked.
    EXPECT_EQ(lineColor(node4, 0), engine::Color::white());
    EXPECT_EQ(lineColor(node4, 2), engine::Color::black());

    tab->OnClickItem(2);
    // Node 4 is read again below through the pointer taken before this click, so the level-up must
    // update the existing items instead of building new ones.
    tab->OnClickEnhance();
    EXPECT_EQ(data().GetMasteryLevel("common_2"), 3);
    EXPECT_EQ(data().mastery_point_common, 3);
    EXPECT_TRUE(node4->IS_UNLOCK);
    EXPECT_FALSE(node4->uIEffect->enabled());
    EXPECT_EQ(lineColor(node4, 2), engine::Color::white());
    EXPECT_EQ(node4->bg->color(), node4->bgActive1->color());
}

TEST_F(UILoadoutMasteryTest, ResettingThePromotionTreeRefundsOnlyItsLevels) {
    data().SetMasteryLevel("common_0", 2);
    data().SetMasteryLevel("promotion_0", 2);
    data().SetMasteryLevel("promotion_1", 1);
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    // Node 3 exists in the common tree but not in the promotion tree, which has two nodes.
    // Switching trees must therefore drop the old index, or it would point at nothing.
    tab->OnClickItem(3);
    EXPECT_EQ(tab->selected_index, 3);
    tab->OnClickTabPromotion();
    EXPECT_EQ(tab->currentTab, Tab::promotion);
    EXPECT_EQ(tab->selected_index, 0) << "a tree opens on its node 0";
    // The point label follows the open tree: 0 promotion points, although 3 common points are
    // held.
    EXPECT_EQ(text(tab->txtPoint), "0");
    // The tab dots are worked out for both trees, whichever one is open.
    EXPECT_TRUE(dot(tab->tabCommon)) << "3 common points and an affordable node";
    EXPECT_FALSE(dot(tab->tabPromotion)) << "no promotion points";
    // Node 1 is selected first so that the return to node 0 after the reset can be seen.
    tab->OnClickItem(1);

    EXPECT_TRUE(driver.click("BtnReset"));
    EXPECT_EQ(data().mastery_point_promotion, 5) << "2 x 2 + 1 x 1";
    EXPECT_EQ(data().GetMasteryLevel("promotion_0"), 0);
    EXPECT_EQ(data().GetMasteryLevel("promotion_1"), 0);
    EXPECT_EQ(data().GetMasteryLevel("common_0"), 2);
    EXPECT_EQ(data().mastery_point_common, 3);
    EXPECT_EQ(tab->selected_index, 0);
    EXPECT_EQ(text(tab->GetMasteryItem(0, Tab::promotion)->txtLevel), "0/2");
    // Node 0 fell from 2 of 2 to 0 of 2, so node 1 is locked again and its line goes back to
    // black.
    EXPECT_FALSE(tab->GetMasteryItem(1, Tab::promotion)->IS_UNLOCK);
    EXPECT_EQ(lineColor(tab->GetMasteryItem(1, Tab::promotion), 0), engine::Color::black());
    // The 5 refunded points cover node 0's cost of 2, so the dot comes on.
    EXPECT_TRUE(dot(tab->tabPromotion));
    EXPECT_EQ(text(tab->txtPoint), "5");

    tab->OnClickTabCommon();
    EXPECT_EQ(tab->selected_index, 0);
    EXPECT_EQ(text(tab->GetMasteryItem(0, Tab::common)->txtLevel), "2/5");
}

TEST_F(UILoadoutMasteryTest, ATreeWithoutRowsShowsEmpty) {
    // Saving this list replaces the rows from SetUp, which leaves the promotion tree without
    // nodes.
    DBHelper::SaveConfigs(RecordList<DBMastery>{masteryTabRow(1, "common", 0, "ATK", 5, "0.1*level", 5, 0)});
    data().mastery_point_promotion = 4;
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->OnClickTabPromotion();
    EXPECT_TRUE(tab->listMasteryPromotionItem.empty());
    // A tree without nodes still keeps the height of one tier, 200.
    EXPECT_FLOAT_EQ(engine::ui::ensureRect(*tab->promotionContent).sizeDelta().y, 200.0f);
    EXPECT_FALSE(tab->selectedMastery->gameObject().activeSelf());
    EXPECT_FALSE(tab->btnEnhance->gameObject().activeSelf());
    EXPECT_FALSE(shown(tab->detailNew));
    EXPECT_EQ(text(tab->txtDetailOld), "");
    EXPECT_EQ(text(tab->txtPoint), "4");
    // Nothing is selected and there is nothing to refund, so both calls must return without
    // touching the 4 points.
    tab->OnClickEnhance();
    tab->ResetMasteryPoint();
    EXPECT_EQ(data().mastery_point_promotion, 4);
    // Points alone do not light the dot; there has to be a node to spend them on.
    EXPECT_FALSE(dot(tab->tabPromotion));
}

TEST_F(UILoadoutMasteryTest, TheGuideOpensAndClosesOnTheBackKey) {
    UILoadoutMastery* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(driver.click("BtnGuide"));
    PopupMasteryInformation* guide = PopupMasteryInformation::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->gameObject().activeSelf());
    run(0.5);
    screenshot("mastery-guide.png");
    driver.pressKey(engine::Key::Escape);
    // 0.04 s falls inside the 0.1 s delay and the next run passes its end. The popup is switched
    // off rather than destroyed, so the pointer can still be read afterwards.
    run(0.04);
    EXPECT_TRUE(guide->gameObject().activeSelf()) << "the hide completes 0.1 s later";
    run(0.1);
    EXPECT_FALSE(guide->gameObject().activeSelf());
}

}  // namespace
