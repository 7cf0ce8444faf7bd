// The player tables of owned things and purchase history: equipped gear, gear items, gift codes, gloves,
// heroes, store offers, shop purchases, stamina purchases and talent upgrades.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/database/JsonCodecs.h"
#include "game/database/RecordFields.h"
#include "game/database/records/EquipmentSlot.h"
#include "game/database/records/HeroMainStat.h"

using OptionalText = std::optional<std::string>;

// The gear item in each equipment slot; one row per player.
struct DBPlayerEquipment {
    OptionalText uid;
    OptionalText playerUid;
    OptionalText weapon;  // uid of the DBPlayerEquipmentItem in the slot; empty when the slot is empty
    OptionalText helmet;
    OptionalText gloves;
    OptionalText armor;
    OptionalText belt;
    OptionalText boots;
    OptionalText gear1;  // stored; not read
    OptionalText gear2;  // stored; not read

    std::string getId() const { return playerUid.value_or(""); }
    // The column of the slot; the empty text for gear1, gear2 and any other value.
    OptionalText GetItem(EquipmentSlot slot) const;

    static const RecordFields<DBPlayerEquipment>& fields();
};

struct DBPlayerEquipmentItem {
    OptionalText uid;
    OptionalText playerUid;
    int32_t level = 0;
    int32_t rarity = 0;  // an ItemRarity value
    int32_t onNew = 0;   // 1 until the item's detail popup has been shown
    OptionalText e_name_code;

    std::string getId() const { return uid.value_or(""); }
    static const RecordFields<DBPlayerEquipmentItem>& fields();
};

struct DBPlayerGiftCode {
    OptionalText uid;
    OptionalText playerUid;
    OptionalText name_code;
    bool is_receive = false;

    std::string getId() const { return name_code.value_or(""); }
    static const RecordFields<DBPlayerGiftCode>& fields();
};

struct DBPlayerGloves {
    using BonusStat = std::pair<OptionalText, double>;  // a HeroMainStat member name and its value

    OptionalText uid;  // the progress record's equipped_gloves_uid points here
    OptionalText playerUid;
    OptionalText name_code;
    int32_t level = 0;
    int32_t enhance_level = 0;
    int32_t rarity = 0;
    std::optional<std::vector<BonusStat>> bonus_stat;

    std::string getId() const { return uid.value_or(""); }
    // The bonus pairs whose text is a HeroMainStat member name (compared with case), in order; empty when
    // the row has no bonus list.
    std::vector<std::pair<HeroMainStat, double>> GetListBonus() const;

    static const RecordFields<DBPlayerGloves>& fields();
};

struct DBPlayerHero {
    OptionalText uid;
    int32_t level = 0;
    int32_t promotion = 0;
    int32_t exp = 0;
    int32_t current_skin = 0;
    OptionalText playerUid;
    OptionalText hero_name_code;
    int32_t busy_status = 0;  // stored; not read
    int32_t power = 0;        // stored; not read

    std::string getId() const { return uid.value_or(""); }
    // Level and promotion start at 1.
    void Normalize();

    static const RecordFields<DBPlayerHero>& fields();
};

// Writes of hero rows refresh the hero records built from them (defined with the hero families).
template <class T>
struct DBWriteHooks;
template <>
struct DBWriteHooks<DBPlayerHero> {
    static void AfterAdd(const std::vector<std::shared_ptr<DBPlayerHero>>& rows);
    static void AfterReplace(const std::vector<std::shared_ptr<DBPlayerHero>>& rows);
};

struct DBPlayerOffer {
    OptionalText uid;
    OptionalText playerUid;
    int32_t offer_ref_id = 0;
    OptionalText status;
    OptionalText msg;
    OptionalText iap_id;
    OptionalText receipt;

    std::string getId() const { return std::to_string(offer_ref_id); }
    static const RecordFields<DBPlayerOffer>& fields();
};

struct DBPlayerShopItem {
    OptionalText uid;
    OptionalText playerUid;
    OptionalText item_code;
    OptionalText status;  // "complete"
    OptionalText msg;     // "success"
    OptionalText iap_id;
    OptionalText receipt;
    OptionalText type;  // "shop", "battle_pass" or "growth_fund"

    std::string getId() const { return uid.value_or(""); }
    static const RecordFields<DBPlayerShopItem>& fields();
};

// Stamina purchases of one stamina offer in one time frame.
struct DBPlayerStamina {
    OptionalText uid;
    OptionalText playerUid;
    int32_t staminaId = 0;
    OptionalText time_frame;
    int32_t count = 0;

    std::string getId() const { return std::to_string(staminaId) + "_" + time_frame.value_or(""); }
    static const RecordFields<DBPlayerStamina>& fields();
};

struct DBPlayerUpgrade {
    OptionalText uid;
    OptionalText playerUid;
    OptionalText upgrade_name;
    int32_t level = 0;

    std::string getId() const { return uid.value_or(""); }
    // The localised "<upgrade_name>_desc" text, falling back to the localised name.
    std::string GetDesc() const;

    static const RecordFields<DBPlayerUpgrade>& fields();
};
