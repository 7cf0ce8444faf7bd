// The challenge dungeon's entry frame and lobby.
#include "game/screens/modes/dungeons/PopupChallengeBalrogLobby.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/core/UpCall.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/modes/dungeons/ChallengeBalrogTexts.h"
#include "game/screens/modes/dungeons/DungeonEntryLayout.h"
#include "game/screens/modes/dungeons/DungeonScreenCalls.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogGloveBonus.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogSpin.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"

using engine::ui::ElementOptions;

namespace {

// Base colour of the light under a party hero; SetLight later changes its alpha.
const engine::Color kLitColor = engine::Color::fromRgba8(255, 236, 150);

// White label with rich text switched on, so the strings given to it may carry markup such as
// colour tags. The lobby's counters and bonus lines are made with it.
engine::ui::Text* lobbyLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = DungeonEntryLayout::WhiteLabel(name, parent, position, size, fontSize);
    text->setRichText(true);
    return text;
}

// Answers the hub's call. False tells the caller that no popup could be had, and true means Show
// has run.
const UpCallInstall popupShows(DungeonScreenCalls::ChallengeBalrogPopupShows, [] {
    PopupChallengeBalrog* popup = PopupChallengeBalrog::getInstance();
    if (popup == nullptr) return false;
    popup->Show();
    return true;
});
// Same pattern for the lobby; the level is handed on unchanged and stays in the lobby until
// OnClickEnter starts the battle with it.
const UpCallInstall lobbyShows(DungeonScreenCalls::ChallengeBalrogLobbyShows, [](int32_t level) {
    PopupChallengeBalrogLobby* lobby = PopupChallengeBalrogLobby::getInstance();
    if (lobby == nullptr) return false;
    lobby->Show(level);
    return true;
});

}  // namespace

// Pairs each popup's path with its builder. The entry popup and the lobby pass the same
// kTemplatePath constant in getInstance, so a path changed there stays in step with this
// registration.
void ChallengeBalrogPopups::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(PopupChallengeBalrog::kTemplatePath, &PopupChallengeBalrog::BuildTemplate);
    resources.registerTemplateOnce(PopupChallengeBalrogLobby::kTemplatePath,
                                   &PopupChallengeBalrogLobby::BuildTemplate);
    resources.registerTemplateOnce(PopupChallengeBalrogGloveBonus::kTemplatePath,
                                   &PopupChallengeBalrogGloveBonus::BuildTemplate);
    resources.registerTemplateOnce(PopupChallengeBalrogSpin::kTemplatePath,
                                   &PopupChallengeBalrogSpin::BuildTemplate);
    resources.registerTemplateOnce(PopupChallengeBalrogResult::kTemplatePath,
                                   &PopupChallengeBalrogResult::BuildTemplate);
}

// ---- entry frame ----

PopupChallengeBalrog* PopupChallengeBalrog::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrog", &BuildTemplate);
}

// Builds the frame and puts the shared dungeon entry inside it. The frame supplies title, close
// button and hide animation, while the entry fills the area below the title.
engine::GameObject* PopupChallengeBalrog::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChallengeBalrog", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChallengeBalrog>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 700.0f})->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 305.0f}, {420.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(GameMode::DungeonChallengeBalrog),
                                                  LanguageCategory::Dungeon));
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {242.0f, 305.0f}, {64.0f, 64.0f}), popup,
                          &PopupChallengeBalrog::Hide);
    engine::GameObject* area = engine::ui::createElement(
        "Entry", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -40.0f}, {560.0f, 560.0f}));
    PopupDungeonEntry* entry = PopupDungeonEntry::Build(area, GameMode::DungeonChallengeBalrog);
    popup->popupEntry = entry;
    // The entry's callback holds a handle and not a raw pointer, so a call made after the popup is
    // destroyed finds null and does nothing.
    const engine::Handle<PopupChallengeBalrog> self(popup);
    // Lets the entry close the whole frame through Hide, with its animation and delay.
    entry->onHide = [self] {
        if (PopupChallengeBalrog* live = self.get()) live->Hide();
    };
    root->setActive(false);
    return root;
}

// Raises showCount_ on each opening, which makes any hide still waiting from an earlier opening
// stale. The entry is shown after the frame itself is up.
void PopupChallengeBalrog::Show() {
    ++showCount_;
    SingletonPopup::Show();
    if (PopupDungeonEntry* entry = popupEntry.get()) entry->Show();
}

// Closes in two stages: the animation starts now, and OnFinishHide deactivates the popup once
// kHideDelay has passed. The count taken here ties the delayed step to this opening. If Hide runs
// at count 3 and Show follows within 0.1 s, the count is 4 when the timer fires, so the reopened
// popup stays up.
void PopupChallengeBalrog::Hide() {
    // An inactive popup has nothing to animate, so no timer is started for it.
    if (!gameObject().activeSelf()) return;
    const engine::Handle<PopupChallengeBalrog> self(this);
    const int32_t shown = showCount_;
    // Real time keeps the delay independent of the game's time scale, so the popup also closes
    // while the game is paused or slowed. The handle covers a popup destroyed during the wait.
    callDelayed(kHideDelay, engine::TimeKind::Real, [self, shown] {
        if (PopupChallengeBalrog* live = self.get(); live != nullptr && live->showCount_ == shown)
            live->OnFinishHide();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

// Calls the base Hide by its qualified name; a plain Hide would come back to the override and
// start another delay.
void PopupChallengeBalrog::OnFinishHide() {
    SingletonPopup::Hide();
}

// ---- ladder item ----

void ChallengeBalrogLobbyBonusItem::SetUI(const ChallengeBalrogBonusModel& step) {
    model = step;
    // A grade step tints the glove by its grade; other kinds fall back to 0, the first colour of
    // the list.
    SetGloveColor(step.bonus_type == "IncreaseGrade" ? step.bonus_grade : 0);
    PopupBuilder::SetText(txtLevel, std::to_string(step.level_require));
}

// Turns a rarity into a colour index held within the list. With seven colours, 4 takes index 4, 9
// takes index 6 and -1 takes index 0. An empty list leaves the glove's colour as it is.
void ChallengeBalrogLobbyBonusItem::SetGloveColor(int32_t rarity) {
    if (colorGlove.empty()) return;
    // The negative check comes before the cast: -1 cast straight to size_t would be a huge number
    // and end up at the last colour instead of the first.
    const size_t index = std::min(static_cast<size_t>(std::max(rarity, 0)), colorGlove.size() - 1);
    if (engine::ui::Image* glove = imgGlove.get()) glove->setColor(colorGlove[index]);
}

// The effects are the grey look, so they are enabled for a locked step and disabled for an active
// one. Frame and glove switch together.
void ChallengeBalrogLobbyBonusItem::SetActive(bool active) {
    for (const auto& effect : {uiEffectBG, uiEffectSmall})
        if (UIEffect* grey = effect.get()) grey->setEnabled(!active);
}

// Reads the state back from the frame's effect alone, as no separate flag is stored. An item
// without that effect counts as active.
bool ChallengeBalrogLobbyBonusItem::IsActive() const {
    const UIEffect* grey = uiEffectBG.get();
    return grey == nullptr || !grey->enabled();
}

// Matches bonus_type by its exact text. The second argument of each lookup is the English wording,
// and an unmatched kind gives an empty string, which OnClickItem takes as "no tooltip".
std::string ChallengeBalrogLobbyBonusItem::TooltipText() const {
    if (model.bonus_type == "IncreaseLevel")
        return ChallengeBalrogTexts::Get("challenge_balrog_level_plus", "Level + 1");
    if (model.bonus_type == "IncreaseGrade")
        return ChallengeBalrogTexts::Get("challenge_balrog_grade_plus", "Grade + 1");
    return {};
}

// Passes the item's own object along with the text, so the tooltip is tied to the step that was
// clicked.
void ChallengeBalrogLobbyBonusItem::OnClickItem() {
    const std::string text = TooltipText();
    if (text.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(text, &gameObject());
}

// ---- party item ----

void ChallengeBalrogLobbyHeroItem::SetHero(const std::string& namecode, bool is_leader) {
    // The old figure is destroyed and its handle cleared first, so calling this again on the same
    // item replaces the figure and doesn't stack a second one on it.
    if (engine::GameObject* old = anim.get()) engine::destroy(old);
    anim.reset();
    heroNameCode = namecode;
    // Without a holder or a prefab for this hero the anim handle stays empty, though heroNameCode
    // is already set; a filled name is therefore no proof that a figure is on screen.
    if (engine::GameObject* holder = AnimHolder.get())
        if (const PrefabTemplate pref = GameUtils::LoadUIAnimHero(namecode))
            anim = pref->instantiate(&holder->transform());
    if (engine::GameObject* leader = labelLeader.get()) leader->setActive(is_leader);
    if (engine::ui::Image* light = imgLight.get()) {
        // Hide switches the light's object off, so it has to be switched on again here; setting
        // the alpha alone would not bring it back.
        light->gameObject().setActive(true);
        light->setAlpha(1.0f);
    }
}

// Off means dimmed to half alpha, not hidden.
void ChallengeBalrogLobbyHeroItem::SetLight(bool on) {
    if (engine::ui::Image* light = imgLight.get()) light->setAlpha(on ? 1.0f : 0.5f);
}

// Empties the slot but leaves it in the row with a dimmed light. Clearing the name along with the
// figure keeps the two in agreement.
void ChallengeBalrogLobbyHeroItem::RemoveHero() {
    if (engine::GameObject* old = anim.get()) engine::destroy(old);
    anim.reset();
    heroNameCode.clear();
    SetLight(false);
}

// Goes one step further than RemoveHero and takes the light away too. The item's own object stays
// active.
void ChallengeBalrogLobbyHeroItem::Hide() {
    RemoveHero();
    if (engine::ui::Image* light = imgLight.get()) light->gameObject().setActive(false);
}

// ---- lobby ----

namespace {

// Tints by rarity, with index 0 also serving steps that raise no grade. The order matters, since
// SetGloveColor uses the rarity directly as the index.
const engine::Color kGloveColors[] = {
    engine::Color::fromRgba8(230, 230, 230), engine::Color::fromRgba8(110, 220, 90),
    engine::Color::fromRgba8(70, 190, 250),  engine::Color::fromRgba8(205, 154, 244),
    engine::Color::fromRgba8(255, 220, 80),  engine::Color::fromRgba8(66, 228, 170),
    engine::Color::fromRgba8(255, 70, 70)};
// Distance between the centres of neighbouring steps; at 76 units wide, they have a gap of 8.
constexpr float kBonusStep = 84.0f;
// Distance between the centres of party heroes; at 110 units wide, they have a gap of 10.
constexpr float kHeroStep = 120.0f;
constexpr float kFigureScale = 0.45f;

// Builds one ladder step as a button with frame, glove and hero count. Its content comes later
// from SetUI and its locked look from SetActive.
ChallengeBalrogLobbyBonusItem* buildBonusItem(engine::GameObject* holder, size_t index, size_t count) {
    // Centres the row on the holder. With five steps the offsets run -168, -84, 0, 84, 168. The
    // count must be at least 1, because count - 1 is unsigned; InitBonus calls this just for steps
    // that exist.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kBonusStep;
    engine::ui::Button* button =
        engine::ui::createButton("BonusItem" + std::to_string(index), holder,
                                 ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {76.0f, 96.0f}));
    engine::GameObject* object = &button->gameObject();
    if (auto* face = object->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setColor(engine::Color::fromRgba8(70, 50, 44));
    }
    auto* item = object->addComponent<ChallengeBalrogLobbyBonusItem>();
    item->colorGlove.assign(std::begin(kGloveColors), std::end(kGloveColors));
    // One effect sits on the frame and a second on the glove below, as each image needs its own to
    // turn grey.
    item->uiEffectBG = object->addComponent<UIEffect>();
    engine::ui::Image* glove = engine::ui::createImage(
        "imgGlove", object, ElementOptions::at({0.5f, 0.5f}, {0.0f, 12.0f}, {56.0f, 56.0f}),
        "Images/UI/EquipmentType/MiniIcon/icon_gloves");
    glove->setPreserveAspect(true);
    // The glove ignores pointer hits, so a click on it goes to the button underneath.
    glove->setRaycastTarget(false);
    item->imgGlove = glove;
    item->uiEffectSmall = glove->gameObject().addComponent<UIEffect>();
    item->txtLevel = lobbyLabel("txtLevel", object, {0.0f, -32.0f}, {70.0f, 30.0f}, 24.0f);
    PopupBuilder::OnClick(button, item, &ChallengeBalrogLobbyBonusItem::OnClickItem);
    return item;
}

// Builds an empty party slot, placed from the holder's left edge: index 0 is centred at 70, index
// 2 at 310. SetHero then adds the figure.
ChallengeBalrogLobbyHeroItem* buildHeroItem(engine::GameObject* holder, size_t index) {
    engine::GameObject* object = engine::ui::createElement(
        "HeroItem" + std::to_string(index), holder,
        ElementOptions::at({0.0f, 0.5f}, {70.0f + kHeroStep * static_cast<float>(index), 0.0f},
                           {110.0f, 150.0f}));
    auto* item = object->addComponent<ChallengeBalrogLobbyHeroItem>();
    engine::ui::Image* light = engine::ui::createImage(
        "imgLight", object, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {100.0f, 40.0f}),
        PopupBuilder::kBoxSprite);
    light->setColor(kLitColor);
    light->setRaycastTarget(false);
    item->imgLight = light;
    engine::GameObject* figure = engine::ui::createElement(
        "AnimHolder", object, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {100.0f, 130.0f}));
    // The interface figures are drawn for a full screen; the party row shows them small.
    figure->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    // SetHero puts the figure under this scaled element, so it takes on the small size without
    // being scaled itself.
    item->AnimHolder = figure;
    engine::ui::Text* leader = lobbyLabel("labelLeader", object, {0.0f, 64.0f}, {100.0f, 24.0f}, 20.0f);
    leader->setText(ChallengeBalrogTexts::Get("challenge_balrog_leader", "Leader"));
    // The handle is to the label's object and not its text, because SetHero shows or hides the
    // whole label.
    item->labelLeader = &leader->gameObject();
    leader->gameObject().setActive(false);
    return item;
}

}  // namespace

PopupChallengeBalrogLobby* PopupChallengeBalrogLobby::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupChallengeBalrogLobby", &BuildTemplate);
}

// Builds just the fixed parts of the lobby. Ladder steps, party slots and the hero list depend on
// the player's data and are added to the empty holders when the lobby is shown.
engine::GameObject* PopupChallengeBalrogLobby::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupChallengeBalrogLobby", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChallengeBalrogLobby>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 900.0f})->gameObject();
    DungeonEntryLayout::WhiteLabel("TxtTitle", body, {0.0f, 405.0f}, {440.0f, 56.0f}, 36.0f)
        ->setText(LanguageUtils::GetLocalizeShort(EnumToString(GameMode::DungeonChallengeBalrog),
                                                  LanguageCategory::Dungeon));
    PopupBuilder::OnClick(PopupBuilder::CloseButton(body, {252.0f, 405.0f}, {64.0f, 64.0f}), popup,
                          &PopupChallengeBalrogLobby::OnClickClose);

    // The party row.
    popup->txtSelectedHeroCount =
        lobbyLabel("txtSelectedHeroCount", body, {0.0f, 320.0f}, {500.0f, 40.0f}, 28.0f);
    engine::ui::Image* party =
        PopupBuilder::Box("HeroItemHolder", body, {560.0f, 170.0f}, engine::Color::fromRgba8(60, 44, 40));
    party->rectTransform().setAnchoredPosition({0.0f, 210.0f});
    popup->heroItemHolder = &party->gameObject();

    // The bonus ladder with its fill bar and the step in force.
    popup->txtOwnedHeroCount = lobbyLabel("txtOwnedHeroCount", body, {0.0f, 90.0f}, {500.0f, 40.0f}, 28.0f);
    engine::ui::Image* barBack = engine::ui::createImage(
        "BonusBarBack", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 50.0f}, {520.0f, 16.0f}),
        PopupBuilder::kBoxSprite);
    barBack->setColor(engine::Color::fromRgba8(40, 30, 28));
    // Same place and size as the back bar but created after it, so it draws on top and leaves the
    // back visible where it isn't filled.
    engine::ui::Image* fill = engine::ui::createImage(
        "bonusFillbar", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 50.0f}, {520.0f, 16.0f}),
        PopupBuilder::kBoxSprite);
    fill->setColor(engine::Color::fromRgba8(250, 190, 60));
    // The Filled type is what makes the fill amount count; UpdateBonus sets that amount from the
    // unlocked steps.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillAmount(0.0f);
    popup->bonusFillbar = fill;
    popup->bonusItemHolder = engine::ui::createElement(
        "BonusItemHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {560.0f, 100.0f}));
    popup->txtHeroCount = lobbyLabel("txtHeroCount", body, {-230.0f, 90.0f}, {60.0f, 40.0f}, 28.0f);
    engine::ui::Image* info =
        PopupBuilder::Box("InfoItemHolder", body, {520.0f, 120.0f}, engine::Color::fromRgba8(60, 44, 40));
    info->rectTransform().setAnchoredPosition({0.0f, -150.0f});
    popup->txtBonusGrade =
        lobbyLabel("txtBonusGrade", &info->gameObject(), {0.0f, 25.0f}, {480.0f, 40.0f}, 28.0f);
    popup->txtBonusLevel =
        lobbyLabel("txtBonusLevel", &info->gameObject(), {0.0f, -25.0f}, {480.0f, 40.0f}, 28.0f);

    // The roster, and the enter button.
    engine::GameObject* roster = engine::ui::createElement(
        "PanelListHero", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -275.0f}, {560.0f, 110.0f}));
    auto* row = roster->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(8.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    // With forced expansion off, the list entries keep their own size and gather in the middle of
    // the row.
    row->setChildForceExpandWidth(false);
    row->setChildForceExpandHeight(false);
    popup->heroListRow = roster;
    engine::ui::Button* enter = DungeonEntryLayout::SpriteButton(
        "BtnEnter", body, {0.0f, -385.0f}, {240.0f, 80.0f}, "Images/UI/btn_green",
        LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Default));
    PopupBuilder::OnClick(enter, popup, &PopupChallengeBalrogLobby::OnClickEnter);
    root->setActive(false);
    return root;
}

// Opens the lobby for a level. The first opening goes through InitPopup, which loads the bonus
// table and ends in UpdateBonus, hence the early return. Later openings keep the ladder items and
// renew just the heroes and the unlocked steps, so a hero gained in between is counted.
void PopupChallengeBalrogLobby::Show(int32_t at) {
    SingletonPopup::Show();
    level = at;
    if (first_load) {
        InitPopup();
        first_load = false;
        return;
    }
    LoadListHero();
    UpdateBonus();
}

// One-time setup. The heroes must be loaded before the ladder, since InitBonus ends in
// UpdateBonus, which compares owned_hero_count with each step.
void PopupChallengeBalrogLobby::InitPopup() {
    dbChallengeBonus = DBHelper::GetListDBChallengeBalrogBonus();
    // Takes the last record's level as the top of the hero counter, which relies on the table
    // being sorted upwards. An empty table or a null last record gives 0.
    max_hero_bonus =
        !dbChallengeBonus.empty() && dbChallengeBonus.back() ? dbChallengeBonus.back()->level : 0;
    LoadListHero();
    InitBonus();
}

// Rebuilds the owned list with the running game's current hero in front and the other unlocked
// heroes behind in roster order. With A, B and C unlocked and B current, the list is B, A, C and
// owned_hero_count is 3. OnClickEnter depends on this order.
void PopupChallengeBalrogLobby::LoadListHero() {
    listAllOwnedHeroModel.clear();
    listAllHeroModel = DBHelper::GetAllPlayersHeroModels();
    owned_hero_count = 0;
    // Outside a run, or in one without a current hero, the leader name is empty and the first loop
    // adds nobody.
    const GameDataManager* run = GameDataManager::GetRunning();
    const std::shared_ptr<HeroModel> current = run != nullptr ? run->m_CurHero : nullptr;
    const std::string leader = current ? current->m_NameCode : std::string();
    // The current hero is taken without looking at m_IsUnlock, so it counts even when it isn't
    // unlocked. The break keeps a repeated name from adding it twice.
    for (const auto& hero : listAllHeroModel)
        if (hero && !leader.empty() && hero->m_NameCode == leader) {
            listAllOwnedHeroModel.push_back(hero);
            owned_hero_count = 1;
            break;
        }
    // The name check leaves out the hero already placed in front, which would otherwise be counted
    // twice.
    for (const auto& hero : listAllHeroModel)
        if (hero && hero->m_IsUnlock && hero->m_NameCode != leader) {
            listAllOwnedHeroModel.push_back(hero);
            ++owned_hero_count;
        }
    if (engine::GameObject* row = heroListRow.get()) {
        const engine::Handle<PopupChallengeBalrogLobby> self(this);
        // The list row gets every hero, locked ones included, and not the owned list. Its click
        // callback holds a handle, so it does nothing once the lobby is gone.
        ScreenOpens::PanelListHero.callIfAny(row, listAllHeroModel, [self](std::shared_ptr<HeroModel> hero) {
            if (PopupChallengeBalrogLobby* live = self.get()) live->OnClickHero(hero);
        });
    }
    LoadAllHeroAnim();
}

// Rebuilds the party row from the owned list. Handles and models are cleared together with the old
// objects, so no entry from an earlier opening is left over.
void PopupChallengeBalrogLobby::LoadAllHeroAnim() {
    listEquippedHeroModel.clear();
    listHeroItem.clear();
    engine::GameObject* holder = heroItemHolder.get();
    if (holder != nullptr)
        for (engine::Transform* child : holder->transform().children())
            engine::destroy(&child->gameObject());
    for (const auto& hero : listAllOwnedHeroModel) {
        if (holder != nullptr) {
            ChallengeBalrogLobbyHeroItem* item = buildHeroItem(holder, listHeroItem.size());
            item->SetHero(hero->m_NameCode, false);
            listHeroItem.emplace_back(item);
        }
        // Outside the holder check, so the equipped list and the counter below are right even when
        // there is no row to draw in.
        listEquippedHeroModel.push_back(hero);
    }
    PopupBuilder::SetText(txtSelectedHeroCount,
                          ChallengeBalrogTexts::Heroes(static_cast<int32_t>(listEquippedHeroModel.size()),
                                                       static_cast<int32_t>(listAllOwnedHeroModel.size())));
}

// Rebuilds the ladder from the loaded bonus table: old items go, the records become bonus models,
// and each model gets an item at the same index. UpdateBonus relies on that shared index.
void PopupChallengeBalrogLobby::InitBonus() {
    engine::GameObject* holder = bonusItemHolder.get();
    if (holder != nullptr)
        for (engine::Transform* child : holder->transform().children())
            engine::destroy(&child->gameObject());
    listBonusItem.clear();
    listChallengeBonusModel = ChallengeBalrogUtils::GetListBonusModel(dbChallengeBonus);
    // Without a holder no items are made, but the models are still there, so UpdateBonus can go on
    // to choose the bonus.
    for (size_t i = 0; holder != nullptr && i < listChallengeBonusModel.size(); ++i) {
        ChallengeBalrogLobbyBonusItem* item = buildBonusItem(holder, i, listChallengeBonusModel.size());
        item->SetUI(listChallengeBonusModel[i]);
        listBonusItem.emplace_back(item);
    }
    UpdateBonus();
}

// Works out which steps the owned heroes unlock and which one is in force. With steps at 2, 4 and
// 6 heroes and 5 owned, two steps are active, the bar is filled to 2/3 and the step at 4 is
// selected.
void PopupChallengeBalrogLobby::UpdateBonus() {
    PopupBuilder::SetText(txtOwnedHeroCount, ChallengeBalrogTexts::Heroes(owned_hero_count, max_hero_bonus));
    PopupBuilder::SetText(txtHeroCount, std::to_string(owned_hero_count));
    std::optional<ChallengeBalrogBonusModel> inForce;
    active_bonus = 0;
    for (size_t i = 0; i < listChallengeBonusModel.size(); ++i) {
        const bool unlocked = owned_hero_count >= listChallengeBonusModel[i].level_require;
        // The item list can be shorter than the model list, so the index is checked before the
        // item is touched.
        if (i < listBonusItem.size())
            if (ChallengeBalrogLobbyBonusItem* item = listBonusItem[i].get()) item->SetActive(unlocked);
        if (!unlocked) continue;
        ++active_bonus;
        // Each unlocked step replaces the one before, so the last match wins. That is the highest
        // step as long as the models are in ascending order.
        inForce = listChallengeBonusModel[i];
    }
    // The bar measures steps, not heroes, so it moves in whole steps. The empty case is handled
    // apart to avoid dividing by zero.
    if (engine::ui::Image* fill = bonusFillbar.get())
        fill->setFillAmount(listBonusItem.empty() ? 0.0f
                                                  : static_cast<float>(active_bonus) /
                                                        static_cast<float>(listBonusItem.size()));
    // With no step unlocked, a default-built model takes the place of the earlier choice, so a
    // bonus from a previous opening can't linger.
    selected_bonus = inForce.value_or(ChallengeBalrogBonusModel{});
    PopupBuilder::SetText(txtBonusGrade, ChallengeBalrogTexts::GradeIncrease() +
                                             GameUtils::GetCharTextQuality(
                                                 static_cast<ItemRarity>(selected_bonus.bonus_grade)));
    PopupBuilder::SetText(txtBonusLevel, ChallengeBalrogTexts::GloveLevel(selected_bonus.bonus_level));
}

// Starts the battle at the stored level, hands it the selected bonus and closes the lobby.
void PopupChallengeBalrogLobby::OnClickEnter() {
    // Companions are the owned heroes after the first entry, the place LoadListHero gives the
    // current hero. B, A, C gives A and C. The empty case needs its own branch, since begin() + 1
    // on an empty vector is undefined.
    const std::vector<std::shared_ptr<HeroModel>> companions(
        listAllOwnedHeroModel.empty() ? listAllOwnedHeroModel.end() : listAllOwnedHeroModel.begin() + 1,
        listAllOwnedHeroModel.end());
    if (InGameBase* root = InGameBase::instance.get()) {
        root->StartBattleDungeon(GameMode::DungeonChallengeBalrog, level, companions);
        // The controller is fetched after the start call and gets its own copy of the bonus, so a
        // later UpdateBonus in the lobby doesn't alter the running battle.
        if (BattleController* battle = root->GetBattleController())
            battle->challengeBalerogBonusModel = std::make_shared<ChallengeBalrogBonusModel>(selected_bonus);
    }
    Hide();
}
