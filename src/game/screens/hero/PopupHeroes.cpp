// The heroes popup and its template.
#include "game/screens/hero/PopupHeroes.h"

#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PerkModel.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/HeroMaterialLevelUp.h"
#include "game/screens/hero/PopupUnlockHero2.h"
#include "game/screens/hero/StageFigure.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/server/GearResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::ui::ElementOptions;
using PopupBuilder::SetText;

// Both effect objects of the popup use this one skeleton; they differ in the animation that
// playEffect starts on them, kLevelUpAnim or kEvolveAnim.
constexpr const char* kHeroesLevelUpSkeleton = "UpgradeLevelUp";
constexpr const char* kLevelUpAnim = "Level_Up";
constexpr const char* kEvolveAnim = "Evolve_Hero";
// Row count for both bonus lists. The rows are built once in the template and SetHero reuses them,
// so a config entry past the fifth gets no row, and a row with no entry stays hidden.
constexpr int32_t kBonusRows = 5;
// Canvas points per skeleton unit of the figure on the stage (the stage is 200 points high).
constexpr float kStageFigureScale = 120.0f;

// The shared figure handle must not outlive the engine whose object it names.
const engine::ResetEntry resetPreview("PopupHeroes preview", engine::ResetStage::Instances,
                                      [] { PopupHeroes::m_Hero.reset(); });

using engine::ui::setShown;

using engine::ui::setSprite;

// Sets how much of a bar is drawn from a current and a required amount. The handle must name the
// fill image that bar() returns, because the background behind it is not of the Filled type. An
// empty handle is skipped.
void setFill(const engine::Handle<engine::ui::Image>& image, int32_t current, int32_t required) {
    if (engine::ui::Image* live = image.get())
        live->setFillAmount(HeroMaterialLevelUp::FillOf(current, required));
}
// Takes the button's face image, since the popup keeps its action buttons by face, and switches
// the notice mark on the object that carries it.
void setNotice(const engine::Handle<engine::ui::Image>& button, bool shown) {
    if (engine::ui::Image* live = button.get())
        MyUtils::ShowNoticeOnObject(&live->gameObject(), shown, NoticeType::Notice);
}
// Stays silent when there is no SoundConfig instance, so an upgrade does not depend on sound being
// set up.
void playUpgradeSound() {
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundUpgradeEquipment();
}

// White text that takes no part in raycasts, so a label lying over a button or list does not
// swallow the tap meant for what is under it.
engine::ui::Text* heroesLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                              engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, fontSize);
    text->setRaycastTarget(false);
    text->setColor(engine::Color::white());
    return text;
}

// A button face with its caption and notice mark; taps reach `method`.
engine::ui::Image* actionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                const std::string& caption, const char* sprite, PopupHeroes* popup,
                                void (PopupHeroes::*method)()) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, at, {180.0f, 70.0f}, engine::Color::fromRgba8(74, 168, 84));
    // PopupBuilder::CaptionOf finds the text that CaptionButton made, so the caption is set after
    // the button is built.
    PopupBuilder::CaptionOf(button)->setText(caption);
    PopupBuilder::OnClick(button, popup, method);
    engine::ui::Image* face = button->gameObject().getComponent<engine::ui::Image>();
    if (face != nullptr) face->setSprite(sprite);
    // The mark is a child of the button under the name constant of MyUtils, the class setNotice
    // goes through. Anchored at the button's top right corner and moved in by 10 points both ways,
    // it overlaps the face, so it must not catch taps itself.
    engine::ui::Image* dot =
        engine::ui::createImage(MyUtils::kNoticeIconName, &button->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {22.0f, 22.0f}));
    dot->setColor(engine::Color::fromRgba8(230, 50, 50));
    dot->setRaycastTarget(false);
    // Starts hidden; SetHero decides through setNotice whether the action is available for the
    // hero shown.
    dot->gameObject().setActive(false);
    // The face image is what the popup stores as its button: SetHero swaps the face's sprite, and
    // reaches the button object through it to show or hide it.
    return face;
}

// Builds a dark background with a stretched fill as its child and returns the fill, not the
// background. Hiding the returned image would therefore leave the background visible.
engine::ui::Image* bar(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                       engine::Vec2 size, engine::Color colour) {
    engine::ui::Image* back =
        engine::ui::createImage(name + "BG", parent, ElementOptions::at({0.5f, 0.5f}, at, size));
    back->setColor(engine::Color::fromRgba8(30, 34, 50));
    back->setRaycastTarget(false);
    engine::ui::Image* fill = engine::ui::createImage(name, &back->gameObject(), ElementOptions::stretch());
    // The fill amount written by setFill has an effect only on an image of the Filled type; a
    // plain image would be drawn at full width whatever the numbers.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(colour);
    fill->setRaycastTarget(false);
    return fill;
}

// A face sprite of the green / yellow / grey family, as the loaders name it.
SpritePath face(bool allowed, bool yellow) {
    // The loader is asked first and a fixed path is used when it finds nothing. In that fallback
    // both colours share the grey sprite when the action is not allowed, so face(false, true) and
    // face(false, false) give the same path.
    const SpritePath found =
        yellow ? GameUtilsLoaders::LoadButtonYellow(allowed) : GameUtilsLoaders::LoadButtonGreen(allowed);
    return found ? found
                 : SpritePath(allowed ? (yellow ? "Images/UI/btn_yellow" : "Images/UI/btn_green")
                                      : "Images/UI/btn_gray");
}

}  // namespace

// Builds the popup's object tree in code and stores a handle to each part that later methods write
// to. Positions are offsets from the body's centre unless an element names another anchor, so a
// part moved here needs no change elsewhere. The result is returned inactive.
engine::GameObject* PopupHeroes::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupHeroes", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupHeroes>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 1120.0f})->gameObject();

    popup->txtHeroName = heroesLabel("TxtHeroName", body, {0.0f, 515.0f}, {420.0f, 50.0f}, 34.0f);
    popup->txtHeroLevel = heroesLabel("TxtHeroLevel", body, {0.0f, 478.0f}, {300.0f, 34.0f}, 24.0f);
    // The battle figure stands in the world; the stage draws it on the popup, feet on the stage's floor.
    popup->figureStage =
        StageFigure::Create(body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 350.0f}, {300.0f, 200.0f}),
                            engine::Color::fromRgba8(40, 46, 70), 12.0f, kStageFigureScale);
    for (auto [target, name] :
         {std::pair{&popup->animLevelUp, "LevelUpEffect"}, {&popup->animEvolve, "EvolveEffect"}}) {
        engine::GameObject* effect =
            engine::ui::createElement(name, body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 350.0f}, {1, 1}));
        effect->transform().setLocalScale({220.0f, 220.0f, 1.0f});
        auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kHeroesLevelUpSkeleton);
        // Unscaled time keeps the effect running at normal speed when the game's time scale is
        // lowered or zero.
        skeleton->setUseUnscaledTime(true);
        // Hidden until playEffect activates it, so nothing is drawn over the figure before the
        // first level-up or evolve.
        effect->setActive(false);
        *target = skeleton;
    }

    // Tabs, then the two panels that share the space under them.
    engine::ui::Button* tabHero = PopupBuilder::CaptionButton("TabHero", body, {-100.0f, 215.0f}, {190, 54},
                                                              engine::Color::fromRgba8(90, 110, 170));
    PopupBuilder::CaptionOf(tabHero)->setText(
        LanguageUtils::GetLocalizeString("skill", "Skill", LanguageCategory::Hero));
    // The two tabs do not track which one is open; their handlers simply show one panel and hide
    // the other.
    PopupBuilder::OnClick(tabHero, popup, &PopupHeroes::ClickTabHero);
    engine::ui::Button* tabEvolve = PopupBuilder::CaptionButton(
        "TabEvolve", body, {100.0f, 215.0f}, {190, 54}, engine::Color::fromRgba8(90, 110, 170));
    PopupBuilder::CaptionOf(tabEvolve)->setText(
        LanguageUtils::GetLocalizeString("evolve", "Evolve", LanguageCategory::Hero));
    PopupBuilder::OnClick(tabEvolve, popup, &PopupHeroes::ClickTabEvolve);

    // This panel and EvolveInfoPanel have the same position and size, so the two must not be
    // visible together.
    engine::GameObject* skillPanel = engine::ui::createElement(
        "SkillInfoPanel", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {560, 300}));
    popup->skillInfoPanel = skillPanel;
    engine::GameObject* skill = engine::ui::createElement(
        "HeroSkill", skillPanel, ElementOptions::at({0.5f, 1.0f}, {0.0f, -50.0f}, {560, 100}));
    popup->heroSkill = skill;
    engine::ui::Image* icon = engine::ui::createImage(
        "ImgHeroSkill", skill, ElementOptions::at({0.0f, 0.5f}, {50.0f, 0.0f}, {80, 80}));
    icon->setRaycastTarget(false);
    popup->imgHeroSkill = icon;
    popup->txtSkillName = heroesLabel("TxtSkillName", skill, {40.0f, 28.0f}, {380.0f, 30.0f}, 22.0f);
    popup->txtSkillDesc = heroesLabel("TxtSkillDesc", skill, {40.0f, -8.0f}, {380.0f, 40.0f}, 16.0f);
    // Wrapping is needed because a description is a full sentence in a box 380 points wide.
    popup->txtSkillDesc->setWrap(true);
    popup->txtSkillEvolve = heroesLabel("TxtSkillEvolve", skill, {40.0f, -38.0f}, {380.0f, 24.0f}, 16.0f);
    engine::ui::Button* next = PopupBuilder::CaptionButton("BtnNextSkill", skill, {255.0f, 0.0f}, {40, 40},
                                                           engine::Color::fromRgba8(90, 110, 170));
    PopupBuilder::CaptionOf(next)->setText(">");
    PopupBuilder::OnClick(next, popup, &PopupHeroes::NextHeroSkillLevel);
    popup->btnNextSkill = &next->gameObject();
    engine::ui::Button* prev = PopupBuilder::CaptionButton("BtnPrevSkill", skill, {-255.0f, 0.0f}, {40, 40},
                                                           engine::Color::fromRgba8(90, 110, 170));
    PopupBuilder::CaptionOf(prev)->setText("<");
    prev->gameObject().setActive(false);  // a skill shows from its first level
    popup->btnPrevSkill = &prev->gameObject();
    // The column is 190 points high. Five rows have four gaps of 4 points, 16 in all, which leaves
    // 174 points, or 34.8 a row; a taller row or a higher kBonusRows would run out of the space.
    engine::GameObject* levelRows = engine::ui::createElement(
        "ListLevelBonus", skillPanel, ElementOptions::at({0.5f, 0.0f}, {0.0f, 100.0f}, {540, 190}));
    auto* levelColumn = levelRows->addComponent<engine::ui::VerticalLayoutGroup>();
    levelColumn->setSpacing(4.0f);
    // Rows keep their own height instead of being stretched, so hiding some of them does not make
    // the others grow.
    levelColumn->setChildForceExpandHeight(false);
    for (int32_t i = 0; i < kBonusRows; ++i)
        popup->listLevelBonus.emplace_back(HeroUnlockLevelBonus::Create(levelRows, 540.0f));

    // Five rows with four gaps of 6 points take 24 of the 300 points, leaving 276, or 55.2 points
    // a row.
    engine::GameObject* evolvePanel = engine::ui::createElement(
        "EvolveInfoPanel", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {560, 300}));
    popup->evolveInfoPanel = evolvePanel;
    evolvePanel->setActive(false);  // the skill tab opens first
    auto* evolveColumn = evolvePanel->addComponent<engine::ui::VerticalLayoutGroup>();
    evolveColumn->setSpacing(6.0f);
    evolveColumn->setChildForceExpandHeight(false);
    for (int32_t i = 0; i < kBonusRows; ++i)
        popup->listEvolveBonus.emplace_back(HeroEvolveBonus::Create(evolvePanel, 540.0f));

    // Actions: experience and level-up, shards and evolve, or the unlock of a hero not owned.
    popup->txtLevelUpMaterialRequire =
        heroesLabel("TxtLevelUpMaterialRequire", body, {-140.0f, -150.0f}, {240, 30}, 20.0f);
    // The handle holds the fill inside MaterialBarBG, which is the image setFill expects.
    popup->materialBar =
        bar("MaterialBar", body, {-140.0f, -180.0f}, {240, 18}, engine::Color::fromRgba8(80, 170, 255));
    popup->btnLevelUp =
        actionButton("BtnLevelUp", body, {-140.0f, -240.0f},
                     LanguageUtils::GetLocalizeString("level_up", "Level Up", LanguageCategory::Hero),
                     "Images/UI/btn_green", popup, &PopupHeroes::ClickLevelUp);
    engine::ui::Image* shard = engine::ui::createImage(
        "HeroShardImg", body, ElementOptions::at({0.5f, 0.5f}, {40.0f, -150.0f}, {30, 30}));
    shard->setRaycastTarget(false);
    popup->heroShardImg = shard;
    popup->txtHeroShard = heroesLabel("TxtHeroShard", body, {150.0f, -150.0f}, {180, 30}, 20.0f);
    popup->heroShardBar =
        bar("HeroShardBar", body, {140.0f, -180.0f}, {240, 18}, engine::Color::fromRgba8(240, 190, 60));
    popup->btnEvolve =
        actionButton("BtnEvolve", body, {140.0f, -240.0f},
                     LanguageUtils::GetLocalizeString("evolve", "Evolve", LanguageCategory::Hero),
                     "Images/UI/btn_yellow", popup, &PopupHeroes::ClickEvolve);
    // The button is 180 points wide and centred, so it covers -90 to 90, while Level Up reaches to
    // -50 and Evolve starts at 50. It would overlap both by 40 points, which is why SetHero shows
    // either the unlock or the other two.
    popup->btnUnlock =
        actionButton("BtnUnlock", body, {0.0f, -240.0f},
                     LanguageUtils::GetLocalizeString("unlock", "Unlock", LanguageCategory::Hero),
                     "Images/UI/btn_green", popup, &PopupHeroes::ClickUnlockHero);
    // The shard icon and its count are children of the unlock button, so they appear and vanish
    // with it and SetHero need not hide them separately.
    engine::ui::Image* unlockShard =
        engine::ui::createImage("HeroShardUnlockImg", &popup->btnUnlock->gameObject(),
                                ElementOptions::at({0.5f, 1.0f}, {-40.0f, 22.0f}, {28, 28}));
    unlockShard->setRaycastTarget(false);
    popup->heroShardUnlockImg = unlockShard;
    popup->txtHeroShardUnlock =
        heroesLabel("TxtHeroShardUnlock", &popup->btnUnlock->gameObject(), {20.0f, 57.0f}, {120, 28}, 20.0f);
    popup->txtHeroUnlockGuide = heroesLabel("TxtHeroUnlockGuide", body, {0.0f, -165.0f}, {520, 30}, 20.0f);
    // The unlock and its guide are for a hero not owned, in the place of the level-up and evolve parts.
    popup->btnUnlock->gameObject().setActive(false);
    popup->txtHeroUnlockGuide->gameObject().setActive(false);

    engine::GameObject* list = engine::ui::createElement(
        "GridHeroesList", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -415.0f}, {560, 270}));
    auto* grid = list->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemHero::kWidth, ItemHero::kHeight});
    grid->setSpacing({18.0f, 12.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns have three gaps of 18 points, 54 in all, so the 560 points leave at most 126.5
    // points for a cell. A wider ItemHero would spill out of the list.
    grid->setConstraintCount(4);
    popup->m_GridHeroesList = list;

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {268.0f, 528.0f}, {50, 50});
    PopupBuilder::OnClick(close, popup, &PopupHeroes::Hide);
    // The template stays inactive; an instance becomes visible when it is shown.
    root->setActive(false);
    return root;
}

// Keeps a single registered popup. The first instance to wake takes the slot, and a handle whose
// object is gone counts as empty, so a popup opened in a later scene can register again.
void PopupHeroes::awake() {
    // One registered instance, but it belongs to the scene it opened in.
    engine::Handle<PopupHeroes>& registered = instance();
    if (!registered) {
        registered = this;
    } else if (registered.get() != this) {
        // A second instance removes its whole object and returns before it sets up any state,
        // leaving the registered one untouched.
        engine::destroy(&gameObject());
        return;
    }
    current_skill_level_display = 1;
}

// The base Show runs first because loadPreview drops its request while the popup is inactive. The
// current hero is read before the list is loaded, since LoadListHeroes selects a hero itself and
// so overwrites the saved hero id.
void PopupHeroes::Show() {
    SingletonPopup::Show();
    const std::shared_ptr<HeroModel> current = DBHelper::GetCurrentHero();
    ClickTabHero();
    LoadListHeroes(true, "");
    // This is a second selection after the one in LoadListHeroes. If the figure of the first is
    // still loading, its ticket is outdated by the new request and it is dropped, so one figure
    // appears and not two.
    if (current) OnSelectHero(current);
}

// Destroys the figure's object and clears the shared handle, so the next OnSelectHero finds no
// preview and loads one. Calling it with no figure present is harmless.
void PopupHeroes::destroyPreview() {
    if (HeroController* preview = m_Hero.get()) engine::destroy(&preview->gameObject());
    m_Hero.reset();
}

// Fills the grid from the player's hero models, then selects a hero. With firstTime set, old
// figures and items are thrown away and rebuilt; otherwise existing items are refilled by index
// and new ones are made past the end of the list. An empty id means the last saved hero.
void PopupHeroes::LoadListHeroes(bool firstTime, std::string selectedHeroId) {
    if (selectedHeroId.empty()) selectedHeroId = GamePlayerPrefs::GetCurHeroID();
    engine::GameObject* holder = m_GridHeroesList.get();
    if (firstTime) {
        // The figures this screen made; the fight's own hero is never one of them.
        if (engine::Component* screen = uiEquipment.get())
            for (HeroController* figure : screen->gameObject().getComponentsInChildren<HeroController>(true))
                engine::destroy(&figure->gameObject());
        destroyPreview();
        // The handles are cleared together with the children, so the loop below finds no item to
        // reuse and creates new ones.
        m_ListItemHeroes.clear();
        MyUtils::RemoveAllChildrenObject<ItemHero>(holder);
    }
    const std::vector<std::shared_ptr<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    SimpleLog::Log("Hero count", static_cast<int32_t>(heroes.size()));
    engine::Resources* resources = engine::Resources::current();
    // The tap callbacks keep this handle instead of a bare pointer, because an item's callback may
    // be run after the popup is gone; the handle then gives null and the tap is ignored.
    const engine::Handle<PopupHeroes> self(this);
    std::shared_ptr<HeroModel> remembered;
    int32_t created = 0;
    for (size_t i = 0; i < heroes.size(); ++i) {
        const std::shared_ptr<HeroModel>& hero = heroes[i];
        if (!hero) continue;
        ItemHero* item = nullptr;
        if (i < m_ListItemHeroes.size() && m_ListItemHeroes[i]) {
            item = m_ListItemHeroes[i].get();
            // The item gets its own copy, so later changes to it do not reach the model in the
            // loaded list. Its tap callback was set when it was created and stays in place.
            item->m_HeroData = hero->Clone();
            item->UpdateUI();
            item->gameObject().setActive(true);
        } else {
            engine::GameObject* made = resources != nullptr && holder != nullptr
                                           ? resources->instantiate(m_PrefabItemHero, &holder->transform())
                                           : nullptr;
            item = made != nullptr ? made->getComponent<ItemHero>() : nullptr;
            if (item == nullptr) continue;
            item->SetHeroData(hero);
            item->CheckNotice();
            // A hero with no prefab cannot be shown on the stage, so its item gets no tap callback
            // and is hidden. It is still added to the list, which keeps later items at the index
            // of their hero.
            if (GameUtilsLoaders::LoadPrefabHero(hero->m_NameCode, false)) {
                item->m_OnClickHeroAva = [self](std::shared_ptr<HeroModel> tapped) {
                    if (PopupHeroes* live = self.get()) live->onItemTapped(tapped);
                };
            } else {
                item->gameObject().setActive(false);
            }
            // Staggers the items' entrance: the first created gets a delay of 0, the second 0.1,
            // the third 0.2. Reused items do not count.
            item->SetDelayAnim(0.1f * static_cast<float>(created++));
            m_ListItemHeroes.emplace_back(item);
        }
        // Matches by the player's hero id, not by name code. The item's own model is remembered,
        // so the selection starts from the same data the item displays.
        if (!selectedHeroId.empty() && item->m_HeroData &&
            item->m_HeroData->m_PlayerHeroUId == selectedHeroId)
            remembered = item->m_HeroData;
    }
    // When no item carries the wanted id, for example because that hero is no longer in the list,
    // the first item is selected. With an empty list nothing is selected.
    if (remembered) {
        OnSelectHero(remembered);
    } else if (!m_ListItemHeroes.empty()) {
        if (ItemHero* first = m_ListItemHeroes.front().get()) OnSelectHero(first->m_HeroData);
    }
}

void PopupHeroes::onItemTapped(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    // A tap on the hero already shown does nothing, so it neither restarts the dance nor saves the
    // selection again.
    if (m_CurHeroSelect && m_CurHeroSelect->m_NameCode == hero->m_NameCode) return;
    OnSelectHero(hero);
}

// Gives the existing items fresh data without creating or removing any. Heroes are matched by name
// code because the player's id of a hero can change when it is unlocked. An item with no match
// loses its data and is not redrawn.
void PopupHeroes::ReloadListHeroes() {
    for (const auto& handle : m_ListItemHeroes) {
        ItemHero* item = handle.get();
        if (item == nullptr) continue;
        std::shared_ptr<HeroModel> match;
        for (const auto& hero : DBHelper::GetAllPlayersHeroModels())
            if (hero && item->m_HeroData && hero->m_NameCode == item->m_HeroData->m_NameCode) match = hero;
        item->m_HeroData = match;
        if (!match) continue;
        item->UpdateUI();
        item->CheckNotice();
    }
}

// The central step of the popup: taps, list loading, unlocking and ReloadUI all end here. It
// copies the hero, publishes it to GameDataManager, brings the stage figure in line, saves the
// choice, then redraws the details and the list. A null hero leaves everything as it was.
void PopupHeroes::OnSelectHero(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    current_skill_level_display = 1;
    SimpleLog::Log("OnSelectHero", hero->m_NameCode);
    // Equipment is loaded before the model is cloned, so that both copies made below start from a
    // hero with its equipment.
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    // GameDataManager gets a copy of its own, so the popup and the running game do not share one
    // HeroModel object.
    GameDataManager::getInstance()->m_CurHero = m_CurHeroSelect->Clone();

    HeroController* preview = m_Hero.get();
    // The figure belongs to one hero; when the name code differs it is destroyed at once, and the
    // stage stays empty until the new one has loaded.
    if (preview != nullptr && preview->m_HeroData &&
        preview->m_HeroData->m_NameCode != m_CurHeroSelect->m_NameCode) {
        destroyPreview();
        preview = nullptr;
    }
    // No usable figure: request one and move the selection mark in the list. The mark needs no
    // update in the other branch, because there the hero is the same as before.
    if (preview == nullptr || !preview->m_HeroData) {
        loadPreview(*m_CurHeroSelect);
        for (const auto& handle : m_ListItemHeroes)
            if (ItemHero* item = handle.get())
                item->SetSelected(item->m_HeroData &&
                                  item->m_HeroData->m_NameCode == m_CurHeroSelect->m_NameCode);
    } else {
        // Same hero, for instance after a level-up: the figure is kept, takes the new data and
        // dances, with no reload.
        preview->SetHeroData(*m_CurHeroSelect);
        preview->DoDance();
    }

    GamePlayerPrefs::SaveCurHeroID(m_CurHeroSelect->m_PlayerHeroUId);
    SetHero(m_CurHeroSelect);
    ReloadListHeroes();
}

// Starts loading the figure in the skin the player has set for this hero. If there is no skin
// record, an empty skin code is passed.
void PopupHeroes::loadPreview(const HeroModel& hero) {
    const std::string worn = DBHelper::GetUserSkin(hero.m_NameCode);
    const auto skin = DBHelper::GetSkinByNameCode(worn);
    const std::string skinCode = skin ? skin->name_code.value_or("") : std::string();
    auto request = GameUtilsLoaders::LoadPrefabHeroAsync(hero.m_NameCode, skinCode, false);
    // The ticket rises even when the request turns out empty, so a load still running for an
    // earlier hero can no longer put its figure on the stage.
    const uint64_t ticket = ++previewTicket_;
    if (!request || !gameObject().activeInHierarchy()) return;
    startRoutine(awaitPreview(std::move(request), ticket));
}

// Takes the request by value, so the coroutine's own frame keeps it alive while it waits; the raw
// pointer used by the wait condition stays valid for that reason.
engine::Task<void> PopupHeroes::awaitPreview(std::shared_ptr<ResourceRequest<engine::Template>> request,
                                             uint64_t ticket) {
    ResourceRequest<engine::Template>* pending = request.get();
    auto done = [pending] { return pending->isDone; };
    co_await engine::waitUntil(done);
    // Example: hero A is requested with ticket 1, then hero B with ticket 2. If A finishes last,
    // it compares 1 with 2 and ends without making a figure.
    if (ticket != previewTicket_) co_return;  // a newer selection is loading its own figure
    onPreviewLoaded(request->asset);
}

// Turns the loaded template into the stage figure. The data comes from m_CurHeroSelect, which is
// the hero of this request because outdated tickets have been turned away before the call.
void PopupHeroes::onPreviewLoaded(const std::optional<engine::Template>& asset) {
    if (!asset || !m_CurHeroSelect) return;
    engine::Component* screen = uiEquipment.get();
    engine::GameObject* made = asset->instantiate(screen != nullptr ? &screen->transform() : nullptr);
    HeroController* preview = made != nullptr ? made->getComponent<HeroController>() : nullptr;
    // An instance without a HeroController cannot serve as the figure, so it is destroyed instead
    // of being left in the scene without an owner.
    if (preview == nullptr) {
        if (made != nullptr) engine::destroy(made);
        return;
    }
    m_Hero = preview;
    // The stage draws whatever skeleton it follows, so it must be pointed at each new figure; the
    // previous one was destroyed with its object.
    if (StageFigure* stage = figureStage.get()) stage->Follow(preview->m_SkeletonAnim.get());
    const engine::Handle<HeroController> figure(preview);
    // Puts the figure back at its parent's origin 0.1 s later. By then another selection may have
    // destroyed it, hence the handle and the check inside.
    CallFuncDelay::CallFunc(0.1f, false, [figure] {
        if (HeroController* live = figure.get()) live->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    });
    preview->SetHeroData(*m_CurHeroSelect);
    // The figure is a real battle hero used for display, so player control is switched off and its
    // health bar hidden.
    preview->m_CanControl = false;
    if (BloodBar* health = preview->m_BloodBar.get()) health->Hide();
    preview->transform().setPosition({0.0f, 0.0f, 0.0f});
    preview->DoAppearAndDance();
}

// Writes the hero's details to the popup. It first hides the action buttons, the guide and the
// bonus rows, then shows those that apply, so nothing from the previously shown hero is left over.
// The computed copy from CalcStats is preferred, with the given model as fallback.
void PopupHeroes::SetHero(const std::shared_ptr<HeroModel>& heroModel) {
    if (!heroModel) return;
    const std::shared_ptr<HeroModel> computed = heroModel->CalcStats();
    const HeroModel& hero = computed ? *computed : *heroModel;
    SetText(txtHeroName, hero.m_Name);
    const auto gameData = DBHelper::GetGameData();
    std::string level = "Lv. ";
    // The level is shown against the level in the game data; without game data, 0 takes its place.
    level += HeroMaterialLevelUp::CountOf(hero.m_Level, gameData ? gameData->level : 0);
    SetText(txtHeroLevel, level);

    setShown(btnLevelUp, false);
    setShown(btnUnlock, false);
    setShown(btnEvolve, false);
    if (engine::ui::Text* guide = txtHeroUnlockGuide.get()) guide->gameObject().setActive(false);
    for (const auto& row : listLevelBonus)
        if (HeroUnlockLevelBonus* live = row.get()) live->gameObject().setActive(false);
    for (const auto& row : listEvolveBonus)
        if (HeroEvolveBonus* live = row.get()) live->gameObject().setActive(false);

    const auto config = DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), hero.m_NameCode);
    if (config && config->data) {
        const DBHeroData& data = *config->data;
        // The loop stops at the shorter of the two lists. A bonus counts as reached from its own
        // level on: with a bonus at level 20, a hero at 20 has it and one at 19 does not.
        for (size_t i = 0; i < listLevelBonus.size() && i < data.level_stat_bonus.size(); ++i)
            if (HeroUnlockLevelBonus* row = listLevelBonus[i].get()) {
                row->UpdateUI(data.level_stat_bonus[i], hero.m_Level >= data.level_stat_bonus[i].level);
                row->gameObject().setActive(true);
            }
        // Row i stands for promotion i + 1. With m_Promotion 2, rows 0 and 1 are marked as reached
        // and row 2, for promotion 3, is not.
        for (size_t i = 0; i < data.evolve_stat_bonus.size() && i < listEvolveBonus.size(); ++i)
            if (HeroEvolveBonus* row = listEvolveBonus[i].get()) {
                row->UpdateUI(data.evolve_stat_bonus[i], static_cast<int32_t>(i) + 1,
                              static_cast<int32_t>(i) < hero.m_Promotion);
                row->gameObject().setActive(true);
            }
    }

    const SpritePath shardIcon = GameUtilsLoaders::LoadHeroShardIcon(hero.m_NameCode);
    // A player record for the name code decides between the two layouts: level-up and evolve for
    // an owned hero, unlock for the rest.
    if (DBHelper::GetDBPlayerHeroByNameCode(hero.m_NameCode)) {
        setShown(btnLevelUp, true);
        const auto status = OfflineLogic::CheckLevelUpStatus(hero);
        SetText(txtLevelUpMaterialRequire,
                HeroMaterialLevelUp::CountOf(status->current_exp, status->require_exp));
        setFill(materialBar, status->current_exp, status->require_exp);
        // The same can_upgrade flag drives the mark and the face, so a green button and its notice
        // mark always appear together.
        setNotice(btnLevelUp, status->can_upgrade);
        setSprite(btnLevelUp, face(status->can_upgrade, false));

        const auto evolve = OfflineLogic::CheckEvolveStatus(hero);
        // At five evolves the button disappears, since no further step is offered; the shard count
        // and bar are still written.
        setShown(btnEvolve, evolve->current_evolve < 5);
        setSprite(heroShardImg, shardIcon);
        SetText(txtHeroShard, HeroMaterialLevelUp::CountOf(evolve->current_shard, evolve->need_shard));
        setSprite(btnEvolve, face(evolve->can_evolve, true));
        setNotice(btnEvolve, evolve->can_evolve);
        setFill(heroShardBar, evolve->current_shard, evolve->need_shard);
    } else {
        setShown(btnUnlock, true);
        if (engine::ui::Text* guide = txtHeroUnlockGuide.get()) {
            guide->gameObject().setActive(true);
            guide->setText(LanguageUtils::GetLocalizeString("unlock_hero_guide", "Obtained from Battle pass",
                                                            LanguageCategory::Hero));
        }
        // Having exactly the needed amount is enough. ClickUnlockHero makes the same comparison,
        // so the look of the button agrees with what a tap does.
        const int32_t held = DBHelper::GetHeroShard(hero.m_NameCode);
        const int32_t needed = DBHelper::GetHeroShardUnlock();
        SetText(txtHeroShardUnlock, HeroMaterialLevelUp::CountOf(held, needed));
        setSprite(heroShardUnlockImg, shardIcon);
        setSprite(btnUnlock, face(held >= needed, false));
        setNotice(btnUnlock, held >= needed);
    }
    LoadSkill(hero, hero.m_Promotion);
}

// Shows the first skill of the hero; further skills are not displayed. The skill block is hidden
// at the start and comes back only when an icon is found, so a hero with no skills, with skill
// value -1 or without an icon shows none.
void PopupHeroes::LoadSkill(const HeroModel& hero, int32_t /*evolve*/) {
    setShown(heroSkill, false);
    if (!hero.m_HeroSkills || hero.m_HeroSkills->empty()) return;
    const HeroSkillNameLevel& first = hero.m_HeroSkills->front();
    if (static_cast<int32_t>(first.skillName) == -1) return;
    const int32_t level = first.skillLevel;
    // The text key is the enum name followed directly by the level, so a skill at level 3 has a
    // key ending in 3, and its description has the same key with desc_ in front. Renaming an enum
    // value would break the lookup.
    std::string code = EnumToString(first.skillName);
    code += std::to_string(level);
    if (const SpritePath icon = DBHelper::LoadIconHeroSkill(first.skillName, level)) {
        setShown(heroSkill, true);
        setSprite(imgHeroSkill, icon);
        SetText(txtSkillName, LanguageUtils::GetLocalizeShort(code, LanguageCategory::Hero));
        SetText(txtSkillDesc, LanguageUtils::GetLocalizeShort("desc_" + code, LanguageCategory::Hero));
    }
    current_skill_level_display = level;
    setShown(btnNextSkill, true);
    setShown(btnPrevSkill, false);
    std::string stars = std::to_string(level);
    stars += "-Star Skill";
    SetText(txtSkillEvolve, stars);
}

void PopupHeroes::ClickTabHero() {
    setShown(skillInfoPanel, true);
    setShown(evolveInfoPanel, false);
}

void PopupHeroes::ClickTabEvolve() {
    setShown(skillInfoPanel, false);
    setShown(evolveInfoPanel, true);
}

// Activates the effect's object before starting the animation, as it is inactive in the template.
// Clearing track 0 first makes a quick second tap start the animation afresh; the last argument
// means it plays once without looping.
void PopupHeroes::playEffect(const engine::Handle<engine::SkeletonGraphic>& effect, const char* animation) {
    engine::SkeletonGraphic* live = effect.get();
    if (live == nullptr) return;
    live->gameObject().setActive(true);
    live->state().clearTrack(0);
    live->state().setAnimation(0, animation, false);
}

// The shared ending of level-up, evolve and unlock. It is called after the action has succeeded
// and before the popup refreshes or reveals the result.
void PopupHeroes::afterAction(const std::string& heroUid) {
    playUpgradeSound();
    HeroMaterialLevelUp::Announce(heroUid);
}

// The status is computed again at the tap instead of being taken from what SetHero displayed. Any
// state other than LevelUp, or a Tap that reports failure, ends here with no sound, effect or
// refresh.
void PopupHeroes::ClickLevelUp() {
    if (!m_CurHeroSelect) return;
    const auto status = OfflineLogic::CheckLevelUpStatus(*m_CurHeroSelect);
    SimpleLog::Log("Hero status ", static_cast<int32_t>(status->hero_status));
    if (status->hero_status != HeroStatus::LevelUp) return;
    // One hero material for 30 EXP per tap, as the hero change popup enhances.
    if (!HeroMaterialLevelUp::Tap(*status, *m_CurHeroSelect)) return;
    afterAction(m_CurHeroSelect->m_PlayerHeroUId);
    playEffect(animLevelUp, kLevelUpAnim);
    ++levelUpEffects_;
    // ReloadUI replaces m_CurHeroSelect, so whatever needs the levelled hero's id comes before it.
    // The callback runs last and finds the popup already refreshed.
    ReloadUI();
    if (m_OnHeroUpgrade) m_OnHeroUpgrade();
}

// A locked hero is ignored, too few shards open the resource popup, and otherwise the evolve is
// carried out. The sound, effect and refresh follow only a reply with success equal to 1.
void PopupHeroes::ClickEvolve() {
    if (!m_CurHeroSelect) return;
    const auto status = OfflineLogic::CheckEvolveStatus(*m_CurHeroSelect);
    if (status->isLock) return;
    if (!status->can_evolve) {
        const engine::Handle<PopupHeroes> self(this);
        // The callback hides this popup, through a handle because the popup may have been
        // destroyed before the callback runs.
        ScreenOpens::PopupNotEnoughResource.callIfAny(status->need_shard, RewardType::shard, [self] {
            if (PopupHeroes* live = self.get()) live->Hide();
        });
        return;
    }
    const auto reply = OfflineLogic::Evolve(*status, *m_CurHeroSelect);
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply);
        return;
    }
    afterAction(m_CurHeroSelect->m_PlayerHeroUId);
    playEffect(animEvolve, kEvolveAnim);
    ++evolveEffects_;
    ReloadUI();
}

// Starts UnlockHero as a routine, since unlocking waits for a reveal popup. With too few shards
// the missing amount is passed on: 50 needed and 20 held gives 30.
void PopupHeroes::ClickUnlockHero() {
    if (!m_CurHeroSelect) return;
    const int32_t held = DBHelper::GetHeroShard(m_CurHeroSelect->m_NameCode);
    const int32_t needed = DBHelper::GetHeroShardUnlock();
    if (held >= needed) {
        startRoutine(UnlockHero());
        return;
    }
    const engine::Handle<PopupHeroes> self(this);
    ScreenOpens::PopupNotEnoughResource.callIfAny(needed - held, RewardType::shard, [self] {
        if (PopupHeroes* live = self.get()) live->Hide();
    });
}

engine::Task<void> PopupHeroes::UnlockHero() {
    if (!m_CurHeroSelect) co_return;
    // Keeps the model alive and fixed over the wait below; m_CurHeroSelect can be replaced by
    // another selection while the reveal is on screen.
    const std::shared_ptr<HeroModel> hero = m_CurHeroSelect;
    const auto status = OfflineLogic::CheckLevelUpStatus(*hero);
    const auto reply = OfflineLogic::UnlockHero(*status, *hero);
    // The reply must also contain the new player record, because its id and the reveal popup both
    // depend on it.
    if (!reply || reply->success != 1 || !reply->data || !reply->data->player_hero) {
        ErrorMgr::ShowError(reply);
        co_return;
    }
    const std::shared_ptr<DBPlayerHero> created = reply->data->player_hero;
    afterAction(created->uid.value_or(""));
    RecordList<DBPlayerHero> shown{created};
    engine::Task<bool> reveal =
        PopupUnlockHero2::ShowAsync(PopupUnlockHero2::PopupType::UnlockHero, std::move(shown), 0.0f, 0.0f);
    // The popup refreshes after the reveal has finished, so the hero does not appear as owned
    // behind it.
    co_await reveal;
    hero->m_IsUnlock = true;
    // The stored id has to be in the model before OnSelectHero, which clones the model and saves
    // that id as the current hero; otherwise the id from before the unlock would be saved.
    if (const auto row = DBHelper::GetDBPlayerHeroByNameCode(hero->m_NameCode))
        hero->m_PlayerHeroUId = row->uid.value_or("");
    OnSelectHero(hero);
    ReloadListHeroes();
}

// Refreshes the running game's hero data first, if a game is running, then selects the current
// hero from the database, which redraws the details with the new level or promotion.
void PopupHeroes::ReloadUI() {
    if (GameDataManager* run = GameDataManager::GetRunning()) run->LoadHeroData();
    if (const std::shared_ptr<HeroModel> current = DBHelper::GetCurrentHero()) OnSelectHero(current);
    ReloadListHeroes();
}

void PopupHeroes::NextHeroSkillLevel() {
    if (m_CurHeroSelect)
        (void)DBHelper::GetHeroConfigByNameCode(DBHelper::GetListHeroConfigs(), m_CurHeroSelect->m_NameCode);
}

// The figure is a separate world object, not part of the popup's own tree, so it has to be
// destroyed here. The equipment screen is told to reload before the popup closes.
void PopupHeroes::Hide() {
    destroyPreview();
    ScreenOpens::UIEquipmentReloads.callIfAny(uiEquipment);
    SingletonPopup::Hide();
}
