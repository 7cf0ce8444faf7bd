// Covers the random equipment cache: fixed and cached items, items rolled afresh, the level formula, the
// cache status of an offer, and the file (saved atomically, a corrupt one read as empty and left alone).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/records/OfferData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RandomItemCache.h"
#include "game/rules/RollsTestSupport.h"

namespace {

// Drives the cache through its file and through hand-made equipment items. Tests write the JSON
// text, build items with or without a code, and ask the cache, or OfflineLogic::GetReward on top
// of it, which code and level result. An item with a code counts as fixed; one without is looked
// up under its key.
class RandomItemCacheTest : public rulestest::RollsTest {
protected:
    static std::filesystem::path cacheFile() { return engine::folders().dataDir / "random_cache.json"; }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller goes on. Binary mode keeps the bytes exact for the comparison with a corrupt file.
    static void writeCache(const std::string& text) { std::ofstream(cacheFile(), std::ios::binary) << text; }

    // Passing nullopt as the code makes the item random, and passing nullopt as the key leaves it
    // with nothing to be cached under.
    static std::shared_ptr<EquipmentItem> item(std::optional<std::string> code, int32_t level,
                                               std::optional<std::string> key) {
        auto entry = std::make_shared<EquipmentItem>();
        entry->e_name_code = std::move(code);
        entry->level = level;
        entry->key = std::move(key);
        return entry;
    }
};

TEST_F(RandomItemCacheTest, FixedItemsKeepTheirCodeAndCachedItemsTheirRoll) {
    // An entry takes two strings: the code under the key itself and the level under the key with
    // "_level" appended.
    writeCache(R"({"slot_3":"assassin_belt_1","slot_3_level":"7","slot_4":"iron_sword","slot_4_level":"x"})");
    RandomItemCache& cache = RandomItemCache::getInstance();
    const auto fixed = item("old_sword_1", 5, "slot_3");
    // The item shares the key slot_3 with a cached entry, yet its own code and level 5 win over
    // assassin_belt_1 and 7.
    EXPECT_EQ(cache.GetItemId(*fixed), "old_sword_1");
    EXPECT_EQ(cache.GetItemLevel(*fixed), 5);
    const auto cached = item(std::nullopt, 0, "slot_3");
    EXPECT_EQ(cache.GetItemId(*cached), "assassin_belt_1");
    EXPECT_EQ(cache.GetItemLevel(*cached), 7);
    EXPECT_EQ(cache.GetItemLevel(*item(std::nullopt, 0, "slot_4")), 0) << "a level that is not an integer";

    OfferData offer;
    offer.equipments.push_back(cached);
    // The grant goes through the same cache: the offered item has no code and level 0, and the
    // granted row shows the cached code at level 7.
    auto grant = OfflineLogic::GetReward(offer, gameData, "weekly_gift", nullptr);
    ASSERT_EQ(grant->equipments.size(), 1u);
    EXPECT_EQ(grant->equipments.front()->e_name_code, "assassin_belt_1");
    EXPECT_EQ(grant->equipments.front()->level, 7);
}

TEST_F(RandomItemCacheTest, AnItemWithoutAnEntryIsRolledAfreshAndNotStored) {
    RandomItemCache& cache = RandomItemCache::getInstance();
    // Entries left from elsewhere would make the later counts meaningless, so the test stops here
    // if there are some.
    ASSERT_TRUE(cache.randomCacheId.empty());
    OfferData offer;
    offer.equipments.push_back(item(std::nullopt, 0, "slot_1"));
    auto grant = OfflineLogic::GetReward(offer, gameData, "weekly_gift", nullptr);
    ASSERT_EQ(grant->equipments.size(), 1u);
    EXPECT_NE(DBHelper::GetDBEquipmentByNameCode(grant->equipments.front()->e_name_code), nullptr)
        << "a code of the gear table";
    // Granting rolls an item without recording it, neither in memory nor on disk.
    EXPECT_TRUE(cache.randomCacheId.empty());
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));

    // In contrast to a grant, RandomEquipment records its roll. The one random item accounts for
    // both entries, code and level.
    cache.RandomEquipment(*item(std::nullopt, 0, "slot_1"));
    cache.RandomEquipment(*item("iron_sword", 0, "slot_2"));  // a coded item is left alone
    EXPECT_EQ(cache.randomCacheId.size(), 2u);
    ASSERT_TRUE(cache.SaveJson());
    cache.LoadJson();
    EXPECT_EQ(cache.randomCacheId.size(), 2u);
    EXPECT_EQ(cache.IsExist(offer), CacheStatus::Cached);
}

TEST_F(RandomItemCacheTest, ACorruptFileReadsEmptyAndIsLeftAsItIs) {
    // Covers broken syntax, an array in place of an object, a number and a null where a string
    // belongs, and an empty file.
    for (const std::string text : {"{not json", R"(["a","b"])", R"({"slot":7})", R"({"slot":null})", ""}) {
        writeCache(text);
        // A separate object per text, not the shared instance, so no round sees entries from the
        // one before.
        RandomItemCache cache;
        EXPECT_TRUE(cache.randomCacheId.empty()) << text;
        EXPECT_EQ(engine::readWholeFile(cacheFile()), text) << "byte for byte";
    }
}

TEST_F(RandomItemCacheTest, TheLevelFormulaRunsOverTheMaximumLevel) {
    RandomItemCache& cache = RandomItemCache::getInstance();
    cache.UpdateMaxLevel();
    ASSERT_EQ(cache.max_level, 10);
    const struct {
        int32_t level;
        const char* formula;
        int32_t expected;
    } cases[] = {{0, "max_level/2", 5}, {0, "max_level/20", 1}, {3, "max_level/2", 3},
                 {0, "max_level/0", 1}, {0, "-max_level", 1},   {0, "max_level*", 1}};
    // With a maximum of 10, "max_level/2" gives 5. A result below 1, a division by zero and a
    // formula that does not parse all end at 1. An item that already has level 3 keeps it,
    // whatever the formula yields.
    for (const auto& c : cases)
        EXPECT_EQ(cache.RandomLevel(c.level, std::string(c.formula), cache.max_level), c.expected)
            << c.formula;
    gameData->level = 1;
    EXPECT_EQ(cache.RandomLevel(0, std::nullopt, 10), 1)
        << "no formula: the random level of a level-1 player";
}

TEST_F(RandomItemCacheTest, AnOffersStatusIsDecidedByItsFirstRandomItemWithAKey) {
    RandomItemCache& cache = RandomItemCache::getInstance();
    cache.randomCacheId.set("k", "iron_sword");
    OfferData none;
    EXPECT_EQ(cache.IsExist(none), CacheStatus::NotHas);
    OfferData noKey;
    noKey.equipments.push_back(item(std::nullopt, 0, std::nullopt));
    EXPECT_EQ(cache.IsExist(noKey), CacheStatus::NotHas);
    // The copy keeps the keyless item in front; it is passed over and the second item, with key
    // "k", decides.
    OfferData keyed = noKey;
    keyed.equipments.push_back(item(std::nullopt, 0, "k"));
    EXPECT_EQ(cache.IsExist(keyed), CacheStatus::Cached);
    OfferData other;
    other.equipments.push_back(item(std::nullopt, 0, "other"));
    // A cached second item does not help: "other" comes first, has a key and no entry, so the
    // offer is NotCached.
    other.equipments.push_back(item(std::nullopt, 0, "k"));
    EXPECT_EQ(cache.IsExist(other), CacheStatus::NotCached);
}

}  // namespace
