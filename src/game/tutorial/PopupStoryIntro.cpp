// The story intro placeholder.
#include "game/tutorial/PopupStoryIntro.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/UserData.h"
#include "game/scene/SceneConfig.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupOrder.h"

namespace {

engine::Handle<PopupStoryIntro>& live() {
    static engine::Handle<PopupStoryIntro> instance;
    return instance;
}

}  // namespace

PopupStoryIntro* PopupStoryIntro::getInstance() {
    if (PopupStoryIntro* found = live().get()) return found;
    engine::ui::Canvas* canvas = engine::ui::createCanvas(
        "PopupStoryIntro", {.sortingOrder = static_cast<int32_t>(PopupOrder::FullScreen)});
    engine::GameObject* root = &canvas->gameObject();
    engine::ui::Image* back = engine::ui::createImage("BG", root, engine::ui::ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(10, 10, 18));  // takes every tap while the intro plays
    engine::ui::Text* caption =
        engine::ui::createText("m_LbStory", root, "...",
                               engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 80.0f}));
    caption->setFontSize(40.0f);
    caption->setAlignment(engine::ui::Alignment::MiddleCenter);
    caption->setColor(engine::Color::fromRgba8(255, 255, 255));
    caption->setRaycastTarget(false);
    root->setActive(false);
    PopupStoryIntro* intro = root->addComponent<PopupStoryIntro>();
    live() = intro;
    return intro;
}

void PopupStoryIntro::ShowIntro() {
    if (playing_) return;
    playing_ = true;
    gameObject().setActive(true);
    engine::log::info("Story intro playing");
    TkGameLog::LogEvent("tut_show_intro");
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlayMusicStoryIntro();
    TkGameLog::LogScreen("StoryIntro", SceneConfig::GetCurScene());
    callDelayed(kShowSeconds, engine::TimeKind::Real, [this] { OnIntroEnd(); });
}

void PopupStoryIntro::OnIntroEnd() {
    if (ended_) return;
    ended_ = true;
    UserData::SetPlayStoryModeCount();
    if (std::shared_ptr<DBGameData> game = DBHelper::GetGameData(); game && game->data) {
        if (std::shared_ptr<GamePlayCountModel> count = game->data->GetGamePlayCount(GameMode::StoryMode, 1))
            ++count->m_PlayCount;
        DBHelper::SaveGameData(game, false);
    }
    engine::log::info("Story intro ended: opening home");
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
}
