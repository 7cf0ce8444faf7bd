// The alchemy hero tab.
#include "game/screens/castle/PanelAlchemyHero.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/screens/castle/PopupAlchemyHeroSelect.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Compares name codes over the whole list of owned heroes and skips null entries. Both list
// builders below use it to keep heroes the player already has out of the tab.
bool ownsHero(const std::string& nameCode) {
    for (const auto& owned : DBHelper::GetListPlayerHeroes())
        if (owned && owned->hero_name_code == nameCode) return true;
    return false;
}

// A figure holder: the element that slides and scales, with the hero figure widget inside.
engine::GameObject* figureHolder(const char* name, engine::GameObject* parent) {
    engine::GameObject* holder =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 300.0f}));
    engine::GameObject* widget = engine::ui::createElement("AnimHeroUI", holder, ElementOptions::stretch());
    auto* anim = widget->addComponent<AnimHeroUI>();
    // A figure's picture reaches below its skeleton's feet: the inner holder stands it higher.
    anim->animHolder = engine::ui::createElement(
        "Holder", widget, ElementOptions::at({0.5f, 0.5f}, {0.0f, 110.0f}, {300, 300}));
    // Scaled on the inner holder because the switch animation writes the outer holder's scale,
    // running it between 0 and 1, and would overwrite a value set there.
    anim->animHolder->transform().setLocalScale({0.85f, 0.85f, 1.0f});
    return holder;
}

AnimHeroUI* widgetOf(engine::GameObject* holder) {
    // The argument true includes inactive children, so the widget is found even while its object
    // is switched off.
    return holder != nullptr ? holder->getComponentInChildren<AnimHeroUI>(true) : nullptr;
}

using engine::ui::setSprite;

// Everything that describes one hero hangs under panelDisplay, so ShowDisplay can swap it for the
// empty message with one call. The arrows are children of the root instead and are switched by
// showArrows.
void buildDisplay(PanelAlchemyHero* panel, engine::GameObject* root) {
    engine::GameObject* display = engine::ui::createElement("panelDisplay", root, ElementOptions::stretch());
    panel->panelDisplay = display;
    engine::GameObject* figures = engine::ui::createElement(
        "animRoot", display, ElementOptions::at({0.5f, 0.5f}, {0.0f, 190.0f}, {300.0f, 300.0f}));
    panel->animHolder1 = figureHolder("animHolder1", figures);
    engine::GameObject* second = figureHolder("animHolder2", figures);
    // The second holder waits at scale 0, so just one figure is visible until the first switch
    // brings this one in.
    second->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    panel->animHolder2 = second;

    panel->imgRarity = AlchemyWidgets::Icon("imgRarity", display, {-190.0f, 10.0f}, {48.0f, 48.0f});
    panel->txtHeroName = AlchemyWidgets::Label("txtHeroName", display, {0.0f, 10.0f}, {320.0f, 48.0f}, 36.0f);
    panel->txtHeroName->setBold(true);

    engine::ui::Image* skill = engine::ui::createImage(
        "skillBox", display, ElementOptions::at({0.5f, 0.5f}, {0.0f, -100.0f}, {540, 140}),
        PopupBuilder::kBoxSprite);
    skill->setType(engine::ui::Image::Type::Sliced);
    skill->setColor(Color::fromRgba8(58, 48, 84));
    skill->setRaycastTarget(false);
    engine::GameObject* box = &skill->gameObject();
    panel->imgIconSkill = AlchemyWidgets::Icon("imgIconSkill", box, {-205.0f, 0.0f}, {96.0f, 96.0f});
    panel->txtSkillName = AlchemyWidgets::Label("txtSkillName", box, {55.0f, 40.0f}, {400.0f, 36.0f}, 26.0f);
    panel->txtSkillName->setColor(Color::fromRgba8(255, 214, 64));
    panel->txtSkillDesc = AlchemyWidgets::Label("txtSkillDesc", box, {55.0f, -18.0f}, {400.0f, 76.0f}, 20.0f);

    engine::ui::Button* pick = PopupBuilder::CaptionButton("btnSelectHero", display, {0.0f, -225.0f},
                                                           {240.0f, 64.0f}, Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(pick)->setText(AlchemyWidgets::Text("all_heroes"));
    PopupBuilder::OnClick(pick, panel, &PanelAlchemyHero::OnClickSelectHero);

    engine::ui::Image* face = nullptr;
    engine::ui::Button* craft =
        AlchemyWidgets::SpriteButton("btnCraftHero", display, {0.0f, -325.0f}, {300.0f, 96.0f},
                                     GameUtils::LoadButtonGreen(false).value_or(""), &face);
    panel->imgBtnCraft = face;
    AlchemyWidgets::Label("txtCraft", &craft->gameObject(), {0.0f, 20.0f}, {280.0f, 36.0f}, 28.0f)
        ->setText(AlchemyWidgets::Text("craft"));
    // Created without a picture, since that depends on the selected hero's class; UpdateButton
    // sets it.
    panel->imgIconFragment =
        AlchemyWidgets::Icon("imgIconFragment", &craft->gameObject(), {-50.0f, -20.0f}, {36.0f, 36.0f});
    panel->txtBtnCraft =
        AlchemyWidgets::Label("txtBtnCraft", &craft->gameObject(), {20.0f, -20.0f}, {120.0f, 34.0f}, 26.0f);
    PopupBuilder::OnClick(craft, panel, &PanelAlchemyHero::OnClickCraftHero);
}

}  // namespace

PanelAlchemyHero* PanelAlchemyHero::Build(engine::GameObject* root) {
    auto* panel = root->addComponent<PanelAlchemyHero>();
    buildDisplay(panel, root);
    engine::ui::Text* empty =
        AlchemyWidgets::Label("panelEmpty", root, {0.0f, 60.0f}, {520.0f, 200.0f}, 30.0f);
    empty->setText(AlchemyWidgets::Text("hero_all_crafted"));
    empty->gameObject().setActive(false);
    panel->panelEmpty = &empty->gameObject();

    const Color arrow = Color::fromRgba8(138, 92, 190);
    engine::ui::Button* left =
        PopupBuilder::CaptionButton("btnLeft", root, {-250.0f, 190.0f}, {72.0f, 96.0f}, arrow);
    PopupBuilder::CaptionOf(left)->setText("<");
    PopupBuilder::OnClick(left, panel, &PanelAlchemyHero::OnClickBtnLeft);
    engine::ui::Button* right =
        PopupBuilder::CaptionButton("btnRight", root, {250.0f, 190.0f}, {72.0f, 96.0f}, arrow);
    PopupBuilder::CaptionOf(right)->setText(">");
    PopupBuilder::OnClick(right, panel, &PanelAlchemyHero::OnClickBtnRight);
    for (engine::ui::Button* button : {left, right}) {
        PopupBuilder::CaptionOf(button)->setFontSize(44.0f);
        // Both arrows start hidden, because it isn't known yet whether there are two heroes to
        // step between. ShowHero decides that from the list.
        button->gameObject().setActive(false);
    }
    panel->btnLeft = left;
    panel->btnRight = right;
    return panel;
}

// The list is built once, on the first showing. Later showings only remove heroes gained since, so
// the list can shrink but never grows.
void PanelAlchemyHero::onEnable() {
    if (first_load) {
        Init();
        first_load = false;
    } else {
        UpdateListHeroModel();
    }
}

void PanelAlchemyHero::Init() {
    listHeroAlchemyModel.clear();
    // Clearing the selection makes ShowHero treat the first hero as new and load its figure and
    // texts.
    selectedHeroModel.reset();
    for (const std::string& name : DBHelper::GetListHeroAlchemy()) {
        if (ownsHero(name)) continue;
        // Names without a hero model are left out, so the list holds no null entries when step()
        // reads it.
        if (std::shared_ptr<HeroModel> hero = DBHelper::GetHeroByNameCode(name))
            listHeroAlchemyModel.push_back(hero);
    }
    if (listHeroAlchemyModel.empty()) {
        showArrows(false);
        ShowDisplay(false);
        return;
    }
    ShowHero(listHeroAlchemyModel.front(), 0);
}

void PanelAlchemyHero::UpdateListHeroModel() {
    // Runs from the back, so an erase moves only entries already checked. The decrement sits
    // inside the condition because the index is unsigned: for three heroes it visits 2, 1, 0 and
    // then stops.
    for (size_t i = listHeroAlchemyModel.size(); i-- > 0;)
        if (!listHeroAlchemyModel[i] || ownsHero(listHeroAlchemyModel[i]->m_NameCode))
            listHeroAlchemyModel.erase(listHeroAlchemyModel.begin() + static_cast<std::ptrdiff_t>(i));
    if (listHeroAlchemyModel.empty()) {
        showArrows(false);
        ShowDisplay(false);
        return;
    }
    // Returns to the first hero without a slide, whichever was selected before. If that hero is
    // already on show, just its button is refreshed.
    ShowHero(listHeroAlchemyModel.front(), 0);
}

void PanelAlchemyHero::showArrows(bool shown) {
    PopupBuilder::SetShown(btnLeft, shown);
    PopupBuilder::SetShown(btnRight, shown);
}

// The one way a hero gets on show. A step of 0 swaps the figure in place, a positive one slides
// the new figure in from the right and a negative one from the left.
void PanelAlchemyHero::ShowHero(const std::shared_ptr<HeroModel>& hero, int32_t tween_step) {
    showArrows(listHeroAlchemyModel.size() > 1);
    if (!hero) return;
    if (!selectedHeroModel || selectedHeroModel->m_NameCode != hero->m_NameCode) {
        ShowDisplay(true);
        // Set before the two loaders, which read the hero from this member and not from a
        // parameter.
        selectedHeroModel = hero;
        LoadHeroAnim(tween_step);
        LoadHeroDesc();
    }
    // Runs for an unchanged hero too, because the fragments held may differ since it was last
    // shown.
    UpdateButton();
}

void PanelAlchemyHero::ShowDisplay(bool b) {
    if (engine::GameObject* display = panelDisplay.get()) display->setActive(b);
    if (engine::GameObject* empty = panelEmpty.get()) empty->setActive(!b);
}

// Compares the fragments of the hero's class with the amount its rarity requires. The two tests
// are exact opposites, so label and button agree: with 50 required, 49 held gives a red label and
// no green button, 50 a white label and a green one.
void PanelAlchemyHero::UpdateButton() {
    if (!selectedHeroModel) return;
    fragment_require = DBHelper::GetHeroFragmentRequire(selectedHeroModel->m_Rarity);
    const int32_t held = AlchemyWidgets::FragmentsHeld(selectedHeroModel->m_Class);
    if (engine::ui::Text* label = txtBtnCraft.get()) {
        label->setText(fmt::format("{0}/{1}", held, fragment_require));
        label->setColor(held < fragment_require ? AlchemyWidgets::kShortColor : Color::white());
    }
    setSprite(imgBtnCraft, GameUtils::LoadButtonGreen(held >= fragment_require));
    setSprite(imgIconFragment, GameUtils::LoadAlchemyFragmentIcon(selectedHeroModel->m_Class));
}

void PanelAlchemyHero::LoadHeroDesc() {
    if (!selectedHeroModel) return;
    // The config is needed for the unique skill's name alone; the hero's name and rarity come from
    // the model.
    const std::shared_ptr<DBHeroConfig> config =
        DBHelper::GetHeroConfigByNameCode(selectedHeroModel->m_NameCode);
    const std::string skill =
        config && config->unique_skill ? config->unique_skill->skill_name.value_or("") : std::string();
    PopupBuilder::SetText(txtHeroName, selectedHeroModel->m_Name);
    setSprite(imgIconSkill, GameUtils::LoadHeroUniqueSkillIcon(skill));
    PopupBuilder::SetText(txtSkillName, LanguageUtils::GetLocalizeShort(skill, LanguageCategory::Hero));
    PopupBuilder::SetText(txtSkillDesc,
                          LanguageUtils::GetLocalizeShort(skill + "_desc", LanguageCategory::Hero));
    setSprite(imgRarity, GameUtils::GetRarityLetter(selectedHeroModel->m_Rarity));
}

void PanelAlchemyHero::LoadHeroAnim(int32_t tween_step) {
    if (!selectedHeroModel) return;
    // The first load takes holder 1 as the one in front. From then on selectedAnim names the
    // holder on show and animHero the widget inside it.
    if (!selectedAnim) {
        engine::GameObject* first = animHolder1.get();
        if (first == nullptr) return;
        selectedAnim = first;
        animHero = widgetOf(first);
        first->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // No slide wanted: the holder in front simply takes the new figure and the other one stays
    // untouched.
    if (tween_step == 0) {
        if (AnimHeroUI* widget = animHero.get()) widget->ShowAnimHero(selectedHeroModel->m_NameCode, false);
        return;
    }
    engine::GameObject* old = selectedAnim.get();
    // The two holders take turns: the one not in front receives the new hero, and the old hero
    // stays in the other to slide out.
    engine::GameObject* front = old == animHolder1.get() ? animHolder2.get() : animHolder1.get();
    if (old == nullptr || front == nullptr) return;
    selectedAnim = front;
    animHero = widgetOf(front);
    // The figure is loaded before the slide begins, so the holder doesn't come in with the hero it
    // showed last time.
    if (AnimHeroUI* widget = animHero.get()) widget->ShowAnimHero(selectedHeroModel->m_NameCode, false);
    DoAnimSwitchHero(*front, *old, tween_step > 0);
}

// Moves and scales both holders at once: the new one grows from 0 while it slides to the centre,
// and the old one shrinks to 0 on its way out to the opposite side.
void PanelAlchemyHero::DoAnimSwitchHero(engine::GameObject& anim_new, engine::GameObject& anim_old,
                                        bool tween_right) {
    // A switch still sliding gives way to the new one.
    engine::DOKill(anim_new);
    engine::DOKill(anim_old);
    // To the right, the new figure starts at +kSwitchDistance and the old one ends at
    // -kSwitchDistance; to the left the signs swap.
    const float side = tween_right ? kSwitchDistance : -kSwitchDistance;
    const float newY = anim_new.transform().localPosition().y;
    const float oldY = anim_old.transform().localPosition().y;
    anim_new.transform().setLocalPosition({side, newY, 0.0f});
    anim_new.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    // Both starting states are written out in full. A switch cut off halfway leaves its holders
    // somewhere between, and without this the next one would start from there.
    anim_old.transform().setLocalPosition({0.0f, oldY, 0.0f});
    anim_old.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // These tweens ignore the time scale, so the switch also runs while the game is paused by a
    // scale of 0.
    engine::DOLocalMove(anim_new, {0.0f, newY, 0.0f}, kSwitchSeconds).setIgnoreTimeScale();
    engine::DOScale(anim_new, engine::Vec3{1.0f, 1.0f, 1.0f}, kSwitchSeconds).setIgnoreTimeScale();
    engine::DOLocalMove(anim_old, {-side, oldY, 0.0f}, kSwitchSeconds).setIgnoreTimeScale();
    engine::DOScale(anim_old, engine::Vec3{0.0f, 0.0f, 1.0f}, kSwitchSeconds).setIgnoreTimeScale();
}

void PanelAlchemyHero::OnClickHero(const std::shared_ptr<HeroModel>& hero) {
    // A hero from the picker slides in from the right wherever it stands in the list. Picking the
    // hero already on show starts no slide, as ShowHero compares name codes.
    ShowHero(hero, 1);
}

void PanelAlchemyHero::OnClickSelectHero() {
    PopupAlchemyHeroSelect* picker = PopupAlchemyHeroSelect::getInstance();
    if (picker == nullptr) return;
    const engine::Handle<PanelAlchemyHero> self(this);
    // The picker gets the tab's own list, so it offers the same heroes as the arrows. The handle
    // keeps a late choice from reaching a panel that is gone.
    picker->Show(listHeroAlchemyModel, [self](const std::shared_ptr<HeroModel>& hero) {
        if (PanelAlchemyHero* live = self.get()) live->OnClickHero(hero);
    });
}

void PanelAlchemyHero::step(int32_t direction) {
    if (listHeroAlchemyModel.empty()) return;
    // Makes sure there is a selection, because the search below reads its name code.
    if (!selectedHeroModel) ShowHero(listHeroAlchemyModel.front(), 0);
    const auto count = static_cast<int32_t>(listHeroAlchemyModel.size());
    // Stays 0 when the selected hero isn't in the list, so the step is then counted from the first
    // hero.
    int32_t at = 0;
    for (int32_t i = 0; i < count; ++i)
        if (listHeroAlchemyModel[static_cast<size_t>(i)]->m_NameCode == selectedHeroModel->m_NameCode) at = i;
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
    // count: with 3 heroes, left from 0 gives (-1 + 3) % 3 = 2, and right from 2 gives (0 + 3) % 3
    // = 0.
    const int32_t next = ((at + direction) % count + count) % count;
    ShowHero(listHeroAlchemyModel[static_cast<size_t>(next)], direction);
}

void PanelAlchemyHero::OnClickBtnLeft() {
    step(-1);
}

void PanelAlchemyHero::OnClickBtnRight() {
    step(1);
}

void PanelAlchemyHero::OnClickCraftHero() {
    if (!selectedHeroModel) return;
    // The rule decides whether the craft goes through; nothing is checked here beforehand, so a
    // tap on a button that isn't green ends in the toast below.
    const auto reply = OfflineLogic::GetCraftAlchemyHero(*selectedHeroModel);
    if (!reply) return;
    if (reply->success == 1) {
        // The crafted hero counts as owned once the rule has stored it, so this drops it from the
        // list and shows the next first hero, or the empty message. It runs before the
        // presentation, which isn't waited for.
        UpdateListHeroModel();
        AlchemyWidgets::PresentGrant(reply->data);
    } else if (reply->error_code == ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT) {
        AlchemyWidgets::ToastText("hero_not_enough_fragment");
    }
}
