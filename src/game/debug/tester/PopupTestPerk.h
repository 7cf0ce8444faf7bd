// The test perk popup: the perk choice popup offering every perk the hero may still take, one card each,
// with no reroll prices. One popup, kept across scene loads.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/battle/skills/PopupPerk.h"

class PopupTestPerk : public PopupPerk, public PerkPopupInstance<PopupTestPerk> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupTestPerk";
    static constexpr const char* kObjectName = "PopupTestPerk";
    static engine::GameObject* BuildTemplate();
    // The live popup, else a new one from its template (registered on first use).
    static PopupTestPerk* getInstance();

    void Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk) override;
    // Every perk still open to the hero, however many.
    void LoadPerks() override;
    // One card per offered perk under the card panel: surplus cards go, missing ones are made.
    void UpdateUI(bool canClickItemPerk) override;
    void UpdatePrice() override {}

protected:
    void awake() override;
};
