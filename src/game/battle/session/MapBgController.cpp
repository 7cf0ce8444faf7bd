// Map background layers and their reset.
#include "game/battle/session/MapBgController.h"

#include "engine/core/GameObject.h"

// Gathers the enabled layers at creation unless the template already lists some; a reset then
// walks whatever the list holds.
void MapBgController::awake() {
    if (!listScrollBG.empty()) return;
    for (ScrollBG* layer : gameObject().getComponentsInChildren<ScrollBG>(false))
        if (layer->enabled()) listScrollBG.emplace_back(layer);
}

void MapBgController::ResetMapBg() {
    for (const engine::Handle<ScrollBG>& layer : listScrollBG)
        layer->ResetScroll();
}
