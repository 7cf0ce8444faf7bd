// Game rules many features share: story positions and whether a chapter counts as cleared or tried, the
// number of worlds, who is a tester, the local day boundary with its daily resets, rarity colours and
// letters, and the wrappers that evaluate the configured balance formulas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/GameUtilsLoaders.h"

// World titles by world number; worlds past Hell3 are titled by their number.
enum class WorldName : int32_t {
    None = 0,
    Normal = 1,
    Hard = 2,
    VeryHard = 3,
    Hell1 = 4,
    Hell2 = 5,
    Hell3 = 6
};

template <>
struct EnumNames<WorldName> {
    static constexpr EnumName<WorldName> entries[] = {
        {WorldName::None, "None"},         {WorldName::Normal, "Normal"}, {WorldName::Hard, "Hard"},
        {WorldName::VeryHard, "VeryHard"}, {WorldName::Hell1, "Hell1"},   {WorldName::Hell2, "Hell2"},
        {WorldName::Hell3, "Hell3"},
    };
};

class HeroModel;
class EnemyModel;
class EnemyGunModel;

// A tile index on each axis.
struct TileIndex {
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(TileIndex, TileIndex) = default;
};

// The resource loaders by name code come from GameUtilsLoaders (game/resources).
class GameUtils : public GameUtilsLoaders {
public:
    // ---- story positions: (world, level, chapter) ordered by world x 100 + level x 10 + chapter ----

    // Positive when the second position lies after the first.
    static int32_t CompareStoryModeChapter(int32_t world1, int32_t level1, int32_t chapter1, int32_t world2,
                                           int32_t level2, int32_t chapter2);
    // Strictly before the player's current chapter (the first not cleared). False without game data.
    static bool IsClearStoryModeChapter(int32_t world, int32_t level, int32_t chapter);
    // At or before the furthest chapter the player entered. False without game data.
    static bool IsTryStoryModeChapter(int32_t world, int32_t level, int32_t chapter);
    // Below the player's best level in that dungeon mode. False without game data.
    static bool IsClearDungeonModeChapter(GameMode gameMode, int32_t chapter);
    // The localised world title, then " {level} - {chapter}".
    static std::string GetStoryModeChapterName(int32_t world, int32_t level, int32_t chapter);
    // min("max_world" (25), 25) and "max_world" x 3.
    static int32_t GetMaxWorldAvail();
    static int32_t GetMaxChallengeAvail();

    // ---- testers ----

    // Test and cheat builds, a progress record marked as a tester (neither counts in release builds), or
    // the player's id among the entries of the remote text "list_tester" (split at ",", exact). The name a
    // player chooses never makes a tester.
    static bool IsTester();

    // ---- the local day ----

    // The stored day marker "daily_time" ("MM/dd/yyyy HH:mm:ss"); five days before today when unset or
    // unreadable.
    static engine::DateTime GetDailyTime();
    // Stores today's local midnight as the marker.
    static void SetDailyTime();
    // True once per local day: stores the new day, resets the day's dungeon and summon ad counts and hands
    // the game data back to the cache. False without game data.
    static bool CheckNewDay();
    static double GetTimeRemainToNextDay();
    // To the next midnight of the server-corrected clock (the local clock until it is synchronised).
    static double GetTimeRemainIndayInSeconds();

    // ---- rarities: 0 Common to 6 Exotic; any other value has the grey "556a75" and no texts ----

    static engine::Color GetColorOfRarity(ItemRarity rarity);
    static engine::Color GetColorOfHeroRarity(ItemRarity rarity);
    static std::string GetHexColorQuality(ItemRarity rarity);
    static std::string GetShortTextQuality(ItemRarity rarity);
    static std::string GetCharTextQuality(ItemRarity rarity);
    // White for a text that is no HTML colour.
    static engine::Color GetColorFromHex(const std::string& HexCode);

    // ---- configured formulas ----

    static float CalcBaseNextLevelEXP();
    static float GetInGameEXPToLevelUp(int32_t level);
    static float CalcNextLevelAfter2(int32_t level);
    // "calc_stats_func"; when it cannot be evaluated, (level - 1) x 1.07 x base_stat x (1 + (evolve - 1) x
    // 0.09) in single precision, logged once.
    static float CalcStat(double base_stat, int32_t level, int32_t evolve);
    static float CalcStatBossRaid(double base_stat, int32_t n);
    static float CalcBaseGreenEXPDrop();
    static float CalcBaseBigGreenEXPDrop();
    static float CalcBaseBlueEXPDrop();
    static float CalcBaseYellowEXPDrop();
    static float CalcBaseGoldValue();
    static float CalcBasePileOfGoldValue();
    static float CalcBaseBagOfGoldValue();
    // Cut toward zero (held within the int range).
    static int32_t GetMaxIngameLevel();
    static int32_t GetMinIngameLevel();
    static float GetGoldDropRate();
    static float GetGoldDropRate2();
    static float GetGoldDropRate3();
    static float GetMeatDropRate();
    static float GetMagnetDropRate();
    static float GetBombDropRate();
    static int32_t CalcNoClearReward(int32_t reward_clear_chap);
    static float CalcEnemyPowerChallenge(double base_stat);

    // ---- spare formulas and loaders that no feature calls (defined with the tester tools) ----

    // The index of the tile `expandDistance` wide holding each axis value of `pos`, counted from 0 away
    // from zero on both sides: a remainder of half a tile or more rounds away from zero (-5 with tiles of
    // 2 is -3). A tile size of 0 or less, or a value that is not finite, gives index 0.
    static TileIndex PosToTile(engine::Vec2 pos, float expandDistance);
    // Copies of the hero and enemy data of the configuration assets "Config/Heroes/" and "Config/Enemy/"
    // + name code; null when there is no such asset.
    static std::shared_ptr<HeroModel> LoadHeroBaseConfig(const std::string& nameCode);
    static std::shared_ptr<EnemyModel> LoadZombieBaseConfig(const std::string& nameCode);
    // The weapon of the database row; else, only while TEST_LOCAL_DATA, a copy of the asset
    // "Config/EnemyWeapons/" + name code; else null.
    static std::shared_ptr<EnemyGunModel> LoadEnemyGunModel(const std::string& nameCode);
    // dmg x (1 + crit / 100).
    static float CalcCritDmg(float dmg, float crit);
    // True when `critChance` is at least a whole number drawn from 0 to 99 on the gameplay stream.
    static bool CalcCanCritDmg(float critChance);
    // (45 - 45 / (bullets / rate + reloadTime) x reloadTime) x totalDmgPerShell / 100.
    static float CalcTotalPower(float totalDmgPerShell, float rate, float reloadTime, int32_t bullets);
    // CalcStat with `basePower` as the base stat.
    static float CalcPowerItem(float basePower, int32_t level, int32_t evolve);
    static float CalcDPS(float dmgPerShell, float rate);
    // The weapon's range; the hero's is not used.
    static float CalcEnemyDetectRange(float weaponRange, float heroDetectRange);
};
