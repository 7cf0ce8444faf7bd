// The castle's state kept in the progress record: the graveyard board and the alchemy shop slots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"

// What a graveyard cell holds once uncovered; a cell stores the integer value.
enum class CastleGraveyardItemType : int32_t {
    None = 0,  // nothing; never drawn
    Grave = 1,
    Enemy = 2,  // a monster: the sword kills it, or TNT once it is uncovered
    Soul1 = 3,
    Soul2 = 4,
    Soul3 = 5,
    Ruby1 = 6,
    Ruby2 = 7,
    Sword = 8,
    Shovel = 9,
    TNT = 10,
    HeroMaterial = 11,
    Gate = 12,  // the way down to the next floor
};

template <>
struct EnumNames<CastleGraveyardItemType> {
    static constexpr EnumName<CastleGraveyardItemType> entries[] = {
        {CastleGraveyardItemType::None, "None"},   {CastleGraveyardItemType::Grave, "Grave"},
        {CastleGraveyardItemType::Enemy, "Enemy"}, {CastleGraveyardItemType::Soul1, "Soul1"},
        {CastleGraveyardItemType::Soul2, "Soul2"}, {CastleGraveyardItemType::Soul3, "Soul3"},
        {CastleGraveyardItemType::Ruby1, "Ruby1"}, {CastleGraveyardItemType::Ruby2, "Ruby2"},
        {CastleGraveyardItemType::Sword, "Sword"}, {CastleGraveyardItemType::Shovel, "Shovel"},
        {CastleGraveyardItemType::TNT, "TNT"},     {CastleGraveyardItemType::HeroMaterial, "HeroMaterial"},
        {CastleGraveyardItemType::Gate, "Gate"},
    };
};

// The operations below that read the configuration or the research (the cell constructor, GetRewardCount,
// GenMap) are defined with the graveyard, in castle/graveyard/CastleGraveyardData.cpp.

// One cell of a graveyard floor.
struct CastleGraveyardItemData {
    int32_t reward_type = 0;  // a CastleGraveyardItemType value
    int32_t reward_count = 0;
    int32_t durable = 0;  // shovel hits still needed: 2 for a double grave, else 1
    bool is_double_grave = false;
    bool is_dig = false;

    CastleGraveyardItemData() = default;
    // The count is fixed now: a later change of the research bonus leaves the cell as it is.
    CastleGraveyardItemData(CastleGraveyardItemType type, bool is_dig, bool is_double_grave);

    CastleGraveyardItemType type() const { return static_cast<CastleGraveyardItemType>(reward_type); }

    // The configured count of the type; the three soul piles times (1 + the research's soul bonus),
    // truncated. 1 for a type without a count.
    static int32_t GetRewardCount(CastleGraveyardItemType type);

    static const RecordFields<CastleGraveyardItemData>& fields();
};

// One floor: width x height cells, row by row (column c, row r at c + r x width). The board's screen and
// rules hold the cells themselves, so a cell is shared, not copied; a saved list may hold a null cell.
struct CastleGraveyardData {
    int32_t width = 6;
    int32_t height = 6;
    int32_t level = 1;
    std::optional<std::vector<std::shared_ptr<CastleGraveyardItemData>>> board_data{std::in_place};

    // The cell at `index`; null off the list or for a null cell.
    std::shared_ptr<CastleGraveyardItemData> Cell(int32_t index) const;
    // Copies only `data.is_dig` onto the cell at `index`; nothing for an index off the list.
    void UpdateBoardData(int32_t index, const CastleGraveyardItemData& data);
    // The source's width and height with the very same cells (not copies); the level stays 1 whatever the
    // source's.
    static std::shared_ptr<CastleGraveyardData> Clone(const CastleGraveyardData& source);
    // Fills the cells of this floor's width, height and level from the gameplay random stream: one each of
    // the specials, one to three shovels, graves for the rest, a double-grave roll per cell from floor 2;
    // floor 1 is scripted (a small soul pile first, the sword fourth, the monster fifth).
    void GenMap();

    static const RecordFields<CastleGraveyardData>& fields();
};

struct AlchemyShopModel {
    int32_t slot = 0;
    std::shared_ptr<ItemRewardDataConfig> rewardData;
    int32_t price = 0;
    bool is_sold = false;

    void SetSold(bool sold) { is_sold = sold; }
    static const RecordFields<AlchemyShopModel>& fields();
};
