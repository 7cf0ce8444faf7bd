// Small talent queries: whether a draw can be made (or is only short of gold) and whether the player owns
// the talents that the battle reads.
#pragma once

class UpgradeUtils {
public:
    static bool CanUpgrade();
    static bool ShouldShowNotiUpgrade();
    static bool HasStartPerk();
    static bool HasRerollPerk();
};
