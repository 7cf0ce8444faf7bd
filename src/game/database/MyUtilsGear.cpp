// Material and element counters.
#include "game/database/MyUtilsGear.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace MyUtils {

namespace {

// Never below 0, and held at the top of the int range rather than wrapped.
int32_t nonNegative(int64_t value) {
    // The clamp runs in 64 bits before the narrowing cast: 2147483652 becomes 2147483647 and -2
    // becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The one place that forms the key, so reading, adding and setting meet at the same entry: class 3
// gives "element_3".
std::string elementKey(int32_t heroClass) {
    return "element_" + std::to_string(heroClass);
}

// Leaves an entry behind even when nothing could be taken: spending 5 of a missing key creates the
// map and stores 0.
void addCount(TextKeyMap<int32_t>& map, const std::string& key, int32_t amount) {
    if (!map) map.emplace();
    const int32_t* current = map->get(key);
    // The count is widened before the addition, so the sum cannot overflow int32_t: 3 with -5
    // gives -2, stored as 0.
    map->set(key, nonNegative(int64_t{current ? *current : 0} + amount));
}

}  // namespace

int32_t GetMaterial(const DBGameData& gameData, const std::string& name_code) {
    return gameData.data ? mapValue(gameData.data->material, name_code, 0) : 0;
}

// Without a data block the amount is dropped silently; only the map inside the block is created on
// demand.
void AddMaterial(DBGameData& gameData, const std::string& name_code, int32_t amount) {
    if (!gameData.data) return;
    addCount(gameData.data->material, name_code, amount);
}

int32_t GetElement(const DBGameData& gameData, int32_t hero_element) {
    return gameData.data ? mapValue(gameData.data->element, elementKey(hero_element), 0) : 0;
}

void AddElement(DBGameData& gameData, int32_t hero_class, int32_t amount) {
    if (!gameData.data) return;
    addCount(gameData.data->element, elementKey(hero_class), amount);
}

// Overwrites the count instead of adding to it, so the upper clamp of addCount is not needed: an
// int32_t amount can only be out of range below 0.
void SetElement(DBGameData& gameData, int32_t hero_class, int32_t amount) {
    if (!gameData.data) return;
    setMapValue(gameData.data->element, elementKey(hero_class), std::max(amount, 0));
}

std::string GetMaterialString(const TextKeyMap<int32_t>& materials) {
    const auto count = [&](const char* key) { return mapValue(materials, key, 0); };
    // Doubled braces are fmt's escape for a literal brace. The arguments follow the order of the
    // labels, so both must change together.
    return fmt::format("{{Weapon: {}, Helmet: {}, Armor: {}, Belt: {}, Boots: {}, Gloves: {}}}",
                       count("weapon"), count("helmet"), count("armor"), count("belt"), count("boots"),
                       count("gloves"));
}

std::string GetMaterialString(EquipmentType equipmentType, int32_t amount) {
    const char* name = "";
    switch (equipmentType) {
        case EquipmentType::weapon:
            name = "Weapon";
            break;
        case EquipmentType::helmet:
            name = "Helmet";
            break;
        case EquipmentType::gloves:
            name = "Gloves";
            break;
        case EquipmentType::armor:
            name = "Armor";
            break;
        case EquipmentType::belt:
            name = "Belt";
            break;
        case EquipmentType::boots:
            name = "Boots";
            break;
        default:
            break;
    }
    // The outer pairs print as braces and the inner ones take the values: "Belt" and 12 give
    // "{Belt: 12}".
    return fmt::format("{{{}: {}}}", name, amount);
}

// A mode not named here counts as no daily event, so a new event mode has to be added.
bool IsDailyEventMode(GameMode gameMode) {
    return gameMode == GameMode::BossRaid || gameMode == GameMode::GoldRush;
}

}  // namespace MyUtils
