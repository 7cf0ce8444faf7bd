// The least home view.
#include "game/home/HomeView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/startup/AppVersionLabel.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Builds a canvas with two labels and keeps the name label in step with the cached player. Build
// puts the component on the canvas's own object and stores the name label in its handle; after
// that, start and update both go through UpdateLabels, which polls the player instead of waiting
// for an event. The build label is handed to its own AppVersionLabel component and is not written
// again here.
constexpr int32_t kSortingOrder = 60;  // over the fight's screen layer, under every popup

void setIfChanged(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    engine::ui::Text* live = label.get();
    // This runs on every update, so the text is set only when it differs; a label that is gone is
    // skipped.
    if (live != nullptr && live->text() != text) live->setText(text);
}

engine::ui::Text* topLabel(const std::string& name, engine::GameObject* parent, float x, float y) {
    engine::ui::Text* label = engine::ui::createText(
        name, parent, "", engine::ui::ElementOptions::at({0.0f, 1.0f}, {x, y}, {280.0f, 36.0f}));
    label->setFontSize(26.0f);
    label->setColor(engine::Color::fromRgba8(255, 255, 255));
    label->setRaycastTarget(false);
    return label;
}

}  // namespace

HomeView* HomeView::Build() {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("HomeView", {.sortingOrder = kSortingOrder});
    engine::GameObject* root = &canvas->gameObject();
    auto* view = root->addComponent<HomeView>();
    view->m_LbName = topLabel("m_LbName", root, 12.0f, -100.0f);

    engine::ui::Text* build =
        engine::ui::createText("AppVersionLabel", root, "",
                               engine::ui::ElementOptions::at({0.5f, 0.0f}, {0.0f, 30.0f}, {620.0f, 36.0f}));
    build->setFontSize(22.0f);
    build->setColor(engine::Color::fromRgba8(220, 220, 220));
    build->setRaycastTarget(false);
    build->gameObject().addComponent<AppVersionLabel>()->text = build;
    return view;
}

void HomeView::UpdateLabels() {
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    std::string name;
    if (player) {
        name = player->username.value_or("");
        // A missing or empty username falls back to game_id; with neither, the label goes blank.
        if (name.empty()) name = player->game_id.value_or("");
    }
    setIfChanged(m_LbName, name);
}
