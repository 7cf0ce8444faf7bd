// The mastery guide popup and its template.
#include "game/screens/loadout/PopupMasteryInformation.h"

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Builds the guide popup from localised lines with English text to fall back on, and delays its
// closing so that the hide animation can be seen. The template starts inactive. Show, Hide and
// RemovePopup share one pending hide: Hide requests it, and the other two cancel it before doing
// their own work, so an old request cannot close a popup that was shown again.
std::string guideText(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Mastery);
}

}  // namespace

PopupMasteryInformation* PopupMasteryInformation::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupMasteryInformation", &BuildTemplate);
}

engine::GameObject* PopupMasteryInformation::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupMasteryInformation", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupMasteryInformation>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 640.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 280.0f}, {440.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText(guideText("mastery_guide_title", "Mastery"));
    const struct {
        const char* name;
        const char* code;
        const char* english;
    } lines[] = {
        {"TxtPoints", "mastery_guide_points",
         "Every hero level gained gives one common point. Each tree spends its own points."},
        {"TxtUnlock", "mastery_guide_unlock",
         "A node unlocks when every node linked to it from the tier before is at its max level."},
        {"TxtEnhance", "mastery_guide_enhance",
         "Select a node and press Enhance to raise its level for the points shown."},
        {"TxtReset", "mastery_guide_reset", "Reset returns every point spent on the tree shown."},
    };
    // The four lines are placed at 170, 45, -80 and -205; at 110 high and 125 apart they keep a
    // gap of 15.
    float y = 170.0f;
    for (const auto& line : lines) {
        engine::ui::Text* text = PopupBuilder::Label(line.name, body, {0.0f, y}, {480.0f, 110.0f}, 26.0f);
        text->setColor(Color::fromRgba8(236, 236, 242));
        text->setWrap(true);
        text->setText(guideText(line.code, line.english));
        y -= 125.0f;
    }
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {250.0f, 290.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupMasteryInformation::Hide);
    root->setActive(false);
    return root;
}

void PopupMasteryInformation::Show() {
    pendingHide_.Cancel();
    SingletonPopup::Show();
}

void PopupMasteryInformation::Hide() {
    const engine::Handle<PopupMasteryInformation> self(this);
    pendingHide_.Request(*this, kHideDelaySeconds, [self] {
        // The base Hide is named outright, because a plain Hide() would land in this override and
        // request another delay instead of closing.
        if (PopupMasteryInformation* live = self.get()) live->SingletonPopup::Hide();
    });
    // The animation starts at once and runs during the delay; without an AnimShowUI the popup
    // still closes when the delay ends.
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupMasteryInformation::RemovePopup() {
    pendingHide_.Cancel();
    // A popup still on screen is closed through the base directly, with no delay or animation,
    // before it is removed.
    if (gameObject().activeInHierarchy()) SingletonPopup::Hide();
    SingletonPopup::RemovePopup();
}
