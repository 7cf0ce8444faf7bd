// The home fight's effects layer.
#include "game/home/HomeEffectsLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/modes/UIDungeonCover.h"
#include "game/battle/session/FightCalls.h"
#include "game/home/SceneHome.h"

namespace {

// Asks for activity in the hierarchy, so a panel that is switched on under a switched-off parent
// counts as not shown.
bool shown(const engine::GameObject* panel) {
    return panel != nullptr && panel->activeInHierarchy();
}

const UpCallInstall fightToast(FightCalls::FightToastShows, [](const std::string& text, float seconds) {
    const SceneHome* home = SceneHome::Instance();
    engine::ui::RectTransform* layer = home != nullptr ? home->UIFX.get() : nullptr;
    HomeEffectsLayer* effects =
        layer != nullptr ? layer->gameObject().getComponent<HomeEffectsLayer>() : nullptr;
    // One missing link (scene, UIFX or this component) ends here. False tells the caller that no
    // toast was shown on this layer.
    if (effects == nullptr) return false;
    effects->ShowToast(text, seconds);
    return true;
});

}  // namespace

HomeEffectsLayer* HomeEffectsLayer::Build() {
    engine::ui::Canvas* canvas =
        engine::ui::createCanvas("UIFX", {.sortingOrder = kUncoveredOrder, .scaleWithScreen = false});
    return canvas->gameObject().addComponent<HomeEffectsLayer>();
}

bool HomeEffectsLayer::FightCovered(const SceneHome& home) {
    // One sign of cover is enough. A visible panel below still counts while the sub-screen is None
    // and the popup count is 0.
    if (home.m_CurHomeSubScreen != HomeSubScreen::None || home.GetPopupCount() > 0) return true;
    for (const engine::Handle<engine::GameObject>* panel :
         {&home.panelLoadout, &home.panelPet, &home.panelDungeon, &home.panelCastle, &home.panelShop,
          &home.panelEquipment})
        if (shown(panel->get())) return true;
    if (const UIDungeonCover* cover = home.panelDungeonCover.get();
        cover != nullptr && shown(&cover->gameObject()))
        return true;
    // Popups drawn under the header (full-screen ones); those over it are over this layer too.
    return PopupOrderController::CountShownBetween(static_cast<int32_t>(PopupOrder::FullScreen),
                                                   static_cast<int32_t>(PopupOrder::UIHeader)) > 0;
}

void HomeEffectsLayer::ShowToast(const std::string& text, float seconds) {
    Toast* toast = toast_.get();
    // The toast is made on first use and kept by handle; if it has since been destroyed, the
    // handle is empty and a new one is made. When none can be made, the message is dropped.
    if (toast == nullptr) {
        toast = Toast::newInstance();
        if (toast == nullptr) return;
        toast->gameObject().setName("FightToast");
        toast_ = toast;
    }
    toast->showToast(text, seconds, ToastType::Info);
    // Applied at once, so a new toast doesn't keep its own order until the next lateUpdate.
    applyOrder();
}

void HomeEffectsLayer::lateUpdate() {
    // Cover is worked out afresh every frame, so code that opens or closes a panel needn't notify
    // this layer.
    applyOrder();
}

void HomeEffectsLayer::applyOrder() {
    const SceneHome* home = SceneHome::Instance();
    // Without a home scene the layer counts as uncovered. The null test must come first, as
    // FightCovered takes a reference.
    const int32_t order = home != nullptr && FightCovered(*home) ? kCoveredOrder : kUncoveredOrder;
    if (auto* canvas = gameObject().getComponent<engine::ui::Canvas>()) canvas->setSortingOrder(order);
    if (Toast* toast = toast_.get()) {
        // The toast's own layer sets its popup order when it starts: this one is kept after it.
        if (auto* layer = toast->gameObject().getComponent<PopupOrderController>())
            layer->m_PopupOrder = static_cast<PopupOrder>(order);
        if (auto* canvas = toast->gameObject().getComponent<engine::ui::Canvas>())
            canvas->setSortingOrder(order);
    }
}
