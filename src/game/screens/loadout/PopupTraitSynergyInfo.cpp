// The trait synergy information popup, its rows written in the template.
#include "game/screens/loadout/PopupTraitSynergyInfo.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a popup whose rows never change after construction. BuildTemplate makes the root, the
// dimmer, a titled panel and a close button, then walks a constant table and turns each entry into
// a numbered box with a description. Captions are looked up by key, with the English text passed
// along as the fallback, and a handle to every finished row goes into the popup's list. No code
// here refreshes the texts, so they stay as they were when the template was built.
struct InfoRow {
    const char* key;
    const char* fallback;
};

// The order here is the order on screen, and the number shown comes from the position, so moving
// an entry renumbers it.
constexpr InfoRow kSynergyRows[] = {
    {"trait_synergy_info_1", "Every equipped SSS trait unlocks one more synergy bonus."},
    {"trait_synergy_info_2", "The bonuses add up: with three SSS traits the first three all apply."},
    {"trait_synergy_info_3", "Lock a slot to keep its trait; a re-roll then costs more."},
    {"trait_synergy_info_4", "Auto re-rolls until a slot reaches the goal rank or the material runs out."},
};

}  // namespace

engine::GameObject* PopupTraitSynergyInfo::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTraitSynergyInfo", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTraitSynergyInfo>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 640.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 272.0f}, {440.0f, 56.0f}, 34.0f);
    title->setColor(Color::white());
    title->setText(
        LanguageUtils::GetLocalizeString("trait_synergy_title", "Trait Synergy", LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 274.0f}, {54, 54});
    // The listener keeps a handle instead of the raw pointer, so a click that arrives once the
    // popup is gone finds nothing and does nothing.
    const engine::Handle<PopupTraitSynergyInfo> self(popup);
    close->onClick().addListener([self] {
        if (PopupTraitSynergyInfo* live = self.get()) live->Hide();
    });
    int32_t number = 0;
    for (const InfoRow& row : kSynergyRows) {
        // The four rows land at 160, 40, -80 and -200; the step of 120 leaves 12 between boxes 108
        // high. A fifth would be centred at -320, while the panel is only 640 tall.
        const float y = 160.0f - 120.0f * static_cast<float>(number);
        engine::ui::Image* bg = PopupBuilder::Box(fmt::format("TraitSnergyInfoItem{}", number), body,
                                                  {540.0f, 108.0f}, Color::fromRgba8(60, 66, 104));
        bg->rectTransform().setAnchoredPosition({0.0f, y});
        bg->setRaycastTarget(false);
        auto* item = bg->gameObject().addComponent<TraitSnergyInfoItem>();
        item->imgBg = bg;
        // The increment comes after the name and position have used the number, so the first row
        // is TraitSnergyInfoItem0 at y 160 but shows "1".
        item->count = ++number;
        engine::ui::Text* count =
            PopupBuilder::Label("txtCount", &bg->gameObject(), {-226.0f, 0.0f}, {64.0f, 64.0f}, 34.0f);
        count->setColor(Color::fromRgba8(255, 214, 64));
        count->setText(std::to_string(item->count));
        item->txtCount = count;
        engine::ui::Text* desc =
            PopupBuilder::Label("txtDesc", &bg->gameObject(), {36.0f, 0.0f}, {440.0f, 100.0f}, 22.0f);
        desc->setColor(Color::white());
        desc->setAlignment(engine::ui::Alignment::MiddleLeft);
        desc->setWrap(true);
        desc->setText(LanguageUtils::GetLocalizeString(row.key, row.fallback, LanguageCategory::Default));
        item->txtDesc = desc;
        popup->listSynergyItem.emplace_back(item);
    }
    root->setActive(false);
    return root;
}
