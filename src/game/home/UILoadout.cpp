// The loadout panel's hero tab.
#include "game/home/UILoadout.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/database/EnumNames.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/screens/PopupChangeHero.h"
#include "game/home/SceneHome.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {
using engine::ui::ElementOptions;
}

UILoadoutHero* UILoadoutHero::Create(engine::GameObject* parent) {
    // A band across the top, between the player's labels and the quest line, above the stage title.
    engine::GameObject* root = engine::ui::createElement(
        "UILoadoutHero", parent, ElementOptions::at({0.5f, 1.0f}, {0.0f, -142.0f}, {600, 112}));
    auto* panel = root->addComponent<UILoadoutHero>();
    engine::ui::Image* bg =
        engine::ui::createImage("BG", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(engine::Color::fromRgba8(40, 46, 70, 230));
    panel->imgRarity =
        engine::ui::createImage("ImgRarity", root, ElementOptions::at({0.0f, 1.0f}, {8, -8}, {28, 28}));
    panel->txtHeroName = PopupBuilder::Label("TxtHeroName", root, {-195.0f, 30.0f}, {180.0f, 32.0f}, 24.0f);
    panel->txtHeroLevel = PopupBuilder::Label("TxtHeroLevel", root, {-195.0f, 0.0f}, {180.0f, 28.0f}, 20.0f);
    panel->txtUniqueSkillName =
        PopupBuilder::Label("TxtUniqueSkillName", root, {-195.0f, -32.0f}, {180.0f, 26.0f}, 16.0f);
    for (engine::ui::Text* label :
         {panel->txtHeroName.get(), panel->txtHeroLevel.get(), panel->txtUniqueSkillName.get()})
        label->setColor(engine::Color::white());
    engine::GameObject* effects = engine::ui::createElement(
        "ListOwnedEffect", root, ElementOptions::at({0.5f, 0.5f}, {20.0f, 0.0f}, {560, 90}));
    // The row's items keep their own size; the row is drawn at 0.46 so six fit the band.
    effects->transform().setLocalScale({0.46f, 0.46f, 1.0f});
    auto* row = effects->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    panel->ownedEffectHolder = effects;
    engine::ui::Button* change = PopupBuilder::CaptionButton("BtnChangeHero", root, {220.0f, 0.0f}, {140, 64},
                                                             engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(change)->setText(
        LanguageUtils::GetLocalizeString("change_hero", "Change Hero", LanguageCategory::Hero));
    PopupBuilder::OnClick(change, panel, &UILoadoutHero::OnClickChangeHero);
    engine::ui::Image* dot = engine::ui::createImage(
        "icon_notice", &change->gameObject(), ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {20, 20}));
    dot->setColor(engine::Color::fromRgba8(230, 50, 50));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    panel->changeHeroNoti = &dot->gameObject();
    return panel;
}

void UILoadoutHero::UpdateHero() {
    const std::shared_ptr<HeroModel> hero = DBHelper::GetCurrentHero();
    if (!hero) return;
    PopupBuilder::SetText(txtHeroName, hero->m_Name);
    std::string level = "Lv ";
    level += std::to_string(hero->m_Level);
    PopupBuilder::SetText(txtHeroLevel, level);
    if (engine::ui::Image* letter = imgRarity.get())
        letter->setSprite(
            GameUtilsLoaders::GetRarityLetter(EnumToString(hero->m_Rarity)).value_or(std::string()));
    const auto config = DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), hero->m_NameCode);
    const std::string skill = config && config->unique_skill
                                  ? config->unique_skill->skill_name.value_or(std::string())
                                  : std::string();
    PopupBuilder::SetText(
        txtUniqueSkillName,
        skill.empty() ? std::string() : LanguageUtils::GetLocalizeShort(skill, LanguageCategory::Hero));
    PopupChangeHero::FillOwnedEffects(listOwnedEffect, ownedEffectHolder.get(), *hero);
    CheckNoti();
}

void UILoadoutHero::OnClickChangeHero() {
    if (PopupChangeHero* popup = PopupChangeHero::getInstance()) popup->Show();
}

void UILoadoutHero::CheckNoti() {
    if (engine::GameObject* dot = changeHeroNoti.get()) dot->setActive(DBHelper::CanUpgradeAnyHero());
}

void UILoadoutHero::start() {
    UpdateHero();
}

void UILoadoutHero::onEnable() {
    const engine::Handle<UILoadoutHero> self(this);
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    bus_ = &bus;
    onHideChangeHero_ = bus.AddObserver(GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO,
                                        [self](const IngameNotificationCenter::Values*) {
                                            if (UILoadoutHero* live = self.get()) live->CheckNoti();
                                        });
}

void UILoadoutHero::onDisable() {
    if (IngameNotificationCenter* bus = bus_.get())
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO, onHideChangeHero_);
    onHideChangeHero_ = {};
}

UILoadout* UILoadout::Create() {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UILoadout", {.sortingOrder = 60});
    auto* loadout = canvas->gameObject().addComponent<UILoadout>();
    loadout->m_PanelHero = UILoadoutHero::Create(&canvas->gameObject());
    return loadout;
}

UILoadout* UILoadout::Live() {
    SceneHome* home = SceneHome::Instance();
    engine::GameObject* panel = home != nullptr ? home->panelLoadout.get() : nullptr;
    return panel != nullptr ? panel->getComponent<UILoadout>() : nullptr;
}

UILoadoutHero* UILoadout::HeroPanel() {
    UILoadout* loadout = Live();
    return loadout != nullptr ? loadout->m_PanelHero.get() : nullptr;
}

void UILoadout::CheckNoti() {
    if (engine::GameObject* dot = heroTabNoti.get()) dot->setActive(DBHelper::CanUpgradeAnyHero());
}
