// Covers the stat comparison row: titles, gear percentages against plain numbers, the bar against the
// built-in maximum, and the value colour by display type.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ItemSupport.h"
#include "game/ui/ItemUtils.h"

namespace {

using gameui::live;

// Builds one comparison row by hand on a canvas and reads back what its SetValue overloads leave
// in the texts, the slider and the bar image. SetUp wires the parts into the row before a test
// calls it, so the tests supply a stat and look at the result. One overload takes a title, a
// number and a kind, and is judged by its texts. The other takes an ItemSupportData and a bar
// colour, and is judged by fill and colours. The last test leaves the row aside and asks ItemUtils
// for maximums directly.
class ItemSupportTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* root = engine::ui::createElement("Row", &canvas->gameObject());
        row = root->addComponent<ItemSupport>();
        row->txtTitle = engine::ui::createText("TxtTitle", root, "");
        row->txtValue = engine::ui::createText("TxtValue", root, "");
        engine::GameObject* barObject = engine::ui::createElement("Bar", root);
        bar = barObject->addComponent<FillBar>();
        slider = barObject->addComponent<engine::ui::Slider>();
        // The bar drives the slider through this field while the tests read the slider itself, so
        // both must be the same object.
        bar->slider = slider;
        row->fillBar = bar;
        row->imgBar = engine::ui::createImage("ImgBar", root);
        // Three different colours, so a value text coloured for the wrong display type can't match
        // by chance; blue is kept for the bar.
        row->colorNormal = engine::Color::white();
        row->colorBetter = engine::Color::green();
        row->colorWorse = engine::Color::red();
    }

    ItemSupport* row = nullptr;
    FillBar* bar = nullptr;
    engine::ui::Slider* slider = nullptr;
};

TEST_F(ItemSupportTest, GearStatsOtherThanAttackDamageAndHpShowAsPercentages) {
    struct Case {
        const char* title;
        float value;
        const char* type;
        const char* shown;
    } cases[] = {
        {"Crit_Chance", 0.1234f, "gear", "12%"},
        {"cd_reduce", 0.05f, "gear", "5%"},
        {"HP", 1234.567f, "gear", "1234.57"},
        {"attack", 12.5f, "gear", "12.5"},
        {"dmg", 3.0f, "gear", "3"},
        {"rate", 0.25f, "weapon", "0.25"},
    };
    // One row serves all the cases, so a SetValue has to replace the text left by the case before.
    // 0.1234 turns into 12% because the kind is gear, while 0.25 of a weapon stays 0.25.
    for (const Case& c : cases) {
        row->SetValue(c.title, c.value, c.type);
        EXPECT_EQ(live(row->txtValue).text(), c.shown) << c.title;
    }
    row->SetValue("Crit_Chance", 0.1f, "gear");
    EXPECT_EQ(live(row->txtTitle).text(), "CRIT_CHANCE");  // no text ships: the lower-case key, upper-cased
}

TEST_F(ItemSupportTest, TheBarRunsToTheStatsMaximumAndTheValueTakesTheColourOfItsType) {
    ItemSupportData data("max_bullet", 75.0f, "gear", 0);
    EXPECT_EQ(data.displayType, SupportDataDisplayType::Normal);
    row->SetValue(data, engine::Color::blue());
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);  // of 150 for class 0
    EXPECT_EQ(live(row->imgBar).color(), engine::Color::blue());
    EXPECT_EQ(live(row->txtValue).color(), engine::Color::white());
    data.displayType = SupportDataDisplayType::Better;
    row->SetValue(data, engine::Color::blue());
    EXPECT_EQ(live(row->txtValue).color(), engine::Color::green());
    data.displayType = SupportDataDisplayType::Worse;
    row->SetValue(data, engine::Color::blue());
    EXPECT_EQ(live(row->txtValue).color(), engine::Color::red());
    // 7 is none of the types used above, and the row then leaves the colour alone. This step must
    // follow the Worse one, whose red is what remains.
    data.displayType = static_cast<SupportDataDisplayType>(7);
    row->SetValue(data, engine::Color::blue());
    EXPECT_EQ(live(row->txtValue).color(), engine::Color::red());  // kept
}

TEST_F(ItemSupportTest, MaximumsComeFromTheBuiltInTable) {
    // Neither the kind nor the stat name has to match in case. The index matters: max_bullet is
    // 150 for class 0 above and 5 for class 1 here.
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("GEAR", 1, "Max_Bullet"), 5.0f);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("weapon", 0, "reload"), 5.0f);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("weapon", 3, "dps"), 2820.0f);
    // An index without an entry and an unknown kind both give 0 instead of failing, so code that
    // divides by the maximum has to allow for 0.
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("weapon", 4, "dps"), 0.0f);
    EXPECT_FLOAT_EQ(ItemUtils::GetMaxStat("pet", 0, "hp"), 0.0f);
}

}  // namespace
