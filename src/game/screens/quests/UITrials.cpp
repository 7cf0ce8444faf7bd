// The chapter-challenge panel.
#include "game/screens/quests/UITrials.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/UserData.h"
#include "game/quests/DBHelperChallengeMode.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/quests/ChallengeModeChapter.h"
#include "game/screens/quests/ChallengeRule.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;

// Builds the panel hidden, then fills its scroll content through one coroutine, LoadChallenge,
// which serves both the paced first showing and the immediate rebuild. Both callers stop running
// routines first and the coroutine begins by clearing old blocks, so two runs don't add the same
// worlds twice. The loadDone flag is set only when a run reaches its end, so enabling the panel
// after an interrupted run starts the list over.
bool hasWorld(const RecordList<DBChallengeMode>& rows, int32_t world) {
    for (const auto& row : rows)
        if (row && row->world == world) return true;
    return false;
}

}  // namespace

UITrials* UITrials::Create(engine::GameObject* parent) {
    engine::ui::Image* back = engine::ui::createImage("UITrials", parent, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(22, 24, 40));
    engine::GameObject* root = &back->gameObject();
    // Hidden before the component is added, so onEnable waits for the first showing, when
    // challengeHolder is already set.
    root->setActive(false);
    auto* panel = root->addComponent<UITrials>();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", root, {}, {500.0f, 60.0f}, 36.0f);
    engine::ui::RectTransform& titleRect = engine::ui::ensureRect(title->gameObject());
    titleRect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    titleRect.setAnchoredPosition({0.0f, -60.0f});
    title->setText(
        LanguageUtils::GetLocalizeString("challenge_mode", "CHALLENGE", LanguageCategory::Challenge));
    title->setBold(true);
    title->setColor(engine::Color::fromRgba8(255, 214, 90));

    engine::ui::Button* close = PopupBuilder::CloseButton(root, {}, {64.0f, 64.0f});
    engine::ui::RectTransform& closeRect = engine::ui::ensureRect(close->gameObject());
    closeRect.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect.setAnchoredPosition({-50.0f, -60.0f});
    PopupBuilder::OnClick(close, panel, &UITrials::Close);

    engine::ui::ScrollViewOptions options;
    options.contentSize = {0.0f, 0.0f};
    engine::ui::ScrollRect* scroll =
        engine::ui::createScrollView("ScrollTrials", root, ElementOptions::stretch(), options);
    engine::ui::RectTransform& scrollRect = engine::ui::ensureRect(scroll->gameObject());
    scrollRect.setOffsetMin({10.0f, 10.0f});
    // The top inset of 110 keeps the scroll area below the title and the close button.
    scrollRect.setOffsetMax({-10.0f, -110.0f});
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* layout = content->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->setSpacing(12.0f);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    layout->setChildAlignment(engine::ui::Alignment::UpperCenter);
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    panel->challengeHolder = content;
    // Must stay the first child of the content: clearBlocks keeps index 0 and destroys the rest.
    ChallengeRule::Create(content, kRuleTerm);
    return panel;
}

void UITrials::onEnable() {
    if (loadDone) return;
    stopAllRoutines();
    startRoutine(LoadChallenge(true));
}

void UITrials::UpdateUI() {
    // A paced build may be waiting between blocks; left running, it would append its remaining
    // worlds after the full list made here.
    stopAllRoutines();
    engine::spawn(LoadChallenge(false), aliveCheck());
}

void UITrials::Close() {
    gameObject().setActive(false);
}

void UITrials::clearBlocks() {
    engine::GameObject* holder = challengeHolder.get();
    if (holder == nullptr) return;
    const auto& children = holder->transform().children();
    for (size_t i = 1; i < children.size(); ++i)
        engine::destroy(&children[i]->gameObject());
}

engine::Task<void> UITrials::LoadChallenge(bool paced) {
    clearBlocks();
    const RecordList<DBChallengeMode> rows = DBHelper::GetListChallenge();
    const int32_t bestWorld = UserData::GetBestWorld();
    // The best world itself is not listed: with a best world of 4 the blocks are 1, 2 and 3. If
    // rows exist only for worlds 1, 2 and 4 and the best world is 6, the list ends after 2.
    for (int32_t world = 1; world < kWorldLimit && world < bestWorld; ++world) {
        // A world without missions ends the list, whatever later worlds hold.
        if (!hasWorld(rows, world)) break;
        // Looked up again on each pass, because the content can be destroyed during the delay.
        engine::GameObject* holder = challengeHolder.get();
        if (holder == nullptr) co_return;
        ChallengeModeChapter::Create(holder)->SetChallenge(world);
        if (paced) co_await engine::delay(kBlockDelay, engine::TimeKind::Game);
    }
    loadDone = true;
}
