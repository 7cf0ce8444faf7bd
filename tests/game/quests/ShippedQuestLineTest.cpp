// Walks the shipped main quest line as a new player would: each quest is played with the least it asks (its
// chapter, its kills, its upgrade levels, summons paid with the rubies the line has paid, its dungeon
// level, graves, research), claimed, and the next one begins with every feature the player can unlock by
// then unlocked. A quest that asks for a locked feature, names what does not exist, cannot reach its goal,
// is complete before it begins or reads as a raw type name is reported with its index and the reason.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/castle/research/CastleResearchUtils.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperQuestQueue.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/ShippedDatabase.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestQueueType.h"
#include "game/database/records/QuestTables.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/QuestQueueReward.h"
#include "game/screens/shop/ShopSummonItem.h"
#include "game/server/RewardResponses.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using Q = QuestQueueType;
using F = GameFeature;

// The stats the gold upgrade panel offers; the double- and triple-shot chances have no upgrade row, so
// nothing feeds their quests.
struct UpgradeRow {
    QuestQueueType quest;
    HeroMainStat stat;
};
constexpr UpgradeRow kUpgradeRows[] = {
    {Q::EnhanceATK, HeroMainStat::ATK},
    {Q::EnhanceHP, HeroMainStat::HP},
    {Q::EnhanceHPReco, HeroMainStat::HPRecovery},
    {Q::EnhanceASPD, HeroMainStat::ASPD},
    {Q::EnhanceCriticalHitChance, HeroMainStat::CritChance},
    {Q::EnhanceCriticalHitDamage, HeroMainStat::CritDmg},
};

std::optional<HeroMainStat> upgradedStat(QuestQueueType type) {
    for (const UpgradeRow& row : kUpgradeRows)
        if (row.quest == type) return row.stat;
    return std::nullopt;
}

// What the player must have unlocked to work at a quest of the kind. The summon page opens with the shop,
// and the dungeon hub with the boss raid.
std::vector<GameFeature> featuresNeeded(QuestQueueType type) {
    switch (type) {
        case Q::SummonGear:
            return {F::Shop};
        case Q::SummonSkill:
            return {F::Shop, F::SummonSkill};
        case Q::SummonPet:
            return {F::Shop, F::SummonPet};
        case Q::ClearBossRaid:
            return {F::BossRaid};
        case Q::ClearGoldRush:
            return {F::BossRaid, F::GoldRush};
        case Q::ClearFallenWarrior:
            return {F::BossRaid, F::FallenWarrior};
        case Q::TryTyrantDragon:
            return {F::BossRaid, F::TyrantDragon};
        case Q::MineTotalGraves:
            return {F::Graveyard};
        case Q::ResearchUpgrade:
            return {F::Research};
        default:
            return {};
    }
}

std::optional<GameMode> dungeonOf(QuestQueueType type) {
    switch (type) {
        case Q::ClearBossRaid:
            return GameMode::BossRaid;
        case Q::ClearGoldRush:
            return GameMode::GoldRush;
        case Q::ClearFallenWarrior:
            return GameMode::FallenWarrior;
        default:
            return std::nullopt;
    }
}

bool asksForAChapter(QuestQueueType type) {
    return type == Q::TryNormal || type == Q::ClearChapter;
}

// Kinds whose progress is 0 or 1.
bool isDoneOrNot(QuestQueueType type) {
    return asksForAChapter(type) || dungeonOf(type) || type == Q::TryTyrantDragon;
}

std::vector<int32_t> listValues(const DBQuestQueue& row) {
    return row.data && row.data->list_value ? *row.data->list_value : std::vector<int32_t>{};
}

// The unlock rule of every feature as the home screen's new-feature check applies it after a claim: each
// feature that can unlock does, until nothing more can (one unlock may open another).
void unlockWhatCan(DBUserProperty& data) {
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& entry : EnumNames<GameFeature>::entries) {
            if (entry.value == F::None || data.IsUnlockedFeature(entry.value)) continue;
            if (!GameFeaturesUtils::CanUnlockFeature(entry.value)) continue;
            data.SetUnlockedFeature(entry.value);
            changed = true;
        }
    }
}

class ShippedQuestLineTest : public gamerules::GameRulesTest {
protected:
    static void SetUpTestSuite() {
        built = new fs::path(savedstate::makeTempFolder("shipped-quest-line"));
        BuildShippedDatabase(fs::path(VEXBOLT_SOURCE_DIR) / "assets", *built / "shipped.db");
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*built, ignored);
        delete built;
        built = nullptr;
    }

    void SetUp() override {
        GameRulesTest::SetUp();
        DBService::getInstance().Close();
        fs::copy_file(*built / "shipped.db", dbFile, fs::copy_options::overwrite_existing);
        openDatabase();
        gameData = makeGuest("p1");
        // Only what the line pays counts: the starting rubies may have gone on stamina or chests.
        gameData->ruby = 0;
        gameData->gold = 0;
    }
    static RecordList<DBQuestQueue> line() { return DBHelper::GetListDBQuestQueue(); }
    DBUserProperty& player() const { return *gameData->data; }
    int32_t progress() const { return player().quest_queue->current_progress; }

    // Reports a fault of the quest of this index.
    void fault(const DBQuestQueue& row, const std::string& reason) {
        faults.push_back(
            fmt::format("quest {} ({}): {}", row.index, row.quest_type.value_or("<no type>"), reason));
    }

    // The story chapter after this one in play order; past the last chapter of the table, the first one of
    // the next world.
    static std::shared_ptr<StoryModeChapterData> chapterAfter(const DBChapter& chapter) {
        for (const auto& next : DBHelper::GetList<DBChapter>())
            if (next->index == chapter.index + 1) {
                const auto& code = next->name_code.value_or("");
                int32_t world = 0, level = 0, number = 0;
                if (std::sscanf(code.c_str(), "%d_%d_%d", &world, &level, &number) == 3)
                    return StoryModeChapterData::Make(world, level, number);
            }
        return StoryModeChapterData::Make(std::stoi(chapter.world.value_or("1")) + 1, 1, 1);
    }

    // Stands the player at this chapter: every chapter before it cleared, this one tried. Never moves back.
    void standAt(const std::vector<int32_t>& at) {
        const auto& current = *player().current_story_mode_chapter;
        const auto here = DBHelper::GetChapterByPosition(current.world_id, current.level, current.chapter);
        const auto there = DBHelper::GetChapterByPosition(at[0], at[1], at[2]);
        if (!here || there->index > here->index)
            player().current_story_mode_chapter = StoryModeChapterData::Make(at[0], at[1], at[2]);
        player().SetTryNormalChapter(at[0], at[1], at[2]);
    }

    // Summons of the kind, 11 at a time for the shop's price, until the quest's goal; false when the rubies
    // run out first.
    bool summonUpTo(QuestQueueType type, int32_t goal) {
        const int32_t price =
            DBHelper::GetConfigInt("summon_11_price", UI::Shop::ShopSummonItem::kDefaultPrice11);
        while (progress() < goal) {
            std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply;
            if (type == Q::SummonGear)
                reply =
                    OfflineLogic::GetSummonAllTypeEquipemntShard(player().GetSummonLevel("Gear"), 11, price);
            else if (type == Q::SummonSkill)
                reply = OfflineLogic::GetSummonSkillShard(player().GetSummonLevel("Skill"), 11, price);
            else
                reply = OfflineLogic::GetSummonPetShard(player().GetSummonLevel("Pet"), 11, price);
            if (!reply || reply->success != 1) return false;
        }
        return true;
    }

    // Research levels of the first node, paid with souls and finished, until the goal; false when a level
    // cannot start (no row, too few souls).
    bool researchUpTo(int32_t goal) {
        const auto rows = DBHelper::GetListDBResearch();
        if (rows.empty()) return false;
        const std::string type = rows.front()->type.value_or("");
        while (player().GetTotalResearch() < goal) {
            const auto started = OfflineLogic::DoResearch(type, player().GetResearchLevel(type) + 1);
            if (!started || started->success != 1) return false;
            if (!CastleResearchUtils::CompleteCurrentResearch()) return false;
        }
        return true;
    }

    // Checks what the row names: its kind, goal and values. False when the walk cannot play it.
    bool checkRow(const DBQuestQueue& row, std::optional<QuestQueueType>& type) {
        type = EnumFromName<QuestQueueType>(row.quest_type.value_or(""));
        if (!type) {
            fault(row, "the type names no quest kind");
            return false;
        }
        if (*type == Q::None || *type == Q::EnhanceHeroLevel) {
            fault(row, "nothing feeds this kind");
            return false;
        }
        if (Q::EnhanceATK <= *type && *type <= Q::EnhanceTripleShot && !upgradedStat(*type)) {
            fault(row, "the gold upgrade panel has no row for this stat");
            return false;
        }
        if (row.goal < 1) fault(row, fmt::format("goal {} is not positive", row.goal));
        if (isDoneOrNot(*type) && row.goal != 1)
            fault(row, fmt::format("progress stops at 1, goal is {}", row.goal));
        const std::vector<int32_t> values = listValues(row);
        if (asksForAChapter(*type)) {
            if (values.size() != 3) {
                fault(row, fmt::format("needs world, level and chapter, has {} values", values.size()));
                return false;
            }
            if (!DBHelper::GetChapterByPosition(values[0], values[1], values[2])) {
                fault(row, fmt::format("no chapter {}-{}-{}", values[0], values[1], values[2]));
                return false;
            }
        }
        if (const auto mode = dungeonOf(*type)) {
            if (values.size() != 1) {
                fault(row, fmt::format("needs one dungeon level, has {} values", values.size()));
                return false;
            }
            const int32_t top = DBHelper::GetDungeonMaxLevel(*mode);
            if (values[0] < 1 || values[0] >= top) {
                fault(row, fmt::format("level {} is not a level below the top one ({})", values[0], top));
                return false;
            }
        }
        if (const auto stat = upgradedStat(*type)) {
            const int32_t top = DBHelper::GetMainUpgradeMaxLevel(*stat);
            if (row.goal > top)
                fault(row, fmt::format("upgrade level {} is past the top level {}", row.goal, top));
        }
        return true;
    }

    // Does the least the quest asks; its progress is then read back as the game keeps it.
    bool play(const DBQuestQueue& row, QuestQueueType type) {
        const std::vector<int32_t> values = listValues(row);
        if (const auto stat = upgradedStat(type)) {
            player().SetMainUpgradeLevel(*stat, row.goal);
            QuestQueueUtils::RecordSetQuestQueue(type, row.goal);
            return true;
        }
        if (const auto mode = dungeonOf(type)) {
            player().SetDungeonBestLevel(*mode, values[0] + 1);
            if (type == Q::ClearBossRaid) QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
            if (type == Q::ClearGoldRush) QuestQueueUtils::RecordSetQuestQueueClearGoldRush();
            if (type == Q::ClearFallenWarrior) QuestQueueUtils::RecordSetQuestQueueClearFallenWarrior();
            return true;
        }
        switch (type) {
            case Q::DefeatEnemy:
                QuestQueueUtils::RecordAddQuestQueue(type, row.goal);
                return true;
            case Q::TryNormal:
                standAt(values);
                QuestQueueUtils::RecordSetQuestQueueTryNormal();
                return true;
            case Q::ClearChapter: {
                // The win records the quest while the won chapter is still the current one, then moves on.
                standAt(values);
                QuestQueueUtils::RecordSetQuestQueueClearNormal();
                const auto won = DBHelper::GetChapterByPosition(values[0], values[1], values[2]);
                player().current_story_mode_chapter = chapterAfter(*won);
                return true;
            }
            case Q::SummonGear:
            case Q::SummonSkill:
            case Q::SummonPet:
                if (summonUpTo(type, row.goal)) return true;
                fault(row, fmt::format("the rubies run out at {} of {} summons ({} left)", progress(),
                                       row.goal, gameData->ruby));
                return false;
            case Q::MineTotalGraves:
                player().graveyard_total_mined = row.goal;
                QuestQueueUtils::RecordSetQuestQueue(type, row.goal);
                return true;
            case Q::ResearchUpgrade:
                if (researchUpTo(row.goal)) return true;
                fault(row, fmt::format("research stops at level {} with {} souls",
                                       player().GetTotalResearch(), player().research_material));
                return false;
            case Q::TryTyrantDragon:
                player().CheckTyrantDragonHighestScore(1);
                QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
                return true;
            default:
                fault(row, "the walk does not know how to play this kind");
                return false;
        }
    }

    // The quest as it begins: what it needs unlocked, the order of its chapter, then playing it to its goal.
    void takeUp(const DBQuestQueue& row) {
        std::optional<QuestQueueType> type;
        if (!checkRow(row, type)) return;
        for (const GameFeature feature : featuresNeeded(*type))
            if (!GameFeaturesUtils::CanUnlockFeature(feature))
                fault(row, fmt::format("needs {}, still locked here", EnumToString(feature)));
        if (asksForAChapter(*type)) {
            const std::vector<int32_t> at = listValues(row);
            const int32_t order = DBHelper::GetChapterByPosition(at[0], at[1], at[2])->index;
            if (lastChapter && (order < *lastChapter || (order == *lastChapter && *type == Q::TryNormal)))
                fault(row, fmt::format("chapter {}-{}-{} comes before one an earlier quest asked", at[0],
                                       at[1], at[2]));
            lastChapter = order;
        }
        if (progress() >= row.goal)
            fault(row, fmt::format("already complete when it begins ({} of {})", progress(), row.goal));
        if (play(row, *type) && progress() < row.goal)
            fault(row, fmt::format("its progress stops at {} of {}", progress(), row.goal));
    }

    void expectNoFaults() {
        for (const std::string& found : faults)
            ADD_FAILURE() << found;
    }

    static fs::path* built;
    std::shared_ptr<DBGameData> gameData;
    std::vector<std::string> faults;
    std::optional<int32_t> lastChapter;  // play-order index of the chapter the last chapter quest named
};

fs::path* ShippedQuestLineTest::built = nullptr;

TEST_F(ShippedQuestLineTest, EveryQuestIsReachableAndCompletableWhenItComes) {
    const auto rows = line();
    ASSERT_FALSE(rows.empty());
    const int32_t last = static_cast<int32_t>(rows.size());
    std::set<int32_t> seen;
    for (const auto& row : rows)
        if (row->index < 1 || row->index > last || !seen.insert(row->index).second)
            fault(*row, fmt::format("index {} is not one of 1 to {} once", row->index, last));
    expectNoFaults();
    ASSERT_TRUE(faults.empty()) << "the walk needs indexes 1 to " << last;

    ASSERT_TRUE(DBHelper::GetCurrentDBQuestQueue());
    unlockWhatCan(player());
    for (int32_t index = 1; index <= last; ++index) {
        const auto row = DBHelper::GetDBQuestQueueByIndex(index);
        ASSERT_TRUE(row) << index;
        takeUp(*row);
        ASSERT_TRUE(QuestQueueReward::GetQuestReward(row)) << index;
        if (index == last) break;
        player().SetNewQuestQueue(index + 1);
        unlockWhatCan(player());
    }
    expectNoFaults();
    EXPECT_EQ(player().quest_queue->current_quest_index, last);
}

TEST_F(ShippedQuestLineTest, TheLineGoesPastEveryFeatureItUnlocks) {
    struct Threshold {
        GameFeature feature;
        int32_t builtIn;
    };
    const Threshold thresholds[] = {
        {F::Shop, 12}, {F::SummonSkill, 25}, {F::SummonPet, 36}, {F::BossRaid, 43}, {F::GoldRush, 44},
    };
    const int32_t last = static_cast<int32_t>(line().size());
    for (const Threshold& t : thresholds) {
        const int32_t at =
            DBHelper::GetConfigInt(EnumToString(t.feature) + "_unlock_by_quest_queue", t.builtIn);
        EXPECT_GT(last, at) << EnumToString(t.feature) << " opens at quest " << at << " of a line of "
                            << last;
        player().SetNewQuestQueue(at);
        EXPECT_TRUE(GameFeaturesUtils::CanUnlockFeature(t.feature))
            << EnumToString(t.feature) << " at " << at;
        player().SetNewQuestQueue(at - 1);
        EXPECT_FALSE(GameFeaturesUtils::CanUnlockFeature(t.feature))
            << EnumToString(t.feature) << " before " << at;
    }
}

TEST_F(ShippedQuestLineTest, RewardsAreRealKindsAndKeysComeFirstForAnOpenDungeon) {
    for (const auto& row : line()) {
        const auto& rewards = row->reward;
        if (!rewards || rewards->empty()) {
            fault(*row, "pays nothing");
            continue;
        }
        for (size_t i = 0; i < rewards->size(); ++i) {
            const ItemRewardDataConfig& item = (*rewards)[i];
            const std::string kind = item.item_type.value_or("");
            const auto parsed = EnumFromName<RewardType>(kind);
            if (!parsed) fault(*row, fmt::format("reward kind \"{}\" is unknown", kind));
            if (item.amount < 1) fault(*row, fmt::format("reward {} pays {}", kind, item.amount));
            if (parsed != RewardType::key) continue;
            // A claim posts the dungeon panel's refresh only when its first reward is a key.
            if (i != 0) fault(*row, "a key is not the first reward");
            const auto mode = EnumFromName<GameMode>(item.name_code.value_or(""));
            if (!mode || !DBHelper::GetDBDungeon(item.name_code))
                fault(*row, fmt::format("key \"{}\" names no dungeon", item.name_code.value_or("")));
        }
    }
    expectNoFaults();
}

TEST_F(ShippedQuestLineTest, EveryQuestReadsAsATextNamingWhatItAsks) {
    for (const auto& row : line()) {
        const std::string raw = row->quest_type.value_or("");
        const std::string text = QuestQueueUtils::GetQuestQueueDesc(row, 0);
        if (text.empty() || text.find(raw) != std::string::npos) {
            fault(*row, fmt::format("reads \"{}\"", text));
            continue;
        }
        const auto type = EnumFromName<QuestQueueType>(raw);
        const std::vector<int32_t> values = listValues(*row);
        std::string named;
        if (type && asksForAChapter(*type) && values.size() == 3)
            named = GameUtils::GetStoryModeChapterName(values[0], values[1], values[2]);
        else if (type && dungeonOf(*type) && !values.empty())
            named = fmt::format(" {}", values[0]);
        else if (type && *type != Q::TryTyrantDragon)
            named = fmt::format("0/{}", row->goal);
        if (text.find(named) == std::string::npos)
            fault(*row, fmt::format("\"{}\" does not name \"{}\"", text, named));
    }
    expectNoFaults();
}

}  // namespace
