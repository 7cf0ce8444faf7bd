// Covers the fuse offer: the pair search over the player's gear, the order the "Fuse" rows are tried in,
// the chance and popup cooldown that clear the offer and its windows, and the reward a bought card grants.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/gear/EquipmentLookups.h"
#include "game/rules/OfflineLogic.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopSaleStatus.h"

namespace {

// One value serves as the rarity of the box rows and of the owned pieces, so a pair made with it
// matches its row; the granted reward is later compared with ItemRarity::Epic.
constexpr int32_t kFuseEpic = 3;

// Each test starts with one guest, p1, a small gear table and no offer. Tests add "Fuse" rows with
// fuseRows and owned pieces with ownGear, then call CheckFuseItem, which returns what it found and
// also leaves it in the static OfferFuseMgr::offer_fuse.
class OfferFuseMgrTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // The fixed seed makes the chance draws repeat from run to run, so the count limits in the
        // chance test give the same answer each time.
        engine::random().reseed(117);
        gameData = makeGuest("p1");
        RecordList<DBEquipment> gear;
        // Two weapons and one helmet: the second weapon lets a test hold two different gears of
        // one type at once.
        for (const char* row : {R"({"name_code":"old_sword_1","type":"weapon"})",
                                R"({"name_code":"old_sword_2","type":"weapon"})",
                                R"({"name_code":"iron_helm_1","type":"helmet"})"}) {
            auto piece = std::make_shared<DBEquipment>();
            JsonForm::ReadTextInto(row, *piece);
            // The size is read before the push, so the ids run 1, 2, 3.
            piece->id = static_cast<int32_t>(gear.size()) + 1;
            gear.push_back(piece);
        }
        DBHelper::SaveConfigs(gear);
        // The offer is static and outlives a fixture, so it is dropped on both sides of a test; a
        // leftover would make the "no offer yet" check depend on test order.
        OfferFuseMgr::offer_fuse.reset();
    }

    void TearDown() override {
        OfferFuseMgr::offer_fuse.reset();
        GameRulesTest::TearDown();
    }

    // "Fuse" rows in table order, each with a box of its own whose first row names (type, rarity).
    struct FuseRowSpec {
        const char* name;
        const char* type;  // null: the row's box has no rows
        int32_t rarity;
    };
    // Builds the shop rows and their boxes together and saves both lists at the end. A box is tied
    // to its row only by the shared string: "fuse_weapon" gets the box id "box_fuse_weapon", so
    // both sides must use the same prefix.
    static void fuseRows(std::initializer_list<FuseRowSpec> specs) {
        RecordList<DBShopItem> rows;
        RecordList<DBGachaBox> boxes;
        for (const FuseRowSpec& spec : specs) {
            auto row = std::make_shared<DBShopItem>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->name_code = spec.name;
            row->category = "Package";
            row->cond_type = "Fuse";
            row->box = std::string("box_") + spec.name;
            rows.push_back(row);
            // The shop row is already in the list here, so it is saved with a box id that no box
            // row carries.
            if (spec.type == nullptr) continue;
            for (int32_t second = 0; second < 2; ++second) {
                auto box = std::make_shared<DBGachaBox>();
                box->id = static_cast<int32_t>(boxes.size()) + 1;
                box->boxId = row->box;
                box->item = second ? "Gold" : spec.type;  // only the first row counts
                // The second row's 6 is above the rarities used in the specs. If the search read
                // that row, or the highest rarity in the box, all rows would tie at 6 and the
                // order test would see table order instead.
                box->rarity = second ? 6 : spec.rarity;
                boxes.push_back(box);
            }
        }
        DBHelper::SaveConfigs(rows);
        DBHelper::SaveConfigs(boxes);
    }

    // Pieces are added one at a time, and the order of the calls matters: the search reports the
    // uid of the later piece of a pair.
    static void ownGear(const std::string& uid, const std::string& nameCode, int32_t rarity) {
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = uid;
        item->playerUid = "p1";
        item->e_name_code = nameCode;
        item->rarity = rarity;
        item->level = 1;
        DBHelper::AddNewItem(item);
    }

    // fuse_time is optional, and an absent one counts as no windows.
    size_t fuseWindows() const { return gameData->data->fuse_time ? gameData->data->fuse_time->size() : 0; }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(OfferFuseMgrTest, APairOfOneGearAtTheRowsRarityBecomesTheOffer) {
    // The box says "Weapon" and the gear table "weapon", so this match also requires that case is
    // ignored.
    fuseRows({{"fuse_weapon", "Weapon", kFuseEpic}});
    ownGear("a", "old_sword_1", kFuseEpic);
    // The two helmets are a full pair at the right rarity, so only their type rules them out.
    // Piece "r" shares the sword's name but not its rarity; if it were counted, the swords would
    // number three and there would be no pair.
    ownGear("h1", "iron_helm_1", kFuseEpic);  // another type
    ownGear("r", "old_sword_1", 2);           // another rarity
    ownGear("h2", "iron_helm_1", kFuseEpic);
    ownGear("b", "old_sword_1", kFuseEpic);

    EXPECT_FALSE(OfferFuseMgr::CanShowShopOffer(*DBHelper::GetList<DBShopItem>()[0])) << "no offer yet";
    const FuseItemFound found = OfferFuseMgr::CheckFuseItem();
    // The whole name code, though it holds "_", and the later of the two items.
    EXPECT_EQ(found, (FuseItemFound{true, "old_sword_1", "b"}));
    const auto offer = OfferFuseMgr::offer_fuse;
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->shopItem && offer->gachaBox);
    EXPECT_EQ(offer->shopItem->name_code, "fuse_weapon");
    EXPECT_EQ(offer->gachaBox->item, "Weapon");
    EXPECT_EQ(offer->rarity, kFuseEpic);
    EXPECT_EQ(offer->itemNameCode, "old_sword_1");
    EXPECT_EQ(offer->equipmentKey, "b");

    // While an offer stands, only its own shop row may show; a row with another name is refused.
    DBShopItem other;
    other.name_code = "fuse_other";
    EXPECT_TRUE(OfferFuseMgr::CanShowShopOffer(*offer->shopItem));
    EXPECT_FALSE(OfferFuseMgr::CanShowShopOffer(other));
}

TEST_F(OfferFuseMgrTest, OnlyAGearHeldExactlyTwiceIsOffered) {
    fuseRows({{"fuse_weapon", "weapon", kFuseEpic}});
    struct Case {
        int copies;
        bool offered;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        // All three uids are removed before each case, including ones not added yet, so the copies
        // never add up across cases.
        DBHelper::DeletePlayerEquipmentIds({"s0", "s1", "s2"});
        for (int i = 0; i < c.copies; ++i)
            ownGear("s" + std::to_string(i), "old_sword_1", kFuseEpic);
        EXPECT_EQ(OfferFuseMgr::CheckFuseItem().found, c.offered) << c.copies << " copies";
        // The order of the cases matters: the two-copy case sets an offer, and the three-copy case
        // then requires that a search without a result clears it.
        EXPECT_EQ(OfferFuseMgr::offer_fuse != nullptr, c.offered) << c.copies << " copies";
    }
    // Three of one gear and two of another: the pair is found past the triple.
    ownGear("t", "old_sword_2", kFuseEpic);
    // The three copies of old_sword_1 from the last case are still owned here.
    ownGear("u", "old_sword_2", kFuseEpic);
    EXPECT_EQ(OfferFuseMgr::CheckFuseItem(), (FuseItemFound{true, "old_sword_2", "u"}));
}

TEST_F(OfferFuseMgrTest, RowsAreTriedByTheirBoxRarityHighestFirstThenInTableOrder) {
    // The row without box rows stands first, so the search has to get past it. The rarity 5 row
    // stands last, so table order alone would pick fuse_epic_weapon.
    fuseRows({{"fuse_empty", nullptr, 0},
              {"fuse_epic_weapon", "weapon", 3},
              {"fuse_epic_helmet", "helmet", 3},
              {"fuse_mythic_weapon", "weapon", 5}});
    for (const char* uid : {"e1", "e2"})
        ownGear(uid, "old_sword_1", 3);
    for (const char* uid : {"h1", "h2"})
        ownGear(uid, "iron_helm_1", 3);
    for (const char* uid : {"m1", "m2"})
        ownGear(uid, "old_sword_2", 5);

    EXPECT_EQ(OfferFuseMgr::CheckFuseItem(), (FuseItemFound{true, "old_sword_2", "m2"}));
    EXPECT_EQ(OfferFuseMgr::offer_fuse->shopItem->name_code, "fuse_mythic_weapon");

    // With one of its two pieces gone, the rarity 5 row has no pair. Both rarity 3 rows still have
    // one, and the weapon row stands before the helmet row.
    DBHelper::DeletePlayerEquipmentIds({"m1"});
    EXPECT_EQ(OfferFuseMgr::CheckFuseItem(), (FuseItemFound{true, "old_sword_1", "e2"}));
    EXPECT_EQ(OfferFuseMgr::offer_fuse->shopItem->name_code, "fuse_epic_weapon") << "table order at a tie";
}

TEST_F(OfferFuseMgrTest, TheSearchOfOneRowReadsItsBoxRow) {
    // Both pieces have rarity 0, so they match the box below only if its negative rarity is raised
    // to 0.
    ownGear("c1", "old_sword_1", 0);
    ownGear("c2", "old_sword_1", 0);
    DBShopItem fuse;
    fuse.cond_type = "Fuse";
    DBGachaBox box;
    box.item = "WEAPON";
    box.rarity = -2;  // read as Common
    EXPECT_EQ(OfferFuseMgr::GetFuseItemForShopItem(fuse, box), (FuseItemFound{true, "old_sword_1", "c2"}));
    // The condition type is compared with case, so "fuse" is refused, while the box's "WEAPON"
    // still matches "weapon".
    for (const char* kind : {"", "Spent", "fuse"}) {
        DBShopItem other;
        other.cond_type = kind;
        EXPECT_EQ(OfferFuseMgr::GetFuseItemForShopItem(other, box), FuseItemFound{}) << kind;
    }
    // No gear in the table has this type, so the result is the empty one although a pair at rarity
    // 0 is owned.
    EXPECT_EQ(OfferFuseMgr::CheckAvailFuseOffer("boots", 0), FuseItemFound{});
}

TEST_F(OfferFuseMgrTest, AChanceDrawBelowTheConfiguredValueClearsTheOfferAndItsWindows) {
    fuseRows({{"fuse_weapon", "weapon", kFuseEpic}});
    ownGear("a", "old_sword_1", kFuseEpic);
    ownGear("b", "old_sword_1", kFuseEpic);
    setConfig({{"offer_fuse_chance", "3000"}});
    int cleared = 0;
    const int checks = 200;
    for (int i = 0; i < checks; ++i) {
        // This is a copy of the economy stream, so drawing from it foretells the next draw without
        // moving the real one. It holds only while the chance draw is the first one CheckFuseItem
        // takes from that stream.
        engine::Random peek = EconomyRandom::Stream();
        const bool suppressed = peek.Range(0, 10000) < 3000;
        // A cleared check removes the window, so it is opened again before each one. Piece "b" is
        // the key the offer uses, and setting it again keeps a single window.
        DBHelper::SetOfferStartTime("b", true, engine::Clock::Now());
        const FuseItemFound found = OfferFuseMgr::CheckFuseItem();
        EXPECT_EQ(found.found, !suppressed) << "check " << i;
        EXPECT_EQ(OfferFuseMgr::offer_fuse != nullptr, !suppressed) << "check " << i;
        EXPECT_EQ(fuseWindows(), suppressed ? 0u : 1u) << "check " << i;
        cleared += suppressed ? 1 : 0;
    }
    // A draw of 2999 clears the offer and 3000 keeps it, so about 30 percent of 200 checks, or 60,
    // should clear. The limits leave 30 on either side.
    EXPECT_GT(cleared, 30);
    EXPECT_LT(cleared, 90);
}

TEST_F(OfferFuseMgrTest, WithinTheCooldownAfterAFusePopupTheOfferIsCleared) {
    fuseRows({{"fuse_weapon", "weapon", kFuseEpic}});
    ownGear("a", "old_sword_1", kFuseEpic);
    ownGear("b", "old_sword_1", kFuseEpic);
    struct Case {
        const char* cooldown;  // null: the default of 5 minutes
        double minutesAgo;
        bool offered;
    } cases[] = {{nullptr, 4.9, false}, {nullptr, 5.1, true}, {"1h", 59, false}, {"1h", 61, true}};
    for (const Case& c : cases) {
        // Without a row for the cooldown the default applies, so the null cases pass an empty set.
        setConfig(c.cooldown ? gamerules::ConfigRows{{"offer_fuse_cooldown", c.cooldown}}
                             : gamerules::ConfigRows{});
        // The popup time is written in UTC. The cases sit just inside and just outside each limit:
        // 4.9 and 5.1 minutes around five, 59 and 61 around one hour.
        DBHelper::SetOfferPopupTime("Fuse", engine::Clock::UtcNow().AddMinutes(-c.minutesAgo));
        DBHelper::SetOfferStartTime("b", true, engine::Clock::Now());
        EXPECT_EQ(OfferFuseMgr::CheckFuseItem().found, c.offered) << c.minutesAgo << " minutes";
        EXPECT_EQ(fuseWindows(), c.offered ? 1u : 0u) << c.minutesAgo << " minutes";
    }
}

TEST_F(OfferFuseMgrTest, TheOfferGrantsOneLevelOneItemWhenItsCardIsBought) {
    fuseRows({{"fuse_weapon", "weapon", kFuseEpic}});
    ownGear("a", "old_sword_1", kFuseEpic);
    ownGear("b", "old_sword_1", kFuseEpic);
    // This stops the test on failure, since the lines below dereference offer_fuse.
    ASSERT_TRUE(OfferFuseMgr::CheckFuseItem().found);

    const auto reward = OfferFuseMgr::offer_fuse->GetOfferData();
    ASSERT_EQ(reward->equipments.size(), 1u);
    EXPECT_EQ(reward->equipments[0]->e_name_code, "old_sword_1");
    EXPECT_EQ(reward->equipments[0]->level, 1);
    EXPECT_EQ(reward->equipments[0]->rarity, ItemRarity::Epic);
    EXPECT_EQ(reward->gold, 0);

    gameData->ruby = 100;
    ShopSaleStatus status;
    status.price_unit = "ruby";
    status.price = 30;
    // The card sells for the price its row asks.
    OfferFuseMgr::offer_fuse->shopItem->data.emplace();
    OfferFuseMgr::offer_fuse->shopItem->data->price_unit = status.price_unit;
    OfferFuseMgr::offer_fuse->shopItem->data->price = status.price;
    // The player holds 100 rubies and the card costs 30, so 70 must remain.
    const auto reply = OfflineLogic::BuyShopItem(*OfferFuseMgr::offer_fuse->shopItem, status, false);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(gameData->ruby, 70);
    // The new piece gets a uid the test does not know, so it is found by leaving out the two it
    // added.
    std::vector<std::shared_ptr<DBPlayerEquipmentItem>> granted;
    for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>())
        if (item->uid != "a" && item->uid != "b") granted.push_back(item);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->e_name_code, "old_sword_1");
    EXPECT_EQ(granted[0]->rarity, kFuseEpic);
    EXPECT_EQ(granted[0]->level, 1);

    // Three copies now: no more offer.
    EXPECT_FALSE(OfferFuseMgr::CheckFuseItem().found);
    EXPECT_EQ(OfferFuseMgr::offer_fuse, nullptr);
}

}  // namespace
