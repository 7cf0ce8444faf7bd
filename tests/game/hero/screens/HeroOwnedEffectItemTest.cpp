// Covers the owned-effect icon: ordinary and promotion looks, the grey-out while inactive, and the tooltip
// a tap opens (the promotion form, or the ordinary one once the icon is set as an ordinary effect).
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/home/SceneHome.h"
#include "game/screens/hero/HeroOwnedEffectItem.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"
#include "game/ui/PopupTooltip.h"

namespace {

using engine::ui::ElementOptions;
using gameui::live;
using UI::Common::PopupTooltip;

// Sets just the three fields the tooltip text is built from. The value is a fraction that the
// tooltip prints as a percentage with one decimal, so 0.25f reads as 25.0%.
HeroOwnedEffect effect(const char* stat, float value, int32_t level) {
    HeroOwnedEffect made;
    made.stat = stat;
    made.value = value;
    made.level = level;
    return made;
}

class HeroOwnedEffectItemTest : public gameui::GameUiTest {
protected:
    // Builds one icon under a fresh canvas for each test. The object returned by BuildTemplate is
    // used directly as the live icon, with no separate instantiation step.
    void SetUp() override {
        GameUiTest::SetUp();
        SceneHome::getInstance();
        canvas = engine::ui::createCanvas("Screen");
        engine::GameObject* object = HeroOwnedEffectItem::BuildTemplate();
        object->transform().setParent(&canvas->gameObject().transform(), false);
        // tap() finds the icon by this name, so the two strings must stay the same.
        object->setName("OwnedEffect");
        item = object->getComponent<HeroOwnedEffectItem>();
    }
    // Taps the icon and returns the tooltip's owned-effect body.
    TooltipHeroOwnedInfo& tap() {
        driver.frames(1);
        // An EXPECT, because a fatal ASSERT needs a function returning void and this one returns a
        // reference. A missed click is recorded and the test goes on.
        EXPECT_TRUE(driver.click("OwnedEffect"));
        driver.frames(1);
        return live(PopupTooltip::getInstance()->heroOwnedInfo);
    }
    engine::Color background() const { return live(item->bg).color(); }
    bool starShown() const { return live(item->promotionStar).activeSelf(); }

    engine::ui::Canvas* canvas = nullptr;
    HeroOwnedEffectItem* item = nullptr;
};

TEST_F(HeroOwnedEffectItemTest, AnOrdinaryEffectShowsItsStatIconAndState) {
    struct Case {
        const char* name;
        HeroMainStat stat;
        bool active;
        const char* icon;
    } cases[] = {
        {"active", HeroMainStat::HP, true, "Images/UI/MainStat/icon_stat_HP"},
        {"locked", HeroMainStat::CritDmg, false, "Images/UI/MainStat/icon_stat_CritDmg"},
        {"boss damage", HeroMainStat::BossDmg, true, "Images/UI/MainStat/icon_stat_BossDmg"},
    };
    for (const Case& c : cases) {
        // The effect says "HP" in every row while the enum changes, so the icon has to follow the
        // enum argument: the second row expects the CritDmg sprite. One item serves all the rows,
        // so the third also proves that the grey-out left by the locked row is undone.
        item->SetOwnedEffect(effect("HP", 0.05f, 10), c.stat, c.active);
        EXPECT_FALSE(item->IS_PROMOTION) << c.name;
        EXPECT_EQ(item->IS_ACTIVE, c.active) << c.name;
        EXPECT_EQ(live(item->icon).sprite(), c.icon) << c.name;
        // Compared with the icon's own reference parts rather than with literal colours, so a
        // change of palette in the template needs no change here.
        EXPECT_EQ(background(), live(c.active ? item->bgActive : item->bgUnactive).color()) << c.name;
        EXPECT_EQ(live(item->uiEffect).enabled(), !c.active) << c.name;
        EXPECT_EQ(live(item->icon).grey(), !c.active) << c.name;
        EXPECT_FALSE(starShown()) << c.name;
    }
}

TEST_F(HeroOwnedEffectItemTest, ALockedEffectOpensItsTooltipWithTheUnlockLevel) {
    // 0.1f becomes 10.0%, level 30 becomes "LV 30", and the code "CritDmg" is spelled out as "Crit
    // Damage" in the text.
    item->SetOwnedEffect(effect("CritDmg", 0.1f, 30), HeroMainStat::CritDmg, false);
    TooltipHeroOwnedInfo& info = tap();
    EXPECT_TRUE(live(PopupTooltip::getInstance()->owned_effect_info).activeSelf());
    EXPECT_EQ(live(info.txtStat).text(), "Crit Damage + <color=lime>10.0%</color>");
    EXPECT_EQ(live(info.txtLevelUnlock).text(), "LV 30");
    EXPECT_TRUE(live(info.labelLock).activeSelf());
    EXPECT_FALSE(live(info.labelSpecialUnlock).activeSelf());
}

TEST_F(HeroOwnedEffectItemTest, ThePromotionIconShowsItsCountAndTheAttackBonus) {
    struct Case {
        const char* name;
        bool active;
        int32_t promotion;
        ItemRarity rarity;
        // The bonus comes from the count and the rarity together: one promotion at Common gives
        // 5.0%, three at Rare give 45.0%.
        const char* line;
    } cases[] = {
        {"common, one promotion", true, 1, ItemRarity::Common, "ATK + <color=lime>5.0%</color>"},
        {"rare, three, locked", false, 3, ItemRarity::Rare, "ATK + <color=lime>45.0%</color>"},
    };
    for (const Case& c : cases) {
        item->SetOwnedEffectPromotion(c.active, c.promotion, c.rarity);
        EXPECT_TRUE(item->IS_PROMOTION) << c.name;
        EXPECT_EQ(live(item->icon).sprite(), "Images/UI/MainStat/icon_stat_ATK") << c.name;
        EXPECT_TRUE(starShown()) << c.name;
        EXPECT_EQ(live(item->txtPromotion).text(), std::to_string(c.promotion)) << c.name;
        // The count is a badge of its own beside the star, not drawn over it.
        const engine::ui::Rect count = live(item->txtPromotion).rectTransform().worldRect();
        const engine::ui::Rect star = engine::ui::rectOf(live(item->promotionStar))->worldRect();
        // An intersection of zero width means that the two rectangles share no area.
        EXPECT_EQ(count.intersect(star).width, 0.0f) << c.name;
        EXPECT_TRUE(live(item->txtPromotion).gameObject().activeInHierarchy()) << c.name;
        // An active promotion has a background of its own, bgElite, while a locked one shares
        // bgUnactive with the ordinary effects.
        EXPECT_EQ(background(), live(c.active ? item->bgElite : item->bgUnactive).color()) << c.name;
        EXPECT_EQ(live(item->uiEffect).enabled(), !c.active) << c.name;
        TooltipHeroOwnedInfo& info = tap();
        EXPECT_EQ(live(info.txtStat).text(), c.line) << c.name;
        EXPECT_TRUE(live(info.labelSpecialUnlock).activeSelf()) << c.name;
        EXPECT_EQ(live(info.labelLock).activeSelf(), !c.active) << c.name;
        // SetOwnedEffectPromotion is given no level, so the 100 does not come from the row. The
        // text is read just for the locked row, where the lock label is on.
        if (!c.active) {
            EXPECT_EQ(live(info.txtLevelUnlock).text(), "LV 100") << c.name;
        }
        // Lets frames pass between one row's tap and the repaint and tap of the next, as both rows
        // use the same icon and tooltip.
        driver.frames(2);
    }
}

TEST_F(HeroOwnedEffectItemTest, AnIconReusedFromPromotionToOrdinaryOpensTheOrdinaryTooltip) {
    // The promotion look goes on first so that there is something stale to clear: the star, the
    // IS_PROMOTION flag and the special unlock label. SetOwnedEffect has to reset each of them, or
    // the tap would still open the promotion form.
    item->SetOwnedEffectPromotion(true, 2, ItemRarity::Epic);
    item->SetOwnedEffect(effect("HP", 0.25f, 40), HeroMainStat::HP, false);
    EXPECT_FALSE(item->IS_PROMOTION);
    EXPECT_FALSE(starShown());
    EXPECT_EQ(background(), live(item->bgUnactive).color());
    TooltipHeroOwnedInfo& info = tap();
    EXPECT_EQ(live(info.txtStat).text(), "HP + <color=lime>25.0%</color>");
    EXPECT_EQ(live(info.txtLevelUnlock).text(), "LV 40");
    EXPECT_FALSE(live(info.labelSpecialUnlock).activeSelf());
}

}  // namespace
