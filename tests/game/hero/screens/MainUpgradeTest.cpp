// Covers the gold stat upgrades: the price, value and maximum-level settings, the purchase rule, the hold
// button's step sizes, and the home screen's panel rows (purchase, hold, cap, flying box, counters).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/QuestTables.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/hero/HeroStatTexts.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/hero/HoldUpgradeButton.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/MainUpgradeItem.h"

namespace {

// Expected ATK price up to level 94. Each level multiplies the power term by about 1.0076, so
// level 2 costs about 11.907 and level 94 about 106.1. HP and crit damage prices are checked below
// as fixed fractions of this curve.
double atkLow(double level) {
    return 92.5 * std::pow(1.0825, level * 0.09525) - 82;
}
// Expected ATK price from level 95 on. The formula changes between 94 and 95, where the price
// jumps from about 106.1 to about 142.2 (atkLow would give about 107.5), so the cases at those two
// levels catch a boundary moved by one.
double atkHigh(double level) {
    return 85 * std::pow(1.0825, level * 0.09525) - 32;
}

// Fixture for tests that call the price and purchase rules directly, without a scene. The guest is
// made after the base set-up, so every test body starts on guest player data.
class MainUpgradeConfigTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
    }
};

TEST_F(MainUpgradeConfigTest, PricesValuesAndMaximaFollowTheirFormulasAndTheConfiguration) {
    // The ASPD price and the HP value are read as expressions of level. The ASPD maximum of 0 must
    // come back as 0 and not be taken for a missing setting.
    setConfig({{"main_upgrade_price_ASPD", "level * 3"},
               {"main_upgrade_price_ATK", "1"},  // fixed formulas read no configuration
               {"main_upgrade_value_HP", "level * 2"},
               {"main_upgrade_max_level_ASPD", "0"},
               {"main_upgrade_price_CritChance", "level +"}});  // does not compile: the default
    // Each price belongs to the level named in the case. The default CritChance price uses level
    // minus one as its exponent, so level 3 gives 30 * 1.03^2, about 31.83.
    struct Case {
        HeroMainStat stat;
        int32_t level;
        double price;
    } prices[] = {
        {HeroMainStat::ATK, 94, atkLow(94)},
        {HeroMainStat::ATK, 95, atkHigh(95)},
        {HeroMainStat::HP, 94, 0.65 * atkLow(94)},
        {HeroMainStat::HPRecovery, 95, 0.65 * atkHigh(95)},
        {HeroMainStat::CritDmg, 10, 0.5 * atkLow(10)},
        {HeroMainStat::ASPD, 7, 21},
        {HeroMainStat::CritChance, 3, 30 * std::pow(1.03, 2)},
        {HeroMainStat::DoubleShotChance, 2, 300 * 1.0225},
        {HeroMainStat::TripleShotChance, 9, 985},
        {HeroMainStat::ADVATK, 9, 1630},
        {HeroMainStat::NormalEnemyDmg, 9, 613},
        {HeroMainStat::GoldObtain, 37, 37},
        {HeroMainStat::SkillDmg, 4, 4},
    };
    // The tolerance grows with the price but never falls below 1e-9, since large powers lose
    // absolute precision: a price of 1630 may differ by 1.63e-6.
    for (const Case& c : prices)
        EXPECT_NEAR(DBHelper::GetMainUpgradePriceByLevel(c.stat, c.level), c.price,
                    1e-9 * std::max(1.0, c.price))
            << EnumToString(c.stat) << " " << c.level;

    // ATK gives 10 a level. ASPD starts at 1 and adds 0.01 for each level after the first, so
    // level 11 gives 1 + 10 * 0.01 = 1.1, while CritChance gives 0.001 a level counted from zero.
    EXPECT_DOUBLE_EQ(DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::ATK, 7), 70);
    EXPECT_DOUBLE_EQ(DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::HP, 7), 14);
    EXPECT_NEAR(DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::ASPD, 11), 1.1, 1e-12);
    EXPECT_NEAR(DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::CritChance, 11), 0.011, 1e-12);
    EXPECT_DOUBLE_EQ(DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::GoldObtain, 11), 0);

    struct Max {
        HeroMainStat stat;
        int32_t max;
    } maxima[] = {{HeroMainStat::ATK, 90000},
                  {HeroMainStat::CritDmg, 90000},
                  {HeroMainStat::ASPD, 0},
                  {HeroMainStat::CritChance, 1000},
                  {HeroMainStat::TripleShotChance, 1001},
                  {HeroMainStat::ADVATK, 2001},
                  {HeroMainStat::GoldObtain, 100}};
    // Apart from ASPD these maxima have no setting in this test, so they pin the built-in limits.
    // The configured 0 is passed through as it is, and the purchase rule and the rows read a 0 as
    // no cap.
    for (const Max& m : maxima)
        EXPECT_EQ(DBHelper::GetMainUpgradeMaxLevel(m.stat), m.max) << EnumToString(m.stat);
}

TEST_F(MainUpgradeConfigTest, APurchaseChargesEveryLevelItAddsAndIsCappedOrRefused) {
    auto gameData = DBHelper::GetGameData();
    gameData->gold = 10000;
    // The arguments act as stat, level held, levels to add and cap. Level 1 plus 8 would be 9, so
    // the cap of 5 cuts the purchase to four levels and the reply reports level 5 with a value of
    // 50.
    auto reply = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 1, 8, 5);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->current_level, 5);
    EXPECT_DOUBLE_EQ(reply->stat_value, 50);
    // A level's price is the price of the level reached, so going from 1 to 5 pays for levels 2,
    // 3, 4 and 5 and not for the level already held.
    EXPECT_NEAR(gameData->gold, 10000 - atkLow(2) - atkLow(3) - atkLow(4) - atkLow(5), 1e-9);
    EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::ATK), 5);

    // Prices equal to the gold held are paid; one above it is refused and nothing changes.
    gameData->gold = DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::HP, 2) +
                     DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::HP, 3);
    // A cap of 0 leaves the request whole: 1 plus 2 is level 3. Gold equal to the sum must be
    // enough, which a strict comparison in the rule would refuse.
    EXPECT_EQ(OfflineLogic::UpgradeMainStat(HeroMainStat::HP, 1, 2, 0)->success, 1);
    EXPECT_NEAR(gameData->gold, 0, 1e-9);
    gameData->gold = 0;
    // The refusal is reported through success and error_code, and the stored level must stay at
    // the 3 reached by the purchase before it.
    const auto refused = OfflineLogic::UpgradeMainStat(HeroMainStat::HP, 3, 1, 0);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD);
    EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::HP), 3);
}

// Feeds the button the total it has asked for so far, as a long hold would, and records how many
// steps pass at each size.
TEST(HoldUpgradeButtonSteps, AskOneLevelFiftyOneTimesThenDoubleUpTo256) {
    HoldUpgradeButton button;
    std::vector<std::pair<int32_t, int32_t>> runs;  // (levels per step, steps)
    int32_t count = 0;
    for (int step = 0; step < 200; ++step) {
        const int32_t levels = button.GetUpgradeLevel(count);
        count += levels;
        // Equal neighbouring step sizes are folded into one run, so the expected table shows both
        // the sizes and the step at which each one begins.
        if (runs.empty() || runs.back().first != levels)
            runs.emplace_back(levels, 1);
        else
            ++runs.back().second;
    }
    // 51 single levels bring the count to 51, 25 steps of two to 101 and 25 steps of four to 201.
    // The runs before 256 take 149 steps, so the last run is 51 long only because the loop stops
    // at 200.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 51}, {2, 25}, {4, 25},  {8, 19},  {16, 13},
                                                               {32, 8}, {64, 5}, {128, 3}, {256, 51}};
    EXPECT_EQ(runs, expected);
    // The step size is remembered in multiplier between calls, so a new hold has to reset it or it
    // would start at 256 levels a step.
    button.ResetCount();
    EXPECT_EQ(button.multiplier, 1);
    EXPECT_EQ(button.GetUpgradeLevel(0), 1);
}

// The home scene with its panel.
class MainUpgradePanelTest : public hometest::HomeSceneFixture {
protected:
    // The observer is added before any scene is loaded, so upgradePosts counts from the start of
    // the test body.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPGRADE_MAINSTAT, [this](const auto*) { ++upgradePosts; });
    }
    // Looked up through the current home scene on each call instead of being kept, and null while
    // no home scene exists.
    MainUpgradeController* panel() {
        SceneHome* home = SceneHome::Instance();
        return home != nullptr ? home->mainUpgradeController.get() : nullptr;
    }
    // Needs a loaded home scene, because panel() is used unchecked. The pointer stays owned by the
    // panel's list, and a stat without a row gives null.
    MainUpgradeItem* row(HeroMainStat stat) {
        for (const auto& item : panel()->listUpgradeItems)
            if (item && item->statUpgrade == stat) return item.get();
        return nullptr;
    }
    void setGold(double gold) { DBHelper::GetGameData()->gold = gold; }
    // Reads the level in the player data, so tests can compare it with the level a row holds for
    // itself.
    int32_t storedLevel(HeroMainStat stat) {
        return DBHelper::GetGameData()->data->GetMainUpgradeLevel(stat);
    }
    void runReal(double seconds) { run(seconds); }

    // Shares the fixture's engine and input, so its presses reach the same scene that run()
    // advances.
    engine::ui::UiDriver driver{engine, input, kFrame};
    int upgradePosts = 0;
};

TEST_F(MainUpgradePanelTest, RowsStandInStatOrderWithTheirTextsAndMaxedRowsLast) {
    // The level has to be stored before the full build and before the scene loads, because the
    // rows take their texts and their order while loading.
    DBHelper::GetGameData()->data->SetMainUpgradeLevel(HeroMainStat::ASPD, 199);
    GameDataManager::getInstance()->LoadHeroMainStat();  // the start-up's full build
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_NE(panel(), nullptr);
    std::vector<HeroMainStat> order;
    for (const auto& item : panel()->listUpgradeItems)
        order.push_back(item->statUpgrade);
    EXPECT_EQ(order, (std::vector<HeroMainStat>{HeroMainStat::ATK, HeroMainStat::HP, HeroMainStat::HPRecovery,
                                                HeroMainStat::CritChance, HeroMainStat::CritDmg,
                                                HeroMainStat::ASPD}));
    EXPECT_TRUE(row(HeroMainStat::ASPD)->IsMaxShown());
    // The list order and the order of the transforms are separate things; this checks that the
    // maxed row was also moved last among its siblings, which are numbered from 0 to 5.
    EXPECT_EQ(row(HeroMainStat::ASPD)->transform().siblingIndex(), 5);
    EXPECT_NE(driver.find("btnLevelUpATK"), nullptr);
    MainUpgradeItem* atk = row(HeroMainStat::ATK);
    EXPECT_EQ(atk->txtLevel->text(), "Lv 1");
    EXPECT_EQ(atk->txtStatValue->text(), AbbrevationUtils::AbbreviateNumber(atk->value, 2, 4, 3));
    EXPECT_GT(atk->value, 0);
    // The row at level 1 offers level 2, so it holds the price of the next level, about 11.907.
    EXPECT_NEAR(atk->price, atkLow(2), 1e-9);
    // The text drops the fraction instead of rounding it: 11.907 reads "11".
    EXPECT_EQ(atk->txtPrice->text(), std::to_string(static_cast<int>(atkLow(2))));
    EXPECT_EQ(row(HeroMainStat::CritChance)->txtStatValue->text().back(), '%');
    EXPECT_EQ(row(HeroMainStat::HPRecovery)->txtStatName->text(), "HP Recovery");
    EXPECT_EQ(row(HeroMainStat::ASPD)->txtStatName->text(), "Attack Speed");
    EXPECT_FALSE(panel()->txtPower->text().empty());
}

TEST_F(MainUpgradePanelTest, EveryStatNameIsDrawnWholeOnOneLineInsideItsBox) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_NE(panel(), nullptr);
    for (const auto& item : panel()->listUpgradeItems) {
        const engine::ui::Text* name = item->txtStatName.get();
        ASSERT_NE(name, nullptr);
        const engine::ui::Rect box = name->rectTransform().rect();
        // Measured with the plain text at the size really drawn, so a name shrunk to fit is judged
        // as the player sees it.
        const engine::TextMetrics drawn = engine::measureText(name->plainText(), name->drawnFontSize());
        EXPECT_LE(drawn.width, box.width) << name->plainText() << " runs into the value beside it";
        EXPECT_LE(drawn.height, box.height) << name->plainText();
        // Without this floor a name could pass the two checks above by shrinking until it is
        // unreadable.
        EXPECT_GE(name->drawnFontSize(), 16.0f) << name->plainText();
    }
}

TEST_F(MainUpgradePanelTest, ThePanelLeavesTheFightAndItsSkillBarInViewOnEveryScreenShape) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->m_Hero.get(), nullptr);
    // A missing object or one without a RectTransform gives an empty rectangle, so for the panel
    // the height check below also catches a failed lookup.
    const auto rectOf = [](const engine::GameObject* object) {
        const auto* rect = object != nullptr ? object->getComponent<engine::ui::RectTransform>() : nullptr;
        return rect != nullptr ? rect->screenRect() : engine::ui::Rect{};
    };
    // A phone, a wider tablet and a taller phone.
    for (const auto& [width, height] : {std::pair{360, 640}, {480, 640}, {360, 780}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::setSize(width, height);
        // The layout needs some frames after the size change before the rectangles belong to the
        // new screen.
        run(0.1);
        const engine::ui::Rect area = rectOf(driver.find("PanelUpgrade"));
        ASSERT_GT(area.height, 100.0f) << "room for the power box and a row";
        // Screen rectangles count y upwards from the bottom, so the panel's lower edge must lie at
        // or above the top of the skill bar and of the auto button.
        EXPECT_GE(area.yMin(), rectOf(driver.find("SkillController")).yMax());
        EXPECT_GE(area.yMin(), rectOf(driver.find("BtnAuto")).yMax());
        // The hero's feet, in pixels from the bottom of the screen, stand above the panel.
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vec3 feet =
            camera->worldToScreenPoint(root->m_Hero->transform().position(), {width, height});
        // The camera's point counts y downwards from the top, so it is subtracted from the height
        // to match the rectangle: on a 640 pixel screen a y of 200 is 440 from the bottom.
        EXPECT_LT(area.yMax(), static_cast<float>(height) - feet.y);
    }
}

TEST_F(MainUpgradePanelTest, ATapBuysOneLevelRecomputesThatStatAndCountsTheLevelItself) {
    // The current quest-line quest enhances ATK.
    auto quest = std::make_shared<DBQuestQueue>();
    quest->id = 1;
    quest->index = 1;
    quest->quest_type = EnumToString(QuestQueueType::EnhanceATK);
    quest->goal = 10;
    // The quest row and the player's place in the quest line are both set before the scene loads,
    // and both have to name the same type and index for the purchase to count towards it.
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{quest});
    gameData->data->quest_queue->type = QuestQueueType::EnhanceATK;
    gameData->data->quest_queue->current_quest_index = 1;
    gameData->data->quest_queue->current_progress = 0;
    ASSERT_NE(loadHome(), nullptr);
    setGold(100000);
    std::vector<std::vector<HeroMainStat>> changed;
    IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED,
        [&](const IngameNotificationCenter::Values* data) {
            // The pointer form of any_cast gives null when the payload has another type, so the
            // type named here has to match what the sender stores exactly.
            const auto* stats =
                std::any_cast<OrderedMap<HeroMainStat, double>>(&data->at("list_update_stat"));
            std::vector<HeroMainStat> names;
            for (const auto& [stat, value] : *stats)
                names.push_back(stat);
            changed.push_back(names);
        });

    MainUpgradeItem* atk = row(HeroMainStat::ATK);
    atk->OnClickUpgrade();
    EXPECT_EQ(storedLevel(HeroMainStat::ATK), 2);
    EXPECT_EQ(atk->level, 2);
    // The row must show the total of the recomputed hero stats, not a value it worked out for
    // itself.
    EXPECT_DOUBLE_EQ(atk->value,
                     GameDataManager::getInstance()->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK));
    // Exactly one post naming only ATK shows that the purchase recomputed one stat and did not
    // rebuild them all.
    EXPECT_EQ(changed, (std::vector<std::vector<HeroMainStat>>{{HeroMainStat::ATK}}));
    EXPECT_EQ(upgradePosts, 1);
    // Progress takes the level reached and not the number of levels bought: one purchase from
    // level 1 to 2 moves it from 0 to 2. That is why checking the same level again adds nothing.
    EXPECT_EQ(DBHelper::GetGameData()->data->quest_queue->current_progress, 2);
    atk->CheckQuestQueue();  // the same level again changes nothing
    EXPECT_EQ(DBHelper::GetGameData()->data->quest_queue->current_progress, 2);
    EXPECT_EQ(atk->txtLevel->text(), "Lv 2");

    MainUpgradeItem* aspd = row(HeroMainStat::ASPD);
    aspd->DoUpgrade(4);
    EXPECT_EQ(aspd->level, 5);
    // The expected value is calculated in float and then widened, as 1.04 written as a double
    // would differ by about 4e-8 and fail the comparison.
    EXPECT_DOUBLE_EQ(aspd->value, static_cast<double>(1.0f + 4 * 0.01f));
    // Four levels bought in one call are a single purchase, so only one more event is posted.
    EXPECT_EQ(upgradePosts, 2);
}

// Level 1's crit chance is 0.1 %, and from 10 % on crit damage grows by 0.01 % a level: each purchase
// still changes the row's text.
TEST_F(MainUpgradePanelTest, EveryLevelBoughtChangesTheValueShown) {
    // Level 900 puts crit damage in the range where a level adds least to the text. It is stored
    // before the build so that the row opens with the matching value.
    DBHelper::GetGameData()->data->SetMainUpgradeLevel(HeroMainStat::CritDmg, 900);
    GameDataManager::getInstance()->LoadHeroMainStat();
    ASSERT_NE(loadHome(), nullptr);
    // Enough gold for all nine purchases, so an unchanged text can't come from a refusal.
    setGold(1e12);
    for (const HeroMainStat stat :
         {HeroMainStat::CritChance, HeroMainStat::CritDmg, HeroMainStat::HPRecovery}) {
        MainUpgradeItem* item = row(stat);
        ASSERT_NE(item, nullptr);
        std::string before = item->txtStatValue->text();
        if (stat == HeroMainStat::CritChance) {
            EXPECT_EQ(before, "0.10%");
        }
        for (int i = 0; i < 3; ++i) {
            item->OnClickUpgrade();
            const std::string after = item->txtStatValue->text();
            EXPECT_NE(after, before) << EnumToString(stat) << " at level " << item->level;
            // Each text is compared with the one just before it, so a single level that leaves the
            // text unchanged fails, even if the next one changes it.
            before = after;
        }
    }
}

TEST_F(MainUpgradePanelTest, ThePowerReadsInOneFormBeforeAndAfterEachUpgrade) {
    ASSERT_NE(loadHome(), nullptr);
    setGold(100000);
    // Calculates the power afresh on each call, so the panel's text is compared with the stats
    // after the upgrade and not with an earlier number.
    const auto power = [] { return GameDataManager::getInstance()->m_HeroMainStat.CalcPower(); };
    EXPECT_EQ(panel()->txtPower->text(), HeroPowerText(power()));
    for (int i = 0; i < 3; ++i) {
        row(HeroMainStat::ATK)->OnClickUpgrade();
        EXPECT_EQ(panel()->txtPower->text(), HeroPowerText(power())) << "upgrade " << i + 1;
    }
}

TEST_F(MainUpgradePanelTest, AStepPastTheCapBuysToTheCapPayingEachLevel) {
    setConfig({{"main_upgrade_max_level_HP", "4"}, {"main_upgrade_max_level_ATK", "0"}});
    // 95000 lies above the built-in ATK maximum of 90000, so the row would show as maxed if the
    // configured 0 fell back to that default.
    DBHelper::GetGameData()->data->SetMainUpgradeLevel(HeroMainStat::ATK, 95000);
    ASSERT_NE(loadHome(), nullptr);
    setGold(100000);
    MainUpgradeItem* hp = row(HeroMainStat::HP);
    // From level 1 a step of 8 would reach 9. The cap of 4 leaves levels 2, 3 and 4, which cost
    // about 24.61 together at 0.65 of the ATK price.
    hp->OnHoldUpgrade(8);
    EXPECT_EQ(hp->level, 4);
    EXPECT_NEAR(DBHelper::GetGameData()->gold, 100000 - 0.65 * (atkLow(2) + atkLow(3) + atkLow(4)), 1e-6);
    EXPECT_TRUE(hp->IsMaxShown());
    // Reaching the cap re-sorts the list at once, moving HP from the second place to the last.
    EXPECT_EQ(panel()->listUpgradeItems.back().get(), hp);
    const double gold = DBHelper::GetGameData()->gold;
    hp->OnClickUpgrade();  // at the cap a tap buys nothing
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold);
    // A configured maximum of 0: no cap and never the marker.
    EXPECT_FALSE(row(HeroMainStat::ATK)->IsMaxShown());
}

TEST_F(MainUpgradePanelTest, AHoldBuysStepByStepCutsAStepToTheGoldAndEndsWhenGoldIsShort) {
    ASSERT_NE(loadHome(), nullptr);
    setGold(1e9);
    MainUpgradeItem* atk = row(HeroMainStat::ATK);
    HoldUpgradeButton* button = atk->btnUpgrade.get();
    const engine::Vec2 centre = *driver.centerOf(button->gameObject());
    // Makes sure the press will land on the button or one of its children and not on something
    // drawn over it.
    engine::GameObject* hit = driver.hitAt(centre);
    ASSERT_NE(hit, nullptr);
    ASSERT_TRUE(hit->transform().isChildOf(button->transform()));
    driver.press(centre);
    run(0.75);  // 0.1 s to start, then a step every 0.1 s
    ASSERT_TRUE(button->isHoldingButton);
    const int32_t held = atk->level;
    // 0.75 s leaves room for about six steps of one level; the lower bound of 4 allows for frame
    // timing.
    EXPECT_GE(held, 4);
    EXPECT_EQ(storedLevel(HeroMainStat::ATK), held);
    EXPECT_TRUE(atk->statFX->activeSelf());

    // A step of several levels with gold for one buys that one; the next step finds the gold short.
    button->multiplier = 2;
    // The gold covers the next level and half of the one after. A step of two is therefore cut to
    // one, and the half left over can't pay for another.
    const double after = DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, held + 2);
    setGold(DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, held + 1) + after / 2);
    run(0.5);
    EXPECT_FALSE(button->isHoldingButton);
    EXPECT_EQ(atk->level, held + 1);
    EXPECT_EQ(storedLevel(HeroMainStat::ATK), held + 1);
    // What remains is exactly the unspent half, so the cut step charged for one level only.
    EXPECT_NEAR(DBHelper::GetGameData()->gold, after / 2, 1e-6);
    driver.release(centre);
    run(0.1);
    EXPECT_EQ(atk->level, held + 1);

    // Gold short: the step ends the press with the toast.
    setGold(0);
    driver.press(centre);
    run(0.5);
    EXPECT_FALSE(button->isHoldingButton);
    EXPECT_EQ(atk->level, held + 1);
    EXPECT_EQ(driver.text("Txt"), "Not enough gold");
    driver.release(centre);
}

TEST_F(MainUpgradePanelTest, AnUnaffordableRowArmsTheGoldFlyingBoxWithItsPriceTimesTheMultiplier) {
    ASSERT_NE(loadHome(), nullptr);
    setGold(0);
    MainUpgradeItem* atk = row(HeroMainStat::ATK);
    auto data = DBHelper::GetGameData()->data;
    // Cleared first because updating the rows with no gold may already have armed the box while
    // the test was being set up.
    data->flying_box_show_gold_next = 0;
    data->flying_box_gold_reward = 0;
    // CanUpgrade does more than answer: on a shortage it also marks the gold box as next and
    // raises its reward. With a level 2 price of about 11.907 the reward is about 11907.
    EXPECT_FALSE(atk->CanUpgrade());
    EXPECT_EQ(data->flying_box_show_gold_next, 1);
    EXPECT_DOUBLE_EQ(data->flying_box_gold_reward, atk->price * 1000);
    data->flying_box_gold_reward = 1e12;  // never lowered
    atk->UpdateUI();
    EXPECT_DOUBLE_EQ(data->flying_box_gold_reward, 1e12);
    // The button's colour follows the gold held at the last UpdateUI, so a change of gold shows
    // only after another call.
    EXPECT_EQ(atk->imgBtnUpgrade->sprite(), "Images/UI/btn_gray");
    setGold(1e6);
    atk->UpdateUI();
    EXPECT_EQ(atk->imgBtnUpgrade->sprite(), "Images/UI/btn_green");
}

TEST_F(MainUpgradePanelTest, WithoutThePanelAHeroLoadedAfterwardsHasTheBoughtAttack) {
    setGold(1e6);
    ASSERT_EQ(OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 1, 6, 0)->success, 1);
    // This local name hides the fixture's run(seconds) for the rest of the test.
    GameDataManager* run = GameDataManager::getInstance();
    // The stats are rebuilt before the hero is loaded, since the hero takes its damage from them.
    // Six levels on top of level 1 give level 7 and a base of 70.
    run->LoadHeroMainStat();
    const auto hero = run->LoadHeroData();
    ASSERT_NE(hero, nullptr);
    EXPECT_DOUBLE_EQ(run->m_HeroMainStat.atk_base->value, 70);
    EXPECT_DOUBLE_EQ(hero->m_Dmg, run->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK));
    // The base is exactly 70, but the hero's damage is the full stat, which may be higher.
    EXPECT_GE(hero->m_Dmg, 70);
}

TEST_F(MainUpgradePanelTest, OnAPhoneEveryRowIsWhollyInViewAndTheHandPointsAtItsButton) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_EQ(panel()->listUpgradeItems.size(), 6u);
    for (const auto& item : panel()->listUpgradeItems) {
        MainUpgradeItem* row = item.get();
        SCOPED_TRACE(row->txtStatName->text());
        panel()->ShowHandTut(row);
        // Gives the panel frames to place the hand and work out current_status for this row.
        run(0.1);
        EXPECT_EQ(panel()->current_status, 0) << "the row lies wholly inside the list's view";
        EXPECT_EQ(panel()->HandTut->target().get(), &row->btnUpgrade->gameObject());
        EXPECT_FALSE(panel()->handSlide->gameObject().activeSelf()) << "no scrolling is asked for";
        // Hides the hand again so that each row starts from the same state.
        panel()->HideHandTut();
    }
}

TEST_F(MainUpgradePanelTest, TheTutorialHandFollowsItsRowAndHidesOnItsPurchase) {
    ASSERT_NE(loadHome(), nullptr);
    setGold(1e6);
    MainUpgradeItem* atk = row(HeroMainStat::ATK);
    panel()->ShowHandTut(atk);
    run(0.1);
    HandTutorial* hand = panel()->HandTut.get();
    EXPECT_TRUE(hand->gameObject().activeSelf());
    EXPECT_EQ(hand->target().get(), &atk->btnUpgrade->gameObject());
    EXPECT_FALSE(panel()->handSlide->gameObject().activeSelf());
    // A tap on the hand goes to the row's button.
    hand->OnClickHand();
    // The tap on the hand bought through the row's own button path, and that purchase also ends
    // the tutorial.
    EXPECT_EQ(atk->level, 2);
    EXPECT_FALSE(panel()->is_scrollTut);
    EXPECT_FALSE(hand->gameObject().activeSelf());

    // On a wide screen the panel has room for one line of rows: the last row sits below the visible part
    // of the list, and the sliding hand moves upwards.
    engine::Screen::setSize(480, 640);
    run(0.1);
    MainUpgradeItem* last = panel()->listUpgradeItems.back().get();
    panel()->ShowHandTut(last);
    run(0.1);
    // A status of -1 means the row lies below the view. The pointing hand then gives way to the
    // sliding one, because its target can't be seen yet.
    EXPECT_EQ(panel()->current_status, -1);
    EXPECT_TRUE(panel()->handSlide->gameObject().activeSelf());
    EXPECT_FALSE(hand->gameObject().activeSelf());
    panel()->HideHandTut();
    EXPECT_FALSE(panel()->handSlide->gameObject().activeSelf());
}

}  // namespace
