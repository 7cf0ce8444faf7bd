// Cost of one whole 1/60 s frame of a typical fight: the game started as a player starts it (splash, then
// home over a fresh data folder and the built package), moved to chapter 10 of world 1 (room 1_1_10) with
// all six skill slots open and filled, auto skills on and three pets, the home screen's interface over the
// fight. A frame is the engine's step (fixed steps, update, late update, tweens), the draw list and the
// software renderer's paint at 720x1280 (target: median under 3 ms in a release build). The hero takes no
// hits, so the fight goes on while it is measured. Seed 7, 8 s of warm-up after the scene loads.
// The window's frame adds the window renderer's paint and present into an off-screen target: the software
// painter streamed into one texture of a surface's software renderer (target: median under 4 ms), or the
// accelerated renderer of a hidden window (skipped where no display or no accelerated renderer exists).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "PeakMemory.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowRenderer.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/SkillController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/home/HomeScene.h"
#include "game/home/SceneHome.h"
#include "game/player/UserData.h"
#include "game/scene/SceneConfig.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr double kWarmUpSeconds = 8.0;
constexpr double kLoadLimitSeconds = 30.0;
constexpr const char* kSkills[] = {"lightning_strike", "axe",           "magic_ball", "burn",
                                   "comet_shower",     "piercing_arrow"};
constexpr const char* kPets[] = {"white_chicken", "red_cat", "blue_bird"};

// A fresh data folder under the system's temporary folder, removed at the end.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexbolt-story-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a data folder");
        path_ = pattern;
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct StoryFight {
    TempDataFolder data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::SoftwareRenderer> renderer;

    StoryFight() {
        engine::log::setLevel(engine::log::Level::Warn);
        engine::setFolders({VEXBOLT_PACKAGE_DIR, data.path()});
        engine::random().reseed(7);
        engine::Screen::setSize(kWidth, kHeight);
        engine = std::make_unique<engine::Engine>();
        BuiltInResources::Register(engine->resources());
        StartupMessages::Install();
        input = std::make_unique<engine::InputSystem>(*engine);
        ui = std::make_unique<engine::ui::UiSystem>(*engine, *input);
        physics = std::make_unique<engine::PhysicsWorld>(*engine);
        BattlePhysicsLayers::Apply(physics->layers());
        MyFirebase::getInstance();
        SceneSplash::Register(engine->scenes());
        HomeScene::Register(engine->scenes());
        engine->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
        if (!runUntilFighting()) throw std::runtime_error("the home scene's fight did not start");

        const auto gameData = DBHelper::GetGameData();
        DBUserProperty& player = *gameData->data;
        player.current_story_mode_chapter = StoryModeChapterData::Make(1, 1, 10);
        player.best_story_mode_chapter = StoryModeChapterData::Make(1, 1, 10);
        for (GameFeature feature : {GameFeature::SummonSkill, GameFeature::Skill2, GameFeature::Skill3,
                                    GameFeature::Skill4, GameFeature::Skill5, GameFeature::Skill6})
            player.SetUnlockedFeature(feature);
        for (int32_t i = 0; i < 6; ++i) {
            setMapValue(player.list_owned_skill, std::string(kSkills[i]), 1);
            setMapValue(player.equiped_skill, i, std::optional<std::string>(kSkills[i]));
        }
        for (int32_t i = 0; i < 3; ++i) {
            setMapValue(player.list_owned_pet, std::string(kPets[i]), 1);
            setMapValue(player.equiped_pet, i, std::optional<std::string>(kPets[i]));
        }
        DBHelper::SaveGameData(gameData, true);
        UserData::SetDataInt(SkillController::kAutoSkillKey, 1);
        engine->scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        engine->step(kFrame);
        if (!runUntilFighting()) throw std::runtime_error("the chapter's fight did not start");
        for (double t = 0; t < kWarmUpSeconds; t += kFrame) {
            keepHeroUnhit();
            engine->step(kFrame);
        }
        std::string error;
        renderer = engine::SoftwareRenderer::create(kWidth, kHeight, error);
        if (!renderer) throw std::runtime_error(error);
    }

    ~StoryFight() {
        renderer.reset();
        engine->requestQuit();
        GameBoot::Stop();
        TkGameLog::Shutdown();
        physics.reset();
        ui.reset();
        input.reset();
        engine.reset();
        engine::Screen::reset();
    }

    static BattleController* battle() {
        const InGameBase* root = InGameBase::instance.get();
        return root != nullptr ? root->GetBattleController() : nullptr;
    }

    bool runUntilFighting() {
        for (double t = 0; t < kLoadLimitSeconds; t += kFrame) {
            if (battle() != nullptr && SceneHome::Instance() != nullptr && hero() != nullptr) return true;
            engine->step(kFrame);
        }
        return false;
    }

    static HeroController* hero() {
        const InGameBase* root = InGameBase::instance.get();
        return root != nullptr ? root->m_Hero.get() : nullptr;
    }

    static void keepHeroUnhit() {
        if (HeroController* fighter = hero()) fighter->CAN_HITTED = false;
    }

    void frame() { frame(*renderer); }
    void frame(engine::Renderer& target) {
        keepHeroUnhit();
        engine->step(kFrame);
        engine::FrameRenderer::main().render(engine->world(), target);
    }

    void Report(benchmark::State& state) const {
        int32_t texts = 0;
        for (const TextDMGEffect* text : engine::findAll<TextDMGEffect>())
            if (text->isActiveAndEnabled()) ++texts;
        int32_t enemies = 0;
        if (const BattleController* fight = battle())
            for (const auto& enemy : fight->listAliveEnemy)
                if (const EnemyController* alive = enemy.get(); alive != nullptr && alive->IS_ALIVE)
                    ++enemies;
        int32_t skills = 0;
        if (const SkillController* bar = engine::findFirstActive<SkillController>())
            for (int32_t i = 0; i < SkillController::kSlotCount; ++i)
                if (const BtnEquippedSkill* slot = bar->Slot(i); slot != nullptr && slot->HasSkill())
                    ++skills;
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine->world(), {kWidth, kHeight}, list);
        state.counters["enemies"] = enemies;
        state.counters["damage_numbers"] = texts;
        state.counters["skills"] = skills;
        state.counters["pets"] = static_cast<double>(engine::findAll<PetController>().size());
        state.counters["workers"] = static_cast<double>(engine->frameWorkers().count());
        state.counters["commands"] = static_cast<double>(list.size());
        state.counters["objects"] = static_cast<double>(engine->world().objectCount());
        state.counters["peak_rss_mb"] = peakResidentMegabytes();
    }
};

// A window renderer drawing off screen: on a memory surface (software paint) or on a hidden window's
// accelerated renderer, without vsync so that the frame's own cost is measured.
class OffscreenWindowTarget {
public:
    ~OffscreenWindowTarget() {
        renderer.reset();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(engine::WindowRenderer::Paint paint, std::string& error) {
        SDL_Renderer* made = nullptr;
        if (paint == engine::WindowRenderer::Paint::Software) {
            // The pixel format of an X11 window's surface.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
            if (surface_ != nullptr) made = SDL_CreateSoftwareRenderer(surface_);
        } else {
            if (!engine::Window::displayAvailable()) {
                error = "no display for an accelerated renderer";
                return false;
            }
            video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            if (video_)
                window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                           kHeight, SDL_WINDOW_HIDDEN);
            if (window_ != nullptr) made = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        }
        if (made == nullptr) {
            error = std::string("no renderer: ") + SDL_GetError();
            return false;
        }
        renderer = engine::WindowRenderer::create(made, paint, error);
        return renderer != nullptr;
    }

    std::unique_ptr<engine::WindowRenderer> renderer;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool video_ = false;
};

// Argument 0: the software painter streamed into one texture; 1: the accelerated renderer.
void BM_WindowFrameOfAStoryFight(benchmark::State& state) {
    const auto paint = state.range(0) == 0 ? engine::WindowRenderer::Paint::Software
                                           : engine::WindowRenderer::Paint::Accelerated;
    state.SetLabel(paint == engine::WindowRenderer::Paint::Software ? "software" : "gpu");
    StoryFight fight;
    OffscreenWindowTarget target;
    std::string error;
    if (!target.open(paint, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::WindowRenderer& window = *target.renderer;
    // The first frame uploads the pictures and texts; the steady frames are measured.
    fight.frame(window);
    window.present();
    const engine::PaintCounters before = window.counters();
    for (auto _ : state) {
        fight.frame(window);
        window.present();
    }
    const engine::PaintCounters after = window.counters();
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draw_calls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["texture_uploads"] =
        static_cast<double>(after.textureUploads - before.textureUploads) / frames;
    fight.Report(state);
}
BENCHMARK(BM_WindowFrameOfAStoryFight)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WholeFrameOfAStoryFight(benchmark::State& state) {
    // Its peak memory is its own, whichever benches ran before it in this process.
    const bool ownPeak = resetPeakResident();
    StoryFight fight;
    for (auto _ : state)
        fight.frame();
    fight.Report(state);
    state.counters["peak_rss_own"] = ownPeak ? 1 : 0;
}
BENCHMARK(BM_WholeFrameOfAStoryFight)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
