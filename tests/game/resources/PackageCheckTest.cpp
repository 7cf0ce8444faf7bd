// Covers the package folder: every sprite, template and sound path that the shipped configuration rows (the
// gear rows and gloves kinds among them) and the code's whole paths name resolves; every image is a picture
// larger than 1x1, and the figures' slots, the templates' sprites and the map layers have one; the same
// checks over a package without one shipped sprite, or with a 1x1 stand-in, fail naming the path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpritePictures.h"
#include "engine/storage/Folders.h"
#include "game/database/JsonForm.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"
#include "game/templates/BuiltInResources.h"
#include "game/templates/PopupTemplates.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/GameUiFixture.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

// These tests find missing or empty pictures in two ways. One runs the game's own loaders over the
// rows of a package with the log captured, then reads the missing paths back out of the log lines;
// the other walks the package's files, decoding the images or collecting the paths that their JSON
// names. The helpers that read a package take its folder as a parameter, so the same check runs on
// the shipped package and on a damaged copy. Loaders and picture lookups follow
// engine::setFolders, so the folders are set before the first lookup. Results are sets of paths
// without extension.
const fs::path kPackage = VEXBOLT_DEFAULT_PACKAGE_DIR;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, not an error, so
// callers have to notice missing input themselves.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The rows of a configuration table as the package ships them (the shipped database is built from them).
template <class T>
RecordList<T> shippedRows(const fs::path& package, const char* table) {
    RecordList<T> rows;
    JsonForm::ReadTextInto(readFile(package / "db" / (std::string(table) + ".json")), rows);
    return rows;
}

// The whole sprite paths written in the game's code; route patterns, prefixes and comments left out.
std::set<std::string> codeSprites() {
    // The custom raw-string delimiter is needed because the pattern itself holds a parenthesis
    // followed by a quote. The last character before the closing quote may not be a slash or
    // underscore: "Images/UI/gold" is taken, while "Images/Upgrade/" is a prefix and is passed
    // over, as is any literal with a brace or angle bracket.
    const std::regex literal(R"re("(Images/[^"{}<>]*[^"{}<>/_])")re");
    std::set<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(VEXBOLT_SOURCE_DIR) / "src" / "game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const size_t text = line.find_first_not_of(' ');
            // The npos test comes first because compare throws on a position past the end, which a
            // blank line would give. Only lines that begin with a comment are skipped; a path in a
            // comment after code on the same line is still collected.
            if (text != std::string::npos && line.compare(text, 2, "//") == 0) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
                found.insert((*it)[1]);
        }
    }
    return found;
}

// The package paths of the images that hold one pixel or fewer (stand-ins) or cannot be read.
std::set<std::string> imagesWithoutPicture(const fs::path& package) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
        const std::string extension = entry.path().extension().string();
        // The extension is compared with its case, so a file ending in ".PNG" is not looked at.
        if (!entry.is_regular_file() || (extension != ".png" && extension != ".jpg")) continue;
        std::string error;
        const std::optional<engine::Image> image = engine::readImage(entry.path(), error);
        // An unreadable image is caught before its size is used. A 1x1 image gives 1 and is
        // reported, a 1x2 image gives 2 and passes. The path is made relative and loses its
        // extension, so <package>/Images/UI/gold.png becomes "Images/UI/gold", the form in which
        // sprites are named.
        if (!image || image->width * image->height <= 1)
            found.insert(fs::relative(entry.path(), package).replace_extension().generic_string());
    }
    return found;
}

// The sprite paths the package's own files name: the templates' "path" and "sprite" members, each figure
// slot's attachment ("<skeleton>/<attachment>", skins included) and each map theme's layers or tiles.
std::set<std::string> packageFileSprites(const fs::path& package) {
    std::set<std::string> found;
    // Parsing runs with exceptions off, so broken text gives a discarded value. The template walk
    // collects nothing from such a value, and the theme loop skips it because contains() is false.
    auto read = [](const fs::path& file) { return nlohmann::json::parse(readFile(file), nullptr, false); };
    // A lambda cannot call itself by name, so it receives itself as `self`. The written return
    // type is required: it could not be deduced while the body is still calling itself.
    const auto walk = [&found](const auto& self, const nlohmann::json& value,
                               const std::string& key) -> void {
        if (value.is_object()) {
            for (const auto& [name, inner] : value.items())
                self(self, inner, name);
        } else if (value.is_array()) {
            // Array elements keep the key of the array, so the strings in "sprite": ["A/b", "A/c"]
            // are both judged as sprites.
            for (const auto& inner : value)
                self(self, inner, key);
        } else if (value.is_string() && (key == "path" || key == "sprite")) {
            const std::string path = value.get<std::string>();
            // A value without a slash is not taken as a path, and one that starts with "Prefabs"
            // is left out; rfind with position 0 tests the start of the string only.
            if (path.find('/') != std::string::npos && path.rfind("Prefabs", 0) != 0) found.insert(path);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(package / "templates"))
        if (entry.path().extension() == ".json") walk(walk, read(entry.path()), "");
    for (const auto& entry : fs::directory_iterator(package / "animation")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json figure = read(entry.path());
        // The file's stem is the first half of each path: the attachment "body" in Knight.json
        // gives "Knight/body".
        const std::string skeleton = entry.path().stem().string();
        for (const auto& slot : figure.value("slots", nlohmann::json::array()))
            if (!slot.value("attachment", "").empty())
                found.insert(skeleton + "/" + slot.value("attachment", ""));
        for (const auto& skin : figure.value("skins", nlohmann::json::array())) {
            // Kept in a named variable because items() only refers to the object; called on the
            // temporary from value(), it would leave the loop reading a destroyed one.
            const nlohmann::json attachments = skin.value("attachments", nlohmann::json::object());
            for (const auto& [slot, shown] : attachments.items())
                if (shown.is_string()) found.insert(skeleton + "/" + shown.get<std::string>());
        }
    }
    for (const auto& entry : fs::directory_iterator(package / "templates" / "maps")) {
        const nlohmann::json theme = read(entry.path());
        if (!theme.contains("theme")) continue;
        const std::string folder = "LevelDesign/Map/Map" + std::to_string(theme.at("theme").get<int>()) + "/";
        // A scrolling theme names its own layers, so theme 1 with a layer "sky" gives
        // LevelDesign/Map/Map1/sky. Any other kind needs exactly two pictures, "tile" and "wall".
        if (theme.value("kind", "") == "scroll") {
            for (const auto& layer : theme.at("layers"))
                found.insert(folder + layer.at("name").get<std::string>());
        } else {
            found.insert(folder + "tile");
            found.insert(folder + "wall");
        }
    }
    return found;
}

class PackageCheckTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        BuiltInResources::Register(engine.resources());
    }

    // Looks up everything the shipped rows and the code name, in `package`; the paths the stores reported
    // missing.
    std::set<std::string> missingPaths(const fs::path& package) {
        engine::setFolders({package, folder / "data"});
        // The capture must exist before the first lookup: the loaders' return values are ignored,
        // and the log is the sole source of the result.
        engine::log::Capture capture;
        lookUpShippedRows(package);
        GameUtilsLoaders::LoadMaterialIcon("hero_material");
        GameUtilsLoaders::LoadMaterialIcon("random");
        // This list comes from the source folder, not from `package`, so a damaged copy is asked
        // for the same sprites as the shipped one.
        for (const std::string& sprite : codeSprites())
            ResourceStore::LoadSprite(sprite);
        for (const PopupTemplates::Entry& entry : PopupTemplates::All())
            ResourceStore::LoadTemplate(entry.path);
        if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->FillFromResources();

        std::set<std::string> missing;
        // The rest of the line after the marker is taken as the path, so these log messages have
        // to end with it; a change to their wording would leave the set empty. A path missed by
        // several loaders appears once.
        for (const std::string& line : capture.lines())
            for (const std::string marker : {"Resource not found: ", "audio clip not found: "})
                if (const size_t at = line.find(marker); at != std::string::npos)
                    missing.insert(line.substr(at + marker.size()));
        return missing;
    }

    // Sends each row through a loader with the row's own name codes, so the loader builds the path
    // and this test does not repeat its rules. Misses show up only in the log, which the caller
    // captures.
    static void lookUpShippedRows(const fs::path& package) {
        for (const auto& hero : shippedRows<DBHeroConfig>(package, "DBHeroConfig")) {
            const std::string name = hero->hero_name_code.value_or("");
            GameUtilsLoaders::LoadHeroAva(name);
            GameUtilsLoaders::LoadHeroShardIcon(name);
            GameUtilsLoaders::LoadUIAnimHero(name);
            GameUtilsLoaders::LoadPrefabHero(name);
            if (hero->unique_skill && !hero->unique_skill->skill_name.value_or("").empty())
                GameUtilsLoaders::LoadHeroUniqueSkillIcon(*hero->unique_skill->skill_name);
            if (hero->owned_effect)
                for (const HeroOwnedEffect& effect : hero->owned_effect->list_owned_effect)
                    GameUtilsLoaders::LoadHeroMainStatIcon(effect.stat);
        }
        // Covers every named stat, including those that no shipped hero has among its owned
        // effects.
        for (const auto& stat : EnumNames<HeroMainStat>::entries)
            GameUtilsLoaders::LoadHeroMainStatIcon(stat.value);
        for (const auto& skin : shippedRows<DBSkin>(package, "DBSkin"))
            GameUtilsLoaders::LoadHeroSkinAva(*skin);
        for (const auto& perk : shippedRows<DBPerk>(package, "DBPerk"))
            GameUtilsLoaders::LoadImgPerk(perk->name_code, false);
        for (const auto& skill : shippedRows<DBSkill>(package, "DBSkill"))
            GameUtilsLoaders::LoadSkillSprite(skill->namecode);
        // The gear pictures of the gear screens and reward icons, by type folder and name code.
        for (const auto& gear : shippedRows<DBEquipment>(package, "DBEquipment"))
            GameUtilsLoaders::LoadGearSprite(gear->type, gear->name_code);
        // The gloves rows come from a table of their own, so the type folder is given here as a
        // constant instead of being read from the row.
        for (const auto& gloves : shippedRows<DBGloves>(package, "DBGloves"))
            GameUtilsLoaders::LoadGearSprite("gloves", gloves->namecode);
        for (const auto& kind : EnumNames<CountFXManager::CountType>::entries)
            if (kind.value != CountFXManager::CountType::None)
                ResourceStore::LoadSprite(CountFXManager::IconSprite(kind.value));
        // The talent icons, as the talent item asks for them.
        for (const auto& talent : shippedRows<DBUpgrade>(package, "DBUpgrade"))
            GameUtilsLoaders::LoadImage("", "Images/Upgrade/" + talent->upgrade_name.value_or(""));
    }
};

TEST_F(PackageCheckTest, EveryPathTheShippedRowsAndTheCodeNameResolves) {
    // Stops here without the folder, since readFile turns a missing table into empty text and the
    // lookups could then have no rows to check.
    ASSERT_TRUE(fs::is_directory(kPackage / "db")) << kPackage;
    const std::set<std::string> missing = missingPaths(kPackage);
    for (const std::string& path : missing)
        ADD_FAILURE() << "not in the package: " << path;
}

TEST_F(PackageCheckTest, APackageWithoutOneShippedSpriteFailsNamingIt) {
    const fs::path copy = folder / "package";
    fs::copy(kPackage, copy, fs::copy_options::recursive);
    const std::string removed = "Images/Characters/Heroes/HeroUniqueSkill/BountyShip";
    // remove() returns false when there was no such file, so this also proves that the sprite was
    // shipped under that name.
    ASSERT_TRUE(fs::remove(copy / (removed + ".png")));
    // The whole set is compared: the removed sprite must be reported and nothing else may be, so a
    // gap in the shipped package fails this test too.
    EXPECT_EQ(missingPaths(copy), std::set<std::string>{removed});
}

TEST_F(PackageCheckTest, EveryImageIsAPictureAndEveryPathThePackageFilesNameHasOne) {
    for (const std::string& path : imagesWithoutPicture(kPackage))
        ADD_FAILURE() << "a stand-in or unreadable image: " << path;
    engine::setFolders({kPackage, folder / "data"});
    const std::set<std::string> named = packageFileSprites(kPackage);
    // Guards the loop below, which would pass without checking anything if the walk found no
    // paths.
    EXPECT_GT(named.size(), 100u) << "figures, bullets and map layers are found";
    for (const char* sample : {"Knight/body", "orc1/head", "Bullet/HeroBullet/bullet_knight",
                               "LevelDesign/Map/Map1/sky", "LevelDesign/Map/Map19/tile"})
        EXPECT_TRUE(named.contains(sample)) << sample;
    for (const std::string& path : named)
        EXPECT_NE(engine::spritePictures().find(path), nullptr) << "no picture for " << path;
}

TEST_F(PackageCheckTest, APackageWithAOnePixelStandInFailsNamingIt) {
    const fs::path copy = folder / "package";
    fs::copy(kPackage, copy, fs::copy_options::recursive);
    const std::string standIn = "Images/UI/gold";
    // The file decodes without error, so it is the size test, 1 * 1 <= 1, that has to catch it.
    engine::Image pixel{1, 1, {0x808080ffu}};
    std::string error;
    const std::optional<std::string> png = engine::encodePng(pixel, error);
    ASSERT_TRUE(png) << error;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the next line reads the file.
    std::ofstream(copy / (standIn + ".png"), std::ios::binary | std::ios::trunc) << *png;
    EXPECT_EQ(imagesWithoutPicture(copy), std::set<std::string>{standIn});
}

}  // namespace
