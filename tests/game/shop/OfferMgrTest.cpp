// Reward icon layout on the headless engine: bundles and grant results as rows of icons in their fixed
// order, and the gacha box preview block with its own random stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SkillTables.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/RewardUiFixture.h"

namespace {

using engine::ui::ElementOptions;

// Tests lay icons out under grid, then read them back with icons and types in child order, which
// is the order the grid places them in. The box tests use a GachaBoxItem on the same canvas
// instead.
class OfferMgrTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        engine::random().reseed(7);
        canvas = engine::ui::createCanvas("Canvas");
        // The holder is exactly one icon high, with the cell size below matching the icon size.
        grid = engine::ui::createElement("Grid", &canvas->gameObject(),
                                         ElementOptions::at({0.5f, 0.5f}, {}, {600.0f, ItemReward::kSize}));
        auto* cells = grid->addComponent<engine::ui::GridLayoutGroup>();
        cells->setCellSize({ItemReward::kSize, ItemReward::kSize});
        cells->setSpacing({10.0f, 10.0f});
        cells->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    }

    // Looks at direct children only and skips those without an ItemReward, so nested icons are not
    // counted. The pointers belong to the scene and stay good only until the next layout replaces
    // the icons.
    static std::vector<ItemReward*> icons(engine::GameObject* holder) {
        std::vector<ItemReward*> found;
        for (engine::Transform* child : holder->transform().children())
            if (auto* icon = child->gameObject().getComponent<ItemReward>()) found.push_back(icon);
        return found;
    }
    static std::vector<RewardType> types(engine::GameObject* holder) {
        std::vector<RewardType> found;
        for (ItemReward* icon : icons(holder))
            found.push_back(icon->data.type);
        return found;
    }

    // Saves the rows as the gacha box table, in the order given. Rows with the same boxId form one
    // box, and the ids count from 1 because the size is read before the push.
    static void boxes(std::initializer_list<const char*> rows) {
        RecordList<DBGachaBox> list;
        for (const char* json : rows) {
            auto row = std::make_shared<DBGachaBox>();
            JsonForm::ReadTextInto(json, *row);
            row->id = static_cast<int32_t>(list.size()) + 1;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // Lets the engine run for half a second, then writes the picture to the test temp folder.
    // Nothing compares the image; only a failed write is reported. The assertion returns from this
    // helper alone, so the calling test goes on.
    void screenshot(const char* name) {
        run(0.5);
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    }

    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* grid = nullptr;
};

TEST_F(OfferMgrTest, AGrantResultShowsGoldThenKeysAndNoEmptyMaterial) {
    auto grant = std::make_shared<ChestResultData>();
    // The fraction is dropped, not rounded: 100.7 shows as 100.
    grant->gold = 100.7;
    grant->keys.set("gold", 2);
    // An entry that is present with a count of 0 must give no icon, so the list below holds two
    // types and not three.
    grant->material.set("helmet", 0);
    int clicks = 0;
    OfferMgr::ShowChestResult(grid, grant, [&clicks](ItemReward*) { ++clicks; });
    const std::vector<ItemReward*> shown = icons(grid);
    // The assertion fixes the size at two before shown[0] and shown[1] are read.
    ASSERT_EQ(types(grid), (std::vector<RewardType>{RewardType::gold, RewardType::key}));
    EXPECT_EQ(shown[0]->data.count, 100);
    EXPECT_EQ(shown[1]->data.count, 2);
    EXPECT_EQ(shown[1]->data.e_name_code, "gold");
    EXPECT_EQ(shown[1]->data.subValue, "gold");
    // The callback given to the layout must reach each icon it makes; one click on the key icon
    // raises the count once.
    shown[1]->ClickItem();
    EXPECT_EQ(clicks, 1);
    screenshot("offer-row-gold-keys.png");
}

TEST_F(OfferMgrTest, AGrantResultFollowsTheRevealOrderAndLeavesOutWhatItDoesNotShow) {
    auto owned = std::make_shared<DBPlayerEquipmentItem>();
    owned->uid = "u1";
    owned->e_name_code = "sword_r2";
    owned->level = 3;
    owned->rarity = 4;
    auto grant = std::make_shared<ChestResultData>();
    // The fields are filled in exactly the reverse of the expected order, skins first and
    // equipment last, so a layout that followed the order of filling could not pass.
    grant->skins.set("knight_gold", 1);
    grant->keys.set("silver", 1);
    grant->season_event_token = 1;
    grant->weekly_quest_token = 1;
    grant->daily_quest_token = 1;
    grant->bp_token = 1;
    grant->material.set("armor", 3);
    grant->tokens.set("dice", 4);
    grant->heroes.set("Archer", 1);
    grant->hero_stone = 1;
    grant->luminous = 1;
    grant->hero_upgrade = 1;
    grant->trait_material = 1;
    grant->relic_material = 1;
    grant->graveyard_TNT = 1;
    grant->graveyard_sword = 1;
    grant->graveyard_shovel = 1;
    grant->hero_material = 1;
    grant->exp = 1;
    grant->ruby = 1;
    grant->gold = 1;
    grant->alchemy_fragments.set("Warrior", 2);
    // The entry holds kind, count and rarity: "pet" becomes the icon's subValue, 5 its count, and
    // 2 its rarity, read as Rare.
    grant->shards.set("owl", ShardEntry{"pet", 5, 2});
    grant->equipments.push_back(owned);
    // Shown nowhere here.
    grant->gloves.push_back(std::make_shared<DBPlayerGloves>());
    // These fields are all filled with something, so an icon for one of them would make the list
    // longer than expected and fail the comparison.
    grant->unlock_heros = RecordList<DBPlayerHero>{std::make_shared<DBPlayerHero>()};
    grant->research_material = 1;
    grant->gloves_material = 1;
    grant->revive = 1;
    grant->summon_box = 1;
    grant->mega_summon_box = 1;
    OfferMgr::ShowChestResult(grid, grant, nullptr);
    using R = RewardType;
    // This list is the contract for the reveal order. A new reward type shown by ShowChestResult
    // needs a place here, and the indexes used further down move with it.
    EXPECT_EQ(types(grid), (std::vector<RewardType>{R::equipment,
                                                    R::shard,
                                                    R::alchemy_fragment,
                                                    R::gold,
                                                    R::ruby,
                                                    R::exp,
                                                    R::hero_material,
                                                    R::graveyard_shovel,
                                                    R::graveyard_sword,
                                                    R::graveyard_TNT,
                                                    R::relic_material,
                                                    R::trait_material,
                                                    R::hero_upgrade,
                                                    R::luminous,
                                                    R::hero_stone,
                                                    R::hero,
                                                    R::token,
                                                    R::material,
                                                    R::bp_token,
                                                    R::daily_quest_token,
                                                    R::weekly_quest_token,
                                                    R::season_event_token,
                                                    R::key,
                                                    R::skin}));
    const std::vector<ItemReward*> shown = icons(grid);
    // Guards the reads below, which go up to index 23.
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown[0]->data.e_name_code, "sword_r2");
    EXPECT_EQ(shown[0]->data.level, 3);
    EXPECT_EQ(shown[0]->data.rarity, ItemRarity::Legendary);
    EXPECT_EQ(shown[1]->data.subValue, "pet");
    EXPECT_EQ(shown[1]->data.count, 5);
    EXPECT_EQ(shown[1]->data.rarity, ItemRarity::Rare);
    // Counting from 0, the token is at 16 and the skin is last at 23. The token carries its name
    // in subValue, the skin in display_name_code.
    EXPECT_EQ(shown[16]->data.subValue, "dice");
    EXPECT_EQ(shown[23]->data.display_name_code, "knight_gold");
    // A second layout replaces the first; an absent result leaves the list empty.
    OfferMgr::ShowChestResult(grid, std::make_shared<ChestResultData>(), nullptr);
    EXPECT_TRUE(icons(grid).empty());
    // The grid is already empty here, so this call and the next check only that a null result and
    // a null holder are accepted.
    OfferMgr::ShowChestResult(grid, nullptr, nullptr);
    OfferMgr::ShowChestResult(nullptr, grant, nullptr);
}

TEST_F(OfferMgrTest, ABundleLaysOutInItsOrderAndOnlySkinsTakeItsRandomFlag) {
    auto bundle = std::make_shared<OfferData>();
    bundle->gold = 5;
    bundle->skins.set("knight_gold", 1);
    // The flag is set on the whole bundle, yet only the skin icon may take it over; the gold icon
    // must keep random_item false.
    bundle->EnableRandom = true;
    OfferMgr::Show(bundle, grid, false, nullptr);
    const std::vector<ItemReward*> made = OfferMgr::ShowReturnList(bundle, grid, true, nullptr);
    // This compares pointers, so the returned list must be the grid's present icons in the same
    // order. No frame runs between the two layouts, so the icons of the first must be off the
    // holder by the time the second returns.
    ASSERT_EQ(made, icons(grid)) << "the second layout replaced the first";
    ASSERT_EQ(made.size(), 2u);
    for (ItemReward* icon : made) {
        // The true passed as the third argument arrives on each icon as hide_count.
        EXPECT_TRUE(icon->data.hide_count);
        EXPECT_EQ(icon->data.random_item, icon->data.type == RewardType::skin);
    }
    // A null bundle returns nothing and also clears the two icons laid out before.
    EXPECT_TRUE(OfferMgr::ShowReturnList(nullptr, grid, false, nullptr).empty());
    EXPECT_TRUE(icons(grid).empty());

    ItemReward* one = OfferMgr::CreateRewardItem(grid);
    ASSERT_NE(one, nullptr);
    // A single icon takes the first entry of the bundle's list, whatever else the bundle holds.
    OfferMgr::ShowOneItem(bundle, one, true);
    EXPECT_EQ(one->data.type, bundle->GetListItems().front().type);
    EXPECT_EQ(one->data.count, bundle->GetListItems().front().count);
    // An empty bundle, a null bundle and a null icon are each accepted and change nothing, so the
    // icon still shows the first entry of the earlier bundle afterwards.
    OfferMgr::ShowOneItem(std::make_shared<OfferData>(), one, false);
    OfferMgr::ShowOneItem(nullptr, one, false);
    OfferMgr::ShowOneItem(bundle, nullptr, false);
    EXPECT_EQ(one->data.type, bundle->GetListItems().front().type);
    bool ran = false;
    // The flag is read straight after the call with no frame in between, so the callback must not
    // run inside NextShowReward itself.
    OfferMgr::NextShowReward([&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

// ---- the box preview
// ---------------------------------------------------------------------------------------

TEST_F(OfferMgrTest, ABoxWithAnIconRowHidesThePreviewAndIsNotRolled) {
    // Only the first row has an icon, and that is enough to hide the preview of the whole box. The
    // counts range from 1 to 9, so a roll would have something to draw.
    boxes({R"({"boxId":"Chest","item":"Gold","min":1,"max":9,"weight":5,"icon":"Images/Shop/chest"})",
           R"({"boxId":"Chest","item":"Ruby","min":1,"max":9,"weight":5})"});
    GachaBoxItem* block = GachaBoxItem::Create(&canvas->gameObject(), 600.0f);
    // Both are copies of the stream states. A draw from either stream during ShowGachaBox would
    // leave it unequal to its copy, which is how the test sees that no roll took place.
    const engine::Random economy = EconomyRandom::Stream();
    const engine::Random display = engine::random().stream(GachaManager::kDisplayStream);
    block->ShowGachaBox("Chest");
    EXPECT_FALSE(block->layoutHolder.get()->activeSelf());
    EXPECT_FALSE(block->resultOffer());
    EXPECT_TRUE(EconomyRandom::Stream() == economy);
    EXPECT_TRUE(engine::random().stream(GachaManager::kDisplayStream) == display);
}

TEST_F(OfferMgrTest, APreviewShowsOneRollAndRewardStringsShowTheirBundle) {
    // With min equal to max each count is fixed, so the outcome does not depend on the seed. The
    // material row gives 0 and therefore no icon, which leaves three.
    boxes({R"({"boxId":"Pack","item":"Gold","min":100,"max":100})",
           R"({"boxId":"Pack","item":"Ruby","min":5,"max":5})",
           R"({"boxId":"Pack","item":"KeyGold","min":2,"max":2})",
           R"({"boxId":"Pack","item":"Material","min":0,"max":0})"});
    GachaBoxItem* block = GachaBoxItem::Create(&canvas->gameObject(), 600.0f);
    // The id is set before the first frame, because the block reads it when it starts; the run
    // below triggers that.
    block->gachaBoxId = "Pack";
    run(0.1);  // the first start shows the box set on the block
    EXPECT_EQ(block->shownBoxId(), "Pack");
    ASSERT_TRUE(block->resultOffer());
    EXPECT_TRUE(block->layoutHolder.get()->activeSelf());
    EXPECT_EQ(types(block->layoutHolder.get()),
              (std::vector<RewardType>{RewardType::gold, RewardType::ruby, RewardType::key}));
    screenshot("gacha-box-preview.png");

    // A text with a name and a count is read as a reward of its own and replaces the three icons
    // of the box with one.
    block->ShowRewardString("Gold:250");
    ASSERT_EQ(icons(block->layoutHolder.get()).size(), 1u);
    EXPECT_EQ(icons(block->layoutHolder.get())[0]->data.count, 250);
    block->ShowRewardString("");
    EXPECT_EQ(icons(block->layoutHolder.get()).size(), 1u) << "an empty text shows nothing new";
    // A text that is the id of a box shows that box's bundle, so the three icons come back.
    block->ShowRewardString("Pack");
    EXPECT_EQ(icons(block->layoutHolder.get()).size(), 3u);
}

TEST_F(OfferMgrTest, TheSameSeedGivesTheSameOpeningWithOrWithoutAPreview) {
    // The skin, pet and gear tables offer several candidates each, so an opening has to choose
    // between them and a shifted stream would show in the result.
    DBHelper::SaveConfigs(RecordList<DBSkin>{
        std::make_shared<DBSkin>(DBSkin{1, 0, 0, "knight_gold", "n", "Knight", "gold", 3, "Summon"}),
        std::make_shared<DBSkin>(DBSkin{2, 0, 0, "knight_ice", "n", "Knight", "ice", 3, "Summon"})});
    RecordList<DBPet> pets;
    RecordList<DBEquipment> gear;
    for (int32_t i = 0; i < 6; ++i) {
        auto pet = std::make_shared<DBPet>();
        pet->id = i + 1;
        pet->namecode = "pet_" + std::to_string(i);
        pet->rarity = 1;
        pets.push_back(pet);
        auto row = std::make_shared<DBEquipment>();
        row->id = i + 1;
        row->name_code = "gear_" + std::to_string(i);
        // Even indexes are weapons and odd ones armor, which gives three of each.
        row->type = i % 2 == 0 ? "weapon" : "armor";
        row->rarity = 1;
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(pets);
    DBHelper::SaveConfigs(gear);
    // "Mix" reaches "Inner" by naming it as an item, so an opening also rolls a nested box.
    // Chances, weights, count ranges and item choices all take draws, and one extra draw by the
    // preview would tend to change what follows.
    boxes({R"({"boxId":"Mix","item":"Inner","min":1,"max":4,"chance":6000})",
           R"({"boxId":"Mix","item":"Skin","min":1,"max":4,"chance":6000,"random_each":1})",
           R"({"boxId":"Mix","item":"Armor","min":1,"max":3,"chance":6000,"rarity":1})",
           R"({"boxId":"Inner","item":"ShardPet","min":2,"max":6,"weight":1,"rarity":1})",
           R"({"boxId":"Inner","item":"ShardWeapon","min":2,"max":6,"weight":1,"rarity":1})",
           R"({"boxId":"Inner","item":"Gold","min":10,"max":60,"weight":1})"});
    GachaBoxItem* block = GachaBoxItem::Create(&canvas->gameObject(), 600.0f);
    // Several seeds are tried because with a single one a shifted stream could still happen to
    // give the same rewards.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine::random().reseed(seed);
        // These two openings without a preview are the reference. The same seed is then set again,
        // and a preview is placed before each opening.
        const auto plain = GachaManager::OpenGachaBox("Mix", 1, 0);
        const auto plainNext = GachaManager::OpenGachaBox("Mix", 1, 0);
        engine::random().reseed(seed);
        // Shows that the preview really drew from the display stream; if it had not rolled at all,
        // the equal openings below would prove nothing.
        const engine::Random display = engine::random().stream(GachaManager::kDisplayStream);
        block->ShowGachaBox("Mix");
        EXPECT_FALSE(engine::random().stream(GachaManager::kDisplayStream) == display)
            << "the preview rolled";
        const auto previewed = GachaManager::OpenGachaBox("Mix", 1, 0);
        block->ShowGachaBox("Mix");
        const auto previewedNext = GachaManager::OpenGachaBox("Mix", 1, 0);
        // Offers are compared by their text, and a null one becomes "none", so an opening without
        // a result can be compared too.
        const auto text = [](const std::shared_ptr<OfferData>& offer) {
            return offer ? offer->ToString() : std::string("none");
        };
        EXPECT_EQ(text(previewed), text(plain));
        EXPECT_EQ(text(previewedNext), text(plainNext));
    }
}

}  // namespace
