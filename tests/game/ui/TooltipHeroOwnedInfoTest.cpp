// Covers the owned-effect tooltip body: the bonus line of an effect or of the promotion bonus, the level
// it applies from and the apply caption's colour.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/UiBuilder.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"
#include "game/ui/TooltipHeroOwnedInfo.h"

namespace {

// Puts the tooltip on a bare panel with real texts and label objects, then reads back what
// SetEffectData left in them. The panel is made once per test and kept through all cases of the
// table, so a part that one case switches on must be switched off again by a later one.
class TooltipHeroOwnedInfoTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* panel = engine::ui::createElement("Panel", &canvas->gameObject());
        info = panel->addComponent<TooltipHeroOwnedInfo>();
        // The two texts that the tooltip fills start empty, so what a case reads there was written
        // by the tooltip. The apply caption keeps its own text, and only its visibility and colour
        // are checked.
        info->txtStat = engine::ui::createText("Stat", panel, "");
        info->txtLevelUnlock = engine::ui::createText("Level", panel, "");
        info->txtApply = engine::ui::createText("Apply", panel, "APPLY");
        info->labelLock = engine::ui::createElement("Lock", panel);
        info->labelSpecialUnlock = engine::ui::createElement("Special", panel);
    }
    // The value is a fraction and not a percentage: 0.1 is shown as 10.0% and 0.03 as 3.0%.
    static HeroOwnedEffect effect(const char* stat, float value, int32_t level) {
        HeroOwnedEffect made;
        made.stat = stat;
        made.value = value;
        made.level = level;
        return made;
    }

    TooltipHeroOwnedInfo* info = nullptr;
};

TEST_F(TooltipHeroOwnedInfoTest, EffectsAndPromotionBonusesFillTheLine) {
    struct Case {
        const char* name;
        // Empty both for a missing effect and for a promotion, whose line is made from level and
        // rarity instead: Common at level 1 gives 5.0%, Rare at level 3 gives 45.0%, and both
        // apply from level 100.
        std::optional<HeroOwnedEffect> data;
        bool active;
        bool promotion;
        int32_t level;
        ItemRarity rarity;
        // A stat without a translation is shown under its own key, as DmgResistance is here. With
        // neither an effect nor a promotion the stat name is empty and the numbers are zero.
        const char* line;
        const char* unlock;  // the level it applies from
    } cases[] = {
        {"locked effect", effect("CritDmg", 0.1f, 30), false, false, 0, ItemRarity::Common,
         "Crit Damage + <color=lime>10.0%</color>", "LV 30"},
        {"untranslated stat", effect("DmgResistance", 0.03f, 60), false, false, 0, ItemRarity::Common,
         "DmgResistance + <color=lime>3.0%</color>", "LV 60"},
        {"active effect", effect("HP", 0.05f, 10), true, false, 0, ItemRarity::Common,
         "HP + <color=lime>5.0%</color>", "LV 10"},
        {"common promotion", std::nullopt, true, true, 1, ItemRarity::Common,
         "ATK + <color=lime>5.0%</color>", "LV 100"},
        {"locked rare promotion", std::nullopt, false, true, 3, ItemRarity::Rare,
         "ATK + <color=lime>45.0%</color>", "LV 100"},
        {"missing effect", std::nullopt, false, false, 0, ItemRarity::Common, " + <color=lime>0.0%</color>",
         "LV 0"},
    };
    // Each case follows the one before it on the same panel, as the tooltip shows one effect after another.
    for (const Case& c : cases) {
        info->SetEffectData(c.data, c.active, c.promotion, c.level, c.rarity);
        EXPECT_EQ(gameui::live(info->txtStat).text(), c.line) << c.name;
        EXPECT_EQ(gameui::live(info->labelLock).activeSelf(), !c.active) << c.name;
        // Either the caption or the lock label, never both.
        EXPECT_EQ(gameui::live(info->txtApply).gameObject().activeSelf(), c.active) << c.name;
        // This label follows the promotion flag alone, so the locked rare promotion shows it
        // together with the lock.
        EXPECT_EQ(gameui::live(info->labelSpecialUnlock).activeSelf(), c.promotion) << c.name;
        // Compared with the tooltip's own colour fields, so the check holds whatever colours they
        // are set to.
        EXPECT_EQ(gameui::live(info->txtApply).color(),
                  c.active ? info->colorApplyUnlock : info->colorApplyLock)
            << c.name;
        EXPECT_EQ(gameui::live(info->txtLevelUnlock).text(), c.unlock) << c.name;
    }
}

}  // namespace
