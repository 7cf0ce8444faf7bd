// Covers the stat row: the stat's name, the short number form, the percent form and the cooldown form.
#include <gtest/gtest.h>

#include "engine/ui/UiBuilder.h"
#include "game/screens/hero/StatInfoItem.h"
#include "game/ui/StatsItem.h"
#include "game/ui/GameUiFixture.h"

namespace {

// Builds one stat row by hand, feeds it values through its setters and reads back the strings it
// leaves in its two text elements. The texts are assigned in the setup, before a setter runs,
// because the tests read through the same pointers the row is given.
class StatsItemTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::GameObject* root = engine::ui::createElement("StatsItem", nullptr);
        item = root->addComponent<StatsItem>();
        item->txtName = engine::ui::createText("TxtName", root, "");
        item->txtValue = engine::ui::createText("TxtValue", root, "");
        root->addComponent<StatInfoItem>();
    }
    std::string name() const { return item->txtName->text(); }
    std::string value() const { return item->txtValue->text(); }

    StatsItem* item = nullptr;
};

// 0.125 × 100 = 12.5, padded to two decimals as "12.50%". For this stat the percent flag and the
// choice of setter make no difference.
TEST_F(StatsItemTest, TheCooldownShowsTwoDecimalsAndAPercentSignFromBothSetters) {
    item->SetStat(HeroMainStat::SkillCooldown, 0.125, false);
    EXPECT_EQ(value(), "12.50%");
    item->SetStat(HeroMainStat::SkillCooldown, 0.125, true);
    EXPECT_EQ(value(), "12.50%");
    item->UpdateStat(HeroMainStat::SkillCooldown, 0.125);
    EXPECT_EQ(value(), "12.50%");
}

TEST_F(StatsItemTest, APercentRowShowsItsValueTimesAHundredAndAnUpdateThePlainValue) {
    item->SetStat(HeroMainStat::CritChance, 0.25, true);
    EXPECT_EQ(value(), "25");
    EXPECT_FALSE(name().empty());
    item->UpdateStat(HeroMainStat::CritChance, 0.25);
    EXPECT_EQ(value(), "0");

    struct Case {
        double value;
        const char* shown;
    } cases[] = {{9999, "9999"}, {10000, "10.0A"}, {123456, "123A"}, {2500000, "2.5B"}};
    // 9999 stays whole and 10000 is already shortened: 10000 / 1000 gives "10.0A", 123456 / 1000 =
    // 123.456 gives "123A", and 2500000 / 1000000 gives "2.5B".
    for (const Case& c : cases) {
        item->SetStat(HeroMainStat::ATK, c.value, false);
        EXPECT_EQ(value(), c.shown) << c.value;
        item->UpdateStat(HeroMainStat::HP, c.value);
        EXPECT_EQ(value(), c.shown) << c.value;
    }
    item->SetStat("ATK +", "5%");
    EXPECT_EQ(name(), "ATK +");
    EXPECT_EQ(value(), "5%");
}

}  // namespace
