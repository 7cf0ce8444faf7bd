// The graveyard board's rules: a tap on a cell becomes a use of the selected tool; the shovel, the sword and
// TNT uncover cells, kill the monster and pay what the cells hold; the gate leads to the next floor. Every
// action edits the stored floor and the tools in the progress record, saves the game data and earns
// tool-use event points. The screen around the board answers through GraveyardBoardView.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/models/CastleRecords.h"

struct DBGameData;

// What the rules ask of the graveyard popup and its cell views.
class GraveyardBoardView {
public:
    virtual ~GraveyardBoardView() = default;

    // The tool selected in the popup (Sword, Shovel or TNT), and whether quick mining runs.
    virtual CastleGraveyardItemType CurrentTool() const = 0;
    virtual bool IsAutoMining() const = 0;
    // The popup's offer of a tool that ran out.
    virtual void OpenPopupNotEnoughResource(CastleGraveyardItemType tool) = 0;
    // The popup's counts and labels; the board reloaded from a new floor; the event bar.
    virtual void UpdateUI() = 0;
    virtual void UpdateBoard() = 0;
    virtual void UpdateEventBar() = 0;

    // The cell's selection box flashes green (the tool is used) or red (refused).
    virtual void FlashCell(int32_t index, bool accepted) = 0;
    // The tool's effect starts on the cell.
    virtual void PlayToolEffect(CastleGraveyardItemType tool, int32_t index) = 0;
    // The cell's view takes the record now at its index (a killed monster's pile) and draws it.
    virtual void RedrawCell(int32_t index) = 0;
    // Dirt, the reward's picture and its flying count of an uncovered cell.
    virtual void PlayUncoverEffect(int32_t index) = 0;
    // The flying count of the cell's reward.
    virtual void PlayFlyingCount(int32_t index) = 0;
    // Changes whenever the cell views are bound to another floor: a tool's follow-up scheduled on one floor
    // does not draw on the views of the next.
    virtual uint64_t FloorGeneration() const { return 0; }
};

class GraveyardBoard {
public:
    static constexpr float kEffectSeconds = 0.5f;  // real time from a tool's effect to its follow-up
    static constexpr const char* kUseShovel = "graveyard_use_shovel";
    static constexpr const char* kUseSword = "graveyard_use_sword";
    static constexpr const char* kUseTNT = "graveyard_use_TNT";
    static constexpr const char* kCompleteLevel = "graveyard_complete_level";
    static constexpr const char* kProcessingText = "Processing...";
    static constexpr const char* kSwordOnlyText = "Sword is only used to kill monsters!";
    static constexpr const char* kAlreadyDugText = "This grave is already dug!";
    static constexpr const char* kUseSwordText = "Use sword to kill monster!";

    // Reads the tools' event points once. `popupGrave` must outlive the board.
    explicit GraveyardBoard(GraveyardBoardView& popupGrave);

    GraveyardBoardView& popupGrave;
    // Set while a tool's effect runs (until its follow-up): taps through OnClickItem are refused.
    bool IS_ACTIVE_ITEM = false;
    int32_t graveyardShovelPoint;
    int32_t graveyardTntPoint;
    int32_t graveyardSwordPoint;

    // The floor shown: the stored floor of the progress record itself; null without one.
    static std::shared_ptr<CastleGraveyardData> data();

    // A tap or a pointer release on a cell: the gate when it is uncovered, else the selected tool, with
    // the flashes and toasts of a refusal. Nothing while quick mining runs or an effect plays.
    void OnClickItem(int32_t index);
    // One hit on a covered cell: a double grave's first hit only cracks it; otherwise it is uncovered and
    // paid. Quick mining calls it directly.
    void UseShovel(int32_t index);
    // Kills the uncovered monster of the cell.
    void UseSword(int32_t index);
    // Uncovers the 3 x 3 square around the cell (clipped at the board's edges, column by column), double
    // graves in one blast, pays the opened cells at once and kills an uncovered monster in it. Spent also
    // when the square opens nothing.
    void UseTNT(int32_t index);
    // Through the gate: the next level's new floor replaces this one (covered cells left are lost), and
    // 25 x the completed floor + 25 rubies.
    void OnNextLevel();

    // Grants what the cells hold in one offer, with the custom data "level" = the floor's number; an empty
    // offer still goes to the reward engine. The one-cell form grants to the current game data.
    void GetReward(const CastleGraveyardItemData& cell, const std::string& location);
    void GetReward(const std::vector<std::shared_ptr<CastleGraveyardItemData>>& cells,
                   const std::string& location, const std::shared_ptr<DBGameData>& gameData);
    // The monster's cell becomes an uncovered soul or ruby pile (equal chances, gameplay stream), which is
    // paid at once.
    void GetRewardFromEnemy(int32_t index, const std::string& location,
                            const std::shared_ptr<DBGameData>& gameData);
    // The shovel-full notice, due when the shovels are full.
    static void CheckLocalNotiGraveyard();
    // Marks the board busy, starts the tool's effect and, after kEffectSeconds of real time, clears the mark
    // and runs `callback` (dropped when the board is gone by then, or when the views show another floor).
    void PlayAnim(CastleGraveyardItemType itemType, int32_t index, std::function<void()> callback);

private:
    void saveAndRecordMined(const std::shared_ptr<DBGameData>& gameData);
    // The board's life: follow-ups of a board that is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
