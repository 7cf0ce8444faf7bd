// The dungeon cover: its lookup, its layout, the mode's inner panel and the run-away button.
#include "game/battle/modes/UIDungeonCover.h"

#include <algorithm>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsTime.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr float kStripWidth = 340.0f;
constexpr float kMargin = 16.0f;
// Used twice: as the height of the time row and in the offset that puts the run-away button below
// that row's level.
constexpr float kTimeRowHeight = 52.0f;
constexpr float kPanelHeight = 64.0f;

const engine::ResetEntry dungeonCoverReset("UIDungeonCover instance", engine::ResetStage::Instances,
                                           [] { UIDungeonCover::instance.reset(); });

using engine::ui::setShown;

// One row of the description strip: a tinted frame of a fixed height that the layout stacks.
engine::GameObject* stripRow(const std::string& name, engine::GameObject* strip, float height, Color color) {
    // The position is left at zero because the strip's layout group places the row; the height is
    // given again through the LayoutElement, which the group reads.
    engine::ui::Image* frame = engine::ui::createImage(
        name, strip, ElementOptions::at({0.5f, 1.0f}, {}, {kStripWidth, height}), PopupBuilder::kBoxSprite);
    frame->setType(engine::ui::Image::Type::Sliced);
    frame->setColor(color);
    frame->setRaycastTarget(false);
    auto* element = frame->gameObject().addComponent<engine::ui::LayoutElement>();
    element->setPreferredHeight(height);
    element->setPreferredWidth(kStripWidth);
    return &frame->gameObject();
}

}  // namespace

// ---- lookup ----

UIDungeonCover* UIDungeonCover::getInstance() {
    if (UIDungeonCover* live = instance.get()) return live;
    // Searched when no cover has woken or the last one is gone. A null outcome is stored too,
    // which simply makes the next call search again.
    UIDungeonCover* found = engine::findFirstActive<UIDungeonCover>();
    if (found == nullptr) found = HomeCover.callOr(nullptr);
    instance = found;
    return found;
}

void UIDungeonCover::awake() {
    instance = this;
}

void UIDungeonCover::onDestroy() {
    // Clears the handle only if it still points at this cover; a newer cover may already have
    // taken the place and must keep it.
    if (instance.get() == this) instance.reset();
}

// ---- layout ----

UIDungeonCover* UIDungeonCover::Create(int32_t sortingOrder, float topInset) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIDungeonCover", {.sortingOrder = sortingOrder});
    engine::GameObject* root = &canvas->gameObject();
    // Switched off before the component is added, so the cover is put together hidden; ShowUI
    // turns it on later, when the handles have been filled.
    root->setActive(false);
    auto* cover = root->addComponent<UIDungeonCover>();

    // The height starts at 0 because the ContentSizeFitter below takes it from the preferred
    // heights of the rows.
    engine::GameObject* strip = engine::ui::createElement(
        "DescGroup", root, ElementOptions::at({0.0f, 1.0f}, {kMargin, -topInset}, {kStripWidth, 0.0f}));
    auto* group = strip->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setSpacing(6.0f);
    group->setChildControlWidth(true);
    group->setChildControlHeight(true);
    group->setChildForceExpandWidth(true);
    // Without this the rows would be stretched to share spare height; each keeps the preferred
    // height that stripRow gave it.
    group->setChildForceExpandHeight(false);
    auto* fitter = strip->addComponent<engine::ui::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    cover->descGroup = group;

    engine::GameObject* timeRow =
        stripRow("TimeRemain", strip, kTimeRowHeight, Color::fromRgba8(20, 24, 44, 220));
    engine::ui::Text* time =
        PopupBuilder::Label("txtTimeRemain", timeRow, {}, {kStripWidth - 20.0f, 44.0f}, 30.0f);
    time->setColor(Color::white());
    time->setOutline(Color::fromRgba8(0, 0, 0), 2.0f);
    cover->txtTimeRemain = time;

    // A thin bar, 64 / 4 = 16 high, shown for the modes that have no panel of their own.
    cover->panelNormal =
        stripRow("PanelNormal", strip, kPanelHeight / 4.0f, Color::fromRgba8(214, 170, 60, 230));
    engine::GameObject* warrior =
        stripRow("PanelFallenWarrior", strip, kPanelHeight, Color::fromRgba8(84, 52, 120, 220));
    cover->panelFallenWarrior = PanelFallenWarriorBoost::Create(warrior);
    engine::GameObject* balrog =
        stripRow("PanelChallengeBalrog", strip, kPanelHeight, Color::fromRgba8(140, 48, 40, 220));
    cover->panelChallengeBalrog = PanelCoverChallengeBalrog::Build(balrog);

    engine::ui::Button* runAway = PopupBuilder::CaptionButton("BtnRunAway", root, {0.0f, 0.0f},
                                                              {200.0f, 64.0f}, Color::fromRgba8(190, 60, 60));
    engine::ui::RectTransform& rect = engine::ui::ensureRect(runAway->gameObject());
    rect.setAnchorMin({1.0f, 1.0f});
    rect.setAnchorMax({1.0f, 1.0f});
    rect.setPivot({1.0f, 1.0f});
    // Anchored to the top right corner. With a top inset of 100 the button's corner lies at x -16
    // and y -100 - 52 - 80 = -232.
    rect.setAnchoredPosition({-kMargin, -topInset - kTimeRowHeight - 80.0f});
    PopupBuilder::CaptionOf(runAway)->setText(
        LanguageUtils::GetLocalizeString("run_away", "Run away", LanguageCategory::Dungeon));
    PopupBuilder::OnClick(runAway, cover, &UIDungeonCover::OnClickRunAway);
    cover->btnRunAway = runAway;
    return cover;
}

// ---- showing ----

void UIDungeonCover::onEnable() {
    // Called at once because the repeating call first fires a second later, and the old text would
    // stay until then.
    UpdateTimeRemain();
    const engine::Handle<UIDungeonCover> self(this);
    // ShowUI may have switched rows just before, so the strip is laid out again shortly after. The
    // handle guards against the cover being destroyed during the wait.
    callDelayed(kLayoutDelay, engine::TimeKind::Game, [self] {
        UIDungeonCover* live = self.get();
        if (live == nullptr) return;
        if (engine::ui::VerticalLayoutGroup* group = live->descGroup.get())
            MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(group->gameObject()));
    });
    // Runs on real time, so the countdown goes on while the fight is paused. The tag must stay the
    // same as the one onDisable cancels, or the ticker would outlive the showing.
    callRepeating(
        1.0, 1.0, engine::TimeKind::Real,
        [self] {
            if (UIDungeonCover* live = self.get()) live->UpdateTimeRemain();
        },
        "time_remain");
}

void UIDungeonCover::onDisable() {
    cancelDelayed("time_remain");
}

void UIDungeonCover::UpdateTimeRemain() {
    engine::ui::Text* text = txtTimeRemain.get();
    if (text == nullptr) return;
    // Clamped at 0 and then cut to whole seconds: 3725.9 becomes 3725, shown as 1h2m5s.
    const double left = std::max(0.0, GameUtils::GetTimeRemainToNextDay());
    text->setText(MyUtils::FormatTimeSecondsSimple(static_cast<int>(left)));
}

void UIDungeonCover::ShowUI(GameMode mode) {
    // The three panels are hidden first, whatever the last showing left on, so at most one is
    // visible after the mode's branch has run.
    setShown(panelNormal.get(), false);
    PanelFallenWarriorBoost* warrior = panelFallenWarrior.get();
    PanelCoverChallengeBalrog* balrog = panelChallengeBalrog.get();
    setShown(warrior != nullptr ? &warrior->gameObject() : nullptr, false);
    setShown(balrog != nullptr ? &balrog->gameObject() : nullptr, false);
    if (mode == GameMode::FallenWarrior) {
        if (warrior != nullptr) {
            warrior->gameObject().setActive(true);
            // Clears the slots the previous run filled; the cover is reused, so they would
            // otherwise still show.
            warrior->OnStartBattle();
        }
    } else if (mode == GameMode::DungeonChallengeBalrog) {
        if (balrog != nullptr) {
            balrog->gameObject().setActive(true);
            // Reads the bonus grade from the running battle, so the battle's bonus model has to be
            // set before ShowUI is called for this mode.
            balrog->OnStartBattle();
        }
    } else {
        setShown(panelNormal.get(), true);
    }
    // The root comes last, so the cover appears with the right panel already chosen and onEnable
    // schedules its layout for those rows.
    gameObject().setActive(true);
}

void UIDungeonCover::Hide() {
    gameObject().setActive(false);
}

void UIDungeonCover::OnClickRunAway() {
    InGameBase* root = InGameBase::instance.get();
    if (root == nullptr) {
        engine::log::warn("UIDungeonCover: no battle to run away from");
        return;
    }
    BattleController* controller = root->GetBattleController();
    if (controller != nullptr && controller->m_GameMode == GameMode::DungeonChallengeBalrog) {
        // The fight is paused before its end is reported, so it does not run on behind the result.
        // The return keeps SetupBattle below from replacing the fight at the same time.
        root->DoPause(true);
        controller->OnDoneChallengeBalrog(0, nullptr);
        return;
    }
    // Also taken when the root has no controller, since the mode cannot be read then.
    root->SetupBattle();
}
