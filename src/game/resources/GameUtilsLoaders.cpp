// The loaders by name code. Their paths and fallbacks live in one route table; each loader names its route.
#include "game/resources/GameUtilsLoaders.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <source_location>
#include <string_view>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsText.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ShopTables.h"
#include "game/resources/AssetBundleManager.h"
#include "game/resources/LoaderCalls.h"

namespace {

// Which bundle a route asks before the built-in store, and when.
enum class Ask { Never, WhenOn, Always };

// An entry is plain literal pointers, so the whole table can be constexpr. The highest placeholder
// number in the pattern tells how many parts a loader must pass; a route without placeholders is
// called with none. The fallback is loaded exactly as written and is never formatted, so it has to
// be a complete path.
struct Route {
    const char* pattern;   // {0}, {1}: the name parts
    const char* fallback;  // loaded when the path yields nothing; null for none
};

namespace R {
// Sprites and templates with a fixed default.
constexpr Route PetSprite{"Images/UI/Pet/{0}", "Images/UI/Pet/white_chicken"};
constexpr Route UIAnimPet{"Prefabs/UI/Pet/{0}", "Prefabs/UI/Pet/white_chicken"};
constexpr Route SkillSprite{"Images/UI/Skill/{0}", "Images/UI/Skill/magic_coin"};
constexpr Route UIAnimHero{"Prefabs/UI/Character/Heroes/{0}", "Prefabs/UI/Character/Heroes/Knight"};
constexpr Route MainStatIcon{"Images/UI/MainStat/icon_stat_{0}", "Images/UI/MainStat/icon_stat_ATK"};
constexpr Route UniqueSkillIcon{"Images/Characters/Heroes/HeroUniqueSkill/{0}",
                                "Images/Characters/Heroes/HeroUniqueSkill/Pointless"};
constexpr Route MasteryIcon{"Images/UI/Mastery/MasteryIcon/mastery_{0}",
                            "Images/UI/Mastery/MasteryIcon/mastery_ATK"};
// The parts are passed as code, then class, but the class comes first in the path, hence {1}
// before {0}. Code "priest_mask" with class "Mask" gives
// "Images/UI/Relic/RelicIcon/Mask/relic_priest_mask". Swapping the arguments in LoadRelicIcon
// would still format and would simply point at the wrong picture.
constexpr Route RelicIcon{"Images/UI/Relic/RelicIcon/{1}/relic_{0}",
                          "Images/UI/Relic/RelicIcon/Mask/relic_priest_mask"};
constexpr Route RelicClassIcon{"Images/UI/Relic/RelicClass/relic_class_{0}",
                               "Images/UI/Relic/RelicClass/relic_class_mask"};
constexpr Route AlchemyFragment{"Images/UI/Alchemy/Fragments/fragment_{0}",
                                "Images/UI/Alchemy/Fragments/fragment_archer"};
constexpr Route EquipmentMiniIcon{"Images/UI/EquipmentType/MiniIcon/icon_{0}",
                                  "Images/UI/EquipmentType/MiniIcon/icon_weapon"};
constexpr Route HeroItemBG{"Images/UI/HeroFrame/Frame_{0}", "Images/UI/HeroFrame/Frame_Common"};
constexpr Route EnemyBullet{"Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_{0}",
                            "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_flower1"};
constexpr Route Zombie{"Prefabs/GamePlay/Characters/Enemy/{0}", "Prefabs/GamePlay/Characters/Enemy/orc1"};
// One part fills both places, since the data file repeats the folder name: "orc1" gives
// "Anim/Characters/Enemy/orc1/orc1_SkeletonData".
constexpr Route EnemySkeleton{"Anim/Characters/Enemy/{0}/{0}_SkeletonData",
                              "Anim/Characters/Enemy/orc1/orc1_SkeletonData"};
constexpr Route CharacterTutorial{"Prefabs/UI/Tutorial/character_{0}",
                                  "Prefabs/UI/Tutorial/character_default"};
// Without a default.
constexpr Route HeroAva{"Images/Characters/Heroes/HeroIcon/{0}", nullptr};
constexpr Route HeroSkinAva{"Images/Pyrewisp/Skin/{0}", nullptr};
constexpr Route RarityLetter{"Images/UI/Common/Rarity_letter/{0}", nullptr};
constexpr Route ElementIcon{"Images/Pyrewisp/Element/ic_element_{0}", nullptr};
constexpr Route ElementImg{"Images/Pyrewisp/Element/element_{0}", nullptr};
constexpr Route MaterialIcon{"Images/Equipment/Icon/ic_{0}", nullptr};
constexpr Route HeroShardIcon{"Images/Character/Heroes/Shards/shard_{0}", nullptr};
// No placeholder, so it is loaded with no parts. The empty-name check then folds over nothing,
// yields false, and the path is looked up directly.
constexpr Route MedalIcon{"Images/Pyrewisp/Element/medal", nullptr};
constexpr Route MedalBG{"Images/Pyrewisp/Element/hero_medal_bg", nullptr};
constexpr Route KeyIcon{"Images/Pyrewisp/Common/key_{0}", nullptr};
constexpr Route GearSprite{"Images/UI/Gear/{0}/{1}", nullptr};
constexpr Route EquipmentImage{"Images/Equipment/{0}", nullptr};
constexpr Route EquipmentImageUpper{"Images/Equipment/{0}_1", nullptr};
constexpr Route WeaponSprite{"Images/Equipment/Weapon/{0}", nullptr};
constexpr Route WeaponSpriteUpper{"Images/Equipment/Weapon/{0}_2", nullptr};
constexpr Route WeaponIngame{"Images/Equipment/WeaponIngame/{0}", nullptr};
constexpr Route DefaultEquipmentImage{"Images/Equipment/Icon/{0}", nullptr};
constexpr Route DefaultEquipmentSmallIcon{"Images/Equipment/Icon/ic_{0}", nullptr};
constexpr Route PerkWeapon{"Images/Equipment/Weapon/{0}", nullptr};
constexpr Route Perk{"Images/Perk/{0}", nullptr};
constexpr Route ItemPerk{"Prefabs/UI/Perk/ItemPerk", nullptr};
constexpr Route PerkLevelInfo{"Prefabs/UI/Perk/PerkLevelInfo", nullptr};
constexpr Route PerkImage{"Prefabs/UI/Perk/PerkImage", nullptr};
// The same path as EnemyBullet but with no fallback. LoadPrefabEnemyBullet can therefore return
// nothing for an unknown code, where LoadEnemyBullet hands back the flower1 bullet. Keep both
// patterns in step when the folder moves.
constexpr Route PrefabEnemyBullet{"Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_{0}", nullptr};
constexpr Route EnemyPose{"Prefabs/UI/Enemy/{0}", nullptr};
constexpr Route EnemyGroup{"LevelDesign/EnemyGroup", nullptr};
// Serves active and passive skill icons alike: {0} is the hero's folder and {1} the icon's file
// name. These are sprites although the path starts with "Prefabs".
constexpr Route HeroSkillIcon{"Prefabs/GamePlay/Characters/Heroes/{0}/{1}", nullptr};
constexpr Route UiImage{"Images/UI/{0}", nullptr};
constexpr Route SlotItemBg{"Images/UI/Common/Item_Box/{0}", nullptr};
constexpr Route PrefabHero{"Prefabs/Gameplay/Characters/Heroes/{0}/{0}", nullptr};
constexpr Route HeroAvatar{"Prefabs/UI/HeroAvatar/{0}/{1}", nullptr};
}  // namespace R

// Lets pathOf take name parts and plain values side by side. For a NamePart this overload wins
// over the template below and passes just its text to the formatter, leaving the asking place out.
const std::string& partText(const NamePart& part) {
    return part.text;
}
// Numbers and ordinary strings go to the formatter unchanged. The reference returned is to the
// caller's own argument, so it must be used within the same expression, as pathOf does.
template <class T>
const T& partText(const T& value) {
    return value;
}

// The asking places already reported, so a screen refreshed every frame logs its data error once.
std::set<std::string>& reportedEmptyNames() {
    static std::set<std::string> reported;
    // Registered on the first call, after the set it clears has been built. Once the registry runs
    // this callback the set is empty, so a place that still asks with an empty name is logged
    // again.
    static const engine::ResetEntry reset("empty resource names reported", engine::ResetStage::Instances,
                                          [] { reported.clear(); });
    return reported;
}

// Cuts the build folder off a path so log lines stay short: "/work/src/game/ui/Shop.cpp" becomes
// "game/ui/Shop.cpp". The last "src/" counts, so a parent folder of that name does no harm. A path
// without "src/" is returned whole. The view points into the text held by the source location,
// which has static storage.
std::string_view sourceFile(const std::source_location& where) {
    std::string_view file = where.file_name();
    const size_t src = file.rfind("src/");
    return src == std::string_view::npos ? file : file.substr(src + 4);
}

// A name part that is empty would make a folder path out of the route: that is a data error of the asking
// screen, logged once per asking place, and nothing is looked up.
bool emptyName(const Route& route, const NamePart& part) {
    if (!part.text.empty()) return false;
    const std::string place = fmt::format("{}:{}", sourceFile(part.asker), part.asker.line());
    // The key joins the pattern and the place, so one line of code asking two routes with empty
    // names is reported once for each. insert().second is true only when the key is new, which is
    // what limits the log to the first time.
    if (reportedEmptyNames().insert(std::string(route.pattern) + "@" + place).second)
        engine::log::error("Data error: {} asked for {} with an empty name ({})", part.asker.function_name(),
                           route.pattern, place);
    return true;
}
// Chosen for whatever is not a NamePart, such as an int32_t element or a std::string. It carries
// no asking place to report, so it never counts as empty. A loader that passes code.text instead
// of code therefore opts out of the empty-name check and its log.
template <class T>
bool emptyName(const Route&, const T&) {
    return false;
}

// The pattern is read from the table at run time, so the compiler can't check it against the
// arguments. A placeholder with no matching part makes fmt throw when the loader is called, while
// surplus parts are ignored. Check the part count whenever a pattern changes.
template <class... P>
std::string pathOf(const Route& route, const P&... parts) {
    return fmt::format(fmt::runtime(route.pattern), partText(parts)...);
}

// Shared by most sprite loaders: check the names, look up the built path, then try the fallback.
// An empty name skips only the first lookup, so a route with a default still gives a picture. The
// result can be empty when the route has no fallback or the fallback isn't in the store either, so
// callers must test it.
template <class... P>
SpritePath sprite(const Route& route, const P&... parts) {
    SpritePath found;
    // The fold stops at the first empty part, so a call with two empty names, such as
    // LoadGearSprite, logs one error and not two.
    if (!(emptyName(route, parts) || ...)) found = ResourceStore::LoadSprite(pathOf(route, parts...));
    if (!found && route.fallback != nullptr) found = ResourceStore::LoadSprite(route.fallback);
    return found;
}

// The template counterpart of sprite(), with the same order and the same empty result when nothing
// is found. Keep the two alike, since loaders pick one by result type alone and expect equal
// handling of empty names and fallbacks.
template <class... P>
PrefabTemplate prefab(const Route& route, const P&... parts) {
    PrefabTemplate found;
    if (!(emptyName(route, parts) || ...)) found = ResourceStore::LoadTemplate(pathOf(route, parts...));
    if (!found && route.fallback != nullptr) found = ResourceStore::LoadTemplate(route.fallback);
    return found;
}

// Tells whether a loader should try the bundles before the store. With WhenOn the answer follows
// Constants::USE_ASSET_BUNDLE. Loaders that call bundles() without this test, such as LoadAudio
// and LoadStar, ask the bundles whatever that constant says.
bool bundlesOn(Ask ask) {
    return ask == Ask::Always || (ask == Ask::WhenOn && Constants::USE_ASSET_BUNDLE);
}

// The instance is dereferenced directly, so getInstance has to return a manager by the time a
// loader runs.
AssetBundleManager& bundles() {
    return *AssetBundleManager::getInstance();
}

std::string colored(std::string_view text, Colors color) {
    return StringLoggingExtensions::Colored(text, color);
}

// The weapon picture, else (when asked) the default weapon picture.
SpritePath weaponOrDefault(SpritePath found, const std::string& path, bool requireDefault) {
    if (found) return found;
    SimpleLog::Log(colored("Weapon missing -  - Path: " + path, Colors::red));
    return requireDefault ? GameUtilsLoaders::LoadDefaultWeaponImage() : std::nullopt;
}

// Upper rarity picks the picture with the "_2" suffix, unless the weapon is special, which keeps
// its single picture at every rarity. Code "Bow" gives "Images/Equipment/Weapon/Bow_2" when upper
// and not special, otherwise "Images/Equipment/Weapon/Bow". The reference is to a table entry that
// lives for the whole run.
const Route& weaponRoute(bool upperRarity, bool specialWeapon) {
    return upperRarity && !specialWeapon ? R::WeaponSpriteUpper : R::WeaponSprite;
}

// The same choice as weaponRoute but for the general equipment folder, where the upper picture
// ends in "_1": "Bow" gives "Images/Equipment/Bow_1". The two suffixes differ, so the functions
// can't be merged without renaming art.
const Route& equipmentRoute(bool upperRarity, bool specialWeapon) {
    return upperRarity && !specialWeapon ? R::EquipmentImageUpper : R::EquipmentImage;
}

}  // namespace

// ---- primitives ----

SpritePath GameUtilsLoaders::LoadImage(std::string_view, std::string_view path) {
    return ResourceStore::LoadSprite(path);
}

SpriteRequest GameUtilsLoaders::LoadImageAsync(std::string_view path) {
    return ResourceStore::LoadSpriteAsync(path);
}

std::vector<std::string> GameUtilsLoaders::LoadAllImage(std::string_view path) {
    return ResourceStore::LoadAllSprites(path);
}

// The two names serve different places: assetName is asked of the bundles and path of the store.
// Both must name the same template, or the result would change with the bundle setting.
PrefabTemplate GameUtilsLoaders::LoadPrefabUI(std::string_view assetName, std::string_view path) {
    if (bundlesOn(Ask::WhenOn))
        if (auto found = bundles().LoadUIAsset(assetName)) return found;
    return ResourceStore::LoadTemplate(path);
}

// A clip in the bundles wins over the built-in one. The bundle is asked by file name and the store
// by full path.
engine::AudioClipRef GameUtilsLoaders::LoadAudio(std::string_view fileName, std::string_view path) {
    if (auto clip = bundles().LoadAudioAsset(fileName)) return clip;
    return ResourceStore::LoadClip(path);
}

// ---- with a default ----

SpritePath GameUtilsLoaders::LoadPetSprite(NamePart code) {
    return sprite(R::PetSprite, code);
}
PrefabTemplate GameUtilsLoaders::LoadUIAnimPet(NamePart code) {
    return prefab(R::UIAnimPet, code);
}
SpritePath GameUtilsLoaders::LoadSkillSprite(NamePart code) {
    return sprite(R::SkillSprite, code);
}
PrefabTemplate GameUtilsLoaders::LoadUIAnimHero(NamePart code) {
    return prefab(R::UIAnimHero, code);
}
SpritePath GameUtilsLoaders::LoadHeroMainStatIcon(NamePart stat) {
    return sprite(R::MainStatIcon, stat);
}
SpritePath GameUtilsLoaders::LoadHeroUniqueSkillIcon(NamePart code) {
    return sprite(R::UniqueSkillIcon, code);
}
SpritePath GameUtilsLoaders::LoadMasteryIcon(NamePart boost) {
    return sprite(R::MasteryIcon, boost);
}
SpritePath GameUtilsLoaders::LoadRelicIcon(NamePart code, NamePart relicClass) {
    return sprite(R::RelicIcon, code, relicClass);
}
SpritePath GameUtilsLoaders::LoadRelicClassIcon(NamePart relicClass) {
    return sprite(R::RelicClassIcon, relicClass);
}
SpritePath GameUtilsLoaders::LoadAlchemyFragmentIcon(NamePart heroClass) {
    return sprite(R::AlchemyFragment, heroClass);
}
SpritePath GameUtilsLoaders::GetEquipmentMiniIcon(NamePart type) {
    // Logs the path asked for before the lookup, so the line appears even when the fallback icon
    // is what gets shown.
    engine::log::info("Load MiniIcon: {}", pathOf(R::EquipmentMiniIcon, type.text));
    return sprite(R::EquipmentMiniIcon, type);
}
SpritePath GameUtilsLoaders::GetHeroItemBG(NamePart rarity) {
    return sprite(R::HeroItemBG, rarity);
}
PrefabTemplate GameUtilsLoaders::LoadEnemyBullet(NamePart code) {
    return prefab(R::EnemyBullet, code);
}
// The bundle result is returned as it is. Only when the bundles are off or have no such enemy does
// the route apply, with orc1 as its last resort.
PrefabTemplate GameUtilsLoaders::LoadPrefabZombie(NamePart name) {
    if (bundlesOn(Ask::WhenOn))
        if (auto found = bundles().LoadEnemyAsset(name.text)) return found;
    return prefab(R::Zombie, name);
}
// Skeleton data has its own result type, so the steps of sprite() and prefab() are repeated here
// by hand. As the name goes in as plain text, an empty one isn't reported; its path is looked up
// and orc1 used if that finds nothing.
std::shared_ptr<const engine::SkeletonData> GameUtilsLoaders::LoadEnemySkeletonData(NamePart name) {
    auto found = ResourceStore::LoadSkeletonData(pathOf(R::EnemySkeleton, name.text));
    return found ? found : ResourceStore::LoadSkeletonData(R::EnemySkeleton.fallback);
}
PrefabTemplate GameUtilsLoaders::LoadCharacterTutorial(NamePart name) {
    // The bundle knows the asset by the last piece of the route's path, "character_" plus the
    // name, so the prefix is added here and again by the pattern.
    if (auto found = bundles().LoadUIAsset("character_" + name.text)) return found;
    return prefab(R::CharacterTutorial, name);
}
// Doesn't go through sprite(), because whether a default is used is the caller's choice and not
// the route's. With requireDefault false, a missing weapon gives an empty result.
SpritePath GameUtilsLoaders::LoadWeaponSprite(NamePart code, bool requireDefault, bool upperRarity,
                                              bool specialWeapon) {
    const std::string path = pathOf(weaponRoute(upperRarity, specialWeapon), code.text);
    return weaponOrDefault(ResourceStore::LoadSprite(path), path, requireDefault);
}
// Bundles first, by the bare code, then the store under WeaponIngame. The default, when asked for,
// is the same crossbow picture as in the menus, since there is no separate in-game default.
SpritePath GameUtilsLoaders::LoadWeaponIngameSprite(NamePart code, bool requireDefault) {
    const std::string path = pathOf(R::WeaponIngame, code.text);
    SpritePath found = bundles().LoadImageAsset(code.text);
    if (!found) found = ResourceStore::LoadSprite(path);
    return weaponOrDefault(found, path, requireDefault);
}

// ---- without a default ----

SpritePath GameUtilsLoaders::LoadHeroAva(NamePart code) {
    if (bundlesOn(Ask::WhenOn))
        if (auto found = bundles().LoadHeroImage(code.text, code.text)) return found;
    return sprite(R::HeroAva, code);
}
SpritePath GameUtilsLoaders::LoadHeroSkinAva(const DBSkin& skin) {
    return sprite(R::HeroSkinAva, skin.name_code.value_or(""));
}
SpritePath GameUtilsLoaders::GetRarityLetter(NamePart rarity) {
    return sprite(R::RarityLetter, rarity);
}
SpritePath GameUtilsLoaders::LoadElementIcon(int32_t element) {
    return sprite(R::ElementIcon, element);
}
SpritePath GameUtilsLoaders::LoadElementImg(int32_t element) {
    return sprite(R::ElementImg, element);
}
SpritePath GameUtilsLoaders::LoadMaterialIcon(NamePart code) {
    return sprite(R::MaterialIcon, code);
}
// The async loaders only build the path and hand back the request. They use neither a fallback nor
// the empty-name check, so the caller deals with a miss when the request ends.
SpriteRequest GameUtilsLoaders::LoadMaterialIconAsync(NamePart code) {
    return ResourceStore::LoadSpriteAsync(pathOf(R::MaterialIcon, code.text));
}
SpritePath GameUtilsLoaders::LoadHeroShardIcon(NamePart code) {
    return sprite(R::HeroShardIcon, code);
}
SpriteRequest GameUtilsLoaders::LoadHeroShardIconAsync(NamePart code) {
    return ResourceStore::LoadSpriteAsync(pathOf(R::HeroShardIcon, code.text));
}
SpritePath GameUtilsLoaders::LoadMedalIcon() {
    return sprite(R::MedalIcon);
}
SpritePath GameUtilsLoaders::LoadMedalBG() {
    return sprite(R::MedalBG);
}
SpritePath GameUtilsLoaders::LoadKeyIcon(NamePart keyName) {
    return sprite(R::KeyIcon, keyName);
}
SpritePath GameUtilsLoaders::LoadGearSprite(NamePart type, NamePart code) {
    return sprite(R::GearSprite, type, code);
}
SpritePath GameUtilsLoaders::LoadEquipmentImage(NamePart code, bool upperRarity, bool specialWeapon) {
    return sprite(equipmentRoute(upperRarity, specialWeapon), code.text);
}
SpriteRequest GameUtilsLoaders::LoadEquipmentImageAsync(NamePart code, bool upperRarity, bool specialWeapon) {
    return ResourceStore::LoadSpriteAsync(pathOf(equipmentRoute(upperRarity, specialWeapon), code.text));
}
// The last resort for weapons is "Images/Equipment/Crossbow", from the general equipment folder
// and not the Weapon one. Removing that picture would leave every caller that asked for a default
// with an empty result.
SpritePath GameUtilsLoaders::LoadDefaultWeaponImage() {
    return LoadEquipmentImage("Crossbow", false, false);
}
// The two sprite overloads differ in more than rarity: this one falls back to the crossbow, while
// the one taking upperRarity returns nothing on a miss. Adding a second argument at a call site
// therefore also drops the default.
SpritePath GameUtilsLoaders::LoadWeaponImage(NamePart code) {
    return LoadWeaponSprite(code, true, false, false);
}
SpritePath GameUtilsLoaders::LoadWeaponImage(NamePart code, bool upperRarity) {
    return LoadWeaponSprite(code, false, upperRarity, false);
}
// Code and skin are joined into one file name: "Bow" with "ice" gives "Images/Equipment/Bow_ice".
// A missing skin picture doesn't fall back to the plain weapon; the caller gets an empty result.
SpritePath GameUtilsLoaders::LoadWeaponImageWithSkin(NamePart code, NamePart skinName) {
    return LoadEquipmentImage(code.text + "_" + skinName.text, false, false);
}
// The unnamed bool stands where the synchronous version has requireDefault and has no effect here,
// so no crossbow replaces a missing picture.
SpriteRequest GameUtilsLoaders::LoadWeaponSpriteAsync(NamePart code, bool, bool upperRarity,
                                                      bool specialWeapon) {
    return ResourceStore::LoadSpriteAsync(pathOf(weaponRoute(upperRarity, specialWeapon), code.text));
}
SpritePath GameUtilsLoaders::LoadDefaultEquipmentImage(NamePart type) {
    SimpleLog::Log("Equipment default", pathOf(R::DefaultEquipmentImage, type.text));
    return sprite(R::DefaultEquipmentImage, type);
}
SpritePath GameUtilsLoaders::LoadDefaultEquipmentSmallIcon(NamePart typeText) {
    return sprite(R::DefaultEquipmentSmallIcon, typeText);
}
SpriteRequest GameUtilsLoaders::LoadDefaultEquipmentSmallIconAsync(NamePart typeText) {
    return ResourceStore::LoadSpriteAsync(pathOf(R::DefaultEquipmentSmallIcon, typeText.text));
}
// The bundle is asked by the code alone, whether or not the perk is a weapon. isWeapon only
// selects the store folder, "Images/Equipment/Weapon" or "Images/Perk". There is no default, so a
// miss is logged and returned empty.
SpritePath GameUtilsLoaders::LoadImgPerk(NamePart code, bool isWeapon) {
    if (auto found = bundles().LoadImageAsset(code.text)) return found;
    const std::string path = pathOf(isWeapon ? R::PerkWeapon : R::Perk, code.text);
    SpritePath found = ResourceStore::LoadSprite(path);
    if (!found) engine::log::error("Perk missing - {} - Path: {}", code.text, path);
    return found;
}
PrefabTemplate GameUtilsLoaders::LoadImgPerkObject(NamePart code) {
    const std::string path = pathOf(R::Perk, code.text);
    PrefabTemplate found = ResourceStore::LoadTemplate(path);
    if (!found) engine::log::error("Perk missing - {} - Path: {}", code.text, path);
    return found;
}
PrefabTemplate GameUtilsLoaders::LoadPrefabItemPerk() {
    return prefab(R::ItemPerk);
}
PrefabTemplate GameUtilsLoaders::LoadPrefabPerkLevelInfo() {
    return prefab(R::PerkLevelInfo);
}
PrefabTemplate GameUtilsLoaders::LoadPrefabPerkImage() {
    return prefab(R::PerkImage);
}
PrefabTemplate GameUtilsLoaders::LoadPrefabEnemyBullet(NamePart code) {
    SimpleLog::Log("Path: " + pathOf(R::PrefabEnemyBullet, code.text));
    return prefab(R::PrefabEnemyBullet, code);
}
PrefabTemplate GameUtilsLoaders::LoadPrefabEnemyPose(NamePart name) {
    return prefab(R::EnemyPose, name);
}
PrefabTemplate GameUtilsLoaders::LoadPrefabEnemyGroup() {
    return prefab(R::EnemyGroup);
}
// Unlike the one-argument overload, this has no default picture. A miss is logged as information
// rather than as an error, and the caller must cope with an empty result.
SpritePath GameUtilsLoaders::LoadSkillSprite(NamePart heroNameCode, NamePart skillKind) {
    if (auto found = bundles().LoadHeroImage(heroNameCode.text, skillKind.text)) return found;
    const std::string path = pathOf(R::HeroSkillIcon, heroNameCode.text, skillKind.text);
    SpritePath found = ResourceStore::LoadSprite(path);
    if (!found) engine::log::info("Icon skill not found:  - NameCode: {} - Path: {}", skillKind.text, path);
    return found;
}
SpritePath GameUtilsLoaders::LoadPassiveSkillSprite(NamePart heroNameCode) {
    // Only the file name is lower-cased; the folder keeps the code as given. "Knight" looks for
    // "icon_passive_knight" in the folder "Knight".
    const std::string icon = "icon_passive_" + ToLowerAscii(heroNameCode.text);
    if (auto found = bundles().LoadHeroImage(heroNameCode.text, icon)) return found;
    const std::string path = pathOf(R::HeroSkillIcon, heroNameCode.text, icon);
    SpritePath found = ResourceStore::LoadSprite(path);
    if (!found)
        engine::log::error("Icon passive missing -  HeroClass:  - NameCode: {} - Path: {}", heroNameCode.text,
                           path);
    return found;
}
SpritePath GameUtilsLoaders::LoadStar(bool active) {
    const std::string name = active ? "star_active" : "star_inactive";
    if (auto found = bundles().LoadImageAsset(name)) return found;
    return sprite(R::UiImage, name);
}
// The coloured buttons share one disabled picture, "btn_gray", so changing that file changes all
// of them.
SpritePath GameUtilsLoaders::LoadButtonBlue(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_blue" : "btn_gray");
}
SpritePath GameUtilsLoaders::LoadButtonRed(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_red" : "btn_gray");
}
SpritePath GameUtilsLoaders::LoadButtonGreen(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_green" : "btn_gray");
}
SpritePath GameUtilsLoaders::LoadButtonYellow(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_yellow" : "btn_gray");
}
SpritePath GameUtilsLoaders::LoadButtonOrange(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_orange" : "btn_gray");
}
SpritePath GameUtilsLoaders::LoadButtonPurple(bool enabled) {
    return sprite(R::UiImage, enabled ? "btn_purple" : "btn_gray");
}
SpritePath GameUtilsLoaders::GetSlotItemBgRarity(ItemRarity rarity) {
    // The position in this array is the numeric value of ItemRarity, so its order has to follow
    // the enum. Value 4 gives "itembox_yellow". A new rarity in the middle of the enum needs a new
    // box at the same position, or the later ones shift by one.
    static constexpr std::array<const char*, 7> boxes = {
        "itembox_silver", "itembox_green",   "itembox_blue", "itembox_purple",
        "itembox_yellow", "itembox_emerald", "itembox_red"};
    const auto value = static_cast<int32_t>(rarity);
    // The lower bound is tested before the cast to size_t, where a negative value would turn into
    // a huge index. Values outside 0 to 6, such as -1 or 7, get the silver box.
    const char* box = value >= 0 && value < static_cast<int32_t>(boxes.size())
                          ? boxes[static_cast<size_t>(value)]
                          : boxes[0];
    return sprite(R::SlotItemBg, box);
}

// ---- hero templates ----

PrefabTemplate GameUtilsLoaders::LoadPrefabHero(NamePart code, bool) {
    if (bundlesOn(Ask::WhenOn))
        if (auto found = bundles().LoadHeroAsset(code.text, code.text)) return found;
    const std::string path = pathOf(R::PrefabHero, code.text);
    PrefabTemplate found = ResourceStore::LoadTemplate(path);
    if (!found)
        SimpleLog::Log(colored("Hero no skin prefab - " + code.text + " - Path: " + path, Colors::yellow));
    return found;
}

TemplateRequest GameUtilsLoaders::LoadPrefabHeroAsync(NamePart code, NamePart, bool) {
    return ResourceStore::LoadTemplateAsync(pathOf(R::PrefabHero, code.text));
}

// Picks one avatar template by order of preference, then wraps it if a skeleton skin has to be put
// on. The skin the hero wears comes first, then skinNameCode, then heroSkinNameCode, then the
// hero's own avatar. Each candidate is a file in the hero's folder: "Knight" with skin
// "knight_ice" gives "Prefabs/UI/HeroAvatar/Knight/knight_ice".
PrefabTemplate GameUtilsLoaders::LoadHeroAvatar(NamePart code, NamePart heroSkinNameCode,
                                                NamePart skinNameCode) {
    std::string skin = skinNameCode.text;
    std::string skeletonSkin;
    // A found row replaces the skinNameCode argument entirely, even when the row has no name code.
    // Only this row can supply skeletonSkin, so without it the template is returned unwrapped.
    if (auto row = DBHelper::GetSkinByNameCode(LoaderCalls::WornSkin.callOr(std::string(), code.text))) {
        skin = row->name_code.value_or("");
        skeletonSkin = row->skin_name.value_or("");
    }
    const std::string defaultPath = pathOf(R::HeroAvatar, code.text, code.text);
    std::string path;
    if (!skin.empty())
        path = pathOf(R::HeroAvatar, code.text, skin);
    else if (heroSkinNameCode.text != "default")
        path = pathOf(R::HeroAvatar, code.text, heroSkinNameCode.text);
    else
        path = defaultPath;
    PrefabTemplate found;
    // The bundle is asked by hero code only, so the skin path chosen above matters just when the
    // bundles are off or lack the hero. The skeleton skin below is applied in either case.
    if (bundlesOn(Ask::WhenOn)) found = bundles().LoadHeroAsset(code.text, code.text);
    if (!found) found = ResourceStore::LoadTemplate(path);
    if (!found) {
        engine::log::error(
            "{}", colored("Hero no skin prefab - " + code.text + " - Path: " + path, Colors::yellow));
        // A skin without its own template still shows the hero. If this also fails, the empty
        // result goes to the caller.
        found = ResourceStore::LoadTemplate(defaultPath);
    }
    if (!found || skeletonSkin.empty()) return found;
    // The skin goes on each instance the caller makes; the registered template stays as it is.
    const engine::Template stored = *found;
    // The new template keeps the stored path but makes its instances through this function. A
    // failed instantiation is passed on as null, and a skeleton that lacks the named skin is left
    // with the one it has, so a wrong skin name in the data costs only the look.
    return engine::Template(stored.path(), [stored, skeletonSkin]() -> engine::GameObject* {
        engine::GameObject* root = stored.instantiate();
        if (root == nullptr) return nullptr;
        if (auto* figure = root->getComponentInChildren<engine::SkeletonAnimation>(true))
            if (figure->skeletonData().findSkin(skeletonSkin) != nullptr)
                figure->skeleton().setSkin(skeletonSkin);
        return root;
    });
}

// ---- local picture or download ----

namespace {

// Declared ahead because paths() calls it before its definition. Both unnamed namespace blocks are
// the same namespace within this file, so this is one function.
std::string assetsEndpoint();

// The endpoint and the remote part are joined with nothing between them, so each remote path must
// begin with a slash. Only the remote half gets the endpoint; the local half stays a store path
// without an extension.
LocalOrUrl paths(std::string local, std::string remote) {
    return LocalOrUrl{std::move(local), assetsEndpoint() + remote};
}

}  // namespace

namespace {

std::string assetsEndpoint() {
    return LoaderCalls::AssetsEndpoint.callOr(std::string());
}

// Missing item data, an unset icon and an empty icon all end as "ic_offer_default", so the paths
// built from it never finish in a bare folder.
std::string menuIcon(const DBShopItem& item) {
    const std::string icon = item.data ? item.data->menu_icon.value_or("") : "";
    return icon.empty() ? "ic_offer_default" : icon;
}

}  // namespace

LocalOrUrl GameUtilsLoaders::ShopItemBgPaths(const DBShopItem& item) {
    const std::string code = item.name_code.value_or("");
    return paths("Images/Shop/" + code, "/images/shop/" + code + ".png");
}
LocalOrUrl GameUtilsLoaders::ShopOfferIconPaths(const DBShopItem& item) {
    const std::string icon = menuIcon(item);
    return paths("Images/Shop/Offer/Icon/" + icon, "/images/Shop/" + icon + ".png");
}
// An item without a name code uses "ic_offer_default"; otherwise the name is "bg_" plus the data's
// bg_img. If the store lacks that picture, only the local half is swapped for the green banner,
// and the url still carries the wanted name.
LocalOrUrl GameUtilsLoaders::ShopOfferItemBGPaths(const DBShopItem& item) {
    const bool noCode = item.name_code.value_or("").empty();
    const std::string name =
        noCode ? "ic_offer_default" : "bg_" + (item.data ? item.data->bg_img.value_or("") : "");
    const std::string wanted = "Images/Shop/Offer/ItemBG/" + name;
    const std::string local =
        ResourceStore::HasSprite(wanted) ? wanted : "Images/Shop/Offer/ItemBG/chapter_banner_green";
    return paths(local, "/images/Shop/Offer/ItemBG/" + name + ".png");
}
LocalOrUrl GameUtilsLoaders::WeaponImagePaths(std::string_view code) {
    return paths(fmt::format("Images/Weapons/{}", code), fmt::format("/images/Weapons/{}.png", code));
}
LocalOrUrl GameUtilsLoaders::HoldfastImagePaths(std::string_view name) {
    return paths(fmt::format("Images/Holdfast/{}", name), fmt::format("/images/Holdfast/{}.png", name));
}
LocalOrUrl GameUtilsLoaders::StrikeImagePaths(std::string_view name) {
    return paths(fmt::format("Images/Strike/{}", name), fmt::format("/images/Strike/{}.png", name));
}
// The local and remote folders differ: pack 3 is "Images/Challenge/challenge_pack_3" in the store
// but "/images/Challenge2/challenge_pack_3.png" on the server. The mission pictures follow the
// same split.
LocalOrUrl GameUtilsLoaders::ChallengePackImagePaths(int32_t pack) {
    return paths(fmt::format("Images/Challenge/challenge_pack_{}", pack),
                 fmt::format("/images/Challenge2/challenge_pack_{}.png", pack));
}
LocalOrUrl GameUtilsLoaders::ChallengeMissionImagePaths(int32_t pack, int32_t mission) {
    const std::string name = fmt::format("challenge_mission_{}_{}", pack, mission);
    return paths("Images/Challenge/" + name, "/images/Challenge2/" + name + ".png");
}
LocalOrUrl GameUtilsLoaders::EventImagePaths(std::string_view code) {
    return paths(fmt::format("Images/Event/bg_event_{}", code),
                 fmt::format("/images/Event/bg_event_{}.png", code));
}
LocalOrUrl GameUtilsLoaders::EventShopImagePaths(std::string_view code) {
    return paths(fmt::format("Images/Event/event_store_icon_{}", code),
                 fmt::format("/images/Event/event_store_icon_{}.png", code));
}
// The halves are named differently: "Moon" is "Images/Event/moon" locally, lower-cased and without
// a prefix, but "/images/Event/event_store_icon_Moon_small.png" remotely, with its case kept.
LocalOrUrl GameUtilsLoaders::IconSpecialPaths(std::string_view code) {
    return paths("Images/Event/" + ToLowerAscii(code),
                 fmt::format("/images/Event/event_store_icon_{}_small.png", code));
}
LocalOrUrl GameUtilsLoaders::HomeNoticeIconPaths(std::string_view name) {
    return paths("Images/Event/" + ToLowerAscii(name), fmt::format("/images/home_notice/{}.png", name));
}
// The config may rename the picture of a token; without an entry the key itself is the name. For
// "gold" the key is "token_gold". If its value is "GoldCoin", the paths are
// "Images/Event/goldcoin" and "/images/Token/GoldCoin.png": lower-cased locally, unchanged
// remotely.
LocalOrUrl GameUtilsLoaders::TokenPaths(std::string_view tokenName) {
    const std::string key = "token_" + std::string(tokenName);
    const std::string value = DBHelper::GetConfigString(key, key).value_or(key);
    return paths("Images/Event/" + ToLowerAscii(value), "/images/Token/" + value + ".png");
}
LocalOrUrl GameUtilsLoaders::WeaponDemoImagePaths(std::string_view code) {
    return paths(fmt::format("Images/Weapon_Demo/demo_weapon_{}", code),
                 fmt::format("/images/Weapon_Demo/demo_weapon_{}.png", code));
}
LocalOrUrl GameUtilsLoaders::CharacterImagePaths(std::string_view code) {
    return paths(fmt::format("Images/Tutorial/Character/{}", code),
                 fmt::format("/images/Character/{}.png", code));
}

namespace {

// Joins the path builders to LoadImageOrUrl. No default sprite is passed, so until a download
// arrives the object keeps whatever picture it had.
void show(engine::GameObject* object, const LocalOrUrl& where,
          GameUtilsLoaders::ImageCallback callback = {}) {
    GameUtilsLoaders::LoadImageOrUrl(object, "", where.localPath, where.url, std::nullopt,
                                     std::move(callback));
}

}  // namespace

void GameUtilsLoaders::LoadShopItemBg(engine::GameObject* object, const DBShopItem& item) {
    show(object, ShopItemBgPaths(item));
}
// Thumbnail and background use the same picture, so a change in ShopItemBgPaths affects both.
void GameUtilsLoaders::LoadShopItemThumb(engine::GameObject* object, const DBShopItem& item) {
    show(object, ShopItemBgPaths(item));
}
void GameUtilsLoaders::LoadShopOfferIcon(engine::GameObject* object, const DBShopItem& item) {
    show(object, ShopOfferIconPaths(item));
}
void GameUtilsLoaders::LoadShopOfferItemBG(engine::GameObject* object, const DBShopItem& item) {
    show(object, ShopOfferItemBGPaths(item));
}
void GameUtilsLoaders::LoadWeaponImage(engine::GameObject* object, std::string_view code) {
    show(object, WeaponImagePaths(code));
}
void GameUtilsLoaders::LoadHoldfastImage(engine::GameObject* object, std::string_view name) {
    show(object, HoldfastImagePaths(name));
}
void GameUtilsLoaders::LoadStrikeImage(engine::GameObject* object, std::string_view name) {
    show(object, StrikeImagePaths(name));
}
void GameUtilsLoaders::LoadChallengePackImage(engine::GameObject* object, int32_t pack) {
    show(object, ChallengePackImagePaths(pack));
}
void GameUtilsLoaders::LoadChallengeMissionImage(engine::GameObject* object, int32_t pack, int32_t mission) {
    show(object, ChallengeMissionImagePaths(pack, mission));
}
void GameUtilsLoaders::LoadEventImage(engine::GameObject* object, std::string_view code) {
    show(object, EventImagePaths(code));
}
void GameUtilsLoaders::LoadEventShopImage(engine::GameObject* object, std::string_view code) {
    show(object, EventShopImagePaths(code));
}
void GameUtilsLoaders::LoadIconSpecial(engine::GameObject* object, std::string_view code) {
    show(object, IconSpecialPaths(code));
}
void GameUtilsLoaders::LoadHomeNoticeIcon(engine::GameObject* object, std::string_view name) {
    show(object, HomeNoticeIconPaths(name));
}
void GameUtilsLoaders::LoadToken(engine::GameObject* object, std::string_view tokenName) {
    show(object, TokenPaths(tokenName));
}
void GameUtilsLoaders::LoadWeaponDemoImage(engine::GameObject* object, std::string_view code,
                                           ImageCallback callback) {
    // Built once, so the url that is logged is exactly the one that is shown.
    const LocalOrUrl where = WeaponDemoImagePaths(code);
    SimpleLog::Log("Load image weapon demo:", where.url);
    show(object, where, std::move(callback));
}
void GameUtilsLoaders::LoadCharacterImage(engine::GameObject* object, std::string_view code) {
    const LocalOrUrl where = CharacterImagePaths(code);
    SimpleLog::Log("Load image weapon demo:", where.url);
    show(object, where);
}

// A store picture wins and ends the call at once; the url is used only when the store has none.
// The callback gets true on a local hit, even if the object has no Image to draw it. It isn't run
// when the object is null, or when there is no local picture and no RemoteImageTarget, so callers
// mustn't wait on it unconditionally.
void GameUtilsLoaders::LoadImageOrUrl(engine::GameObject* object, std::string_view,
                                      std::string_view localPath, std::string_view url,
                                      const SpritePath& defaultSprite, ImageCallback callback) {
    if (object == nullptr) return;
    auto* image = object->getComponent<engine::ui::Image>();
    if (SpritePath local = ResourceStore::LoadSprite(localPath)) {
        if (image != nullptr) image->setSprite(*local);
        if (callback) callback(true);
        return;
    }
    // Set before the download starts, so it serves as a placeholder and stays if no remote
    // component takes over.
    if (defaultSprite && image != nullptr) image->setSprite(*defaultSprite);
    // From here the callback belongs to the remote component, which is why it is moved. The url is
    // copied into a string because the view may point at a temporary of the caller, as it does
    // when called through show().
    if (auto* remote = object->getComponent<RemoteImageTarget>())
        remote->LoadUrl(std::string(url), 0, std::move(callback));
}

// ---- colours ----

engine::Color GameUtilsLoaders::GetEquipmentMiniIconColor(EquipmentType type) {
    switch (type) {
        case EquipmentType::helmet:
            return MyUtils::ParseColor("8F5FDE");
        case EquipmentType::gloves:
            return MyUtils::ParseColor("A5318B");
        case EquipmentType::armor:
            return MyUtils::ParseColor("54A181");
        case EquipmentType::belt:
            return MyUtils::ParseColor("3E7EFA");
        case EquipmentType::boots:
            return MyUtils::ParseColor("30BEA5");
        default:
            return MyUtils::ParseColor("A62525");
    }
}

// Translates the text into a type and leaves the colours to the overload above, so they are
// defined once. The match is exact and case-sensitive: "belt" gets the belt colour, while "Belt",
// unknown text and a missing value all get the weapon colour.
engine::Color GameUtilsLoaders::GetEquipmentMiniIconColor(const std::optional<std::string>& type) {
    static constexpr std::pair<std::string_view, EquipmentType> kinds[] = {{"helmet", EquipmentType::helmet},
                                                                           {"gloves", EquipmentType::gloves},
                                                                           {"armor", EquipmentType::armor},
                                                                           {"belt", EquipmentType::belt},
                                                                           {"boots", EquipmentType::boots}};
    for (const auto& [text, kind] : kinds)
        if (type && *type == text) return GetEquipmentMiniIconColor(kind);
    return GetEquipmentMiniIconColor(EquipmentType::weapon);
}
