// The three perk selection popups of a run: the starting perk, the level-up perk and the instant perk.
// They differ from the base in their guard, their offer and their labels.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/battle/skills/PopupPerk.h"

class PopupPerkStart : public PopupPerk, public PerkPopupInstance<PopupPerkStart> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupPerkStart";
    static constexpr const char* kObjectName = "PopupPerkStart";
    static engine::GameObject* BuildTemplate();
    using PerkPopupInstance::getInstance;

    engine::Handle<engine::ui::Text> lbTitle, lbReroll;

    void Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;

protected:
    void awake() override;
};

class PopupPerkLevelUp : public PopupPerk, public PerkPopupInstance<PopupPerkLevelUp> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupPerkLevelUp";
    static constexpr const char* kObjectName = "PopupPerkLevelUp";
    static engine::GameObject* BuildTemplate();
    using PerkPopupInstance::getInstance;

    engine::Handle<engine::ui::Text> m_LbMsg;

    void Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;

protected:
    void awake() override;
};

class PopupPerkInstant : public PopupPerk, public PerkPopupInstance<PopupPerkInstant> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupPerkInstant";
    static constexpr const char* kObjectName = "PopupPerkInstant";
    static engine::GameObject* BuildTemplate();
    using PerkPopupInstance::getInstance;

    engine::Handle<engine::ui::Text> lbTitle, lbReroll, lbGuide;

    void Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;

protected:
    void awake() override;
};

namespace PerkPopups {
// Registers the card, icon slot, held-perk row, banner and the three popups' templates by path.
void RegisterTemplates(engine::Resources& resources);
}  // namespace PerkPopups
