// The graveyard board's rules over the stored floor and the tools of the progress record.
#include "game/rules/GraveyardBoard.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/castle/graveyard/GraveyardBoardInput.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EconomyRandom.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/Toast.h"

namespace {

using Item = CastleGraveyardItemType;

// Runs a board of covered cells on which tools are spent to uncover rewards. A click enters
// through OnClickItem, which hands it to the method of the chosen tool; that method changes the
// stored floor and the tool counts, pays through GetReward and saves. Floor and counts live in the
// shared game data and are looked up at the time of use. PlayAnim delays the redraw until the
// effect is over and holds IS_ACTIVE_ITEM meanwhile, which blocks further clicks. Clicking a dug
// gate moves on to a new floor through OnNextLevel.
constexpr float kToastSeconds = 2.0f;
// The event points per use come from the same keys the event bar shows.
constexpr const char* kShovelPointKey = "cf_graveyard_event_use_tools_shovel_point";
constexpr const char* kTntPointKey = "cf_graveyard_event_use_tools_tnt_point";
constexpr const char* kSwordPointKey = "cf_graveyard_event_use_tools_sword_point";

void showToast(const char* text, ToastType type) {
    // Without a toast instance the message is dropped, and the rule itself carries on.
    if (Toast* toast = Toast::getInstance()) toast->showToast(text, kToastSeconds, type);
}

// Folds missing game data and a missing progress record into one null, so callers need a single
// check before using the record.
std::shared_ptr<DBGameData> progressGameData() {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

// Adds without passing the int range: a configured count near it cannot wrap a holding.
void addCount(int32_t& field, int64_t count) {
    // The sum is taken in 64 bits and then clamped: 2147483600 plus 100 gives 2147483647 instead
    // of a negative number.
    field = static_cast<int32_t>(std::clamp<int64_t>(field + count, INT32_MIN, INT32_MAX));
}

// Adds to what the offer already holds, so several cells merge into one grant: soul cells of 10
// and 15 give 25 research material. Types without a case, such as Enemy and Gate, pay nothing.
void addToOffer(OfferData& offer, const CastleGraveyardItemData& cell) {
    switch (cell.type()) {
        case Item::Soul1:
        case Item::Soul2:
        case Item::Soul3:
            addCount(offer.research_material, cell.reward_count);
            break;
        case Item::Ruby1:
        case Item::Ruby2:
            addCount(offer.ruby, cell.reward_count);
            break;
        case Item::Sword:
            addCount(offer.graveyard_sword, cell.reward_count);
            break;
        case Item::Shovel:
            addCount(offer.graveyard_shovel, cell.reward_count);
            break;
        case Item::TNT:
            addCount(offer.graveyard_TNT, cell.reward_count);
            break;
        case Item::HeroMaterial:
            addCount(offer.hero_material, cell.reward_count);
            break;
        default:
            break;
    }
}

OrderedMap<std::string, std::string> levelData(int32_t level) {
    return OrderedMap<std::string, std::string>{{"level", std::to_string(level)}};
}

}  // namespace

// The points per use are read here, not at each use. Without a configured value a shovel or sword
// use gives 1 point and a TNT use gives 3.
GraveyardBoard::GraveyardBoard(GraveyardBoardView& popup)
    : popupGrave(popup),
      graveyardShovelPoint(DBHelper::GetConfigInt(kShovelPointKey, 1)),
      graveyardTntPoint(DBHelper::GetConfigInt(kTntPointKey, 3)),
      graveyardSwordPoint(DBHelper::GetConfigInt(kSwordPointKey, 1)) {}

// Hands out the stored floor itself, not a copy, so a change to one of its cells is a change to
// the progress record. The result can be null.
std::shared_ptr<CastleGraveyardData> GraveyardBoard::data() {
    const auto gameData = progressGameData();
    return gameData ? gameData->data->graveyard_data : nullptr;
}

void GraveyardBoard::OnClickItem(int32_t index) {
    if (popupGrave.IsAutoMining()) {
        popupGrave.FlashCell(index, false);
        return;
    }
    // The flag stays set from the start of a tool effect until its delayed call, so a second click
    // can't spend another tool in between.
    if (IS_ACTIVE_ITEM) {
        showToast(kProcessingText, ToastType::Warning);
        popupGrave.FlashCell(index, false);
        return;
    }
    const auto floor = data();
    const auto cell = floor ? floor->Cell(index) : nullptr;
    if (!cell) return;
    // Tested before the tool, so an uncovered gate opens with any tool selected and costs none. A
    // covered gate is dug like other cells.
    if (cell->is_dig && cell->type() == Item::Gate) {
        OnNextLevel();
        return;
    }
    const Item tool = popupGrave.CurrentTool();
    if (tool == Item::Sword) {
        if (cell->is_dig && cell->type() == Item::Enemy) {
            popupGrave.FlashCell(index, true);
            UseSword(index);
        } else {
            popupGrave.FlashCell(index, false);
            showToast(kSwordOnlyText, ToastType::Info);
        }
    } else if (tool == Item::TNT) {
        popupGrave.FlashCell(index, true);
        UseTNT(index);
    } else if (tool == Item::Shovel) {
        // A dug monster matches neither branch here; the check at the end of the method answers it
        // with the sword hint.
        if (!cell->is_dig) {
            popupGrave.FlashCell(index, true);
            UseShovel(index);
        } else if (cell->type() != Item::Enemy) {
            popupGrave.FlashCell(index, false);
            showToast(kAlreadyDugText, ToastType::Info);
        }
    }
    // A monster in sight (also one the shovel or TNT just uncovered) asks for the sword. A covered one is
    // not told apart, so the toast gives no hidden cell away.
    const auto now = floor->Cell(index);
    if (now && now->is_dig && now->type() == Item::Enemy && tool != Item::Sword) {
        popupGrave.FlashCell(index, false);
        showToast(kUseSwordText, ToastType::Info);
    }
}

// Each hit costs one shovel and counts as mined, but only the hit that brings the durability below
// 1 uncovers the cell and pays. A cell with durability 2 goes to 1 and stays covered; the next hit
// takes it to 0 and opens it.
void GraveyardBoard::UseShovel(int32_t index) {
    const auto gameData = progressGameData();
    const auto floor = data();
    const auto cell = floor ? floor->Cell(index) : nullptr;
    if (!gameData || !cell || cell->is_dig) return;
    DBUserProperty& progress = *gameData->data;
    if (progress.graveyard_shovel < 1) {
        popupGrave.OpenPopupNotEnoughResource(popupGrave.CurrentTool());
        return;
    }
    cell->durable -= 1;
    progress.graveyard_shovel -= 1;
    progress.graveyard_total_mined += 1;
    progress.graveyard_total_tools_point += graveyardShovelPoint;
    popupGrave.UpdateEventBar();
    // The early exit has to save by itself, since the shovel and the durability are already spent.
    // The quest isn't updated here; it catches up at the next uncovering, which records the
    // running total.
    if (cell->durable >= 1) {
        DBHelper::SaveGameData(gameData, false);
        PlayAnim(Item::Shovel, index, [this, index] { popupGrave.RedrawCell(index); });
        return;
    }
    // Marked as dug before the reward and the save, so the stored floor shows the cell as open and
    // the entry check keeps it from paying twice.
    cell->is_dig = true;
    GetReward(*cell, kUseShovel);
    PlayAnim(Item::Shovel, index, [this, index] { popupGrave.PlayUncoverEffect(index); });
    saveAndRecordMined(gameData);
    popupGrave.UpdateUI();
    // The notice is an extra: an exception from scheduling it is logged and leaves the finished
    // and saved dig untouched.
    try {
        CheckLocalNotiGraveyard();
    } catch (const std::exception& e) {
        SimpleLog::LogError("GraveyardBoard: the shovel-full notice was not scheduled:", e.what());
    }
}

void GraveyardBoard::UseSword(int32_t index) {
    const auto gameData = progressGameData();
    if (!gameData) return;
    DBUserProperty& progress = *gameData->data;
    if (progress.graveyard_sword < 1) {
        popupGrave.OpenPopupNotEnoughResource(popupGrave.CurrentTool());
        return;
    }
    progress.graveyard_sword -= 1;
    progress.graveyard_total_tools_point += graveyardSwordPoint;
    DBHelper::SaveGameData(gameData, false);
    // The monster's cell is replaced and paid at once. Only the redraw and the flying count wait
    // for the sword effect.
    GetRewardFromEnemy(index, kUseSword, gameData);
    PlayAnim(Item::Sword, index, [this, index] {
        popupGrave.RedrawCell(index);
        popupGrave.PlayFlyingCount(index);
    });
    popupGrave.UpdateEventBar();
}

// Turns the monster's cell into a random soul or ruby pile and pays that pile at once. It saves by
// itself, and both the sword and the TNT use it.
void GraveyardBoard::GetRewardFromEnemy(int32_t index, const std::string& location,
                                        const std::shared_ptr<DBGameData>& gameData) {
    const auto floor = data();
    if (!gameData || !floor || !floor->Cell(index)) return;
    static constexpr Item kPiles[] = {Item::Soul1, Item::Soul2, Item::Soul3, Item::Ruby1, Item::Ruby2};
    const Item pile = kPiles[EconomyRandom::Stream().Range(0, 5)];
    auto cell = std::make_shared<CastleGraveyardItemData>(pile, true, false);
    (*floor->board_data)[static_cast<size_t>(index)] = cell;
    popupGrave.RedrawCell(index);
    GetReward({cell}, location, gameData);
    DBHelper::SaveGameData(gameData, false);
    popupGrave.UpdateUI();
}

// Treats the cells of the blast in two ways: covered ones are opened and paid together afterwards,
// while monsters already in sight are defeated one by one.
void GraveyardBoard::UseTNT(int32_t index) {
    const auto gameData = progressGameData();
    const auto floor = data();
    if (!gameData || !floor || !floor->Cell(index)) return;
    DBUserProperty& progress = *gameData->data;
    if (progress.graveyard_TNT < 1) {
        popupGrave.OpenPopupNotEnoughResource(popupGrave.CurrentTool());
        return;
    }
    const int32_t width = floor->width;
    const int32_t height = floor->height;
    if (width <= 0 || height <= 0) return;  // a damaged floor: no square to blast
    std::vector<std::shared_ptr<CastleGraveyardItemData>> opened;
    std::vector<int32_t> exploded;
    for (const int32_t i : GraveyardBoardInput::BlastSquare(index, width, height)) {
        const auto cell = floor->Cell(i);
        if (!cell) continue;
        // A covered monster is only uncovered by this blast and pays nothing yet. It takes a sword
        // or another blast to defeat it.
        if (!cell->is_dig) {
            cell->is_dig = true;
            opened.push_back(cell);
            exploded.push_back(i);
            progress.graveyard_total_mined += 1;
        } else if (cell->type() == Item::Enemy) {
            // This call pays the cell itself, so the index goes to the redraw list but the cell
            // stays out of the opened list; otherwise it would be paid twice.
            GetRewardFromEnemy(i, kUseTNT, gameData);
            exploded.push_back(i);
        }
    }
    // Paid with the uncovering, in the same save: a follow-up that never runs (the app closed, the gate
    // passed meanwhile) leaves no opened cell unpaid.
    GetReward(opened, kUseTNT, gameData);
    // The index list is captured by value because the callback runs after this method has
    // returned.
    PlayAnim(Item::TNT, index, [this, exploded] {
        for (int32_t i : exploded) {
            popupGrave.RedrawCell(i);
            popupGrave.PlayFlyingCount(i);
        }
    });
    progress.graveyard_TNT -= 1;
    progress.graveyard_total_tools_point += graveyardTntPoint;
    saveAndRecordMined(gameData);
    popupGrave.UpdateEventBar();
}

void GraveyardBoard::OnNextLevel() {
    const auto gameData = progressGameData();
    if (!gameData) return;
    DBUserProperty& progress = *gameData->data;
    // Kept before the level is raised, because both the ruby reward and its level label belong to
    // the finished floor.
    const int32_t completed = progress.graveyard_current_level;
    // At INT32_MAX the level stays where it is instead of overflowing.
    progress.graveyard_current_level = completed < INT32_MAX ? completed + 1 : completed;
    progress.graveyard_data = CastleGraveyardUtils::GetNewGraveyardData(progress.graveyard_current_level);
    OfferData offer;
    // The reward grows by 25 ruby per level: level 0 pays 25 and level 3 pays 100. The product is
    // formed in 64 bits, so a very high level is clamped and not wrapped.
    addCount(offer.ruby, 25 * static_cast<int64_t>(completed) + 25);
    const auto custom = levelData(completed);
    OfflineLogic::GetReward(offer, gameData, kCompleteLevel, &custom);
    DBHelper::SaveGameData(gameData, false);
    popupGrave.UpdateBoard();
    popupGrave.UpdateUI();
}

// Wraps a copy of the single cell in a list so that both forms share one way of building and
// labelling the grant.
void GraveyardBoard::GetReward(const CastleGraveyardItemData& cell, const std::string& location) {
    const auto gameData = progressGameData();
    if (!gameData) return;
    GetReward({std::make_shared<CastleGraveyardItemData>(cell)}, location, gameData);
}

// Grants all cells as one offer, skipping null entries, and doesn't save; the callers save
// afterwards so that the cell changes and the reward are stored together.
void GraveyardBoard::GetReward(const std::vector<std::shared_ptr<CastleGraveyardItemData>>& cells,
                               const std::string& location, const std::shared_ptr<DBGameData>& gameData) {
    if (!gameData) return;
    OfferData offer;
    for (const auto& cell : cells)
        if (cell) addToOffer(offer, *cell);
    const auto floor = data();
    // The label uses the level of the floor itself and falls back to the progress record's level
    // when there is no floor.
    const auto custom = levelData(floor ? floor->level : gameData->data->graveyard_current_level);
    OfflineLogic::GetReward(offer, gameData, location, &custom);
}

void GraveyardBoard::CheckLocalNotiGraveyard() {
    MyLocalNotificationManager::SendNoti_Graveyard(CastleGraveyardUtils::GetShovelFullTimeInMinutes());
}

// Starts the tool effect and runs the callback after kEffectSeconds. Rewards don't belong in the
// callback, since it is skipped when the floor has changed by then.
void GraveyardBoard::PlayAnim(CastleGraveyardItemType itemType, int32_t index,
                              std::function<void()> callback) {
    IS_ACTIVE_ITEM = true;
    popupGrave.PlayToolEffect(itemType, index);
    // The delayed function holds a bare pointer to this board. The weak token lets the condition
    // passed with it tell when the board is gone.
    const std::weak_ptr<bool> alive = alive_;
    const uint64_t generation = popupGrave.FloorGeneration();
    CallFuncDelay::CallFunc(
        kEffectSeconds, true,
        [this, generation, callback = std::move(callback)] {
            // Released before the floor check, so the board accepts clicks again even when the
            // callback is dropped. The generation test keeps old cell indexes from being redrawn
            // on a newer floor.
            IS_ACTIVE_ITEM = false;
            if (callback && popupGrave.FloorGeneration() == generation) callback();
        },
        [alive] { return !alive.expired(); });
}

void GraveyardBoard::saveAndRecordMined(const std::shared_ptr<DBGameData>& gameData) {
    DBHelper::SaveGameData(gameData, false);
    // The quest is given the running total and not an increment, so recording the same total again
    // can't count a grave twice.
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::MineTotalGraves,
                                         gameData->data->graveyard_total_mined);
    // Without a running world the record is still saved and the quest updated; only the event is
    // left out.
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}
