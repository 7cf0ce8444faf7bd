// Covers the skin widgets: the tile's icon choice by name code and its shard count, the reward view by row
// type and for an uncatalogued code, the info panel's price, notice and buy event, and the hero skin tile's
// avatar template and lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/SkinTestSupport.h"
#include "game/player/GameUtils.h"
#include "game/screens/hero/HeroSkinInfo.h"
#include "game/screens/hero/ItemHeroSkin.h"
#include "game/screens/hero/ItemSkin.h"
#include "game/templates/BuiltInResources.h"
#include "support/TestFolders.h"

namespace {

using UI::Skin::HeroSkinInfo;
using UI::Skin::ItemHeroSkin;
using UI::Skin::SkinType;

class ItemHeroSkinTest : public herotest::HeroTest {
protected:
    // The order matters: the templates must be registered before make() instantiates them, and the
    // hero config must be saved before the hero is looked up by its code.
    void SetUp() override {
        HeroTest::SetUp();
        makeGuest();
        BuiltInResources::Register(engine.resources());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Knight", {}, 2)});
        // The second field is the row type, 0 for a hero skin and 1 for a weapon skin.
        // Weapon_knight_blade is a hero-type row with a weapon's name, so that name and type
        // disagree: SetHeroSkin follows the name and ShowSkinReward the type.
        skintest::saveSkins({{"knight_gold", 0, "Knight", 3, "Summon"},
                             {"Weapon_knight_blade", 0, "Knight", 4, "Shop"},
                             {"sword_flame", 1, "knight_sword", 3, "Summon"}});
        hero = DBHelper::GetHeroByNameCode(std::string("Knight"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hero
        // without checking it.
        ASSERT_TRUE(hero);
    }

    // Instantiates a widget from the template path its class declares. The result is null when
    // there is no such template or its root lacks the component, so callers assert on it before
    // use.
    template <class T>
    T* make() {
        engine::GameObject* made = engine.resources().instantiate(T::kTemplatePath);
        return made != nullptr ? made->getComponent<T>() : nullptr;
    }
    // The tests call this again after a change to the database, so that the widget is handed the
    // row as it is looked up then.
    static std::shared_ptr<DBSkin> skin(const char* code) {
        return DBHelper::GetSkinByNameCode(std::string(code));
    }
    // A part that is not wired counts as not shown. The check reads the object's own active flag,
    // so a hidden parent does not make the part count as hidden.
    static bool shown(const engine::Handle<engine::ui::Image>& image) {
        return image.get() != nullptr && image->gameObject().activeSelf();
    }
    static bool shown(const engine::Handle<engine::ui::Text>& text) {
        return text.get() != nullptr && text->gameObject().activeSelf();
    }

    std::shared_ptr<HeroModel> hero;
};

TEST_F(ItemHeroSkinTest, TheTileTakesTheWeaponIconByNameCodeAndCountsTheShardsOfALockedSkin) {
    // The key ends in the skin's rarity number: knight_gold was saved with 3, so its requirement
    // is skin_shard_3, here 10. With 3 shards held the tile reads "3/10".
    setConfig({{"skin_shard_3", "10"}});
    DBHelper::SetSkinShard("knight_gold", 3);
    ItemHeroSkin* tile = make<ItemHeroSkin>();
    ASSERT_NE(tile, nullptr);

    tile->SetHeroSkin(SkinType::Custom, hero, skin("knight_gold"));
    EXPECT_TRUE(shown(tile->imgIconHero));
    EXPECT_FALSE(shown(tile->imgIconWeapon));
    EXPECT_EQ(tile->imgIconHero->sprite(), "Images/Pyrewisp/Skin/knight_gold");
    EXPECT_EQ(tile->imgQuality->color(), GameUtils::GetColorOfRarity(ItemRarity::Epic));
    EXPECT_TRUE(shown(tile->imgShard));
    ASSERT_TRUE(shown(tile->txtCount));
    EXPECT_EQ(tile->txtCount->text(), "3/10");

    // A hero-type row whose code names a weapon still gets the weapon icon.
    tile->SetHeroSkin(SkinType::Custom, hero, skin("Weapon_knight_blade"));
    EXPECT_FALSE(shown(tile->imgIconHero));
    EXPECT_TRUE(shown(tile->imgIconWeapon));

    // SetHeroSkin is called again after the unlock, because that call is what reads the lock state
    // and paints the shard parts.
    DBHelper::SetSkinUnlocked("knight_gold");
    tile->SetHeroSkin(SkinType::Custom, hero, skin("knight_gold"));
    EXPECT_FALSE(shown(tile->imgShard));
    EXPECT_FALSE(shown(tile->txtCount));

    // The default look: the hero's avatar in the hero's rarity, without shards.
    tile->SetHeroSkin(SkinType::Default, hero, nullptr);
    EXPECT_TRUE(shown(tile->imgIconHero));
    EXPECT_EQ(tile->imgIconHero->sprite(), "Images/Characters/Heroes/HeroIcon/Knight");
    EXPECT_EQ(tile->imgQuality->color(), GameUtils::GetColorOfRarity(ItemRarity::Rare));
    EXPECT_FALSE(shown(tile->imgShard));

    int clicks = 0;
    // The listener gets what the last SetHeroSkin call was given: the type, the same hero object
    // and the null skin. The click count checked afterwards proves that the expectations inside
    // the lambda ran.
    tile->onClickSkin.addListener(
        [&](SkinType type, std::shared_ptr<UI::Skin::SkinableItem> item, std::shared_ptr<DBSkin> chosen) {
            ++clicks;
            EXPECT_EQ(type, SkinType::Default);
            EXPECT_EQ(item.get(), hero.get());
            EXPECT_FALSE(chosen);
        });
    tile->ClickSkin();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ItemHeroSkinTest, TheRewardViewDecidesByTypeAndHidesTheIconsOfAnUncataloguedCode) {
    ItemHeroSkin* tile = make<ItemHeroSkin>();
    ASSERT_NE(tile, nullptr);
    tile->ShowSkinReward("Weapon_knight_blade");  // a hero-type row
    EXPECT_TRUE(shown(tile->imgIconHero));
    EXPECT_FALSE(shown(tile->imgIconWeapon));
    EXPECT_TRUE(shown(tile->imgShard));
    // The reward view marks the skin as a shard but gives no count, unlike the "3/10" of
    // SetHeroSkin.
    EXPECT_FALSE(shown(tile->txtCount));

    tile->ShowSkinReward("sword_flame");
    EXPECT_FALSE(shown(tile->imgIconHero));
    EXPECT_TRUE(shown(tile->imgIconWeapon));
    EXPECT_EQ(tile->imgQuality->color(), GameUtils::GetColorOfRarity(ItemRarity::Epic));

    // Differs from the saved code by its capitals alone, so the lookup is case-sensitive. The tile
    // still shows sword_flame at this point, so the icons have to be switched off and not just
    // left unset.
    tile->ShowSkinReward("Sword_Flame");
    EXPECT_FALSE(shown(tile->imgIconHero));
    EXPECT_FALSE(shown(tile->imgIconWeapon));
    EXPECT_FALSE(shown(tile->imgShard));
    EXPECT_FALSE(shown(tile->txtCount));
}

TEST_F(ItemHeroSkinTest, TheInfoPanelShowsThePriceInWhiteWithTheNoticeOnlyWhenTheBalanceCoversIt) {
    setConfig({{"skin_cost_3", "6"}});
    HeroSkinInfo* info = make<HeroSkinInfo>();
    ASSERT_NE(info, nullptr);
    // The child is looked up before its object is taken, because find() can return null. The
    // assertion below then fails the test instead of a null being dereferenced.
    engine::GameObject* notice =
        info->btnBuy->gameObject().transform().find("icon_notice") != nullptr
            ? &info->btnBuy->gameObject().transform().find("icon_notice")->gameObject()
            : nullptr;
    ASSERT_NE(notice, nullptr);
    struct Case {
        int32_t balance;
        const char* colour;
        // The two balances lie on either side of the price of 6: 5 is one short and gives red
        // without the notice, while 6 covers it exactly and counts as enough.
        bool mark;
    } cases[] = {{5, "FF0000", false}, {6, "FFFFFF", true}};
    for (const Case& c : cases) {
        // The balance is set before UpdateInfo, which is the call that compares it with the price.
        // The buy button stays visible in both rows, so a short balance shows in the colour and
        // the notice alone.
        DBHelper::SetSkinButton(c.balance);
        info->UpdateInfo(SkinType::Custom, hero, skin("knight_gold"));
        EXPECT_TRUE(info->btnBuy->gameObject().activeSelf()) << c.balance;
        EXPECT_EQ(info->txtPrice->text(), "6");
        EXPECT_EQ(info->txtPrice->color(), MyUtils::ParseColor(c.colour)) << c.balance;
        EXPECT_EQ(notice->activeSelf(), c.mark) << c.balance;
    }
    EXPECT_EQ(info->txtRarity->text(), "Epic");
    EXPECT_EQ(info->txtHeroName->text(), hero->m_Name);

    std::shared_ptr<DBSkin> bought;
    // ClickBuy hands over the skin from the last UpdateInfo through the event. The test then
    // unlocks the skin itself, as the listener does no more than record it.
    info->ActionBuySkin.addListener([&](std::shared_ptr<DBSkin> chosen) { bought = chosen; });
    info->ClickBuy();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->name_code, "knight_gold");

    DBHelper::SetSkinUnlocked("knight_gold");
    info->UpdateInfo(SkinType::Custom, hero, skin("knight_gold"));
    EXPECT_FALSE(info->btnBuy->gameObject().activeSelf()) << "an unlocked skin is not for sale";

    // The overload taking just a hero shows the default look: the rarity goes from the skin's Epic
    // back to the hero's Rare, and there is nothing to buy.
    info->UpdateInfo(hero);
    EXPECT_FALSE(info->btnBuy->gameObject().activeSelf());
    EXPECT_EQ(info->txtName->text(), "DEFAULT");
    EXPECT_EQ(info->txtRarity->text(), "Rare");
}

TEST_F(ItemHeroSkinTest, TheHeroSkinTileShowsItsAvatarTemplateAndTheLockWhileLocked) {
    // The path is made of the hero's code and the skin's code. A skin without a template at its
    // path, such as knight_dark below, gets no avatar.
    engine.resources().registerTemplate("Prefabs/UI/Items/Skin/Hero/Knight/Skin_knight_gold",
                                        [] { return engine::ui::createElement("Avatar", nullptr); });
    ItemSkin* tile = make<ItemSkin>();
    ASSERT_NE(tile, nullptr);
    HeroSkin skinEntry;
    skinEntry.m_NameCode = "knight_gold";
    skinEntry.m_HeroNameCode = "Knight";
    skinEntry.m_IsUnlock = false;
    tile->SetSkin(skinEntry);
    EXPECT_EQ(tile->m_SkinAvaHolder->transform().children().size(), 1u);
    EXPECT_TRUE(tile->m_ImgLock->gameObject().activeSelf());
    skinEntry.m_IsUnlock = true;
    tile->SetSkin(skinEntry);
    engine.step(0.02);  // the replaced avatar goes at the end of the frame
    // One child means both that the new avatar was added and that the old one is gone. Before the
    // frame step the old one could still be counted.
    EXPECT_EQ(tile->m_SkinAvaHolder->transform().children().size(), 1u);
    EXPECT_FALSE(tile->m_ImgLock->gameObject().activeSelf());

    // No template for the skin: the holder is emptied and the lock left as it was.
    skinEntry.m_NameCode = "knight_dark";
    tile->SetSkin(skinEntry);
    engine.step(0.02);
    EXPECT_TRUE(tile->m_SkinAvaHolder->transform().children().empty());
    EXPECT_FALSE(tile->m_ImgLock->gameObject().activeSelf());

    std::shared_ptr<HeroSkin> tapped;
    // The tile keeps the entry even when it has no avatar to show for it, so the tap still reports
    // knight_dark.
    tile->m_OnClickSkinAva.addListener([&](std::shared_ptr<HeroSkin> chosen) { tapped = chosen; });
    tile->OnClickHeroAva();
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->m_NameCode, "knight_dark");
}

}  // namespace
