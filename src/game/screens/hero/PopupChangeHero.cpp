// The hero change popup, its information popup and their templates.
#include "game/screens/hero/PopupChangeHero.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/HeroMaterialLevelUp.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/SoundConfig.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/LevelUpBurst.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;

using engine::ui::setText;

using engine::ui::setShown;

using engine::ui::setSprite;

// Finds the hero's config by name code. Both callers accept a null result and then treat the hero
// as having no owned effects and no unique skill.
std::shared_ptr<DBHeroConfig> configOf(const HeroModel& hero) {
    return DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), hero.m_NameCode);
}

// The fighting hero's camera, when the home screen hosts a fight.
GameCameraController* battleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

// Labels made here let taps through, so the ones lying on a button, such as the caption and price
// on Enhance, don't take the press away from it.
engine::ui::Text* changeHeroLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                  engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, fontSize);
    text->setRaycastTarget(false);
    text->setColor(engine::Color::white());
    return text;
}

// A caption left-aligned in its box, narrowed to fit where a translation runs long.
engine::ui::Text* caption(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                          engine::Vec2 size, const std::string& text) {
    engine::ui::Text* made = changeHeroLabel(name, parent, at, size, 20.0f);
    made->setText(text);
    made->setColor(engine::Color::fromRgba8(200, 210, 235));
    made->setAlignment(engine::ui::Alignment::MiddleLeft);
    // With wrapping off, best fit has to shrink a long translation on its single line instead of
    // breaking it onto a second one.
    made->setWrap(false);
    made->setBestFit(14.0f);
    return made;
}

// Pins a red dot to the button's top right corner, 10 units in on both axes. It starts hidden and
// is returned so that the popup can switch it later.
engine::GameObject* notice(engine::GameObject* button) {
    engine::ui::Image* dot = engine::ui::createImage(
        "icon_notice", button, ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {22.0f, 22.0f}));
    dot->setColor(engine::Color::fromRgba8(230, 50, 50));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return &dot->gameObject();
}

}  // namespace

// Builds the popup's object tree in code and stores the parts that change at run time in the
// component's fields. Positions on the body are offsets from the centre of a 600 x 1140 panel, so
// y runs from 570 at the top edge to -570 at the bottom. The tree is handed back inactive.
engine::GameObject* PopupChangeHero::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChangeHero", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupChangeHero>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1140.0f})->gameObject();

    engine::ui::Image* rarity = engine::ui::createImage(
        "ImgRarity", body, ElementOptions::at({0.5f, 0.5f}, {-230.0f, 510.0f}, {48, 48}));
    rarity->setRaycastTarget(false);
    popup->imgRarity = rarity;
    // The name and the level stand in boxes of their own; a long name narrows instead of reaching the level.
    popup->txtHeroName = changeHeroLabel("TxtHeroName", body, {-20.0f, 510.0f}, {300.0f, 56.0f}, 36.0f);
    popup->txtHeroName->setWrap(false);
    popup->txtHeroName->setBestFit(20.0f);
    // The name box is centred at -20 and 300 wide, so it ends at x 130; this one is centred at 185
    // and 100 wide, so it starts at 135. Widening either by more than a few units makes them
    // overlap.
    popup->txtHeroLevel = changeHeroLabel("TxtHeroLevel", body, {185.0f, 510.0f}, {100.0f, 56.0f}, 30.0f);
    popup->txtHeroLevel->setWrap(false);
    popup->txtHeroLevel->setBestFit(18.0f);
    popup->txtEquipped = changeHeroLabel("TxtEquipped", body, {0.0f, 460.0f}, {300.0f, 36.0f}, 24.0f);
    popup->txtEquipped->setText(
        LanguageUtils::GetLocalizeString("equipped", "Equipped", LanguageCategory::Hero));
    popup->txtEquipped->setColor(engine::Color::fromRgba8(120, 230, 120));

    engine::GameObject* figure = engine::ui::createElement(
        "AnimHeroUI", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 290.0f}, {300, 300}));
    auto* anim = figure->addComponent<AnimHeroUI>();
    // A figure's picture reaches below its skeleton's feet: the holder stands it higher and a little smaller,
    // between the "Equipped" changeHeroLabel and the power row.
    anim->animHolder = engine::ui::createElement(
        "Holder", figure, ElementOptions::at({0.5f, 0.5f}, {0.0f, 128.0f}, {300, 300}));
    anim->animHolder->transform().setLocalScale({0.9f, 0.9f, 1.0f});
    popup->animHeroUI = anim;
    popup->m_LevelUpAnimation = LevelUpBurst::Build("LevelUpEffect", body, {0.0f, 290.0f}, 220.0f);

    engine::ui::Image* material = engine::ui::createImage(
        "ImgHeroMaterial", body, ElementOptions::at({0.5f, 0.5f}, {-230.0f, 110.0f}, {44, 44}),
        GameUtilsLoaders::LoadMaterialIcon("hero_material").value_or(std::string()));
    // Kept as a rect rather than an image because Show hands it to CountFXManager as the target
    // for hero material.
    popup->imgHeroMaterial = &engine::ui::ensureRect(material->gameObject());
    // Each counter says what it counts, in a caption box beside its number.
    caption("TxtHeroMaterialCaption", body, {-135.0f, 110.0f}, {140.0f, 40.0f},
            LanguageUtils::GetLocalizeString("hero_material", "Hero Material", LanguageCategory::Hero));
    // The row is packed tightly: the caption ends at x -65, where this box starts, and this box
    // ends at 5. The second caption runs from 20 to 160, its number from there to 220, and the
    // info button begins at 225.
    popup->txtHeroMaterialCount =
        changeHeroLabel("TxtHeroMaterialCount", body, {-30.0f, 110.0f}, {70.0f, 40.0f}, 26.0f);
    caption("TxtHeroUpgradeCaption", body, {90.0f, 110.0f}, {140.0f, 40.0f},
            LanguageUtils::GetLocalizeString("hero_upgrade", "Hero Upgrade", LanguageCategory::Hero));
    popup->txtHeroUpgradeCount =
        changeHeroLabel("TxtHeroUpgradeCount", body, {190.0f, 110.0f}, {60.0f, 40.0f}, 26.0f);

    caption("TxtHeroExpCaption", body, {-235.0f, 55.0f}, {70.0f, 34.0f},
            LanguageUtils::GetLocalizeString("EXP", "EXP", LanguageCategory::Default));
    const ProgressSlider bar =
        ProgressSlider::Build("ExpBar", body, {35.0f, 55.0f}, {440, 34}, engine::Color::fromRgba8(30, 34, 50),
                              engine::Color::fromRgba8(80, 170, 255));
    popup->expFillbar = bar.slider;
    // A child of the bar's back with the bar's own 440 x 34 size, so the text stays centred on the
    // bar if the bar is moved.
    popup->txtHeroExp =
        changeHeroLabel("TxtHeroExp", &bar.back->gameObject(), {0.0f, 0.0f}, {440.0f, 34.0f}, 22.0f);

    engine::GameObject* effects = engine::ui::createElement(
        "ListOwnedEffect", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -25.0f}, {560, 90}));
    auto* row = effects->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(12.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->ownedEffectHolder = effects;

    engine::ui::Image* skill = engine::ui::createImage(
        "ImgUniqueSkill", body, ElementOptions::at({0.5f, 0.5f}, {-230.0f, -125.0f}, {80, 80}));
    popup->imgUniqueSkill = skill;
    // A translucent black sheet stretched over the icon as its child. ShowHero shows it while the
    // hero is below the skill's unlock level.
    engine::ui::Image* lock =
        engine::ui::createImage("LockUniqueSkill", &skill->gameObject(), ElementOptions::stretch());
    lock->setColor(engine::Color::fromRgba8(0, 0, 0, 150));
    lock->setRaycastTarget(false);
    popup->lockUniqueSkill = &lock->gameObject();
    popup->txtUniqueSkillName =
        changeHeroLabel("TxtUniqueSkillName", body, {50.0f, -105.0f}, {440.0f, 36.0f}, 26.0f);
    popup->txtUniqueSkillDesc =
        changeHeroLabel("TxtUniqueSkillDesc", body, {50.0f, -150.0f}, {440.0f, 60.0f}, 18.0f);
    popup->txtUniqueSkillDesc->setWrap(true);

    const engine::Color green = engine::Color::fromRgba8(74, 168, 84);
    engine::ui::Button* equip =
        PopupBuilder::CaptionButton("BtnEquip", body, {-190.0f, -225.0f}, {170, 76}, green);
    PopupBuilder::CaptionOf(equip)->setText(
        LanguageUtils::GetLocalizeString("equip", "Equip", LanguageCategory::Hero));
    PopupBuilder::OnClick(equip, popup, &PopupChangeHero::OnClickEquip);
    popup->imgBtnEquip = equip->gameObject().getComponent<engine::ui::Image>();

    engine::ui::Image* enhance = engine::ui::createImage(
        "BtnEnhance", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -225.0f}, {170, 76}),
        "Images/UI/btn_green");
    enhance->setColor(green);
    popup->imgBtnEnhance = enhance;
    // This component reports clicks and holds separately, which is why Enhance is not built as a
    // caption button like Equip. Its listeners are not added here but on the first Show, in
    // hookEnhanceButton.
    popup->btnUpgrade = enhance->gameObject().addComponent<HoldUpgradeButton>();
    changeHeroLabel("TxtEnhance", &enhance->gameObject(), {0.0f, 12.0f}, {170.0f, 34.0f}, 24.0f)
        ->setText(LanguageUtils::GetLocalizeString("enhance", "Enhance", LanguageCategory::Hero));
    popup->txtEnhancePrice =
        changeHeroLabel("TxtEnhancePrice", &enhance->gameObject(), {0.0f, -18.0f}, {170.0f, 28.0f}, 20.0f);
    popup->enhanceNoti = notice(&enhance->gameObject());

    engine::ui::Button* promotion = PopupBuilder::CaptionButton(
        "BtnPromotion", body, {190.0f, -225.0f}, {170, 76}, engine::Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(promotion)->setText(
        LanguageUtils::GetLocalizeString("promotion", "Promotion", LanguageCategory::Hero));
    popup->imgBtnPromotion = promotion->gameObject().getComponent<engine::ui::Image>();
    popup->promotionNoti = notice(&promotion->gameObject());

    engine::ui::Button* info = PopupBuilder::CaptionButton("BtnInfo", body, {250.0f, 110.0f}, {50, 50},
                                                           engine::Color::fromRgba8(90, 110, 170));
    PopupBuilder::CaptionOf(info)->setText("?");
    PopupBuilder::OnClick(info, popup, &PopupChangeHero::OnClickShowPopupLevelupInformation);

    engine::GameObject* list = engine::ui::createElement(
        "ListHeroHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -420.0f}, {560, 280}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemHero::kWidth, ItemHero::kHeight});
    grid->setSpacing({18.0f, 12.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns leave three gaps of 18, which is 54 of the holder's 560 units. The cells share
    // the other 506, so an item wider than 126.5 would make the row stick out.
    grid->setConstraintCount(4);
    popup->listHeroHolder = list;

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {268.0f, 538.0f}, {50, 50});
    const engine::Handle<PopupChangeHero> self(popup);
    close->onClick().addListener([self] {
        if (PopupChangeHero* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Shows one item per owned effect in the hero's config and one promotion item after them, reusing
// items from hero to hero. With 3 effects, items 0 to 2 show the effects, item 3 shows the
// promotion, and items from 4 on, left from a hero with more effects, are hidden.
void PopupChangeHero::FillOwnedEffects(std::vector<engine::Handle<HeroOwnedEffectItem>>& items,
                                       engine::GameObject* holder, const HeroModel& hero) {
    const auto config = configOf(hero);
    // Gives the reference below something to bind to when there is no config or no effect list; n
    // is then 0 and just the promotion item shows. Otherwise the reference points into config's
    // data, so config has to stay in scope for the whole method.
    const std::vector<HeroOwnedEffect> none;
    const std::vector<HeroOwnedEffect>& effects =
        config && config->owned_effect ? config->owned_effect->list_owned_effect : none;
    const size_t n = effects.size();
    // Handles to destroyed items are dropped first, because the loops below dereference items by
    // index without testing them.
    std::erase_if(items, [](const engine::Handle<HeroOwnedEffectItem>& item) { return !item; });
    // The list only grows here, up to the largest count needed so far; surplus items are hidden at
    // the end, not destroyed.
    while (items.size() < n + 1 && holder != nullptr) {
        engine::GameObject* made = HeroOwnedEffectItem::BuildTemplate();
        made->transform().setParent(&holder->transform(), false);
        items.emplace_back(made->getComponent<HeroOwnedEffectItem>());
    }
    // Reached when there is no holder to add items to; going on would index past the end of the
    // list.
    if (items.size() < n + 1) return;
    for (size_t i = 0; i < n; ++i) {
        const HeroOwnedEffect& effect = effects[i];
        // A missing or unknown stat name falls back to ATK, so the effect still gets a row.
        const HeroMainStat stat =
            EnumFromName<HeroMainStat>(effect.stat.value_or("")).value_or(HeroMainStat::ATK);
        HeroOwnedEffectItem* item = items[i].get();
        item->gameObject().setActive(true);
        // The last argument turns true at the effect's own level: for an effect of level 20 it is
        // false at 19 and true at 20.
        item->SetOwnedEffect(effect, stat, hero.m_Level >= effect.level);
    }
    HeroOwnedEffectItem* promotion = items[n].get();
    promotion->gameObject().setActive(true);
    // The promotion item depends on the level of the last effect in the list. Testing n > 0 first
    // keeps n - 1, which is unsigned, from wrapping round to a huge index when there are no
    // effects.
    promotion->SetOwnedEffectPromotion(n > 0 && hero.m_Level >= effects[n - 1].level, hero.m_Promotion,
                                       hero.m_Rarity);
    for (size_t i = n + 1; i < items.size(); ++i)
        items[i]->gameObject().setActive(false);
}

// The first call builds the hero items and hooks the Enhance button; later calls keep both and
// just renew the selection. From then on a tap on a hero and a successful spend both go through
// OnSelectHero, which rereads the hero and redraws the popup through ShowHero.
void PopupChangeHero::Show() {
    SingletonPopup::Show();
    if (first_load) {
        LoadListHeroes(true, "");
        if (CountFXManager* fx = CountFXManager::getInstance())
            fx->SetTargetTransform(imgHeroMaterial.get(), CountFXManager::CountType::HeroMaterial);
        hookEnhanceButton();
        first_load = false;
    } else {
        LoadListHeroes(false, "");
    }
    if (GameDataManager* run = GameDataManager::GetRunning()) run->LoadPlayerLevel();
}

// Adds the click and hold listeners once. hooked_ guards against a second pair, which would run
// the spending code twice for one press, and the returned ids are kept because onDestroy needs
// them to remove the listeners.
void PopupChangeHero::hookEnhanceButton() {
    HoldUpgradeButton* button = btnUpgrade.get();
    if (button == nullptr || hooked_) return;
    hooked_ = true;
    const engine::Handle<PopupChangeHero> self(this);
    clickListener_ = button->OnClicked.addListener([self] {
        if (PopupChangeHero* live = self.get()) live->OnClickEnhance();
    });
    holdListener_ = button->OnHoldClicked.addListener([self](int32_t count) {
        if (PopupChangeHero* live = self.get()) live->OnHoldEnhance(count);
    });
}

// Works in two modes. With firstTime it destroys and rebuilds the items, then picks the hero to
// select. Without it the items stay and a hero already known is selected again. selectedHeroId
// matters only to the first mode, where an empty one stands for the stored current hero.
void PopupChangeHero::LoadListHeroes(bool firstTime, std::string selectedHeroId) {
    if (selectedHeroId.empty()) selectedHeroId = GamePlayerPrefs::GetCurHeroID();
    GameDataManager* run = GameDataManager::GetRunning();
    if (firstTime) {
        m_CurSelectedHero = nullptr;
        listItemHero.clear();
        if (engine::GameObject* holder = listHeroHolder.get())
            for (engine::Transform* child : holder->transform().children())
                engine::destroy(&child->gameObject());
        const std::vector<std::shared_ptr<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
        SimpleLog::Log("Hero count", static_cast<int32_t>(heroes.size()));
        engine::Resources* resources = engine::Resources::current();
        engine::GameObject* holder = listHeroHolder.get();
        const engine::Handle<PopupChangeHero> self(this);
        std::shared_ptr<HeroModel> selected;
        for (size_t i = 0; i < heroes.size(); ++i) {
            const std::shared_ptr<HeroModel>& hero = heroes[i];
            if (!hero) continue;
            // Runs before SetHeroData, so the item receives a hero whose stats are already worked
            // out.
            hero->CalcStats();
            engine::GameObject* made = resources != nullptr && holder != nullptr
                                           ? resources->instantiate(itemHero_Pref, &holder->transform())
                                           : nullptr;
            ItemHero* item = made != nullptr ? made->getComponent<ItemHero>() : nullptr;
            if (item == nullptr) continue;
            item->SetHeroData(hero);
            item->m_OnClickHeroAva = [self](std::shared_ptr<HeroModel> tapped) {
                if (PopupChangeHero* live = self.get()) live->OnClickHero(tapped);
            };
            item->CheckNotice();
            // The delay counts models, so a null or failed entry still uses up its 0.1 s slot and
            // leaves a short gap.
            item->SetDelayAnim(0.1f * static_cast<float>(i));
            listItemHero.emplace_back(item);
            // The empty test matters when no hero id is stored: selectedHeroId could then still be
            // empty here and would match the first hero without a uid. The first match wins.
            if (!selected && !hero->m_PlayerHeroUId.empty() && hero->m_PlayerHeroUId == selectedHeroId)
                selected = hero;
        }
        // No hero carries the stored uid (a first start, a replaced roster): the current hero stands in.
        if (!selected) selected = DBHelper::GetCurrentHero();
        if (selected) {
            // Set before OnSelectHero, because ShowHero compares the shown hero with
            // m_EquippedHero to decide on the "Equipped" mark and the Equip button.
            m_EquippedHero = selected->Clone();
            OnSelectHero(selected);
        }
        return;
    }
    // The running game's hero comes first, so reopening the popup goes back to that hero and drops
    // a selection that was looked at but not equipped.
    if (run != nullptr && run->m_CurHero) {
        OnSelectHero(run->m_CurHero);
    } else if (!listItemHero.empty() && m_CurSelectedHero) {
        m_EquippedHero = m_CurSelectedHero->Clone();
        OnSelectHero(m_CurSelectedHero);
    }
}

// Makes the hero the current selection and redraws the popup and the list. The model is rebuilt
// from its database row, so a level or EXP gained since the caller's copy was made shows up. The
// pointer is taken by value because callers pass m_CurSelectedHero itself, which is replaced
// below.
void PopupChangeHero::OnSelectHero(std::shared_ptr<HeroModel> hero) {
    if (!hero) return;
    SimpleLog::Log("OnSelectHero", hero->m_NameCode);
    std::shared_ptr<HeroModel> model;
    if (const auto row = DBHelper::GetDBPlayerHeroByNameCode(hero->m_NameCode))
        model = DBHelper::GetHeroFromPlayerHero(row);
    // Without a database row, or when the rebuild gives nothing, the caller's model is used. The
    // clone gives the popup an object of its own, apart from the one held by a list item or the
    // running game.
    m_CurSelectedHero = (model ? model : hero)->Clone();
    for (const auto& handle : listItemHero) {
        ItemHero* item = handle.get();
        if (item == nullptr || !item->m_HeroData) continue;
        // Heroes are matched by name code, not by pointer, since the selection and the items hold
        // separate clones.
        const bool match = item->m_HeroData->m_NameCode == m_CurSelectedHero->m_NameCode;
        item->SetSelected(match);
        if (match) item->m_HeroData = m_CurSelectedHero->Clone();
    }
    ShowHero(m_CurSelectedHero);
    refreshItems();
}

// Rereads every listed hero, not just the selected one. Hero material is one count shared by all
// heroes, so a spend on one can change whether another is able to level up. An item whose row is
// missing or can't be rebuilt keeps the model it has and is still redrawn.
void PopupChangeHero::refreshItems() {
    for (const auto& handle : listItemHero) {
        ItemHero* item = handle.get();
        if (item == nullptr || !item->m_HeroData) continue;
        if (const auto row = DBHelper::GetDBPlayerHeroByNameCode(item->m_HeroData->m_NameCode))
            if (auto rebuilt = DBHelper::GetHeroFromPlayerHero(row)) item->m_HeroData = rebuilt;
        item->UpdateUI();
        item->CheckNotice();
    }
}

// Redraws the popup from the given hero, the stored counters and the level-up status, without
// changing the selection or the list. It also recalculates the stats of the model passed in. Null
// is ignored, which covers the resource popup's callback when no hero is selected.
void PopupChangeHero::ShowHero(const std::shared_ptr<HeroModel>& heroModel) {
    if (!heroModel) return;
    HeroModel& hero = *heroModel;
    // Both dots are cleared first so that none is left over from the hero shown before. The
    // Enhance dot returns below for an unlocked hero that can level up.
    setShown(enhanceNoti, false);
    setShown(promotionNoti, false);
    hero.CalcStats();

    setText(txtHeroName, hero.m_Name);
    setText(txtHeroLevel, "Lv. " + std::to_string(hero.m_Level));
    setSprite(imgRarity, GameUtilsLoaders::GetRarityLetter(EnumToString(hero.m_Rarity)));
    const auto gameData = DBHelper::GetGameData();
    // Missing game data counts as 0, so the counters still show a number.
    const int32_t material = gameData && gameData->data ? gameData->data->hero_material : 0;
    const int32_t upgrade = gameData && gameData->data ? gameData->data->hero_upgrade : 0;
    setText(txtHeroMaterialCount, std::to_string(material));
    setText(txtHeroUpgradeCount, std::to_string(upgrade));
    if (AnimHeroUI* figure = animHeroUI.get()) figure->ShowAnimHero(hero.m_NameCode, false);

    FillOwnedEffects(listOwnedEffect, ownedEffectHolder.get(), hero);

    // Compared by name code because the equipped and the shown hero are separate clones and their
    // pointers differ.
    const bool equipped = m_EquippedHero && m_EquippedHero->m_NameCode == hero.m_NameCode;
    setShown(imgBtnEnhance, hero.m_IsUnlock);
    setShown(imgBtnEquip, hero.m_IsUnlock && !equipped);

    const auto status = OfflineLogic::CheckLevelUpStatus(hero);
    const bool atMax = status->error_code == ErrorCode::HERO_LEVEL_MAX;
    if (hero.m_IsUnlock) {
        // Shows the material held against the price of one click: with 7 held the text is "7/1",
        // with none "0/1".
        std::string price = std::to_string(material);
        price += "/1";
        setText(txtEnhancePrice, price);
        setSprite(imgBtnEnhance,
                  GameUtilsLoaders::LoadButtonGreen(status->can_upgrade)
                      .value_or(status->can_upgrade ? "Images/UI/btn_green" : "Images/UI/btn_gray"));
        // The template tints this button green, so the colour has to change along with the sprite;
        // otherwise the gray face would still be tinted green.
        if (engine::ui::Image* face = imgBtnEnhance.get())
            face->setColor(status->can_upgrade ? engine::Color::fromRgba8(74, 168, 84)
                                               : engine::Color::fromRgba8(128, 128, 128));
        setShown(enhanceNoti, status->can_upgrade);
    }
    // At the level cap the status asks for no EXP: the text reads MAX over a full bar.
    setText(txtHeroExp, atMax ? LanguageUtils::GetLocalizeString("MAX", "MAX", LanguageCategory::Default)
                              : HeroMaterialLevelUp::CountOf(status->current_exp, status->require_exp));
    if (engine::ui::Slider* bar = expFillbar.get())
        bar->setValue(atMax ? 1.0f : HeroMaterialLevelUp::FillOf(status->current_exp, status->require_exp));

    // Stands after the unlock checks above so that it has the last word: while the feature is
    // locked, Enhance stays hidden even for an unlocked hero.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::HeroLevelup)) {
        setShown(imgBtnEnhance, false);
        setShown(imgBtnPromotion, false);
    }

    const auto config = configOf(hero);
    // Folding both cases into one optional lets the lines below make a single test for a hero
    // without a config and a config without a skill.
    const std::optional<HeroUniqueSkillData> unique = config ? config->unique_skill : std::nullopt;
    const std::string skillName = unique && unique->skill_name ? *unique->skill_name : std::string();
    // A hero without a unique skill shows no skill row: no icon (no path from an empty name), no lock, no
    // name and no description (not the bare key "_desc").
    setShown(imgUniqueSkill, !skillName.empty());
    if (!skillName.empty()) setSprite(imgUniqueSkill, GameUtilsLoaders::LoadHeroUniqueSkillIcon(skillName));
    // With an unlock level of 30 the sheet covers the icon at level 29 and is gone at 30. Without
    // a unique skill it is hidden.
    setShown(lockUniqueSkill, unique && hero.m_Level < unique->level_unlock);
    setText(txtUniqueSkillName, skillName.empty()
                                    ? std::string()
                                    : LanguageUtils::GetLocalizeShort(skillName, LanguageCategory::Hero));
    setText(txtUniqueSkillDesc,
            skillName.empty() ? std::string()
                              : LanguageUtils::GetLocalizeShort(skillName + "_desc", LanguageCategory::Hero));

    if (engine::ui::Text* mark = txtEquipped.get()) mark->gameObject().setActive(equipped);
}

// A tap only previews the hero; saving it as the equipped one is left to OnClickEquip.
void PopupChangeHero::OnClickHero(const std::shared_ptr<HeroModel>& heroModel) {
    OnSelectHero(heroModel);
}

// Makes the selected hero the equipped one and closes the popup. The choice is written to the
// running game, to the player prefs and to the database before anything is reloaded. A missing
// selection or a locked hero is ignored.
void PopupChangeHero::OnClickEquip() {
    if (!m_CurSelectedHero || !m_CurSelectedHero->m_IsUnlock) return;
    m_EquippedHero = m_CurSelectedHero->Clone();
    GameDataManager* run = GameDataManager::getInstance();
    run->m_CurHero = m_CurSelectedHero->Clone();
    // The prefs keep the uid, which LoadListHeroes looks for when it first fills the list, while
    // the database call takes the name code.
    GamePlayerPrefs::SaveCurHeroID(m_CurSelectedHero->m_PlayerHeroUId);
    DBHelper::SaveCurrentEquipHero(m_CurSelectedHero->m_NameCode);
    if (engine::ui::Text* mark = txtEquipped.get()) mark->gameObject().setActive(true);
    // Called once the new hero is set and saved. The fight, if there is one, then loads its hero
    // before the battle is set up around it.
    run->LoadHeroData();
    if (InGameBase* root = InGameBase::instance.get()) {
        root->LoadHero();
        root->SetupBattle();
    }
    ScreenOpens::HomeClosesTab.callIfAny();
    Hide();
}

// Handles a single click, which spends one material. At the level cap nothing happens, and without
// enough material another popup opens instead of a spend.
void PopupChangeHero::OnClickEnhance() {
    if (!m_CurSelectedHero) return;
    const auto status = OfflineLogic::CheckLevelUpStatus(*m_CurSelectedHero);
    if (status->error_code == ErrorCode::HERO_LEVEL_MAX) return;
    if (status->error_code == ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL) {
        // The pieces join into the config key "not_enough_hero_material_reward_count"; 10 is the
        // value used when the config has no such entry.
        std::string key = "not_enough_";
        key += EnumToString(RewardType::hero_material);
        key += "_reward_count";
        const engine::Handle<PopupChangeHero> self(this);
        ScreenOpens::PopupNotEnoughResource2.callIfAny(
            RewardType::hero_material, EnumToString(GameFeature::Graveyard), DBHelper::GetConfigInt(key, 10),
            [self] {
                if (PopupChangeHero* live = self.get()) live->Hide();
            },
            [self] {
                // Reads the selection at the time of the call, so the counters and the button are
                // redrawn for the hero selected by then, with any material gained meanwhile.
                if (PopupChangeHero* live = self.get()) live->ShowHero(live->m_CurSelectedHero);
            });
        return;
    }
    DoEnhance(*status, 1);
}

// The spending step shared by click and hold. Spend does the exchange; after a success the popup
// is redrawn, the fighting hero's level is updated and the loadout is told. A null reply, or a
// success value other than 1, ends here with the display unchanged.
void PopupChangeHero::DoEnhance(const HeroLevelUpStatus& heroLevelUpStatus, int32_t hero_material_consume) {
    if (!m_CurSelectedHero) return;
    const auto reply =
        HeroMaterialLevelUp::Spend(heroLevelUpStatus, *m_CurSelectedHero, hero_material_consume);
    if (!reply || reply->success != 1) return;
    // A spend can add EXP without reaching the next level: 12 to 12 plays nothing, 12 to 13 plays
    // the burst once, and so does 12 to 15.
    if (reply->level_after > reply->level_before) playLevelUpEffect();
    // Copied out because OnSelectHero replaces m_CurSelectedHero, while the fight below still has
    // to be compared with the hero that was enhanced.
    const std::string enhanced = m_CurSelectedHero->m_NameCode;
    OnSelectHero(m_CurSelectedHero);
    // Only the fighting hero takes the new level: enhancing another hero leaves the fight as it is.
    if (InGameBase* root = InGameBase::instance.get())
        if (HeroController* fighter = root->m_Hero.get()) {
            // The fighter keeps two hero records; each is tested on its own for null and for the
            // name code before it takes the level.
            for (const auto& record : {fighter->m_HeroData, fighter->m_HeroDataCurrent})
                if (record && record->m_NameCode == enhanced) record->m_Level = reply->level_after;
        }
    ScreenOpens::LoadoutHeroUpdates.callIfAny();
}

void PopupChangeHero::playLevelUpEffect() {
    LevelUpBurst::Play(m_LevelUpAnimation, levelUpEffects_);
}

// Handles one step of a held press, which asks for hero_material_count units at once. The step is
// all or nothing: with 7 held, a step of 10 is refused, not cut down to 7. A refusal shows a
// toast, plays the click sound and ends the hold.
void PopupChangeHero::OnHoldEnhance(int32_t hero_material_count) {
    if (!m_CurSelectedHero) return;
    // Fetched anew for each step, since the step before may have changed the level, the EXP and
    // the material.
    const auto status = OfflineLogic::CheckLevelUpStatus(*m_CurSelectedHero);
    const auto gameData = DBHelper::GetGameData();
    const int32_t held = gameData && gameData->data ? gameData->data->hero_material : 0;
    if (status->can_upgrade && held >= hero_material_count) {
        DoEnhance(*status, hero_material_count);
        return;
    }
    if (Toast* toast = Toast::getInstance())
        toast->showToast("Not enough Hero Material", 1.0f, ToastType::Info);
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundClick();
    // The press ends without its release click, which would spend one material of the refused step.
    if (HoldUpgradeButton* button = btnUpgrade.get()) button->CancelHold();
}

void PopupChangeHero::OnClickShowPopupLevelupInformation() {
    if (PopupLevelupHeroInformation* info = PopupLevelupHeroInformation::getInstance()) info->Show();
}

// The close button, Equip and the resource popup's callback all close through here, so the
// follow-up work belongs in this method: the notices, the hide event, the player level and the
// header are brought up to date after the popup itself is hidden.
void PopupChangeHero::Hide() {
    // Both tests are needed: the first waits until Mastery can be unlocked, the second stops the
    // tutorial from being triggered again once it is.
    if (GameFeaturesUtils::CanUnlockFeature(GameFeature::Mastery) &&
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Mastery))
        TutorialTrigger::TriggerGameFeatureTut(GameFeature::Mastery);
    SingletonPopup::Hide();
    // A tooltip opened from one of its icons goes with it.
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::Instance();
        tooltip != nullptr && tooltip->gameObject().activeSelf())
        tooltip->Hide();
    ScreenOpens::LoadoutChecksNotices.callIfAny();
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO);
    if (GameDataManager* run = GameDataManager::GetRunning()) run->LoadPlayerLevel();
    ScreenCalls::HeaderUpdates.callIfAny();
}

// Switches the fight's camera off while the popup is up. onDisable switches it back on, so a
// change to one needs the matching change in the other.
void PopupChangeHero::onEnable() {
    if (GameCameraController* camera = battleCamera()) camera->TurnOffCamera();
}

// Bringing the camera back here and not in Hide also covers the popup being disabled in some other
// way.
void PopupChangeHero::onDisable() {
    SingletonPopup::onDisable();
    if (GameCameraController* camera = battleCamera()) camera->TurnOnCamera();
}

// The hooked_ test matters for a popup destroyed before its first Show: no listener was added
// then, so there are no ids to remove.
void PopupChangeHero::onDestroy() {
    if (HoldUpgradeButton* button = btnUpgrade.get(); button != nullptr && hooked_) {
        button->OnClicked.removeListener(clickListener_);
        button->OnHoldClicked.removeListener(holdListener_);
    }
}

engine::GameObject* PopupLevelupHeroInformation::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupLevelupHeroInformation", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupLevelupHeroInformation>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    // Sits on the panel, below the root, which is why Hide searches the children for it.
    body->addComponent<AnimShowUI>();
    engine::ui::Text* text = changeHeroLabel("TxtInfo", body, {0.0f, 40.0f}, {460.0f, 260.0f}, 24.0f);
    text->setWrap(true);
    text->setText(LanguageUtils::GetLocalizeString("levelup_hero_information",
                                                   "Spend Hero Material to give a hero EXP: each unit gives "
                                                   "30 EXP. Hold the button to spend more at once.",
                                                   LanguageCategory::Hero));
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -150.0f}, {200, 70},
                                                         engine::Color::fromRgba8(74, 168, 84));
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(ok)->setText(LanguageUtils::GetLocalizeShort("OK", LanguageCategory::Default));
    const engine::Handle<PopupLevelupHeroInformation> self(popup);
    ok->onClick().addListener([self] {
        if (PopupLevelupHeroInformation* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Starts the closing animation and hides the popup 0.1 s later, so the animation has time to be
// seen. Without an AnimShowUI the delay still runs and the popup closes all the same.
void PopupLevelupHeroInformation::Hide() {
    if (AnimShowUI* anim = gameObject().getComponentInChildren<AnimShowUI>()) anim->AnimHide();
    const engine::Handle<PopupLevelupHeroInformation> self(this);
    // Counting in real time keeps the close from depending on the game clock, which may be slowed
    // or stopped.
    callDelayed(0.1, engine::TimeKind::Real, [self] {
        // The qualified name reaches the base class's Hide. A plain Hide() would call this method
        // again and schedule another delay each time, so the popup would never close.
        if (PopupLevelupHeroInformation* live = self.get()) live->SingletonPopup::Hide();
    });
}
