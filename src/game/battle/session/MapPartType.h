// Map themes of the battle maps.
#pragma once

#include <cstdint>

// Numbers the map themes: 0 to 24 run without a gap, the GoldRush entries start apart at 1000, and
// None is -1, so a zero-initialized value reads as Downtown, not None.
enum class MapPartType : int32_t {
    None = -1,
    Downtown = 0,
    Suburban = 1,
    Bridge = 2,
    WoodlandEdge = 3,
    Forest = 4,
    Swamp = 5,
    Volcano = 6,
    Lava = 7,
    Crater = 8,
    MountainPath = 9,
    AbandonedForest = 10,
    LairOfMonster = 11,
    ArmoryWarning = 12,
    BackToTheGround = 13,
    BarrenDesert = 14,
    WastelandTown = 15,
    AncientStronghold = 16,
    RoadOasis = 17,
    Oasis = 18,
    DesertBorder = 19,
    SeaGate = 20,
    Beach = 21,
    Ship = 22,
    CoralReef = 23,
    Underwater = 24,
    GoldRush = 1000,
    GoldRush2 = 1001,
    GoldRush3 = 1002,
};
