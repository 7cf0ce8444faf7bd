// Covers the loaders by name code: the paths they build from texts, enum members and numbers, their
// fallbacks with the single log line of a miss, the typed flags, the local-or-download pictures and the
// avatar skin that goes on instances only.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ShopTables.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/ResourceEnums.h"
#include "game/server/APIService.h"
#include "game/sound/SoundTestSupport.h"

namespace {

class GameUtilsLoadersTest : public soundtest::EngineTest {
protected:
    // The base set-up goes first, because the pictures are written under the folder it works with.
    void SetUp() override {
        EngineTest::SetUp();
        // Each entry gets ".png" on disk while loaders return paths without it:
        // "Images/UI/btn_gray" is written as package/Images/UI/btn_gray.png.
        for (const char* sprite : kSprites)
            soundtest::writeFile(folder / "package" / (std::string(sprite) + ".png"));
    }

    // What is left out matters as much as what is listed. There is no fragment_Archer, relic_skull
    // or ic_element_4, so those requests must reach a default or nothing; adding such a picture
    // would turn a fallback case into a direct hit and break its expected path.
    static constexpr const char* kSprites[] = {
        "Images/UI/Pet/white_chicken",
        "Images/UI/Pet/fox",
        "Images/UI/HeroFrame/Frame_Common",
        "Images/UI/HeroFrame/Frame_Epic",
        "Images/UI/Common/Item_Box/itembox_silver",
        "Images/UI/Common/Item_Box/itembox_red",
        "Images/UI/Alchemy/Fragments/fragment_archer",
        "Images/UI/Mastery/MasteryIcon/mastery_ATK",
        "Images/UI/Relic/RelicIcon/Fossil/relic_bone",
        "Images/UI/Relic/RelicIcon/Mask/relic_priest_mask",
        "Images/Equipment/Weapon/sword",
        "Images/Equipment/Weapon/sword_2",
        "Images/Equipment/axe",
        "Images/Equipment/axe_1",
        "Images/Equipment/Crossbow",
        "Images/Pyrewisp/Element/ic_element_3",
        "Images/UI/btn_gray",
        "Images/UI/btn_green",
        "Images/Shop/Offer/Icon/ic_offer_default",
        "Images/Shop/Offer/ItemBG/chapter_banner_green",
    };
};

TEST_F(GameUtilsLoadersTest, PathsAndFallbacks) {
    // Each call is wrapped in a lambda so that loaders with different parameters fit one table.
    // The box cases cover both sides of the range: 6 has its own picture, while 7, 100 and -1 all
    // give the silver one. An upper weapon takes the suffix _2 and upper equipment _1, and the
    // special flag brings back the plain name, although the suffixed picture exists.
    struct Case {
        const char* what;
        std::function<SpritePath()> load;
        const char* expected;  // null: nothing
    } cases[] = {
        {"pet by text", [] { return GameUtils::LoadPetSprite("fox"); }, "Images/UI/Pet/fox"},
        {"pet by enum", [] { return GameUtils::LoadPetSprite(PetNameCode::fox); }, "Images/UI/Pet/fox"},
        {"pet None falls back", [] { return GameUtils::LoadPetSprite(PetNameCode::None); },
         "Images/UI/Pet/white_chicken"},
        {"empty name code falls back", [] { return GameUtils::LoadPetSprite(""); },
         "Images/UI/Pet/white_chicken"},
        {"rarity frame", [] { return GameUtils::GetHeroItemBG(ItemRarity::Epic); },
         "Images/UI/HeroFrame/Frame_Epic"},
        {"undeclared rarity falls back", [] { return GameUtils::GetHeroItemBG(static_cast<ItemRarity>(9)); },
         "Images/UI/HeroFrame/Frame_Common"},
        {"item box 6", [] { return GameUtils::GetSlotItemBgRarity(ItemRarity::Exotic); },
         "Images/UI/Common/Item_Box/itembox_red"},
        {"item box 7", [] { return GameUtils::GetSlotItemBgRarity(static_cast<ItemRarity>(7)); },
         "Images/UI/Common/Item_Box/itembox_silver"},
        {"item box 100", [] { return GameUtils::GetSlotItemBgRarity(static_cast<ItemRarity>(100)); },
         "Images/UI/Common/Item_Box/itembox_silver"},
        {"item box -1", [] { return GameUtils::GetSlotItemBgRarity(static_cast<ItemRarity>(-1)); },
         "Images/UI/Common/Item_Box/itembox_silver"},
        // Member case kept: "fragment_Archer" is not there, the lower-case default is.
        {"fragment", [] { return GameUtils::LoadAlchemyFragmentIcon(HeroClass::Archer); },
         "Images/UI/Alchemy/Fragments/fragment_archer"},
        {"mastery", [] { return GameUtils::LoadMasteryIcon(MasteryBoost::HP); },
         "Images/UI/Mastery/MasteryIcon/mastery_ATK"},
        {"relic", [] { return GameUtils::LoadRelicIcon("bone", "Fossil"); },
         "Images/UI/Relic/RelicIcon/Fossil/relic_bone"},
        {"relic falls back", [] { return GameUtils::LoadRelicIcon("skull", "Fossil"); },
         "Images/UI/Relic/RelicIcon/Mask/relic_priest_mask"},
        {"weapon plain", [] { return GameUtils::LoadWeaponSprite("sword", false, false, false); },
         "Images/Equipment/Weapon/sword"},
        {"weapon upper", [] { return GameUtils::LoadWeaponSprite("sword", false, true, false); },
         "Images/Equipment/Weapon/sword_2"},
        {"weapon upper special", [] { return GameUtils::LoadWeaponSprite("sword", false, true, true); },
         "Images/Equipment/Weapon/sword"},
        {"weapon missing with default", [] { return GameUtils::LoadWeaponImage("bow"); },
         "Images/Equipment/Crossbow"},
        {"weapon missing without default", [] { return GameUtils::LoadWeaponImage("bow", false); }, nullptr},
        {"equipment upper", [] { return GameUtils::LoadEquipmentImage("axe", true, false); },
         "Images/Equipment/axe_1"},
        {"equipment upper special", [] { return GameUtils::LoadEquipmentImage("axe", true, true); },
         "Images/Equipment/axe"},
        {"element by number", [] { return GameUtils::LoadElementIcon(3); },
         "Images/Pyrewisp/Element/ic_element_3"},
        {"no default", [] { return GameUtils::LoadElementIcon(4); }, nullptr},
        {"button on", [] { return GameUtils::LoadButtonGreen(true); }, "Images/UI/btn_green"},
        {"button off", [] { return GameUtils::LoadButtonGreen(false); }, "Images/UI/btn_gray"},
    };
    for (const Case& c : cases) {
        const SpritePath found = c.load();
        // The null check comes first because comparing a string with a null pointer is undefined.
        // In the other branch value_or turns an absent result into "(none)", so a failure prints a
        // readable mismatch instead of reading an empty optional.
        if (c.expected == nullptr)
            EXPECT_FALSE(found) << c.what;
        else
            EXPECT_EQ(found.value_or("(none)"), c.expected) << c.what;
    }
}

// The capture starts before the load, so the count covers the whole call: one line for the missing
// picture and none for the default that replaces it.
TEST_F(GameUtilsLoadersTest, AMissingPathGivesTheDefaultAndOneLogLine) {
    engine::log::Capture capture;
    EXPECT_EQ(GameUtils::LoadPetSprite("dragon").value_or(""), "Images/UI/Pet/white_chicken");
    ASSERT_EQ(capture.lines().size(), 1u);
    // The line names the path that was asked for, not the default that was served, so the bad name
    // can be traced.
    EXPECT_TRUE(capture.contains("Images/UI/Pet/dragon"));
}

// Four calls with an empty name must leave two error lines: the three in the loop share one asking
// place, and the hero avatar call is the second.
TEST_F(GameUtilsLoadersTest, AnEmptyNameIsADataErrorLoggedOncePerAskingPlaceAndNeverLookedUp) {
    // Stays at the test's own level: the data error is an error line.
    engine::log::Capture capture;
    std::string empty;
    // The loop keeps all three calls at one place in the source. Written out as three statements
    // they would be three asking places and the expected count would change.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GameUtils::LoadPetSprite(empty).value_or(""), "Images/UI/Pet/white_chicken") << "fallback";
    EXPECT_FALSE(GameUtils::LoadHeroAva(empty)) << "no fallback: nothing";
    int dataErrors = 0;
    // An empty name added to a folder prefix would leave only the folder path, so a "Resource not
    // found" line here means the lookup was tried after all.
    for (const std::string& line : capture.lines()) {
        EXPECT_EQ(line.find("Resource not found"), std::string::npos)
            << "a folder path was looked up: " << line;
        // Other log output is skipped, so unrelated lines cannot change the count.
        if (line.find("Data error") == std::string::npos) continue;
        ++dataErrors;
        // The error must point at the code that passed the empty name, which is this test, and not
        // at the loader that noticed it.
        EXPECT_NE(line.find("GameUtilsLoadersTest.cpp"), std::string::npos)
            << "names the asking place: " << line;
    }
    EXPECT_EQ(dataErrors, 2) << "one per asking place and route, not one per call";
}

TEST_F(GameUtilsLoadersTest, PathsThatLeaveThePackageAreRefused) {
    // The file really exists one level above the package. Without it the next two loads would come
    // back empty merely because nothing was there, and would prove no refusal.
    soundtest::writeFile(folder / "secret.png");
    EXPECT_FALSE(ResourceStore::LoadSprite("../secret"));
    // The same file by absolute path, which contains no "..", so a check for parent steps alone
    // would not be enough.
    EXPECT_FALSE(ResourceStore::LoadSprite((folder / "secret").string()));
    EXPECT_EQ(GameUtils::LoadPetSprite("../../secret").value_or(""), "Images/UI/Pet/white_chicken");
}

// "goblin" and "rock" have no templates here. The enemy and LoadEnemyBullet give their defaults,
// while LoadPrefabEnemyBullet gives nothing, so its callers must check the result.
TEST_F(GameUtilsLoadersTest, TemplatesFallBackAndBothSpellingsAreServed) {
    EXPECT_EQ(GameUtils::LoadPrefabZombie("goblin")->path(), "Prefabs/GamePlay/Characters/Enemy/orc1");
    EXPECT_EQ(GameUtils::LoadEnemyBullet("rock")->path(),
              "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_flower1");
    EXPECT_FALSE(GameUtils::LoadPrefabEnemyBullet("rock"));
    // The two paths differ only in the capital P of "GamePlay". Both are asked for by loaders in
    // this test, so both have to stay registered.
    EXPECT_TRUE(engine.resources().hasTemplate("Prefabs/Gameplay/Characters/Enemy/orc1"));
    EXPECT_TRUE(engine.resources().hasTemplate("Prefabs/GamePlay/Characters/Enemy/orc1"));
    auto skeleton = GameUtils::LoadEnemySkeletonData("goblin");
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->name, "orc1");
}

TEST_F(GameUtilsLoadersTest, HeroAvatarWithTheHerosOwnSkin) {
    // Only the gold skin is registered here. Knight_ice is deliberately left without a template
    // for the fallback below.
    engine.resources().registerTemplate("Prefabs/UI/HeroAvatar/Knight/Knight_gold",
                                        [] { return engine::GameObject::create("x"); });
    EXPECT_EQ(GameUtils::LoadHeroAvatar("Knight", "Knight_gold", "")->path(),
              "Prefabs/UI/HeroAvatar/Knight/Knight_gold");
    // "default" is not used as a template name: with no skin chosen for the hero it leads to the
    // plain Knight avatar.
    EXPECT_EQ(GameUtils::LoadHeroAvatar("Knight", "default", "")->path(),
              "Prefabs/UI/HeroAvatar/Knight/Knight");
    // A missing skin template logs and gives the hero's default avatar.
    engine::log::Capture capture;
    // With the second argument empty, the third names the skin. Its template is missing, so the
    // result is the plain avatar rather than nothing.
    EXPECT_EQ(GameUtils::LoadHeroAvatar("Knight", "", "Knight_ice")->path(),
              "Prefabs/UI/HeroAvatar/Knight/Knight");
    EXPECT_TRUE(
        capture.contains("Hero no skin prefab - Knight - Path: Prefabs/UI/HeroAvatar/Knight/Knight_ice"));
}

TEST_F(GameUtilsLoadersTest, TheChosenSkinGoesOnInstancesNeverOnTheStoredTemplate) {
    // The skin "gold" swaps the body attachment from "plain" to "shiny". The file has to be in
    // place before a figure is built from it.
    soundtest::writeFile(folder / "package/animation/KnightAvatar.json",
                         R"({"slots": [{"name": "body", "bone": "root", "attachment": "plain"}],
                             "skins": [{"name": "gold", "attachments": {"body": "shiny"}}]})");
    auto skin = std::make_shared<DBSkin>();
    skin->id = 1;
    // Two names link the records: name_code "Knight_gold" is also the last part of the template
    // path, while skin_name "gold" is the skin inside the animation file. Changing one without its
    // counterpart breaks the chain.
    skin->name_code = "Knight_gold";
    skin->skin_name = "gold";
    DBHelper::AddNewItem(skin);
    // The stored player id and the playerUid of the saved game data are both "p1"; they must agree
    // for the Knight's chosen skin to be found.
    engine::preferences().SetString("game_player_id", "p1");
    auto gameData = DBGameData::NewGameData();
    gameData->playerUid = "p1";
    gameData->data->skins->set("Knight", std::optional<std::string>("Knight_gold"));
    DBHelper::SaveGameData(gameData, true);
    engine.resources().registerTemplate("Prefabs/UI/HeroAvatar/Knight/Knight_gold", [] {
        engine::GameObject* root = engine::GameObject::create("avatar");
        // The animated figure is a child of the avatar's root, so the skin has to be applied by
        // searching below the root.
        engine::GameObject* figure = engine::GameObject::create("figure", &root->transform());
        figure->addComponent<engine::SkeletonAnimation>("KnightAvatar");
        return root;
    });
    // The arguments are the same as in the test above that got the plain Knight, but now the saved
    // choice turns "default" into Knight_gold.
    const auto avatar = GameUtils::LoadHeroAvatar("Knight", "default", "");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->path(), "Prefabs/UI/HeroAvatar/Knight/Knight_gold");
    engine::GameObject* shown = avatar->instantiate();
    ASSERT_NE(shown, nullptr);
    auto* figure = shown->getComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(figure, nullptr);
    // The skin arrives through the handle's own instantiate, with no further call by the user of
    // the avatar.
    EXPECT_EQ(figure->skeleton().skinName(), "gold");
    // The registered template still builds the figure without a skin.
    engine::GameObject* plain = engine.resources().instantiate("Prefabs/UI/HeroAvatar/Knight/Knight_gold");
    // This instance is made from the resources directly, past the handle returned by the loader.
    // An empty skin name shows that the choice was not written into the template that others
    // share.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getComponentInChildren<engine::SkeletonAnimation>(true)->skeleton().skinName(), "");
}

TEST_F(GameUtilsLoadersTest, LocalOrDownloadAddresses) {
    const std::string host = "https://assets.test";
    APIService::getInstance()->ASSETS_ENDPOINT = host;
    DBShopItem item;
    item.name_code = "starter";
    // The item carries data with nothing filled in, so both picture names have to come from
    // defaults.
    item.data = ShopItemData{};
    const LocalOrUrl icon = GameUtils::ShopOfferIconPaths(item);
    EXPECT_EQ(icon.localPath, "Images/Shop/Offer/Icon/ic_offer_default");
    EXPECT_EQ(icon.url, host + "/images/Shop/ic_offer_default.png");
    const LocalOrUrl banner = GameUtils::ShopOfferItemBGPaths(item);
    EXPECT_EQ(banner.localPath, "Images/Shop/Offer/ItemBG/chapter_banner_green");
    // The two halves of the banner differ: the local path falls back to the green banner, while
    // the address keeps the empty name and ends in "bg_.png".
    EXPECT_EQ(banner.url, host + "/images/Shop/Offer/ItemBG/bg_.png");
    EXPECT_EQ(GameUtils::ChallengeMissionImagePaths(2, 5).url,
              host + "/images/Challenge2/challenge_mission_2_5.png");
    // The event name is put in lower case for the local path: "Halloween" becomes "halloween".
    EXPECT_EQ(GameUtils::IconSpecialPaths("Halloween").localPath, "Images/Event/halloween");
}

// Stands in for a downloading image: it keeps the address and reports failure at once. The false
// it passes lets the test tell its answer from the true of a local hit. The callback is tested
// first, since calling an empty std::function throws.
struct RecordingRemoteImage : engine::Component, RemoteImageTarget {
    std::string url;
    void LoadUrl(const std::string& address, int32_t, std::function<void(bool)> callback) override {
        url = address;
        if (callback) callback(false);
    }
};

TEST_F(GameUtilsLoadersTest, LoadImageOrUrlPrefersTheLocalPicture) {
    engine::GameObject* object = engine::GameObject::create("Icon");
    auto* image = object->addComponent<engine::ui::Image>();
    int calls = 0;
    bool lastOk = false;
    auto callback = [&](bool ok) {
        ++calls;
        lastOk = ok;
    };
    // The local picture exists, so it is shown and the callback gets true straight away; the
    // address is not needed.
    GameUtils::LoadImageOrUrl(object, "", "Images/UI/btn_gray", "https://host/x.png", std::nullopt, callback);
    EXPECT_EQ(image->sprite(), "Images/UI/btn_gray");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lastOk);
    // No local picture and no remote image: nothing changes and nobody is called back.
    GameUtils::LoadImageOrUrl(object, "", "Images/none", "https://host/x.png", std::nullopt, callback);
    EXPECT_EQ(image->sprite(), "Images/UI/btn_gray");
    EXPECT_EQ(calls, 1);
    // With a remote image the address goes to it, after the default sprite is shown.
    auto* remote = object->addComponent<RecordingRemoteImage>();
    GameUtils::LoadImageOrUrl(object, "", "Images/none", "https://host/x.png",
                              SpritePath("Images/UI/btn_green"), callback);
    EXPECT_EQ(image->sprite(), "Images/UI/btn_green");
    EXPECT_EQ(remote->url, "https://host/x.png");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(lastOk);
}

// Colours are compared with each other and not with fixed values, so the palette may change while
// these relations hold: text and enum agree, and pet and a missing type share the weapon colour.
TEST_F(GameUtilsLoadersTest, GearColours) {
    EXPECT_EQ(GameUtils::GetEquipmentMiniIconColor(EquipmentType::boots),
              GameUtils::GetEquipmentMiniIconColor("boots"));
    EXPECT_EQ(GameUtils::GetEquipmentMiniIconColor(EquipmentType::pet),
              GameUtils::GetEquipmentMiniIconColor(EquipmentType::weapon));
    EXPECT_EQ(GameUtils::GetEquipmentMiniIconColor(std::optional<std::string>()),
              GameUtils::GetEquipmentMiniIconColor(EquipmentType::weapon));
    // Without this check a function that gave one colour for everything would pass.
    EXPECT_NE(GameUtils::GetEquipmentMiniIconColor(EquipmentType::helmet),
              GameUtils::GetEquipmentMiniIconColor(EquipmentType::weapon));
}

}  // namespace
