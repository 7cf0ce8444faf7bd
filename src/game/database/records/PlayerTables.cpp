// Field lists and small operations of the player tables.
#include "game/database/records/PlayerTables.h"

#include "game/database/RecordTexts.h"

// Binds each row struct of the player tables to its stored names and gives some rows a small
// calculation of their own. Each fields() builds its list in a function-local static on the first
// call and hands out the same list by reference afterwards, so the list must not depend on a
// particular row. The quoted names are literals apart from the C++ members: renaming a member
// leaves them as they are, while changing one changes the name the data is looked up by. The other
// functions read a loaded row and return a result, except Normalize, which changes its row.
const RecordFields<DBPlayerEquipment>& DBPlayerEquipment::fields() {
    static const auto list = RecordFields<DBPlayerEquipment>::table("DBPlayerEquipment")
                                 .key("uid", &DBPlayerEquipment::uid)
                                 .column("playerUid", &DBPlayerEquipment::playerUid)
                                 .column("weapon", &DBPlayerEquipment::weapon)
                                 .column("helmet", &DBPlayerEquipment::helmet)
                                 .column("gloves", &DBPlayerEquipment::gloves)
                                 .column("armor", &DBPlayerEquipment::armor)
                                 .column("belt", &DBPlayerEquipment::belt)
                                 .column("boots", &DBPlayerEquipment::boots)
                                 .column("gear1", &DBPlayerEquipment::gear1)
                                 .column("gear2", &DBPlayerEquipment::gear2);
    return list;
}

// Returns a copy of the column, so changing the result does not change the row. A slot column that
// was never filled comes back as an absent optional, while the default branch gives a present but
// empty text. A caller therefore has to treat both as "nothing there"; testing has_value() alone
// would take the default result for an item uid.
OptionalText DBPlayerEquipment::GetItem(EquipmentSlot slot) const {
    switch (slot) {
        case EquipmentSlot::weapon:
            return weapon;
        case EquipmentSlot::helmet:
            return helmet;
        case EquipmentSlot::gloves:
            return gloves;
        case EquipmentSlot::armor:
            return armor;
        case EquipmentSlot::belt:
            return belt;
        case EquipmentSlot::boots:
            return boots;
        default:
            return std::string();
    }
}

// The rarity is listed as a plain number, matching the int32_t member, so nothing here checks that
// it is a valid ItemRarity.
const RecordFields<DBPlayerEquipmentItem>& DBPlayerEquipmentItem::fields() {
    static const auto list = RecordFields<DBPlayerEquipmentItem>::table("DBPlayerEquipmentItem")
                                 .key("uid", &DBPlayerEquipmentItem::uid)
                                 .column("playerUid", &DBPlayerEquipmentItem::playerUid)
                                 .column("level", &DBPlayerEquipmentItem::level)
                                 .column("rarity", &DBPlayerEquipmentItem::rarity)
                                 .column("onNew", &DBPlayerEquipmentItem::onNew)
                                 .column("e_name_code", &DBPlayerEquipmentItem::e_name_code);
    return list;
}

// The key column is uid, but getId() answers with name_code. Code that looks a row up by its id
// therefore searches by the gift code, not by the key.
const RecordFields<DBPlayerGiftCode>& DBPlayerGiftCode::fields() {
    static const auto list = RecordFields<DBPlayerGiftCode>::table("DBPlayerGiftCode")
                                 .key("uid", &DBPlayerGiftCode::uid)
                                 .column("playerUid", &DBPlayerGiftCode::playerUid)
                                 .column("name_code", &DBPlayerGiftCode::name_code)
                                 .column("is_receive", &DBPlayerGiftCode::is_receive);
    return list;
}

// The bonus list is the one entry made with jsonColumn, which takes two names, "db_bonus_stat" and
// "bonus_stat", where the plain columns take one. Keep both when editing; they are not
// interchangeable.
const RecordFields<DBPlayerGloves>& DBPlayerGloves::fields() {
    static const auto list = RecordFields<DBPlayerGloves>::table("DBPlayerGloves")
                                 .key("uid", &DBPlayerGloves::uid)
                                 .column("playerUid", &DBPlayerGloves::playerUid)
                                 .column("name_code", &DBPlayerGloves::name_code)
                                 .column("level", &DBPlayerGloves::level)
                                 .column("enhance_level", &DBPlayerGloves::enhance_level)
                                 .column("rarity", &DBPlayerGloves::rarity)
                                 .jsonColumn("db_bonus_stat", "bonus_stat", &DBPlayerGloves::bonus_stat);
    return list;
}

// Turns the stored text pairs into typed ones without changing the row. The result can be shorter
// than bonus_stat, so positions in the two lists need not match. Repeated stats are neither merged
// nor dropped: two pairs of the same stat give two entries, and summing them is left to the
// caller.
std::vector<std::pair<HeroMainStat, double>> DBPlayerGloves::GetListBonus() const {
    std::vector<std::pair<HeroMainStat, double>> list;
    if (!bonus_stat) return list;
    for (const auto& [name, value] : *bonus_stat) {
        // A pair without a name is skipped before the lookup, because dereferencing an absent
        // optional is undefined.
        if (!name) continue;
        // A text that names no HeroMainStat member drops only its own pair; the loop goes on with
        // the next one.
        if (auto stat = EnumFromName<HeroMainStat>(*name)) list.emplace_back(*stat, value);
    }
    return list;
}

const RecordFields<DBPlayerHero>& DBPlayerHero::fields() {
    static const auto list = RecordFields<DBPlayerHero>::table("DBPlayerHero")
                                 .key("uid", &DBPlayerHero::uid)
                                 .column("level", &DBPlayerHero::level)
                                 .column("promotion", &DBPlayerHero::promotion)
                                 .column("exp", &DBPlayerHero::exp)
                                 .column("current_skin", &DBPlayerHero::current_skin)
                                 .column("playerUid", &DBPlayerHero::playerUid)
                                 .column("hero_name_code", &DBPlayerHero::hero_name_code)
                                 .column("busy_status", &DBPlayerHero::busy_status)
                                 .column("power", &DBPlayerHero::power);
    return list;
}

// Raises values below 1 and leaves the rest alone: a default row with level 0 and promotion 0
// becomes 1 and 1, while level 5 stays 5. There is no upper limit, and a second call changes
// nothing.
void DBPlayerHero::Normalize() {
    if (level < 1) level = 1;
    if (promotion < 1) promotion = 1;
}

// The key is uid, while getId() gives offer_ref_id as text, so a row for offer 12 has the id "12".
const RecordFields<DBPlayerOffer>& DBPlayerOffer::fields() {
    static const auto list = RecordFields<DBPlayerOffer>::table("DBPlayerOffer")
                                 .key("uid", &DBPlayerOffer::uid)
                                 .column("playerUid", &DBPlayerOffer::playerUid)
                                 .column("offer_ref_id", &DBPlayerOffer::offer_ref_id)
                                 .column("status", &DBPlayerOffer::status)
                                 .column("msg", &DBPlayerOffer::msg)
                                 .column("iap_id", &DBPlayerOffer::iap_id)
                                 .column("receipt", &DBPlayerOffer::receipt);
    return list;
}

const RecordFields<DBPlayerShopItem>& DBPlayerShopItem::fields() {
    static const auto list = RecordFields<DBPlayerShopItem>::table("DBPlayerShopItem")
                                 .key("uid", &DBPlayerShopItem::uid)
                                 .column("playerUid", &DBPlayerShopItem::playerUid)
                                 .column("item_code", &DBPlayerShopItem::item_code)
                                 .column("status", &DBPlayerShopItem::status)
                                 .column("msg", &DBPlayerShopItem::msg)
                                 .column("iap_id", &DBPlayerShopItem::iap_id)
                                 .column("receipt", &DBPlayerShopItem::receipt)
                                 .column("type", &DBPlayerShopItem::type);
    return list;
}

// The key is uid, but getId() joins staminaId and time_frame: offer 3 in frame "a" gives "3_a",
// and "3_" when the frame is absent. Both columns must be loaded before the id is used.
const RecordFields<DBPlayerStamina>& DBPlayerStamina::fields() {
    static const auto list = RecordFields<DBPlayerStamina>::table("DBPlayerStamina")
                                 .key("uid", &DBPlayerStamina::uid)
                                 .column("playerUid", &DBPlayerStamina::playerUid)
                                 .column("staminaId", &DBPlayerStamina::staminaId)
                                 .column("time_frame", &DBPlayerStamina::time_frame)
                                 .column("count", &DBPlayerStamina::count);
    return list;
}

const RecordFields<DBPlayerUpgrade>& DBPlayerUpgrade::fields() {
    static const auto list = RecordFields<DBPlayerUpgrade>::table("DBPlayerUpgrade")
                                 .key("uid", &DBPlayerUpgrade::uid)
                                 .column("playerUid", &DBPlayerUpgrade::playerUid)
                                 .column("upgrade_name", &DBPlayerUpgrade::upgrade_name)
                                 .column("level", &DBPlayerUpgrade::level);
    return list;
}

// Builds the text key from the upgrade name: "speed" looks up "speed_desc". The fallback is an
// ordinary argument, so the localised name is fetched on each call, even when the description
// exists. An absent name is treated as empty and gives the key "_desc".
std::string DBPlayerUpgrade::GetDesc() const {
    const std::string name = upgrade_name.value_or("");
    return RecordTexts::Get(name + "_desc", RecordTexts::Short(name, LanguageCategory::Default),
                            LanguageCategory::Default);
}
