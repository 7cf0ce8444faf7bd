// The defeat popup and its suggestion.
#include "game/battle/skills/PopupDefeated.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/FavourUtils.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/LoadoutDots.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Builds the defeat popup, picks one suggestion each time it opens and keeps the fight paused
// until it has closed. Show clears the previous suggestion and tries summon, gear and favour in
// that order; redirectTo stores the first match as an action together with its picture and text.
// OnClickRedirect runs that action and hides the popup. Hide waits briefly for the closing
// animation, then OnHideFinish closes the popup and ends the pause if this popup began it.
constexpr float kBodyY = -210.0f;
constexpr float kBoxWidth = 440.0f;
// The suggestion's picture fills the box's left end; its caption starts right of it (box units from the
// centre).
constexpr float kPictureX = -170.0f;
constexpr float kPictureSize = 70.0f;
// -170 + 35 + 12 = -123: the picture's right edge plus a gap of 12.
constexpr float kCaptionLeft = kPictureX + kPictureSize / 2.0f + 12.0f;
// 440 / 2 - 12 = 208, the same gap before the box's right edge.
constexpr float kCaptionRight = kBoxWidth / 2.0f - 12.0f;

// A suggestion's picture: the feature it leads to.
engine::GameObject* group(const char* name, engine::GameObject* parent, const char* picture) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent,
        engine::ui::ElementOptions::at({0.5f, 0.5f}, {kPictureX, 0.0f}, {kPictureSize, kPictureSize}),
        picture);
    image->setPreserveAspect(true);
    // The picture lies on top of the box button; as no raycast target it lets clicks through to
    // the button.
    image->setRaycastTarget(false);
    // All three pictures start hidden, and Show turns on the one that matches the suggestion.
    image->gameObject().setActive(false);
    return &image->gameObject();
}

}  // namespace

engine::GameObject* PopupDefeated::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupDefeated", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupDefeated>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 400.0f})->gameObject();
    // Below the middle of the screen: the fallen hero's notice shows above it, over the fight.
    engine::ui::ensureRect(*body).setAnchoredPosition({0.0f, kBodyY});
    popup->txtTitle = PopupBuilder::Label("Title", body, {0.0f, 150.0f}, {460.0f, 60.0f}, 36.0f);
    popup->txtTitle->setText("DEFEATED");
    popup->txtTitle->setColor(engine::Color::white());
    engine::ui::Text* info = PopupBuilder::Label("Info", body, {0.0f, 85.0f}, {460.0f, 50.0f}, 24.0f);
    info->setText("Grow stronger and try again!");
    info->setColor(engine::Color::white());
    engine::ui::Button* redirect = PopupBuilder::CaptionButton(
        "RedirectBox", body, {0.0f, -15.0f}, {kBoxWidth, 110.0f}, engine::Color::fromRgba8(60, 110, 180));
    engine::GameObject* box = &redirect->gameObject();
    popup->redirectBox = box;
    if (auto* caption = box->getComponentInChildren<engine::ui::Text>(true)) {
        caption->setFontSize(22.0f);
        caption->setBestFit(16.0f);
        // Right of the suggestion's picture, which sits at the box's left end.
        engine::ui::RectTransform& place = engine::ui::ensureRect(caption->gameObject());
        // With both anchors at the centre, the position is an offset from the box's middle and the
        // size delta is the full size, which is how the caption constants are measured.
        place.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The middle between -123 and 208 is 42.5, and the width set below is 331.
        place.setAnchoredPosition({(kCaptionLeft + kCaptionRight) / 2.0f, 0.0f});
        place.setSizeDelta({kCaptionRight - kCaptionLeft, 96.0f});
        popup->txtRedirect = caption;
    }
    popup->summonGroup = group("SummonGroup", box, "Images/UI/GameFeatureIcon/ic_feature_SummonGear");
    popup->levelGearGroup = group("LevelGearGroup", box, "Images/UI/GameFeatureIcon/ic_feature_Loadout");
    popup->favourGroup = group("FavourGroup", box, "Images/UI/GameFeatureIcon/ic_feature_Favour");
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {0.0f, -145.0f}, {220.0f, 76.0f}, engine::Color::fromRgba8(40, 120, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    if (auto* caption = close->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("OK");
    engine::Handle<PopupDefeated> self(popup);
    redirect->onClick().addListener([self] {
        if (PopupDefeated* live = self.get()) live->OnClickRedirect();
    });
    close->onClick().addListener([self] {
        if (PopupDefeated* live = self.get()) live->Hide();
    });
    // Show returns at once on an active popup, so the template has to start inactive or it could
    // not be opened.
    root->setActive(false);
    return root;
}

void PopupDefeated::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

// Needs the summon feature unlocked and enough rubies for the configured price: at the default of
// 500, a balance of 500 qualifies and 499 does not. Missing game data means no suggestion.
bool PopupDefeated::ShouldShowSummonSuggestion() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Summon)) return false;
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->ruby >= DBHelper::GetConfigInt("summon_11_price", 500);
}

// The locked Loadout feature rules out skill and pet upgrades too. After that the first match
// wins: weapon or armor, then skill, then pet.
std::optional<GameFeature> PopupDefeated::LevelupGearTarget() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Loadout)) return std::nullopt;
    if (EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon) ||
        EquipmentUtils::CanUpgradeEquipment(EquipmentType::armor))
        return GameFeature::Loadout;
    if (LoadoutDots::CanUpgradeSkill()) return GameFeature::Skill;
    if (LoadoutDots::CanUpgradePet()) return GameFeature::Pet;
    return std::nullopt;
}

bool PopupDefeated::ShouldShowFavourSuggestion() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Favour)) return false;
    const auto [ready, neverTaken] = FavourUtils::HasUnclaimedFavour();
    // Either flag is enough: a favour that is ready, or one that was not taken before.
    return ready || neverTaken;
}

void PopupDefeated::Show() {
    if (gameObject().activeSelf()) return;
    SingletonPopup::Show();
    // If the fight is already paused, or none exists, the flag stays false and OnHideFinish leaves
    // the pause to whoever began it.
    if (!InGameManager::IS_PAUSE && InGameManager::getInstance()->GetCurrentGameBase() != nullptr) {
        InGameManager::PauseGame();
        m_PausedFight = true;
    }
    // The popup is reused, so an old action or picture would otherwise remain when a different
    // suggestion, or none, applies now.
    ONClickRedirect = nullptr;
    m_RedirectFeature.reset();
    // An earlier showing without a suggestion may have switched the box off.
    if (engine::GameObject* box = redirectBox.get()) box->setActive(true);
    for (const auto* each : {&summonGroup, &levelGearGroup, &favourGroup})
        if (engine::GameObject* live = each->get()) live->setActive(false);
    if (ShouldShowSummonSuggestion()) {
        redirectTo(GameFeature::Summon, "popup_defeated_summon", summonGroup);
    } else if (const auto gear = LevelupGearTarget()) {
        // Gear, skill and pet upgrades share one text and one picture; just the destination
        // differs.
        redirectTo(*gear, "popup_defeated_levelup_gear", levelGearGroup);
    } else if (ShouldShowFavourSuggestion()) {
        redirectTo(GameFeature::Favour, "popup_defeated_favour", favourGroup);
    } else if (engine::GameObject* box = redirectBox.get()) {
        box->setActive(false);
    }
}

void PopupDefeated::redirectTo(GameFeature feature, const char* textKey,
                               const engine::Handle<engine::GameObject>& shown) {
    m_RedirectFeature = feature;
    // The feature is captured by value, so the stored action needs nothing from the popup when it
    // runs.
    ONClickRedirect = [feature] { GameFeaturesUtils::GoToFeature(feature); };
    if (engine::GameObject* live = shown.get()) live->setActive(true);
    if (engine::ui::Text* text = txtRedirect.get())
        text->setText(LanguageUtils::GetLocalizeShort(textKey, LanguageCategory::GameFeatures));
}

void PopupDefeated::PlayPopupSound() {
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundPopupDefeat();
}

void PopupDefeated::OnClickRedirect() {
    if (ONClickRedirect) {
        // A copy is run because the action may lead to code that reassigns ONClickRedirect, which
        // would destroy the function while it is executing.
        const std::function<void()> action = ONClickRedirect;
        action();
    }
    Hide();
}

// The popup stays active for the 0.1 s until OnHideFinish, so a Show in that time changes nothing.
void PopupDefeated::Hide() {
    // The hide completes in real time, so it also ends while the fight is paused.
    callDelayed(0.1, engine::TimeKind::Real, [this] { OnHideFinish(); });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

// The flag is cleared before resuming, so two Hide calls within the delay, which schedule this
// twice, still resume the fight once.
void PopupDefeated::OnHideFinish() {
    SingletonPopup::Hide();
    if (m_PausedFight) {
        m_PausedFight = false;
        InGameManager::ResumeGame(0);
    }
}
