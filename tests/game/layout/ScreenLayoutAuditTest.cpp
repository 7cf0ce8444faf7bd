// Covers every screen's layout: the home screen (a new player, every feature unlocked, its bottom bar's tabs
// and the fight's moments), the other scenes, and each registered interface template opened over the home
// screen, with a player whose data stretches the screens (a long name, six-digit currencies, features still
// locked), laid out headless at 720x1280 and audited node by node. Findings not in the baseline of screens
// still to mend, and baseline lines that no longer occur, fail the test; the full report is printed.
#include <fmt/format.h>
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/SceneCampaign.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/SceneNames.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/home/HomePopupFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/layout/LayoutBaseline.h"
#include "game/resources/LocalizationTable.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/ui/PopupMessage.h"

namespace {

namespace fs = std::filesystem;

using layoutbaseline::kAuditHeight;
using layoutbaseline::kAuditWidth;
using layoutbaseline::ScreenFinding;
constexpr const char* kNewPlayer = "home:new";
constexpr const char* kAdvancedPlayer = "home:advanced";
constexpr const char* kFight = "home:fight";
constexpr const char* kScenes = "scene";
constexpr const char* kQuests = "home:quest";
constexpr const char* kLongName = "Sir Bartholomew Thunderstrike III";
// The templates a player sees as interface: popups and panels, the toast and guide texts, the loading screen.
constexpr const char* kInterfaceTemplates[] = {"Prefabs/UI/", "Prefabs/Utils/",
                                               "Prefabs/Manager/ScreenLoading"};

class ScreenLayoutAuditTest : public hometest::HomePopupFixture {
protected:
    ScreenLayoutAuditTest() { engine::Screen::setSize(kAuditWidth, kAuditHeight); }

    void SetUp() override {
        HomeSceneFixture::SetUp();
        useShippedDatabase();
        stretchThePlayer();
        LocalizationTable::getInstance().EnsureLoaded();
    }

    void openHome() {
        ASSERT_NE(loadHome(), nullptr);
        run(1.5);  // past the opening cover
        // A home start with patrol rewards due opens the patrol popup (audited with the templates); the
        // player closes it to see the home screen.
        if (PopupPatrol* patrol = PopupPatrol::Instance();
            patrol != nullptr && patrol->gameObject().activeSelf()) {
            patrol->Hide();
            run(0.5);
        }
    }

    // Every feature unlocked: the home screen's buttons and tabs that a new player does not see yet.
    void unlockEverything() {
        for (const auto& entry : EnumNames<GameFeature>::entries)
            gameData->data->SetUnlockedFeature(entry.value);
        gameData->level = 99;
        DBHelper::SaveGameData(gameData, false);
    }

    // The shipped database's configuration under the fixture's guest, as a first start copies it.
    void useShippedDatabase() {
        DBService::Shutdown();
        const fs::path shipped = fs::path(VEXBOLT_DEFAULT_PACKAGE_DIR) / "qel_database.db";
        ASSERT_TRUE(fs::exists(shipped)) << shipped;
        fs::copy_file(shipped, dbFile, fs::copy_options::overwrite_existing);
        openDatabase();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        DBHelper::ClearHeroCaches();
        gameData = makeGuest();
    }

    // Data at the sizes players reach: a long name and six-digit currencies and counts.
    void stretchThePlayer() {
        if (std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer()) {
            player->username = kLongName;
            DBHelper::SavePlayer(player);
        }
        gameData->gold = 987654;
        gameData->ruby = 123456;
        gameData->total_gold = 987654;
        gameData->data->gloves_material = 654321;
        gameData->data->hero_material = 432100;
        gameData->data->rune = 210987;
        gameData->data->medal = 101010;
        if (gameData->stamina) gameData->stamina->value = 999;
        DBHelper::SaveGameData(gameData, false);
    }

    std::vector<ScreenFinding> audit(const std::string& screen, const engine::GameObject& root) {
        const engine::GameObject* const roots[] = {&root};
        return audit(screen, roots);
    }

    std::vector<ScreenFinding> audit(const std::string& screen,
                                     std::span<const engine::GameObject* const> roots) {
        return layoutbaseline::audit(engine.world(), screen, roots, backdrop);
    }

    // A template that draws in no canvas of its own (a list item, a widget) goes under a screen canvas;
    // null when it needs none.
    engine::GameObject* giveItACanvas(engine::GameObject& root) {
        if (root.getComponentInParent<engine::ui::Canvas>(true) != nullptr) return nullptr;
        if (!root.getComponentsInChildren<engine::ui::Canvas>(true).empty()) return nullptr;
        if (engine::ui::rectOf(root) == nullptr) return nullptr;
        engine::ui::Canvas* canvas = engine::ui::createCanvas("AuditCanvas", {.sortingOrder = 100});
        root.transform().setParent(&canvas->transform(), false);
        // In the middle of the screen, as a list or a panel would hold it.
        engine::ui::RectTransform* rect = engine::ui::rectOf(root);
        const engine::Vec2 size = rect->size();
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setSizeDelta(size);
        rect->setAnchoredPosition({0.0f, 0.0f});
        run(0.1);
        return &canvas->gameObject();
    }

    // A picture of the screen audited, beside the test's temp files, to look at.
    void shoot(std::string name) {
        std::ranges::replace(name, ':', '-');
        std::ranges::replace(name, '/', '-');
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine,
                                            fs::path(::testing::TempDir()) / ("layout-" + name + ".png"),
                                            kAuditWidth, kAuditHeight, error))
            << error;
    }

    // The roots of the world now active, but for those in `before`.
    std::vector<const engine::GameObject*> activeRoots(
        const std::set<const engine::GameObject*>& before = {}) {
        std::vector<const engine::GameObject*> roots;
        for (engine::GameObject* root : engine.world().roots())
            if (root != nullptr && root->activeInHierarchy() && !before.contains(root)) roots.push_back(root);
        return roots;
    }

    // The home screen, then each tab of its bottom bar opened over it (what the tab adds).
    std::vector<ScreenFinding> auditHome(const std::string& screen) {
        std::vector<ScreenFinding> out;
        backdrop.reset();
        shoot(screen);
        const std::vector<const engine::GameObject*> homeRoots = activeRoots();
        const std::set<const engine::GameObject*> home(homeRoots.begin(), homeRoots.end());
        out = audit(screen, homeRoots);
        SceneHome* scene = SceneHome::Instance();
        const UIBottomHome* bar = scene != nullptr ? scene->panelBottom.get() : nullptr;
        EXPECT_NE(bar, nullptr);
        if (bar == nullptr) return out;
        const std::vector<engine::Handle<ButtonBottomHome>> tabs = bar->listBtn;
        for (const engine::Handle<ButtonBottomHome>& tab : tabs) {
            ButtonBottomHome* button = tab.get();
            if (button == nullptr) continue;
            const std::string name = screen + "/" + EnumToString(button->gameFeature);
            button->OnClick();
            run(0.6);
            backdrop.reset();
            shoot(name);
            // The tab with the home screen it lies over; only the tab's findings count here.
            std::vector<const engine::GameObject*> all = homeRoots;
            const std::vector<const engine::GameObject*> added = activeRoots(home);
            all.insert(all.end(), added.begin(), added.end());
            for (ScreenFinding& f : audit(name, all))
                if (std::ranges::any_of(added, [&](const engine::GameObject* root) {
                        return f.finding.nodePath == root->name() ||
                               f.finding.nodePath.starts_with(root->name() + "/");
                    }))
                    out.push_back(std::move(f));
            if (ButtonBottomHome* again = tab.get()) again->OnClickClose();
            PopupMessage::ClearPending();
            run(0.6);
        }
        return out;
    }

    // Each interface template (the folders of popups, panels, list items and the loading screen) opened
    // over the home screen; a live single instance the template answers with is put back as it was, a fresh
    // copy is destroyed.
    std::vector<ScreenFinding> auditTemplates() {
        std::vector<ScreenFinding> out;
        int32_t opened = 0;
        for (const std::string& path : engine.resources().templatePaths()) {
            if (!std::ranges::any_of(kInterfaceTemplates,
                                     [&](const char* prefix) { return path.starts_with(prefix); }))
                continue;
            SCOPED_TRACE(path);
            std::map<const engine::GameObject*, bool> before;
            for (const engine::GameObject* root : engine.world().roots())
                if (root != nullptr) before.emplace(root, root->activeSelf());
            const engine::Handle<engine::GameObject> made = open(path.c_str());
            if (engine::GameObject* root = made.get()) {
                ++opened;
                engine::GameObject* canvas = giveItACanvas(*root);
                backdrop.reset();
                for (ScreenFinding& f : audit(path, *root))
                    out.push_back(std::move(f));
                if (canvas != nullptr)
                    engine::destroy(canvas);
                else if (const auto live = before.find(root); live != before.end())
                    root->setActive(live->second);
                else
                    engine::destroy(root);
            }
            PopupMessage::ClearPending();
            engine.step(kFrame);
            backdrop.reset();
        }
        EXPECT_GT(opened, 150) << "the interface templates opened";
        return out;
    }

    void compare(const std::vector<ScreenFinding>& findings, const std::string& part) {
        layoutbaseline::compare(findings, part);
    }

    std::optional<engine::RgbImage> backdrop;
};

TEST_F(ScreenLayoutAuditTest, TheHomeScreenOfANewPlayerHasNoFindingBeyondTheBaseline) {
    openHome();
    compare(auditHome(kNewPlayer), kNewPlayer);
}

TEST_F(ScreenLayoutAuditTest, TheHomeScreenWithEveryFeatureUnlockedHasNoFindingBeyondTheBaseline) {
    unlockEverything();
    openHome();
    compare(auditHome(kAdvancedPlayer), kAdvancedPlayer);
}

// The fight's moments that put texts on the home screen, with every home button shown: the boss button's
// call, the victory banner and the fallen hero's notice.
TEST_F(ScreenLayoutAuditTest, TheFightsMomentsOnTheHomeScreenHaveNoFindingBeyondTheBaseline) {
    unlockEverything();
    openHome();
    UIBattleStatus* status = nullptr;
    engine.world().forEachObject([&](const engine::GameObject& object) {
        status = object.getComponent<UIBattleStatus>();
        return status == nullptr;
    });
    ASSERT_NE(status, nullptr);
    std::vector<ScreenFinding> findings;
    auto moment = [&](const std::string& name) {
        backdrop.reset();
        shoot(std::string(kFight) + "/" + name);
        for (ScreenFinding& f : audit(std::string(kFight) + "/" + name, activeRoots()))
            findings.push_back(std::move(f));
    };
    status->DoAnimTutBtnBoss();
    run(0.3);
    moment("boss-button");
    status->PlayVictoryAnimation();
    run(0.3);
    moment("victory");
    ASSERT_NE(controller, nullptr);
    controller->OnHeroDie();
    run(0.1);
    moment("defeated-notice");  // before the result popup opens over it
    run(0.3);
    moment("defeated");
    compare(findings, kFight);
}

// The quest box at the quests whose texts run longest or count past their goal, and the message box that
// tells of a lost connection.
TEST_F(ScreenLayoutAuditTest, TheQuestBoxAndTheMessageBoxHaveNoFindingBeyondTheBaseline) {
    struct Quest {
        const char* name;
        int32_t index;
        int32_t progress;
    } quests[] = {{"defeat-enemy-done", 1, 29}, {"try-chapter", 3, 0}, {"clear-chapter", 5, 0}};
    std::vector<ScreenFinding> findings;
    for (const Quest& quest : quests) {
        SCOPED_TRACE(quest.name);
        gameData->data->quest_queue->current_quest_index = quest.index;
        gameData->data->quest_queue->current_progress = quest.progress;
        DBHelper::SaveGameData(gameData, false);
        openHome();
        const std::string name = std::string(kQuests) + "/" + quest.name;
        backdrop.reset();
        shoot(name);
        for (ScreenFinding& f : audit(name, activeRoots()))
            findings.push_back(std::move(f));
        gameData = DBHelper::GetGameData();
    }
    PopupMessage::ShowNoInternet();
    run(0.6);
    backdrop.reset();
    const std::string name = std::string(kQuests) + "/no-internet";
    shoot(name);
    for (ScreenFinding& f : audit(name, activeRoots()))
        findings.push_back(std::move(f));
    compare(findings, kQuests);
}

// The other scenes the home screen reaches by name, each loaded over the home scene as the game loads it.
TEST_F(ScreenLayoutAuditTest, EveryOtherSceneHasNoFindingBeyondTheBaseline) {
    unlockEverything();
    openHome();
    std::vector<ScreenFinding> findings;
    for (const std::string& scene :
         {SceneConfig::SCENE_UPGRADE, SceneConfig::SCENE_EQUIPMENT, std::string(SceneNames::SCENE_PUN_BALL),
          std::string(SceneCampaign::kSceneName)}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine.scenes().hasScene(scene));
        engine.scenes().loadSceneAsync(scene);
        run(1.5);
        EXPECT_EQ(engine.scenes().activeSceneName(), scene);
        PopupMessage::ClearPending();
        backdrop.reset();
        const std::string name = std::string(kScenes) + "/" + scene;
        shoot(name);
        for (ScreenFinding& f : audit(name, activeRoots()))
            findings.push_back(std::move(f));
    }
    compare(findings, kScenes);
}

TEST_F(ScreenLayoutAuditTest, EveryInterfaceTemplateHasNoFindingBeyondTheBaseline) {
    openHome();
    compare(auditTemplates(), "Prefabs");
}

}  // namespace
