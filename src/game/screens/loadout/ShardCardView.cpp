// The shard progress and upgrade buttons of a card's detail popup.
#include "game/screens/loadout/ShardCardView.h"

#include "game/core/EnumNames.h"
#include "game/core/NoticeType.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/WidgetVisibility.h"

namespace {

// Draws the parts that card detail popups have in common, through handles its owner fills in. Each
// call takes the card's state as arguments and overwrites what was shown; the only state kept here
// is a count of animation starts. The progress bar and the buttons are separate calls with
// separate limits, fuseLevel and maxLevel, so a caller has to pass both consistently for the bar
// and the buttons to change over together.
constexpr const char* kLevelUpAnim = "Level_Up";

void showGreen(const engine::Handle<engine::ui::Image>& face, bool green) {
    if (engine::ui::Image* image = face.get())
        image->setSprite(GameUtilsLoaders::LoadButtonGreen(green).value_or(std::string()));
}

}  // namespace

void ShardCardView::ShowCardHead(const std::string& name, ItemRarity rarity) {
    if (engine::ui::Image* box = m_BgRarity.get())
        box->setSprite(GameUtilsLoaders::GetSlotItemBgRarity(rarity).value_or(std::string()));
    PopupBuilder::SetText(m_txtName, name);
    if (engine::ui::Text* label = m_txtRarity.get()) {
        label->setText(LanguageUtils::GetLocalizeShort(EnumToString(rarity), LanguageCategory::Default));
        label->setColor(GameUtils::GetColorOfRarity(rarity));
    }
}

void ShardCardView::ShowShardProgress(const Progress& card, int32_t fuseLevel) {
    engine::ui::Slider* bar = m_Slider.get();
    engine::ui::Image* fill = imgProgressLevel.get();
    if (card.level < fuseLevel) {
        if (fill != nullptr) fill->setSprite(spriteFill);
        // A requirement of zero or less counts as met and fills the bar, which also avoids
        // dividing by zero. With 3 shards of 10 the value is 0.3 and the text "3/10".
        const float value = card.requireShard > 0
                                ? static_cast<float>(card.shard) / static_cast<float>(card.requireShard)
                                : 1.0f;
        // Set without notifying, so that redrawing the bar does not run its value-changed
        // listeners.
        if (bar != nullptr) bar->setValueWithoutNotify(value);
        PopupBuilder::SetText(m_txtShard,
                              std::to_string(card.shard) + "/" + std::to_string(card.requireShard));
    } else {
        if (fill != nullptr) fill->setSprite(spriteFillMax);
        if (bar != nullptr) bar->setValueWithoutNotify(1.0f);
        PopupBuilder::SetText(m_txtShard, "MAX");
    }
}

void ShardCardView::ShowUpgradeButtons(bool unlocked, bool equipped, const Progress& card, int32_t maxLevel,
                                       int32_t shardsPerLevel) {
    // Hiding the holder hides all buttons inside it at once, so a locked card can return without
    // touching them one by one.
    ShowPart(btnHolder, false);
    if (!unlocked) return;
    ShowPart(btnHolder, true);
    ShowPart(btnEquip, !equipped);
    ShowPart(btnRemove, equipped);
    // Both are hidden first because the same view is reused, and the branch below shows only the
    // one that applies.
    ShowPart(btnEnhance, false);
    ShowPart(btnFuse, false);
    if (card.level < maxLevel) {
        ShowPart(btnEnhance, true);
        const bool enough = card.shard >= card.requireShard;
        showGreen(imgBtnEnhance, enough);
        MyUtils::ShowNoticeOnObject(btnEnhance.get(), enough, NoticeType::Notice);
    } else {
        ShowPart(btnFuse, true);
        // The same as at least shardsPerLevel: with 5 per level, 4 shards are not enough and 5
        // are.
        showGreen(imgBtnFuse, card.shard > shardsPerLevel - 1);
    }
}

void ShardCardView::PlayLevelUp() {
    engine::SkeletonGraphic* anim = m_AnimLevelUp.get();
    if (anim == nullptr) return;
    anim->gameObject().setActive(true);
    // Clearing the track drops an animation still playing there, so a quick second level-up starts
    // afresh instead of blending out of the first. The final false makes it play once.
    anim->state().clearTrack(0);
    anim->state().setAnimation(0, kLevelUpAnim, false);
    ++levelUpEffects_;
}
