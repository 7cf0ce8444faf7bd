// Resource loaders by name code: where the picture, template, skeleton data or clip of a game thing is
// stored, with the fixed fallbacks. GameUtils carries them; callers write GameUtils::LoadPetSprite(...).
// The loaders keep no state: every call asks the stores again. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/NamePart.h"
#include "game/resources/ResourceStore.h"

namespace engine {
class GameObject;
}
struct DBSkin;
struct DBShopItem;

// A sprite is its resource path; none when nothing is stored there.
using SpritePath = std::optional<std::string>;
using PrefabTemplate = std::optional<engine::Template>;

// A picture shown from the built-in store when it is there, else downloaded from the asset host.
struct LocalOrUrl {
    std::string localPath;
    std::string url;
};

class GameUtilsLoaders {
public:
    // ---- primitives ----
    static SpritePath LoadImage(std::string_view assetName, std::string_view path);
    static SpriteRequest LoadImageAsync(std::string_view path);
    static std::vector<std::string> LoadAllImage(std::string_view path);
    static PrefabTemplate LoadPrefabUI(std::string_view assetName, std::string_view path);
    static engine::AudioClipRef LoadAudio(std::string_view fileName, std::string_view path);

    // ---- with a default ----
    static SpritePath LoadPetSprite(NamePart petNameCode);
    static PrefabTemplate LoadUIAnimPet(NamePart petNameCode);
    static SpritePath LoadSkillSprite(NamePart skillNameCode);
    static PrefabTemplate LoadUIAnimHero(NamePart heroNameCode);
    static SpritePath LoadHeroMainStatIcon(NamePart stat);
    static SpritePath LoadHeroUniqueSkillIcon(NamePart uniqueSkillNameCode);
    static SpritePath LoadMasteryIcon(NamePart boost);
    static SpritePath LoadRelicIcon(NamePart relicNameCode, NamePart relicClass);
    static SpritePath LoadRelicClassIcon(NamePart relicClass);
    static SpritePath LoadAlchemyFragmentIcon(NamePart heroClass);
    static SpritePath GetEquipmentMiniIcon(NamePart equipmentType);
    static SpritePath GetHeroItemBG(NamePart rarity);
    // The E_BulletController template; the caller takes the component from its instance.
    static PrefabTemplate LoadEnemyBullet(NamePart bulletNameCode);
    // The EnemyController template.
    static PrefabTemplate LoadPrefabZombie(NamePart enemyName);
    static std::shared_ptr<const engine::SkeletonData> LoadEnemySkeletonData(NamePart enemyName);
    static PrefabTemplate LoadCharacterTutorial(NamePart characterName);
    static SpritePath LoadWeaponSprite(NamePart weaponNameCode, bool requireDefault, bool upperRarity,
                                       bool specialWeapon);
    static SpritePath LoadWeaponIngameSprite(NamePart weaponNameCode, bool requireDefault);

    // ---- without a default ----
    static SpritePath LoadHeroAva(NamePart heroNameCode);
    static SpritePath LoadHeroSkinAva(const DBSkin& skin);
    static SpritePath GetRarityLetter(NamePart rarity);
    static SpritePath LoadElementIcon(int32_t element);
    static SpritePath LoadElementImg(int32_t element);
    static SpritePath LoadMaterialIcon(NamePart materialNameCode);
    static SpriteRequest LoadMaterialIconAsync(NamePart materialNameCode);
    static SpritePath LoadHeroShardIcon(NamePart heroNameCode);
    static SpriteRequest LoadHeroShardIconAsync(NamePart heroNameCode);
    static SpritePath LoadMedalIcon();
    static SpritePath LoadMedalBG();
    static SpritePath LoadKeyIcon(NamePart keyName);
    static SpritePath LoadGearSprite(NamePart equipmentType, NamePart gearNameCode);
    static SpritePath LoadEquipmentImage(NamePart equipmentNameCode, bool upperRarity = false,
                                         bool specialWeapon = false);
    static SpriteRequest LoadEquipmentImageAsync(NamePart equipmentNameCode, bool upperRarity = false,
                                                 bool specialWeapon = false);
    static SpritePath LoadDefaultWeaponImage();
    static SpritePath LoadWeaponImage(NamePart weaponNameCode);
    static SpritePath LoadWeaponImage(NamePart weaponNameCode, bool upperRarity);
    static SpritePath LoadWeaponImageWithSkin(NamePart weaponNameCode, NamePart skinName);
    static SpriteRequest LoadWeaponSpriteAsync(NamePart weaponNameCode, bool requireDefault, bool upperRarity,
                                               bool specialWeapon);
    static SpritePath LoadDefaultEquipmentImage(NamePart equipmentType);
    static SpritePath LoadDefaultEquipmentSmallIcon(NamePart typeText);
    static SpriteRequest LoadDefaultEquipmentSmallIconAsync(NamePart typeText);
    static SpritePath LoadImgPerk(NamePart perkNameCode, bool isWeapon);
    static PrefabTemplate LoadImgPerkObject(NamePart perkNameCode);
    static PrefabTemplate LoadPrefabItemPerk();
    static PrefabTemplate LoadPrefabPerkLevelInfo();
    static PrefabTemplate LoadPrefabPerkImage();
    static PrefabTemplate LoadPrefabEnemyBullet(NamePart bulletNameCode);
    static PrefabTemplate LoadPrefabEnemyPose(NamePart enemyName);
    static PrefabTemplate LoadPrefabEnemyGroup();
    // A hero skill's icon, by the owning hero's name code and the skill kind's member name.
    static SpritePath LoadSkillSprite(NamePart heroNameCode, NamePart skillKind);
    static SpritePath LoadPassiveSkillSprite(NamePart heroNameCode);
    static SpritePath LoadStar(bool active);
    static SpritePath LoadButtonBlue(bool enabled);
    static SpritePath LoadButtonRed(bool enabled);
    static SpritePath LoadButtonGreen(bool enabled);
    static SpritePath LoadButtonYellow(bool enabled);
    static SpritePath LoadButtonOrange(bool enabled);
    static SpritePath LoadButtonPurple(bool enabled);
    static SpritePath GetSlotItemBgRarity(ItemRarity rarity);

    // ---- hero templates ----
    // The HeroController template of the hero; the owner flag does not change it.
    static PrefabTemplate LoadPrefabHero(NamePart heroNameCode, bool isOwner = false);
    static TemplateRequest LoadPrefabHeroAsync(NamePart heroNameCode, NamePart skinNameCode, bool isOwner);
    // The avatar template of the hero in the skin the player chose (else `skinNameCode`, else the hero's own
    // skin name code). An instance of the result wears the chosen skeleton skin; the stored template is
    // never changed.
    static PrefabTemplate LoadHeroAvatar(NamePart heroNameCode, NamePart heroSkinNameCode,
                                         NamePart skinNameCode);

    // ---- local picture or download ----
    using ImageCallback = std::function<void(bool)>;
    static LocalOrUrl ShopItemBgPaths(const DBShopItem& item);
    static LocalOrUrl ShopOfferIconPaths(const DBShopItem& item);
    static LocalOrUrl ShopOfferItemBGPaths(const DBShopItem& item);
    static LocalOrUrl WeaponImagePaths(std::string_view weaponNameCode);
    static LocalOrUrl HoldfastImagePaths(std::string_view name);
    static LocalOrUrl StrikeImagePaths(std::string_view name);
    static LocalOrUrl ChallengePackImagePaths(int32_t pack);
    static LocalOrUrl ChallengeMissionImagePaths(int32_t pack, int32_t mission);
    static LocalOrUrl EventImagePaths(std::string_view eventNameCode);
    static LocalOrUrl EventShopImagePaths(std::string_view eventNameCode);
    static LocalOrUrl IconSpecialPaths(std::string_view nameCode);
    static LocalOrUrl HomeNoticeIconPaths(std::string_view imageName);
    static LocalOrUrl TokenPaths(std::string_view tokenName);
    static LocalOrUrl WeaponDemoImagePaths(std::string_view weaponNameCode);
    static LocalOrUrl CharacterImagePaths(std::string_view characterNameCode);

    static void LoadShopItemBg(engine::GameObject* object, const DBShopItem& item);
    static void LoadShopItemThumb(engine::GameObject* object, const DBShopItem& item);
    static void LoadShopOfferIcon(engine::GameObject* object, const DBShopItem& item);
    static void LoadShopOfferItemBG(engine::GameObject* object, const DBShopItem& item);
    static void LoadWeaponImage(engine::GameObject* object, std::string_view weaponNameCode);
    static void LoadHoldfastImage(engine::GameObject* object, std::string_view name);
    static void LoadStrikeImage(engine::GameObject* object, std::string_view name);
    static void LoadChallengePackImage(engine::GameObject* object, int32_t pack);
    static void LoadChallengeMissionImage(engine::GameObject* object, int32_t pack, int32_t mission);
    static void LoadEventImage(engine::GameObject* object, std::string_view eventNameCode);
    static void LoadEventShopImage(engine::GameObject* object, std::string_view eventNameCode);
    static void LoadIconSpecial(engine::GameObject* object, std::string_view nameCode);
    static void LoadHomeNoticeIcon(engine::GameObject* object, std::string_view imageName);
    static void LoadToken(engine::GameObject* object, std::string_view tokenName);
    static void LoadWeaponDemoImage(engine::GameObject* object, std::string_view weaponNameCode,
                                    ImageCallback callback);
    static void LoadCharacterImage(engine::GameObject* object, std::string_view characterNameCode);
    // Shows the local sprite on the object's image and calls back true; otherwise shows the default sprite
    // (when given) and hands the address to the object's remote image, which calls back with the outcome.
    // An object without a remote image downloads nothing and is not called back.
    static void LoadImageOrUrl(engine::GameObject* object, std::string_view imageName,
                               std::string_view localPath, std::string_view url,
                               const SpritePath& defaultSprite, ImageCallback callback);

    // ---- colours of gear kinds ----
    static engine::Color GetEquipmentMiniIconColor(EquipmentType type);
    static engine::Color GetEquipmentMiniIconColor(const std::optional<std::string>& type);
};

// Where a picture is downloaded when the object carries one: a remote image shows the address's cached or
// downloaded picture and calls back with the outcome.
class RemoteImageTarget {
public:
    virtual ~RemoteImageTarget() = default;
    virtual void LoadUrl(const std::string& url, int32_t minSize, std::function<void(bool)> callback) = 0;
};
