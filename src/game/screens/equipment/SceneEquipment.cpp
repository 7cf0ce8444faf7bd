// The equipment scene's objects, its avatar row, preview, panels and the notifications it follows.
#include "game/screens/equipment/SceneEquipment.h"

#include <algorithm>
#include <any>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdMediationMgr.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelperCurrency.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/PopupPowerUp.h"
#include "game/server/GameConfigManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BackButton.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::ui::ElementOptions;
using GameConstants::GameEvent;

// Canvas points per skeleton unit of the preview's figure.
constexpr float kStageFigureScale = 130.0f;
constexpr float kAvatarSpacing = 12.0f;
// Taller than the 424-point scroll view on purpose: the details sit 135 points below the top of
// the content and the gear list 725 below it, so the list is reached by scrolling. Moving or
// enlarging either panel means checking this height too.
constexpr float kGearContentHeight = 1180.0f;

using engine::ui::setShown;

void place(engine::GameObject& object, engine::Vec2 at) {
    engine::ui::ensureRect(object).setAnchoredPosition(at);
}

// Pins both anchors to the middle of the parent's top edge, so the offset is measured from there
// and a negative y goes down. Panels placed this way keep their distance from the top if the
// content height changes.
void topCentre(engine::GameObject& object, engine::Vec2 at) {
    engine::ui::RectTransform& rect = engine::ui::ensureRect(object);
    rect.setAnchorMin({0.5f, 1.0f});
    rect.setAnchorMax({0.5f, 1.0f});
    rect.setAnchoredPosition(at);
}

// Builds the button with its caption and click handler, and hangs a hidden notice dot on it. The
// result is the button's object rather than the Button, because the callers keep or extend the
// object.
engine::GameObject* captionButton(const char* name, engine::GameObject* parent, engine::Vec2 at,
                                  engine::Vec2 size, engine::Color color, const std::string& caption,
                                  SceneEquipment* scene, void (SceneEquipment::*click)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, parent, at, size, color);
    PopupBuilder::CaptionOf(button)->setText(caption);
    PopupBuilder::OnClick(button, scene, click);
    engine::ui::Image* dot = engine::ui::createImage(MyUtils::kNoticeIconName, &button->gameObject(),
                                                     ElementOptions::at({1.0f, 1.0f}, {0.0f, 0.0f}, {26, 26}),
                                                     MyUtils::kNoticeClaimablePath);  // on the corner
    // The dot overlaps the button's corner, so it must not take taps meant for the button.
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    return &button->gameObject();
}

// A posted value as text: strings as they are, numbers in decimal.
std::string textOf(const IngameNotificationCenter::Values* data, const char* key) {
    if (data == nullptr) return {};
    const auto it = data->find(key);
    if (it == data->end()) return {};
    const std::any& value = it->second;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact stored type. A value posted as uint32_t, for instance, passes through all four
    // tests and comes out empty.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* chars = std::any_cast<const char*>(&value)) return *chars != nullptr ? *chars : "";
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    return {};
}

}  // namespace

void SceneEquipment::Register(engine::SceneManager& scenes) {
    scenes.registerScene(SceneConfig::SCENE_EQUIPMENT, [] { Create(); });
}

void SceneEquipment::Open() {
    SceneConfig::LoadScene(SceneConfig::SCENE_EQUIPMENT, true);
}

// Builds the whole scene in code and wires the panels to each other. Sibling order follows
// creation order, so moving a block can change what is drawn over what.
SceneEquipment* SceneEquipment::Create() {
    engine::GameObject* root = PopupBuilder::Root("SceneEquipment", PopupOrder::FullScreen);
    // The root stays inactive until the last button exists, so activation at the end finds the
    // panel, button and stage fields already filled.
    root->setActive(false);
    auto* scene = root->addComponent<SceneEquipment>();
    engine::ui::Image* back = engine::ui::createImage("BG", root, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(28, 32, 48));
    back->setRaycastTarget(false);
    const engine::Color blue = engine::Color::fromRgba8(90, 110, 170);

    engine::ui::Image* avatars = engine::ui::createImage(
        "PanelListHeroes", root, ElementOptions::at({0.5f, 0.5f}, {45.0f, 400.0f}, {530.0f, 160.0f}));
    avatars->setColor(engine::Color::fromRgba8(36, 42, 64));
    scene->m_PanelListHeroes = &avatars->gameObject();
    engine::GameObject* grid =
        engine::ui::createElement("GridHeroesList", &avatars->gameObject(), ElementOptions::stretch());
    auto* row = grid->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(kAvatarSpacing);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    scene->m_GridHeroesList = grid;

    scene->figureStage =
        StageFigure::Create(root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 135.0f}, {330.0f, 370.0f}),
                            engine::Color::fromRgba8(52, 60, 90), 40.0f, kStageFigureScale);

    PlayerEquipmentUI* slots = PlayerEquipmentUI::Create(root);
    place(slots->gameObject(), {0.0f, 135.0f});
    scene->playerEquipmentUI = slots;

    // The details and the gear list scroll in the lower half.
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollGear", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -268.0f}, {620.0f, 424.0f}),
        engine::ui::ScrollViewOptions{.contentSize = {0.0f, kGearContentHeight}});
    // Alpha 0 makes the scroll view's own image invisible, leaving the scene's background visible
    // behind the gear.
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(engine::Color::fromRgba8(0, 0, 0, 0));
    // If the scroll view has no content object, the two panels are parented to the root instead,
    // so the fields below are still filled.
    engine::GameObject* content = root;
    if (engine::ui::RectTransform* inner = scroll->content(); inner != nullptr)
        content = &inner->gameObject();
    UI::Equipment::PanelHeroDetails* details = UI::Equipment::PanelHeroDetails::Create(content);
    topCentre(details->gameObject(), {0.0f, -135.0f});
    scene->panelHeroDetail = details;
    PanelListEquipments* list = PanelListEquipments::Create(content);
    topCentre(list->gameObject(), {0.0f, -725.0f});
    scene->panelListEquipments = list;
    // The gear list's merge button opens the fuse panel.
    if (engine::GameObject* merge = list->btnMerge.get())
        if (auto* button = merge->getComponent<engine::ui::Button>())
            PopupBuilder::OnClick(button, scene, &SceneEquipment::ClickFuse);

    // The upgrade panel is given the details panel directly. Both must therefore exist before this
    // point, which is why the details are created first.
    UI::Equipment::PanelHeroUpgrade* upgrade = UI::Equipment::PanelHeroUpgrade::Create(root);
    upgrade->panelHeroDetails = details;
    scene->panelHeroUpgrade = upgrade;

    engine::GameObject* backButton = captionButton("BtnBack", root, {-262.0f, 400.0f}, {96.0f, 70.0f}, blue,
                                                   "<", scene, &SceneEquipment::OnClickBack);
    backButton->addComponent<Utils::BackButton>();
    scene->btnLevelUpInfo =
        captionButton("BtnLevelUpInfo", root, {-110.0f, -525.0f}, {190.0f, 70.0f}, blue,
                      LanguageUtils::GetLocalizeString("level_up", "Level up", LanguageCategory::Equipment),
                      scene, &SceneEquipment::ClickUpgrade);
    scene->btnOutfit =
        captionButton("BtnOutfit", root, {110.0f, -525.0f}, {190.0f, 70.0f}, blue,
                      LanguageUtils::GetLocalizeString("outfit", "Outfit", LanguageCategory::Equipment),
                      scene, &SceneEquipment::EnableSkin);
    // For other players btnTakeShard stays an empty handle, so code that uses it has to allow for
    // that.
    if (GameUtils::IsTester())
        scene->btnTakeShard =
            captionButton("BtnTakeShard", root, {262.0f, 270.0f}, {96.0f, 56.0f},
                          engine::Color::fromRgba8(150, 90, 150), "Shard", scene, &SceneEquipment::TakeShard);
    root->setActive(true);
    return scene;
}

// The gate is shut just when the preference is 1 or more, the equipment tutorial is not opened and
// the configuration does not unlock the hero list. A preference that was never stored reads as 0,
// which leaves the gate open.
bool SceneEquipment::HeroListGate() {
    return GamePlayerPrefs::GetInt(kPrefShouldShowTut, 0) < 1 ||
           TutorialMgr::IsTutorialOpened(kTutorialEquipment) || GameConfigManager::IsUnlockHeroList();
}

void SceneEquipment::awake() {
    ScreenCalls::HeaderShowsOnlyMoney.callIfAny();
}

void SceneEquipment::start() {
    MyScene::start();
    // Comes before LoadListHeroes, which builds the avatar row from the player's hero models.
    DBHelper::ReloadHeroCache();
    // The empty id makes the row select the saved current hero. This runs whatever the gate says,
    // so the preview and panels have a hero even when the avatar row is hidden below.
    LoadListHeroes(true, "");
    // The gear list fills across frames; nothing else would start it before a notification.
    if (PanelListEquipments* list = panelListEquipments.get()) list->UpdateUI();
    AdMediationMgr::CheckReloadRewardVideo();
    UI::Equipment::PopupPowerUp::CreatePool();
    _currentEquipmentPanel = EquipmentPanel::Equipment;
    const bool gate = HeroListGate();
    setShown(m_GridHeroesList, gate);
    setShown(m_PanelListHeroes, gate);
    setShown(btnLevelUpInfo, gate);
    setShown(btnOutfit, gate && EquipmentUtils::CanShowOutFit());
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) {
        // The callbacks belong to the upgrade panel and may be called when this scene is gone, so
        // they hold a handle and look it up at each call instead of capturing a raw pointer.
        const engine::Handle<SceneEquipment> self(this);
        // A callback set earlier is kept and runs first, followed by the scene's own. Assigning
        // without this chaining would silently disconnect the earlier listener.
        auto previousUpgrade = std::move(upgrade->m_OnHeroUpgrade);
        upgrade->m_OnHeroUpgrade = [self, previousUpgrade] {
            if (previousUpgrade) previousUpgrade();
            if (SceneEquipment* live = self.get()) live->OnHeroUpgrade();
        };
        auto previousEvolve = std::move(upgrade->m_OnHeroEvolve);
        upgrade->m_OnHeroEvolve = [self, previousEvolve] {
            if (previousEvolve) previousEvolve();
            if (SceneEquipment* live = self.get()) live->OnHeroEvolve();
        };
    }
}

// Subscribes on two separate buses, and onDisable undoes both. Each handler goes through a handle,
// so a notification that arrives after the scene has been destroyed does nothing.
void SceneEquipment::onEnable() {
    const engine::Handle<SceneEquipment> self(this);
    // Passes the current hero's id so that the reload keeps the selection. With no hero selected
    // the id is empty and the saved hero is used.
    auto reloadAvatars = [self] {
        if (SceneEquipment* live = self.get()) live->LoadListHeroes(false, live->currentHeroUid());
    };
    engine::NotificationCenter& bus = engine::notifications();
    // Enabling again starts from an empty set, so that no notification is handled twice.
    observers_.clear();
    for (std::string_view name :
         {GameEvent::EVENT_SHOP_CLOSE, GameEvent::EVENT_CHEST_CLOSE, GameEvent::EVENT_BUY_MORE_GOLD})
        observers_.push_back(bus.AddObserver(
            std::string(name), [reloadAvatars](const engine::Notification&) { reloadAvatars(); }));
    observers_.push_back(
        bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_EQUIPMENT), [self](const engine::Notification&) {
            SceneEquipment* live = self.get();
            if (live == nullptr) return;
            // The slots are filled here from the gear the model already holds. OnSelectHero at the
            // end reloads the gear and fills them again, so the final state is the fresh one.
            if (PlayerEquipmentUI* slots = live->playerEquipmentUI.get())
                slots->LoadData(live->m_CurHeroSelect.get());
            if (PanelListEquipments* list = live->panelListEquipments.get()) list->LoadEquipmentList();
            live->OnSelectHero(live->m_CurHeroSelect);
        }));
    observers_.push_back(
        bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_MATERIAL), [self](const engine::Notification&) {
            // Gear and hero stay as they are; a change in materials doesn't need the preview or
            // slots rebuilt.
            if (SceneEquipment* live = self.get())
                if (PanelListEquipments* list = live->panelListEquipments.get()) list->LoadMaterialList();
        }));
    observers_.push_back(bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_EQUIPMENT_ID),
                                         [self](const engine::Notification& posted) {
                                             SceneEquipment* live = self.get();
                                             if (live == nullptr) return;
                                             // Both the list and the worn slots get the id,
                                             // because the changed piece may be shown in either of
                                             // them.
                                             const std::string uid = posted.data.get("uid", "");
                                             if (PanelListEquipments* list = live->panelListEquipments.get())
                                                 list->UpdateEquipmentItem(uid);
                                             if (PlayerEquipmentUI* slots = live->playerEquipmentUI.get())
                                                 slots->UpdateEquipmentItem(uid);
                                         }));
    observers_.push_back(bus.AddObserver(
        std::string(GameEvent::EVENT_POPUP_DETAIL_CLOSE), [self](const engine::Notification&) {
            SceneEquipment* live = self.get();
            if (live == nullptr) return;
            if (PlayerEquipmentUI* slots = live->playerEquipmentUI.get())
                slots->LoadData(live->m_CurHeroSelect.get());
            // Both lists are reloaded because this notification carries no word here of what
            // changed while the popup was open.
            if (PanelListEquipments* list = live->panelListEquipments.get()) {
                list->LoadMaterialList();
                list->LoadEquipmentList();
            }
        }));
    observers_.push_back(
        bus.AddObserver(std::string(GameEvent::SKIN_UPDATE), [self](const engine::Notification&) {
            SceneEquipment* live = self.get();
            if (live == nullptr || !live->m_CurHeroSelect) return;
            // The model's gear is reloaded before it is handed to the preview and the slots; in
            // the opposite order both would show the old state. The existing figure is updated in
            // place, without going through a full selection.
            live->m_CurHeroSelect->LoadEquipments();
            if (HeroController* preview = live->m_Hero.get()) preview->SetHeroData(*live->m_CurHeroSelect);
            if (PlayerEquipmentUI* slots = live->playerEquipmentUI.get())
                slots->LoadData(live->m_CurHeroSelect.get());
        }));
    // The hero rules post this one on the game's own bus.
    IngameNotificationCenter& center = IngameNotificationCenter::DefaultCenter();
    // The bus is remembered so that onDisable removes the observer from the same centre it was
    // added to, and can skip this if that centre no longer exists.
    heroBus_ = &center;
    heroReload_ = center.AddObserver(GameEvent::EVENT_RELOAD_HERO,
                                     [self](const IngameNotificationCenter::Values* data) {
                                         if (SceneEquipment* live = self.get())
                                             live->LoadListHeroes(false, textOf(data, "hero_uid"));
                                     });
}

// Clearing the list is enough for the engine's bus, while the game's own bus needs an explicit
// removal with the token kept from onEnable. Token and bus are then reset, so a second call finds
// nothing to remove.
void SceneEquipment::onDisable() {
    observers_.clear();
    if (IngameNotificationCenter* center = heroBus_.get())
        center->RemoveObserver(GameEvent::EVENT_RELOAD_HERO, heroReload_);
    heroReload_ = {};
    heroBus_.reset();
}

std::string SceneEquipment::currentHeroUid() const {
    return m_CurHeroSelect ? m_CurHeroSelect->m_PlayerHeroUId : std::string();
}

// Fits the avatar row to the player's heroes, reusing items by position, then selects one hero.
// With 5 heroes and 3 items, three are refilled and two created; with 3 heroes and 5 items, the
// last two are hidden but kept for later. The selection goes through OnSelectHero, so every reload
// that finds a hero also refreshes the preview, the panels and the saved id.
void SceneEquipment::LoadListHeroes(bool firstTime, std::string selectedHeroId) {
    if (selectedHeroId.empty()) selectedHeroId = GamePlayerPrefs::GetCurHeroID();
    engine::GameObject* holder = m_GridHeroesList.get();
    if (firstTime) {
        // The first load removes all hero figures found in the world, not just this scene's
        // preview, so that none left standing shares the space with the new one.
        for (HeroController* figure : engine::findAll<HeroController>())
            engine::destroy(&figure->gameObject());
        destroyPreview();
        // The handles are dropped together with the items' objects. Stale entries would count as
        // existing items below and be skipped instead of replaced.
        m_ListItemHeroes.clear();
        if (holder != nullptr) MyUtils::RemoveAllChildrenObject<ItemHero>(holder);
    }
    const std::vector<std::shared_ptr<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    // The larger of the two counts lets one loop both create missing items and hide surplus ones.
    const size_t count = std::max(heroes.size(), m_ListItemHeroes.size());
    engine::Resources* resources = engine::Resources::current();
    const engine::Handle<SceneEquipment> self(this);
    std::shared_ptr<HeroModel> remembered;
    int32_t created = 0;
    for (size_t i = 0; i < count; ++i) {
        // Each item holds its own clone rather than the model returned by DBHelper. Past the end
        // of the heroes this is null, which marks an item to hide.
        const std::shared_ptr<HeroModel> hero = i < heroes.size() && heroes[i] ? heroes[i]->Clone() : nullptr;
        ItemHero* item = nullptr;
        if (i < m_ListItemHeroes.size()) {
            item = m_ListItemHeroes[i].get();
            if (item == nullptr) continue;
            if (hero) {
                item->m_HeroData = hero;
                item->UpdateUI();
                item->gameObject().setActive(true);
            } else {
                item->gameObject().setActive(false);
                continue;
            }
        } else {
            engine::GameObject* made = resources != nullptr && holder != nullptr
                                           ? resources->instantiate(m_PrefabItemHero, &holder->transform())
                                           : nullptr;
            item = made != nullptr ? made->getComponent<ItemHero>() : nullptr;
            if (item == nullptr) {
                // A prefab instance without an ItemHero can't be used, so it is removed rather
                // than left as a gap in the row.
                if (made != nullptr) engine::destroy(made);
                continue;
            }
            item->SetHeroData(hero);
            item->UpdateUI();
            item->CheckNotice();
            item->m_OnClickHeroAva = [self](std::shared_ptr<HeroModel> tapped) {
                if (SceneEquipment* live = self.get()) live->onAvatarClicked(tapped);
            };
            // Counts just the items created in this call, so their entrances are staggered by 0,
            // 0.1, 0.2 and so on. Reused items keep their earlier setting.
            item->SetDelayAnim(0.1f * static_cast<float>(created++));
            m_ListItemHeroes.emplace_back(item);
        }
        // Matches by the player's hero id, not the name code. Hidden items never get this far, so
        // their old data can't be picked as the remembered hero.
        if (!selectedHeroId.empty() && item->m_HeroData &&
            item->m_HeroData->m_PlayerHeroUId == selectedHeroId)
            remembered = item->m_HeroData;
    }
    // If the wanted id isn't among the shown items, the first item's hero is taken instead. With
    // no items at all the current selection stays unchanged.
    if (remembered) {
        OnSelectHero(remembered);
    } else if (!m_ListItemHeroes.empty()) {
        if (ItemHero* first = m_ListItemHeroes.front().get()) OnSelectHero(first->m_HeroData);
    }
}

void SceneEquipment::ReloadUIForHero(const std::string& playerHeroUid) {
    LoadListHeroes(false, playerHeroUid);
}

void SceneEquipment::onAvatarClicked(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    // Tapping the hero already on show does nothing, which avoids restarting its dance and
    // refilling every panel. Programmatic reloads call OnSelectHero directly and so bypass this
    // test.
    if (m_CurHeroSelect && m_CurHeroSelect->m_NameCode == hero->m_NameCode) return;
    OnSelectHero(hero);
}

// The single route by which a hero becomes current: it updates the shared game data, preview,
// buttons, avatar marks, panels, slots and saved id together. A null hero leaves everything as it
// was. The argument may be m_CurHeroSelect itself, as in the equipment reload, in which case it
// refers to the new clone once that member has been assigned.
void SceneEquipment::OnSelectHero(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    // Gear is loaded into the given model before cloning, so that the scene's copy and the one in
    // GameDataManager both carry it.
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    GameDataManager::getInstance()->m_CurHero = hero->Clone();

    HeroController* preview = m_Hero.get();
    // The figure is replaced when the name code differs and reused otherwise. Selecting the same
    // hero again after a gear change therefore just passes it new data.
    if (preview != nullptr && (!preview->m_HeroData || preview->m_HeroData->m_NameCode != hero->m_NameCode)) {
        destroyPreview();
        preview = nullptr;
    }
    // Must follow the assignment of m_CurHeroSelect, whose unlock state it reads. For a locked
    // hero it may open the upgrade panel with that model straight away.
    UpdateButtonStates();
    if (preview == nullptr) {
        if (const auto source = GameUtilsLoaders::LoadPrefabHero(m_CurHeroSelect->m_NameCode, false)) {
            engine::GameObject* made = source->instantiate();
            preview = made != nullptr ? made->getComponent<HeroController>() : nullptr;
            if (preview == nullptr && made != nullptr) engine::destroy(made);
        }
        if (preview != nullptr) {
            // The figure comes from a hero prefab with its own controls and health bar, so both
            // are switched off before it is put on show. A prefab that fails to load leaves the
            // stage empty, and the rest of the selection still goes ahead.
            m_Hero = preview;
            preview->SetHeroData(*m_CurHeroSelect);
            preview->m_CanControl = false;
            if (BloodBar* health = preview->m_BloodBar.get()) health->Hide();
            preview->transform().setPosition({0.0f, 0.0f, 0.0f});
            preview->DoDance();
            // Needed for each new figure, since destroyPreview leaves the stage following nothing.
            if (StageFigure* stage = figureStage.get()) stage->Follow(preview->m_SkeletonAnim.get());
        }
    } else {
        preview->SetHeroData(*m_CurHeroSelect);
        preview->DoDance();
    }
    // The mark compares name codes, because the items hold different clones from the selected
    // model and comparing pointers would never match.
    for (const auto& handle : m_ListItemHeroes)
        if (ItemHero* item = handle.get())
            item->SetSelected(item->m_HeroData &&
                              item->m_HeroData->m_NameCode == m_CurHeroSelect->m_NameCode);
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->SetHero(m_CurHeroSelect);
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get())
        upgrade->UpdateHero(m_CurHeroSelect);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    // This id is what LoadListHeroes falls back on when it is called with an empty one, so the
    // choice carries over to the next time the scene starts.
    GamePlayerPrefs::SaveCurHeroID(m_CurHeroSelect->m_PlayerHeroUId);
    // The status may be absent, which counts as no level-up available and turns the notice off.
    const auto status = OfflineLogic::CheckLevelUpStatus(*m_CurHeroSelect);
    MyUtils::ShowNoticeOnObject(btnLevelUpInfo.get(), status && status->can_upgrade, NoticeType::Notice);
}

// Stops the stage from following the figure's skeleton as well as destroying the figure. It may be
// called with no preview, and then simply clears both references.
void SceneEquipment::destroyPreview() {
    if (HeroController* preview = m_Hero.get()) engine::destroy(&preview->gameObject());
    m_Hero.reset();
    if (StageFigure* stage = figureStage.get()) stage->Follow(nullptr);
}

// Having no selected hero counts as locked. The outfit button needs three things at once: outfits
// enabled, an unlocked hero and the equipment panel in front.
void SceneEquipment::UpdateButtonStates() {
    const bool unlocked = m_CurHeroSelect && m_CurHeroSelect->m_IsUnlock;
    setShown(btnOutfit, EquipmentUtils::CanShowOutFit() && unlocked &&
                            _currentEquipmentPanel == EquipmentPanel::Equipment);
    // Tests the whole hierarchy, not just the button's own flag, so the notice is left untouched
    // while a parent is inactive.
    if (engine::GameObject* outfit = btnOutfit.get(); outfit != nullptr && outfit->activeInHierarchy())
        MyUtils::ShowNoticeOnObject(outfit, DBHelper::ShouldShowSkinNoti(), NoticeType::Notice);
    PlayerEquipmentUI* slots = playerEquipmentUI.get();
    if (!unlocked) {
        // A locked hero has the upgrade panel brought up for it. If that panel is already open
        // ClickUpgrade returns at once, which is why the slots are hidden separately on the next
        // line.
        ClickUpgrade();
        if (slots != nullptr) slots->ShowSlots(false);
    } else if (slots != nullptr) {
        slots->ShowSlots(true);
    }
}

// Redraws from the models the items already hold. To bring in new models, use LoadListHeroes or
// UpdateHeroItemForId.
void SceneEquipment::UpdateListHeroUI() {
    for (const auto& handle : m_ListItemHeroes)
        if (ItemHero* item = handle.get()) {
            item->UpdateUI();
            item->CheckNotice();
        }
}

void SceneEquipment::UpdateHeroItemForId(const std::string& heroUId,
                                         const std::shared_ptr<HeroModel>& newHero) {
    for (const auto& handle : m_ListItemHeroes) {
        ItemHero* item = handle.get();
        if (item == nullptr || !item->m_HeroData || item->m_HeroData->m_PlayerHeroUId != heroUId) continue;
        // The item gets its own clone, and a null model empties it. The search stops at the first
        // item with this id; the selected hero, the preview and the panels are not changed.
        item->m_HeroData = newHero ? newHero->Clone() : nullptr;
        item->UpdateUI();
        return;
    }
}

// Finds the item by name code, ignoring the case of the letters A to Z, so "GUNNAR" matches
// "Gunnar". The given model serves for the lookup alone: the item redraws from its own data.
void SceneEquipment::ReloadItemHero(const HeroModel& heroModel) {
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    const std::string wanted = lower(heroModel.m_NameCode);
    for (const auto& handle : m_ListItemHeroes) {
        ItemHero* item = handle.get();
        if (item == nullptr || !item->m_HeroData || lower(item->m_HeroData->m_NameCode) != wanted) continue;
        item->UpdateUI();
        return;
    }
}

// The property is stored before the refresh, so the button's visibility and notice are worked out
// again with the new value in place.
void SceneEquipment::EnableSkin() {
    DBHelper::SetUserProperty("show_skin_button", "1", false);
    UpdateButtonStates();
}

void SceneEquipment::TakeShard() {
    DBHelper::SetHeroShard("Gunnar", 10);
}

void SceneEquipment::OnHeroUpgrade() {
    UpdateListHeroUI();
}

void SceneEquipment::OnHeroEvolve() {
    UpdateListHeroUI();
}

void SceneEquipment::ClickFuse() {
    // A second click while the panel is open must not show it again.
    if (_currentEquipmentPanel == EquipmentPanel::Fuse) return;
    _currentEquipmentPanel = EquipmentPanel::Fuse;
    setShown(btnLevelUpInfo, false);
    setShown(btnOutfit, false);
    if (PanelFuse* fuse = PanelFuse::getInstance()) {
        // Kept so that OnBackPress resets and hides this same panel. The details and the gear list
        // are not hidden here, unlike in ClickUpgrade.
        panelFuse = fuse;
        fuse->Show();
    }
}

// Reached from the level-up button and also from UpdateButtonStates when the hero is locked. The
// panel state is set before the other panels are touched, so a nested call returns at the guard.
void SceneEquipment::ClickUpgrade() {
    if (_currentEquipmentPanel == EquipmentPanel::HeroUpgrade) return;
    _currentEquipmentPanel = EquipmentPanel::HeroUpgrade;
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->Hide();
    if (PanelListEquipments* list = panelListEquipments.get()) list->Hide();
    if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) upgrade->Open(m_CurHeroSelect);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->ShowSlots(false);
    setShown(btnLevelUpInfo, false);
    setShown(btnOutfit, false);
}

// Applies the same conditions as start. It doesn't look at whether the hero is unlocked;
// UpdateButtonStates does that on the next selection.
void SceneEquipment::showPanelButtons() {
    const bool gate = HeroListGate();
    setShown(btnLevelUpInfo, gate);
    setShown(btnOutfit, gate && EquipmentUtils::CanShowOutFit());
}

void SceneEquipment::OnClickBack() {
    OnBackPress();
}

// Steps back one level: from the fuse or upgrade panel to the equipment panel, and from there to
// the home scene. In the first two cases the panel state changes before any panel is shown or
// hidden.
void SceneEquipment::OnBackPress() {
    switch (_currentEquipmentPanel) {
        case EquipmentPanel::Equipment:
            // Home is told where the player comes from before its loading is requested.
            ScreenOpens::HomeComesFrom.callIfAny(kFromScene);
            SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
            return;
        case EquipmentPanel::Fuse:
            _currentEquipmentPanel = EquipmentPanel::Equipment;
            if (PanelFuse* fuse = panelFuse.get()) {
                // Reset comes before hiding, while the panel is still the active one.
                fuse->Reset();
                fuse->Hide();
            }
            showPanelButtons();
            return;
        case EquipmentPanel::HeroUpgrade:
            _currentEquipmentPanel = EquipmentPanel::Equipment;
            if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->Open();
            if (PanelListEquipments* list = panelListEquipments.get()) list->Open();
            if (UI::Equipment::PanelHeroUpgrade* upgrade = panelHeroUpgrade.get()) upgrade->Hide();
            if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->ShowSlots(true);
            showPanelButtons();
            // The equipment panel isn't left on a locked hero: the one from LoadHeroData is
            // selected instead. The state is already Equipment here, so if that hero is locked
            // too, UpdateButtonStates opens the upgrade panel again.
            if (!m_CurHeroSelect || !m_CurHeroSelect->m_IsUnlock)
                OnSelectHero(GameDataManager::getInstance()->LoadHeroData());
            return;
    }
}

namespace {

// Lets other screens select a hero through ScreenOpens without depending on this class. The scene
// is looked up at each call, so a call made while none exists has no effect.
const UpCallInstall selectsHero(ScreenOpens::SceneEquipmentSelectsHero,
                                [](const std::shared_ptr<HeroModel>& hero) {
                                    if (SceneEquipment* scene = engine::findFirst<SceneEquipment>())
                                        scene->OnSelectHero(hero);
                                });

}  // namespace
