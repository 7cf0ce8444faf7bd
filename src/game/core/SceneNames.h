// The names of the game's scenes, as the scene loads take them.
#pragma once

#include <string>

struct SceneNames {
    // These strings are built during static initialisation, so initialisers of globals in other
    // source files should not rely on them being ready.
    static inline const std::string SCENE_SPLASH = "SplashScreen";
    static inline const std::string SCENE_CHECK_ASSETS = "SceneCheckAssets";
    static inline const std::string SCENE_HOME = "SceneHome";
    static inline const std::string SCENE_EQUIPMENT = "SceneEquipment";
    static inline const std::string SCENE_UPGRADE = "SceneUpgrade";
    static inline const std::string SCENE_CHEST = "SceneChest";
    static inline const std::string SCENE_INVENTORY = "SceneInventory";
    static inline const std::string SCENE_SHOP = "SceneShop";
    static inline const std::string SCENE_WORLD = "SceneWorld";
    static inline const std::string SCENE_LOGIN = "SceneLogin";
    // From here on the names are literal pointers, usable at any time. Comparing two of them with
    // == compares addresses, not text.
    static constexpr const char* SCENE_STORY_MODE = "StoryMode";
    static constexpr const char* SCENE_BOSS_RAID_MODE = "BossRaidMode";
    static constexpr const char* SCENE_EVENT = "SceneEvent";
    static constexpr const char* SCENE_PUN_BALL = "ScenePunBall";
    // The value has a small "b" in "board", unlike the word break in the constant's name.
    static constexpr const char* SCENE_LEADER_BOARD = "SceneLeaderboard";
};
