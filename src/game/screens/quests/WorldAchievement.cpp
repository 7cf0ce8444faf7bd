// The world room-goal row.
#include "game/screens/quests/WorldAchievement.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ProgressSlider.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

}  // namespace

// Builds one row whose lower part has three alternatives in the same place: the progress bar, the
// collect button and the collected mark. SetAchievement stores the goal and calls Refresh, which
// reads the player's count and the received mark and shows exactly one of the three. Create hides
// none of them, so a row needs a non-null achievement before it is fit to be seen. Collecting is
// left to the OnCollect callback; the row itself changes no player data.
WorldAchievement* WorldAchievement::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "WorldAchievement", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* row = root->addComponent<WorldAchievement>();
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, Color::fromRgba8(54, 60, 92))->setRaycastTarget(false);
    GachaBoxItem* box = GachaBoxItem::Create(root, ItemReward::kSize);
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({-200.0f, 0.0f});
    box->gameObject().transform().setLocalScale({0.8f, 0.8f, 1.0f});
    row->rewardBox = box;
    row->txtDesc = PopupBuilder::Label("TxtDesc", root, {40.0f, 40.0f}, {300.0f, 36.0f}, 24.0f);
    row->txtValue = PopupBuilder::Label("TxtValue", root, {220.0f, 40.0f}, {80.0f, 36.0f}, 24.0f);

    engine::GameObject* progress = engine::ui::createElement(
        "ProgressLayout", root, ElementOptions::at({0.5f, 0.5f}, {60.0f, -20.0f}, {380.0f, 60.0f}));
    const ProgressSlider built =
        ProgressSlider::Build("FillBar", progress, {-40.0f, 0.0f}, {280.0f, 30.0f},
                              Color::fromRgba8(30, 34, 50), Color::fromRgba8(80, 200, 120));
    // The bar is for display only and should not catch pointer input.
    built.back->setRaycastTarget(false);
    auto* bar = built.back->gameObject().addComponent<FillBar>();
    bar->slider = built.slider;
    bar->imgBar = built.fill;
    row->fillBar = bar;
    row->txtProgress = PopupBuilder::Label("TxtProgress", progress, {150.0f, 0.0f}, {100.0f, 36.0f}, 22.0f);
    row->progressLayout = progress;

    // Sits at the same position as the progress layout and the collected label, which works
    // because Refresh never shows two of them together.
    engine::ui::Button* collect = PopupBuilder::CaptionButton("BtnCollect", root, {60.0f, -20.0f},
                                                              {220.0f, 64.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(collect)->setText(
        LanguageUtils::GetLocalizeString("collect", "COLLECT", LanguageCategory::Default));
    PopupBuilder::OnClick(collect, row, &WorldAchievement::ClickCollect);
    row->btnCollect = collect;
    engine::ui::Text* collected =
        PopupBuilder::Label("Collected", root, {60.0f, -20.0f}, {220.0f, 44.0f}, 26.0f);
    collected->setText(LanguageUtils::GetLocalizeString("collected", "COLLECTED", LanguageCategory::Default));
    collected->setColor(Color::fromRgba8(255, 214, 90));
    row->collectedLayout = &collected->gameObject();
    for (engine::ui::Text* text : {row->txtDesc.get(), row->txtValue.get(), row->txtProgress.get()})
        text->setColor(Color::fromRgba8(236, 238, 246));
    return row;
}

void WorldAchievement::SetAchievement(int32_t worldIndex, std::shared_ptr<DBAchievement> achievement) {
    // With a null achievement Refresh returns at once: the old texts stay on screen, but a click
    // on collect no longer does anything.
    worldIndex_ = worldIndex;
    achievement_ = std::move(achievement);
    Refresh();
}

void WorldAchievement::Refresh() {
    if (!achievement_) return;
    // Read again on each Refresh and kept in current_, so RoomCurrent gives the count as of the
    // last Refresh, not a live one.
    current_ = UserData::GetDataInt(achievement_->variable.value_or(""), 0);
    need_ = achievement_->value;
    const bool received = AchievementUtils::GetAchievementComplete(achievement_->achieveId.value_or(""));
    if (GachaBoxItem* box = rewardBox.get()) box->ShowGachaBox(achievement_->gachabox.value_or(""));
    if (FillBar* bar = fillBar.get()) bar->SetValue(current_, need_, std::string());
    PopupBuilder::SetText(txtValue, std::to_string(need_));
    PopupBuilder::SetText(
        txtDesc, LanguageUtils::GetLocalizeString("clear_room", "Clear room", LanguageCategory::Default) +
                     " " + std::to_string(need_));
    // Meeting the goal exactly is enough: 12 of 20 shows the bar with "12/20", while 20 of 20
    // shows the button, or the mark if already received. A received mark with the count below the
    // goal still shows the bar.
    const bool reached = current_ >= need_;
    if (engine::GameObject* progress = progressLayout.get()) progress->setActive(!reached);
    PopupBuilder::SetText(txtProgress, std::to_string(current_) + "/" + std::to_string(need_));
    PopupBuilder::SetShown(btnCollect, reached && !received);
    if (engine::GameObject* collected = collectedLayout.get()) collected->setActive(reached && received);
}

void WorldAchievement::ClickCollect() {
    // Neither marks the goal as received nor redraws. The callback's owner has to record the
    // collection and call Refresh, or the button stays up and can be clicked again.
    if (OnCollect && achievement_) OnCollect(achievement_);
}
