// The daily and beginner-challenge rows' shared scheme.
#include "game/screens/quests/QuestMarkRow.h"

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/QuestRowParts.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// A sliced box over the whole row that catches no taps.
engine::GameObject* overlay(const char* name, engine::GameObject* row, Color color) {
    // The box stretches with the row, so the glow and the mask cover it whatever its size.
    engine::ui::Image* image =
        engine::ui::createImage(name, row, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    image->setType(engine::ui::Image::Type::Sliced);
    image->setColor(color);
    // The mask is created after the buttons and lies over them, so with raycasts left on it would
    // take the taps meant for the button below.
    image->setRaycastTarget(false);
    return &image->gameObject();
}

using engine::ui::setShown;

// An image already destroyed is skipped, so a look can be applied to a row that has lost parts.
void setSprite(const engine::Handle<engine::ui::Image>& image, const std::string& sprite) {
    if (engine::ui::Image* live = image.get()) live->setSprite(sprite);
}

}  // namespace

// Runs once per row: AddButton only appends to buttons_, so a second call would add a second set
// beside the first. It calls the virtual BuildBar and BuildMoreButtons, so it must run after the
// derived row is constructed, not from this class's constructor.
void QuestMarkRow::BuildParts(engine::ui::Image* background, const char* claimedFallback) {
    engine::GameObject* row = &background->gameObject();
    imgBackground = background;
    spriteQuestInComplete = QuestRowParts::kSpriteInComplete;
    spriteQuestComplete = QuestRowParts::kSpriteComplete;
    spriteExclamationMark = QuestRowParts::kSpriteExclamationMark;
    spriteQuestionMark = QuestRowParts::kSpriteQuestionMark;
    spriteCheckMark = QuestRowParts::kSpriteCheckMark;
    // Created before the mark, texts and buttons, so the glow stays behind them.
    glowEffect = overlay("GlowEffect", row, Color::fromRgba8(255, 236, 120, 110));
    imgMark = QuestRowParts::Mark(row);
    txtChallengeDesc = QuestRowParts::Description(row);
    engine::ui::RectTransform& desc = engine::ui::ensureRect(txtChallengeDesc->gameObject());
    desc.setAnchoredPosition({-75.0f, 28.0f});
    desc.setSizeDelta({260.0f, 56.0f});

    engine::GameObject* back = BuildBar(row);
    // Stretched over the bar's back after BuildBar has filled it, so it covers the partial fill;
    // the progress text is created next and stays readable on top.
    engine::ui::Image* full = engine::ui::createImage("ProgressFillMax", back, ElementOptions::stretch());
    full->setColor(Color::fromRgba8(240, 180, 40));
    full->setRaycastTarget(false);
    progressFillMax = &full->gameObject();
    txtProgress = QuestRowParts::ProgressText(back);

    // The reward's kind and count come from the row; the template shows rubies until then.
    if (ItemReward* reward = ItemReward::Create(row)) {
        engine::ui::ensureRect(reward->gameObject()).setAnchoredPosition({100.0f, 0.0f});
        reward->gameObject().transform().setLocalScale({0.55f, 0.55f, 1.0f});
        ItemRewardDataConfig ruby;
        ruby.item_type = "ruby";
        reward->SetData(ruby.Clone());
        // Left empty when no reward widget could be created; ShowCountEffects then does nothing.
        rubyItemReward = reward;
    }

    // The go-to, claim and claimed buttons share this x, and BuildMoreButtons is handed it too.
    // They occupy one place, which is why just one may be active at a time.
    const float x = 205.0f;
    const QuestRowParts::GoToAndClaim buttons = QuestRowParts::GoToAndClaimButtons(row, x);
    btnGoTo = buttons.go;
    btnClaim = buttons.claim;
    AddButton(buttons.go);
    AddButton(buttons.claim);
    BuildMoreButtons(row, x);
    engine::ui::Button* claimed = QuestRowParts::RowButton(
        "BtnClaimed", row,
        LanguageUtils::GetLocalizeString("claimed", claimedFallback, LanguageCategory::DailyQuest_Achie),
        QuestRowParts::kSpriteBtnInactive, x);
    btnClaimed = claimed;
    AddButton(claimed);
    maskComplete = overlay("MaskComplete", row, Color::fromRgba8(20, 20, 30, 110));
    QuestRowParts::BindGoToAndClaim(*this, buttons);
    // Comes after the last AddButton, because showOnly can hide only buttons already registered;
    // one added later would stay visible on top of the go-to button.
    ShowBtnGoTo();
}

void QuestMarkRow::AddButton(engine::ui::Button* button) {
    buttons_.emplace_back(button);
}

// Compares each registered button with the wanted one: for claim, the claim button goes active and
// go-to and claimed go inactive. A null `shown`, such as an expired handle, matches no live
// button, so all of them are hidden.
void QuestMarkRow::showOnly(engine::ui::Button* shown) {
    for (const auto& handle : buttons_)
        if (engine::ui::Button* button = handle.get()) button->gameObject().setActive(button == shown);
}

void QuestMarkRow::ShowCountEffects() {
    if (ItemReward* reward = rubyItemReward.get())
        if (engine::Transform* parent = reward->gameObject().transform().parent())
            CountFXManager::ShowFXCountRewards(&parent->gameObject());
}

void QuestMarkRow::ShowBtnClaimed() {
    showOnly(btnClaimed.get());
}

void QuestMarkRow::ShowBtnClaim() {
    showOnly(btnClaim.get());
}

void QuestMarkRow::ShowBtnGoTo() {
    showOnly(btnGoTo.get());
}

// Depends on `look` alone and leaves is_complete and is_claimed untouched, so the row must keep
// those in step itself, as sorting reads them. Complete, for example, gives no mask, a glow, a
// full bar and the exclamation mark.
void QuestMarkRow::ShowLook(Look look) {
    setShown(maskComplete, look == Look::Claimed);
    setShown(glowEffect, look == Look::Complete);
    setShown(progressFillMax, look != Look::InProgress);
    setSprite(imgMark, look == Look::Claimed    ? spriteCheckMark
                       : look == Look::Complete ? spriteExclamationMark
                                                : spriteQuestionMark);
    // A claimed row returns to the incomplete background; its mask, check mark and full bar tell
    // it from one in progress.
    setSprite(imgBackground, look == Look::Complete ? spriteQuestComplete : spriteQuestInComplete);
}
