// Covers the reward icon widget: the look of every reward kind, count texts, reuse with late icon loads,
// hero frames, the count and frame switches, shard mini icons, tooltip texts and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/player/GameUtils.h"
#include "game/ui/BattlePassToken.h"
#include "game/ui/ItemReward.h"

namespace {

using gameui::live;

// Fills reward widgets from hand-made records and reads back their sprites, texts and active
// flags. SetData() applies the frame, count and visibility at once, while some icons load
// asynchronously and appear only after frames have run, so tests call run() before checking those
// icons. Much of the suite reuses one widget for several records, because state left by an earlier
// record or a late load is where the kinds affect each other. Hero and equipment looks also depend
// on database rows that a test adds first.
class ItemRewardTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = engine::ui::createCanvas("Canvas");
    }

    // EXPECT is used because a fatal assertion cannot return a value; each caller therefore checks
    // for null itself before using the widget.
    ItemReward* widget() {
        ItemReward* made = ItemReward::Create(&canvas->gameObject());
        EXPECT_NE(made, nullptr);
        return made;
    }

    // A null code or subValue leaves that field at its default, so a case names only what matters
    // to it.
    static ItemRewardData record(RewardType type, double count = 1, const char* code = nullptr,
                                 const char* subValue = nullptr, ItemRarity rarity = ItemRarity::Common) {
        ItemRewardData data;
        data.type = type;
        data.count = count;
        if (code != nullptr) data.e_name_code = code;
        if (subValue != nullptr) data.subValue = subValue;
        data.rarity = rarity;
        return data;
    }

    // The hero's frame comes from the rarity in this row, not from the rarity in the reward
    // record.
    static void addHero(const char* code, const char* name, ItemRarity rarity) {
        auto row = std::make_shared<DBHeroConfig>();
        row->hero_name_code = code;
        row->hero_name = name;
        row->rarity = static_cast<int32_t>(rarity);
        DBHelper::AddNewItem(row);
    }

    // An empty handle counts as hidden. Only the object's own flag is read, so an inactive parent
    // makes no difference.
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        const engine::GameObject* live = object.get();
        return live != nullptr && live->activeSelf();
    }
    template <class C>
    static bool shown(const engine::Handle<C>& component) {
        const C* live = component.get();
        return live != nullptr && live->gameObject().activeSelf();
    }

    engine::ui::Canvas* canvas = nullptr;
};

// Each case gets a fresh widget, so a kind that sets no frame sprite shows the one the widget was
// created with, which is the common frame, even where the frame is hidden.
TEST_F(ItemRewardTest, EachKindShowsItsIconFrameAndCountPlate) {
    const std::string common = "Images/UI/Common/Item_Box/itembox_silver";
    const std::string uncommon = "Images/UI/Common/Item_Box/itembox_green";
    const std::string rare = "Images/UI/Common/Item_Box/itembox_blue";
    const std::string epic = "Images/UI/Common/Item_Box/itembox_purple";
    const std::string legendary = "Images/UI/Common/Item_Box/itembox_yellow";
    struct Case {
        ItemRewardData data;
        std::string icon;  // the sprite on the icon once its load completed; "" for none
        // Compared even when frameShown is false, since a hidden image still keeps its sprite.
        std::string frame;
        // Kept apart from the icon path because the two can differ: the gloves case expects a
        // visible icon with an empty sprite.
        bool iconShown;
        bool frameShown;
        bool plateShown;
    };
    // The random flag changes the look of a skin: its frame shows and its plate is hidden, the
    // reverse of the named skin in the table.
    ItemRewardData randomSkin = record(RewardType::skin);
    randomSkin.random_item = true;
    // Some rows rest on a lookup. The Knight's record is Common, yet it gets the uncommon frame
    // from its hero row. "rune_blade" has an equipment row and gets its own icon, while
    // "gone_blade" has none and falls back to the random equipment picture but keeps its Rare
    // frame. The alchemy code "Archer" is put in lower case for its path. The last two rows, cast
    // from 36 and -1, show the count plate alone.
    const Case cases[] = {
        {record(RewardType::gold, 500), "Images/UI/gold", rare, true, true, true},
        {record(RewardType::exp, 20), "Images/UI/icon_exp", rare, true, true, true},
        {record(RewardType::ruby, 30), "Images/UI/icon_ruby", legendary, true, true, true},
        {record(RewardType::shard, 4, "white_chicken", "pet", ItemRarity::Epic),
         "Images/UI/Pet/white_chicken", epic, true, true, true},
        {record(RewardType::hero, 1, "Knight"), "Images/Characters/Heroes/HeroIcon/Knight", uncommon, true,
         true, true},
        {record(RewardType::hero_material, 3), "Images/UI/hero_material", rare, true, true, true},
        {record(RewardType::hero_upgrade, 3), "Images/UI/hero_upgrade", legendary, true, true, true},
        {record(RewardType::research_material, 3), "Images/UI/research_material", rare, true, true, true},
        {record(RewardType::graveyard_shovel, 3), "Images/UI/graveyard_shovel", uncommon, true, true, true},
        {record(RewardType::graveyard_sword, 3), "Images/UI/graveyard_sword", uncommon, true, true, true},
        {record(RewardType::graveyard_TNT, 3), "Images/UI/graveyard_TNT", uncommon, true, true, true},
        {record(RewardType::relic_material, 3), "Images/UI/relic_material", rare, true, true, true},
        {record(RewardType::trait_material, 3), "Images/UI/trait_material", rare, true, true, true},
        {record(RewardType::gloves_material, 3), "", common, false, false, true},
        {record(RewardType::equipment, 1), "Images/Equipment/random_equipment", common, true, true, true},
        {record(RewardType::equipment, 1, "rune_blade", nullptr, ItemRarity::Epic),
         "Images/UI/Gear/weapon/rune_blade", epic, true, true, true},
        {record(RewardType::equipment, 1, "gone_blade", nullptr, ItemRarity::Rare),
         "Images/Equipment/random_equipment", rare, true, true, true},
        {record(RewardType::chest, 1), "", common, false, true, false},
        {record(RewardType::material, 5), "Images/Equipment/Icon/ic_random", common, true, true, true},
        {record(RewardType::token, 5, nullptr, "Dice"), "", common, true, true, true},
        {record(RewardType::arena_token, 2), "Images/Arena/arena_token", common, true, true, true},
        {record(RewardType::arena_ticket, 2), "Images/Arena/arena_ticket", common, true, true, true},
        {record(RewardType::bp_token, 40), "", common, false, false, true},
        {record(RewardType::key, 1, "gold"), "Images/UI/key_gold", common, true, true, true},
        {record(RewardType::skin, 1, "knight_red"), "", common, false, false, true},
        {randomSkin, "", common, false, true, false},
        {record(RewardType::challenge_token, 2), "Images/UI/challenge_token", epic, true, true, true},
        {record(RewardType::gacha_box, 2), "", common, false, false, true},
        {record(RewardType::daily_quest_token, 2), "Images/UI/daily_quest_token", epic, true, true, true},
        {record(RewardType::weekly_quest_token, 2), "Images/UI/weekly_quest_token", epic, true, true, true},
        {record(RewardType::season_event_token, 2), "Images/UI/season_event_token", epic, true, true, true},
        {record(RewardType::summon_box, 2), "Images/UI/chest_common", common, true, true, true},
        {record(RewardType::large_summon_box, 2), "Images/UI/chest_uncommon", uncommon, true, true, true},
        {record(RewardType::mega_summon_box, 2), "Images/UI/chest_rare", rare, true, true, true},
        {record(RewardType::orange_shining_box, 2), "Images/UI/orange_shining_box", epic, true, true, true},
        {record(RewardType::gloves, 1, "glove_a", nullptr, ItemRarity::Legendary), "", legendary, true, true,
         true},
        {record(RewardType::alchemy_fragment, 4, "Archer", nullptr, ItemRarity::Legendary),
         "Images/UI/Alchemy/Fragments/fragment_archer", legendary, true, true, true},
        {record(RewardType::luminous, 2), "Images/UI/luminous", rare, true, true, true},
        {record(RewardType::hero_stone, 2), "Images/UI/hero_stone", common, true, true, true},
        {record(static_cast<RewardType>(36), 7), "", common, false, false, true},
        {record(static_cast<RewardType>(-1), 7), "", common, false, false, true},
    };
    // These rows must exist before SetData() looks them up.
    addHero("Knight", "Knight", ItemRarity::UnCommon);
    auto blade = std::make_shared<DBEquipment>();
    blade->id = 1;
    blade->name_code = "rune_blade";
    blade->type = "weapon";
    blade->rarity = static_cast<int32_t>(ItemRarity::Epic);
    DBHelper::AddNewItem(blade);
    for (const Case& c : cases) {
        // Adds the kind's number to every failure in this pass, which the shared checks would
        // otherwise not tell.
        SCOPED_TRACE(static_cast<int32_t>(c.data.type));
        ItemReward* item = widget();
        ASSERT_NE(item, nullptr);
        item->SetData(c.data);
        // Six frames at 60 a second, enough for the icon load to complete.
        run(0.1);
        EXPECT_EQ(live(item->imageReward).sprite(), c.icon);
        EXPECT_EQ(live(item->normalBg).sprite(), c.frame);
        EXPECT_EQ(shown(item->imageReward), c.iconShown);
        EXPECT_EQ(shown(item->normalBg), c.frameShown);
        EXPECT_EQ(shown(item->bgTextCount), c.plateShown);
        EXPECT_EQ(shown(item->battlePassToken), c.data.type == RewardType::bp_token);
        EXPECT_EQ(shown(item->miniIconColor), c.data.type == RewardType::shard);
        // A count of 1 gives an empty text even where the plate is shown. The cast is exact here,
        // as every count in the table is whole.
        EXPECT_EQ(live(item->txtCount).text(),
                  c.data.count > 1 ? std::to_string(static_cast<int>(c.data.count)) : "");
        // Removed so that widgets do not pile up on the canvas from case to case.
        engine::destroy(&item->gameObject());
    }
}

// Letters begin at exactly 1000000, which is "1B"; 999999 is still written out. Each further
// factor of 1000 moves on a letter, so 1000000000 is "1C". The fraction is dropped with letters
// (1400000 gives "1B") but kept below them (2.5 gives "2.5").
TEST_F(ItemRewardTest, CountsAbove1ShowPlainDigitsBelowAMillionAndLettersFromThere) {
    struct Case {
        double count;
        const char* text;
    } cases[] = {{0, ""},           {1, ""},           {2, "2"},
                 {2.5, "2.5"},      {2500, "2500"},    {999999, "999999"},
                 {1000000, "1B"},   {25000000, "25B"}, {1400000, "1B"},
                 {1000000000, "1C"}};
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases) {
        item->SetData(record(RewardType::gold, c.count));
        // Read without running a frame, since SetData() writes the text directly.
        EXPECT_EQ(live(item->txtCount).text(), c.text) << c.count;
    }
}

TEST_F(ItemRewardTest, AReusedWidgetNeverShowsTheIconOfAnEarlierRecord) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // The ruby icon is put on at once; the gold load asked for just before must not replace it.
    item->SetData(record(RewardType::gold, 10));
    // No frame runs between the two calls, so the gold load is still under way when the ruby icon
    // is set.
    item->SetData(record(RewardType::ruby, 10));
    // Twelve frames, long enough for the outdated load to finish and show whether it is ignored.
    run(0.2);
    EXPECT_EQ(live(item->imageReward).sprite(), "Images/UI/icon_ruby");

    // A later asynchronous icon wins over an earlier one that completes in the same frame.
    item->SetData(record(RewardType::gold, 10));
    item->SetData(record(RewardType::luminous, 10));
    run(0.2);
    EXPECT_EQ(live(item->imageReward).sprite(), "Images/UI/luminous");

    // A shard whose kind has no icon folder shows no main icon, not the one left by the last record.
    item->SetData(record(RewardType::shard, 2, "x", "ring"));
    run(0.2);
    EXPECT_EQ(live(item->imageReward).sprite(), "");
    EXPECT_FALSE(shown(item->imageReward));
    // Only the main icon is missing; the frame and the mini icon's plate still belong to a shard.
    EXPECT_TRUE(shown(item->normalBg));
    EXPECT_TRUE(shown(item->miniIconColor));

    // A kind without an icon keeps the last sprite hidden; its mini icon from an earlier shard never lands.
    item->SetData(record(RewardType::shard, 2, "white_chicken", "pet"));
    item->SetData(record(RewardType::gloves_material, 1));
    run(0.2);
    EXPECT_FALSE(shown(item->imageReward));
    EXPECT_FALSE(shown(item->miniIcon));
    // Being hidden is not enough: a late picture stored on the hidden image would appear as soon
    // as a later record shows it again.
    EXPECT_NE(live(item->imageReward).sprite(), "Images/UI/Pet/white_chicken");
}

TEST_F(ItemRewardTest, HeroFrameFollowsTheHerosRarityAndAnUnknownHeroGetsTheCommonFrame) {
    addHero("Pirate", "Captain Pirate", ItemRarity::Epic);
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    item->SetData(record(RewardType::hero, 1, "Pirate"));
    // The frame is set synchronously, so no frames are needed before this check.
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_epic);
    // The info text is the hero's display name from the database, not the code "Pirate".
    EXPECT_EQ(item->GetInfo(), "Captain Pirate");
    // Following an Epic hero on the same widget, this shows that the frame is actually reset to
    // common.
    item->SetData(record(RewardType::hero, 1, "Nobody"));
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_common);
    EXPECT_EQ(item->GetInfo(), "Hero");
    // A hero record with no code at all takes the same path as an unknown one.
    item->SetData(record(RewardType::hero, 1));
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_common);
}

TEST_F(ItemRewardTest, CountAndFrameSwitchesWinOverTheKind) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    ItemRewardData data = record(RewardType::arena_token, 12);
    // Arena tokens normally show their plate, so a hidden plate here can come only from the
    // switch.
    data.hide_count = true;
    item->SetData(data);
    EXPECT_FALSE(shown(item->bgTextCount));
    EXPECT_EQ(live(item->txtCount).text(), "12");  // still set
    data.hide_count = false;
    data.hide_bg = true;
    // The plate comes back on the same widget, so hide_count is applied anew with each record.
    item->SetData(data);
    EXPECT_TRUE(shown(item->bgTextCount));
    EXPECT_FALSE(shown(item->normalBg));
    // These two calls act directly on the frame and win over hide_bg, which is still set in the
    // current record.
    item->ShowBPBG();
    EXPECT_TRUE(shown(item->normalBg));
    item->HideBPBG();
    EXPECT_FALSE(shown(item->normalBg));
    item->ShowChecked(true);
    EXPECT_TRUE(shown(item->checkIcon));
    item->ShowChecked(false);
    EXPECT_FALSE(shown(item->checkIcon));
}

TEST_F(ItemRewardTest, ChestHidesItsPlateAndTheNextKindsKeepWhatTheyDoNotSet) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    item->SetData(record(RewardType::chest));
    // This hidden plate is the starting point for the checks below, which depend on the order of
    // the records.
    EXPECT_FALSE(shown(item->bgTextCount));
    // Gold leaves the plate as the chest left it; arena tokens show it again.
    item->SetData(record(RewardType::gold, 5));
    EXPECT_FALSE(shown(item->bgTextCount));
    item->SetData(record(RewardType::arena_token, 5));
    EXPECT_TRUE(shown(item->bgTextCount));
    // Gloves material keeps the frame sprite of the record before.
    item->SetData(record(RewardType::challenge_token, 5));
    // The epic frame comes from the challenge token; on a fresh widget the same record leaves the
    // common one, as the table of kinds expects.
    item->SetData(record(RewardType::gloves_material, 1));
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_epic);
}

TEST_F(ItemRewardTest, TheBattlePassMarkShowsOnlyForBattlePassTokens) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    item->SetData(record(RewardType::bp_token, 40));
    EXPECT_TRUE(shown(item->battlePassToken));
    EXPECT_FALSE(shown(item->imageReward));
    EXPECT_FALSE(shown(item->normalBg));
    // Going back to an ordinary kind must undo both sides: hide the mark and show the icon that
    // the token had hidden.
    item->SetData(record(RewardType::gold, 40));
    EXPECT_FALSE(shown(item->battlePassToken));
    EXPECT_TRUE(shown(item->imageReward));
}

TEST_F(ItemRewardTest, ShardShowsItsMiniIconOnItsKindsColouredPlate) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // The kind in subValue ("helmet") picks the mini icon and the plate colour, whatever the code
    // names; the record's rarity picks the frame.
    item->SetData(record(RewardType::shard, 3, "Crossbow", "helmet", ItemRarity::Rare));
    // The mini icon stays hidden until its load completes, so no empty or outdated picture is seen
    // meanwhile.
    EXPECT_FALSE(shown(item->miniIcon));
    run(0.1);
    EXPECT_TRUE(shown(item->miniIcon));
    EXPECT_EQ(live(item->miniIcon).sprite(), "Images/UI/EquipmentType/MiniIcon/icon_helmet");
    // The expected colour is taken from the same game lookup, so a change of palette does not
    // break this test.
    EXPECT_EQ(live(item->miniIconColor).color(), GameUtils::GetEquipmentMiniIconColor(EquipmentType::helmet));
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_rare);
    // Gold has no mini icon, so both parts of the shard's badge must be cleared from the reused
    // widget.
    item->SetData(record(RewardType::gold, 3));
    EXPECT_FALSE(shown(item->miniIcon));
    EXPECT_FALSE(shown(item->miniIconColor));
}

TEST_F(ItemRewardTest, RaritiesOutsideTheSevenGetTheCommonFrame) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // The call does two things: it returns the sprite's path and also puts that sprite on the
    // frame, so both are checked.
    EXPECT_EQ(item->GetBgRaritySprite(ItemRarity::Mythic), item->bg_mythic);
    EXPECT_EQ(live(item->normalBg).sprite(), item->bg_mythic);
    // The frame is mythic when the loop starts, so the first pass proves that the fallback
    // replaces the sprite and does not just return the common path.
    for (int32_t value : {0, 7, -1}) {
        EXPECT_EQ(item->GetBgRaritySprite(static_cast<ItemRarity>(value)), item->bg_common) << value;
        EXPECT_EQ(live(item->normalBg).sprite(), item->bg_common);
    }
    EXPECT_EQ(ItemReward::GetAnim(ItemRarity::Epic), "item_purple");
    // Mythic has no highlight of its own and uses the yellow one.
    EXPECT_EQ(ItemReward::GetAnim(ItemRarity::Mythic), "item_yellow");
    // Exotic gets the same blue highlight as Common.
    EXPECT_EQ(ItemReward::GetAnim(ItemRarity::Exotic), "item_blue");
    EXPECT_EQ(ItemReward::GetAnim(ItemRarity::Common), "item_blue");
}

TEST_F(ItemRewardTest, InfoKeysFollowTheKind) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // No info texts ship yet, so each lookup answers its key.
    struct Case {
        // The keys differ in how they treat the code. Equipment without one uses the rarity's
        // name, and with one puts it in lower case ("Sword_A" gives "info_sword_a"). Material, key
        // and alchemy fragment keep the code's case, as in "info_m_Iron". The graveyard TNT key is
        // in lower case throughout. The kinds with an empty text have no info to show, and neither
        // does the value cast from 40.
        ItemRewardData data;
        const char* info;
    } cases[] = {
        {record(RewardType::equipment, 1, nullptr, nullptr, ItemRarity::Legendary),
         "info_equipment_random_Legendary"},
        {record(RewardType::equipment, 1, "Sword_A"), "info_sword_a"},
        {record(RewardType::graveyard_TNT, 1), "info_graveyard_tnt"},
        {record(RewardType::gold, 1), "info_gold"},
        {record(RewardType::material, 1, "Iron"), "info_m_Iron"},
        {record(RewardType::key, 1, "Gold"), "info_key_Gold"},
        {record(RewardType::skin, 1, "knight_red"), "skin_knight_red"},
        {record(RewardType::alchemy_fragment, 1, "Archer"), "info_alchemy_fragment_Archer"},
        {record(RewardType::arena_token, 1), ""},
        {record(RewardType::arena_ticket, 1), ""},
        {record(RewardType::gacha_box, 1), ""},
        {record(RewardType::gloves, 1, "g"), ""},
        {record(static_cast<RewardType>(40), 1), ""},
    };
    for (const Case& c : cases) {
        // One widget serves every case, so an empty result also shows that no text of the previous
        // record is left over.
        item->SetData(c.data);
        EXPECT_EQ(item->GetInfo(), c.info) << static_cast<int32_t>(c.data.type);
    }
}

TEST_F(ItemRewardTest, AClickCallsTheScreensHandlerWithTheWidget) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    item->SetData(record(RewardType::gold, 5));
    run(0.1);
    // The click reports success because it reached the widget; whether a handler is set makes no
    // difference to that.
    EXPECT_TRUE(driver.click("ItemReward"));  // no handler: nothing happens
    std::vector<ItemReward*> clicked;
    // The handler holds a reference to the local list, so it must not be called after this test
    // ends.
    item->OnClickAction = [&](ItemReward* widget) { clicked.push_back(widget); };
    EXPECT_TRUE(driver.click("ItemReward"));
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], item);
}

TEST_F(ItemRewardTest, HighlightPlaysLoopingAndAPlainRedrawHidesIt) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // The highlight's object is switched on by the test itself before the animation is played on
    // it.
    live(item->skelGraphic).gameObject().setActive(true);
    item->ShowAnim(ItemReward::GetAnim(ItemRarity::Epic));
    engine::TrackEntry entry = live(item->skelGraphic).state().getCurrent(0);
    // An entry tests false when nothing plays on track 0, and its name and loop flag must not be
    // read then.
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.animationName(), "item_purple");
    EXPECT_TRUE(entry.loop());
    // Passing true redraws the widget but leaves the highlight showing; the plain redraw below
    // passes false.
    item->UpdateUI(true);
    EXPECT_TRUE(shown(item->skelGraphic));
    item->UpdateUI(false);
    EXPECT_FALSE(shown(item->skelGraphic));
}

TEST_F(ItemRewardTest, AWidgetDestroyedBeforeItsIconArrivesIsLeftAlone) {
    ItemReward* item = widget();
    ASSERT_NE(item, nullptr);
    // A shard starts two loads, the main icon and the mini icon, and neither has completed when
    // the widget is destroyed.
    item->SetData(record(RewardType::shard, 3, "white_chicken", "pet"));
    engine::destroy(&item->gameObject());
    // The frames give both loads time to finish, so their completion must cope with a widget that
    // no longer exists.
    run(0.2);
    EXPECT_EQ(driver.find("ItemReward"), nullptr);
}

}  // namespace
