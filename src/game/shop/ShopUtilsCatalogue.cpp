// Which shop categories show, and the containers and cards made for categories and rows.
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/services/MyFirebase.h"
#include "game/shop/CatalogueCalls.h"
#include "game/shop/ShopCards.h"
#include "game/shop/ShopUtils.h"

namespace {

// The trailing slash is needed, since the bare template name is appended directly.
constexpr std::string_view kTemplateFolder = "Prefabs/UI/Shop/";
// AddShopItem accepts only these prefab texts, so a new kind of card needs an entry here as well
// as a registered template.
constexpr std::array<std::string_view, 4> kCardNames{"ShopItem", "ShopChestItem", "ShopShardItem",
                                                     "ShopOfferItem"};

// The cast to unsigned char is required because std::tolower is undefined for negative values,
// which a plain char outside ASCII may hold.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The root's component of type T of a new instance of the template under the grid. Null, with nothing left
// behind, while the template is not registered or when its root carries no T.
template <class T>
T* createFromTemplate(const std::string& name, engine::Transform* gridItemList) {
    const std::string path = std::string(kTemplateFolder) + name;
    engine::Resources* resources = engine::Resources::current();
    // Checked before instantiating, so a missing template costs only a warning and the grid stays
    // untouched.
    if (resources == nullptr || !resources->hasTemplate(path)) {
        SimpleLog::LogWarning("Shop: no template " + path + "; nothing created");
        return nullptr;
    }
    engine::GameObject* made = resources->instantiate(path, gridItemList);
    if (made == nullptr) return nullptr;
    // The pointer belongs to the new object under the grid, so callers must not keep it beyond
    // that object's life.
    if (T* part = made->getComponent<T>()) return part;
    SimpleLog::LogWarning("Shop: the template " + path + " is no shop container or card; nothing created");
    // The instance was already placed under the grid. Without this it would stay there as a child
    // that no caller knows about.
    engine::destroyImmediate(made);
    return nullptr;
}

}  // namespace

bool ShopUtils::CanShowShopCategory(const std::string& category) {
    // "Shard" never consults the remote lock. Missing game data counts as level 0, so with the
    // default of 4 the category stays hidden, and it appears at level 4 exactly.
    if (category == "Shard") {
        const auto gameData = DBHelper::GetGameData();
        const int32_t level = gameData ? gameData->level : 0;
        return level >= DBHelper::GetConfigInt("shop_shard_level_show", 4);
    }
    // "Gold" reads the key "shop_lock_gold_tut". An empty value means that no lock is configured.
    const std::string tutorial =
        MyFirebase::GetRemoteConfigString("shop_lock_" + lowerAscii(category) + "_tut", "");
    if (tutorial.empty()) return true;
    // A configured name that matches no tutorial row leaves the category visible, so a mistyped
    // setting cannot hide it. For a known row the fallback answer is false, which keeps the
    // category hidden.
    const auto row = DBHelper::GetTutorialByNameCode(tutorial);
    if (!row) return true;
    return CatalogueCalls::TutorialOpened.callOr(false, row->name_code.value_or(""));
}

bool ShopUtils::CanShowShopCategory(const DBShopCategory& category) {
    return CanShowShopCategory(category.name_code.value_or(""));
}

// The match is exact and case-sensitive. Any other text, or none, gives null without a log line,
// so callers have to handle null.
ShopContainer* ShopUtils::AddShopContainer(engine::Transform* gridItemList, const DBShopCategory& category) {
    const std::string container = category.container.value_or("");
    if (container == "ShopContainer2") return AddShopContainer2(gridItemList);
    if (container == "ShopContainer1") return AddShopContainer1(gridItemList);
    return nullptr;
}

ShopContainer* ShopUtils::AddShopContainer1(engine::Transform* gridItemList) {
    return createFromTemplate<ShopContainer>("ShopContainer1", gridItemList);
}

ShopContainer* ShopUtils::AddShopContainer2(engine::Transform* gridItemList) {
    return createFromTemplate<ShopContainer>("ShopContainer2", gridItemList);
}

IShopItem* ShopUtils::AddShopItem(engine::Transform* gridItemList, const DBShopItem& item) {
    const std::string prefab = item.prefab.value_or("");
    // A row without a prefab becomes an empty text, which matches no card name and ends in null.
    for (std::string_view name : kCardNames)
        if (prefab == name) return CreateShopItem(prefab, gridItemList);
    return nullptr;
}

// The name is not compared with kCardNames here; the template lookup and the search for an
// IShopItem component decide whether a card results.
IShopItem* ShopUtils::CreateShopItem(const std::string& name, engine::Transform* gridItemList) {
    return createFromTemplate<IShopItem>(name, gridItemList);
}
