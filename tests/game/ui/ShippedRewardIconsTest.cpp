// Covers the reward icon over what the shipped tables grant: every configured reward (a shard of a random
// kind as each shipped row of that kind, as the alchemy shop draws it), each gacha item, the shards that
// patrol and summons give of every gear, skill and pet row, a gear piece of every gear row and unnamed, and
// each gloves kind: each shows an icon the package holds, in its rarity frame, with its count, and no
// lookup misses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelper.h"
#include "game/database/ShippedConfigRows.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/SkillTables.h"
#include "game/resources/ResourceStore.h"
#include "game/shop/GachaManager.h"
#include "game/ui/ItemReward.h"

namespace {

using gameui::live;

// The fixture reads the shipped gear, skill, pet and gloves rows into its lists and saves the same
// rows as configs, so the items built from the lists match the data the game code looks up.
// rowsOf() turns a shard kind into rows, grantable() joins those with the configured rewards and
// the gacha boxes, and the test puts every resulting item through a widget of its own.
class ShippedRewardIconsTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = engine::ui::createCanvas("Canvas");
        gear = shippedrows::Read<DBEquipment>("DBEquipment");
        skills = shippedrows::Read<DBSkill>("DBSkill");
        pets = shippedrows::Read<DBPet>("DBPet");
        gloves = shippedrows::Read<DBGloves>("DBGloves");
        DBHelper::SaveConfigs(gear);
        DBHelper::SaveConfigs(skills);
        DBHelper::SaveConfigs(pets);
        DBHelper::SaveConfigs(gloves);
        DBHelper::SaveConfigs(shippedrows::Read<DBGachaBox>("DBGachaBox"));
    }

    static ItemRewardData shard(const std::optional<std::string>& code, const std::string& kind,
                                int32_t rarity, double count) {
        ItemRewardData item;
        item.type = RewardType::shard;
        item.e_name_code = code;
        item.subValue = kind;
        item.rarity = static_cast<ItemRarity>(rarity);
        item.count = count;
        return item;
    }
    // The count is fixed at 1, for which the test expects an empty count label.
    static ItemRewardData named(RewardType type, const std::optional<std::string>& code, int32_t rarity) {
        ItemRewardData item;
        item.type = type;
        item.e_name_code = code;
        item.rarity = static_cast<ItemRarity>(rarity);
        item.count = 1;
        return item;
    }

    // The shipped rows of a shard kind, as (name code, rarity).
    std::vector<std::pair<std::optional<std::string>, int32_t>> rowsOf(const std::string& kind) const {
        std::vector<std::pair<std::optional<std::string>, int32_t>> found;
        // Skills and pets have tables of their own, so the kind picks the whole table. Any other
        // kind is compared with the type of each gear row: "boots" gives the boots rows, and an
        // unknown or empty kind gives an empty list.
        if (kind == "skill")
            for (const auto& row : skills)
                found.emplace_back(row->namecode, row->rarity);
        else if (kind == "pet")
            for (const auto& row : pets)
                found.emplace_back(row->namecode, row->rarity);
        else
            for (const auto& row : gear)
                if (row->type == kind) found.emplace_back(row->name_code, row->rarity);
        return found;
    }

    std::vector<ItemRewardData> grantable() const {
        std::vector<ItemRewardData> items;
        for (const ItemRewardDataConfig& config : shippedrows::ConfiguredRewards()) {
            const ItemRewardData& reward = config;
            // Only a shard without a name code is drawn at random, and a missing code counts the
            // same as an empty one. All other rewards are tested as configured.
            if (reward.type != RewardType::shard || reward.e_name_code.value_or("") != "") {
                items.push_back(reward);
                continue;
            }
            const auto drawn = rowsOf(reward.subValue.value_or(""));
            // A kind without rows would add no items, and the draw would go untested without a
            // word.
            EXPECT_FALSE(drawn.empty()) << "a random shard of a kind without rows: " << *reward.subValue;
            // Each possible draw keeps the configured count: a reward of 5 random shards over 12
            // rows becomes 12 items of count 5.
            for (const auto& [code, rarity] : drawn)
                items.push_back(shard(code, *reward.subValue, rarity, reward.count));
        }
        // std::max lifts a minimum of 0 to 1 and leaves a minimum of 4 at 4. One box row may yield
        // several items, and each is tested.
        for (const auto& row : shippedrows::Read<DBGachaBox>("DBGachaBox"))
            for (const ItemRewardData& item :
                 OfferData::GetListItemRewardData(GachaManager::GetByBoxItemByName(
                     row->item, row->tag, std::max(row->min, 1), row->rarity, false, false)))
                items.push_back(item);
        // The count of 3 is above 1, so these items also exercise a visible count label.
        for (const std::string kind :
             {"weapon", "helmet", "gloves", "armor", "belt", "boots", "skill", "pet"})
            for (const auto& [code, rarity] : rowsOf(kind))
                items.push_back(shard(code, kind, rarity, 3));
        for (const auto& row : gear)
            items.push_back(named(RewardType::equipment, row->name_code, row->rarity));
        // Without a name code the piece must still show an icon, but the test does not ask for its
        // name.
        items.push_back(named(RewardType::equipment, std::nullopt, 2));
        for (const auto& row : gloves)
            items.push_back(named(RewardType::gloves, row->namecode, row->rarity));
        return items;
    }

    engine::ui::Canvas* canvas = nullptr;
    RecordList<DBEquipment> gear;
    RecordList<DBSkill> skills;
    RecordList<DBPet> pets;
    RecordList<DBGloves> gloves;
};

TEST_F(ShippedRewardIconsTest, EveryRewardTheShippedTablesGrantShowsItsIconFrameAndCount) {
    const std::vector<ItemRewardData> items = grantable();
    std::set<RewardType> kinds;
    // The capture has to exist before the first widget is made, as its lines are searched only
    // after the loop for misses from any of them.
    engine::log::Capture capture;
    for (const ItemRewardData& item : items) {
        // A failure in the loop then names the item by type, code and kind, with "-" for a part it
        // lacks.
        SCOPED_TRACE(EnumToString(item.type) + " " + item.e_name_code.value_or("-") + " " +
                     item.subValue.value_or("-"));
        kinds.insert(item.type);
        ItemReward* widget = ItemReward::Create(&canvas->gameObject());
        ASSERT_NE(widget, nullptr);
        widget->SetData(item);
        run(0.05);
        const std::string icon = live(widget->imageReward).sprite();
        EXPECT_TRUE(widget->imageReward->gameObject().activeSelf());
        // A sprite name alone proves little, so it must be set and also be found in the resource
        // store.
        EXPECT_FALSE(icon.empty());
        EXPECT_TRUE(ResourceStore::HasSprite(icon)) << icon;
        EXPECT_TRUE(widget->normalBg->gameObject().activeSelf());
        EXPECT_TRUE(ResourceStore::HasSprite(live(widget->normalBg).sprite()));
        // The cast drops the fraction: a count of 3.0 must read "3", and a count of 1 must leave
        // the label empty.
        EXPECT_EQ(live(widget->txtCount).text(),
                  item.count > 1 ? std::to_string(static_cast<int64_t>(item.count)) : "");
        if (item.type == RewardType::shard || (item.type == RewardType::equipment && item.e_name_code)) {
            const std::string name = widget->GetNameTitle();
            EXPECT_FALSE(name.empty());
            EXPECT_NE(name, item.e_name_code.value_or("")) << "a name, not the code";
        }
        // Each widget is removed before the next item, so they do not pile up on the canvas.
        engine::destroy(&widget->gameObject());
    }
    // The loop would pass on an empty list or one that lacks a whole kind, so each of these kinds
    // must have been met at least once.
    for (RewardType kind : {RewardType::gold, RewardType::ruby, RewardType::shard, RewardType::equipment,
                            RewardType::hero_material, RewardType::hero_upgrade, RewardType::gloves})
        EXPECT_TRUE(kinds.contains(kind)) << EnumToString(kind);
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("Resource not found"), std::string::npos) << line;
}

}  // namespace
