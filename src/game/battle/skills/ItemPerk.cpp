// The perk card: its template, its fill by card kind and its pick animation.
#include "game/battle/skills/ItemPerk.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsLayout.h"
#include "game/resources/LanguageUtils.h"

namespace {

// Builds the perk card as a tree of mostly hidden parts, then shows the parts that suit the perk
// it is given. SetPerk stores a clone and calls UpdateUI, which first hides everything through
// ResetUI and then turns on one frame, the stars and the hints, reading held levels from the
// running GameDataManager. Looping tweens are collected in allTweeningSequence, so a refresh, a
// tap or destruction can stop them together. A tap reports at once through m_OnClickPerk, plays
// the gained stars and reports again through m_OnApplyPerk when that sequence ends.
constexpr int32_t kStarCount = 5;
// Highest level a card shows; held levels and the level a pick leads to are both clamped to it.
constexpr int32_t kTopLevel = 5;

using engine::ui::ElementOptions;

// Panels start hidden unless asked otherwise, because UpdateUI only turns on the ones its perk
// needs. They are no raycast targets, so they stay out of hit tests over the card's button.
engine::GameObject* panel(const char* name, engine::GameObject* parent, const ElementOptions& at,
                          engine::Color color, bool active = false) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, at);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->gameObject().setActive(active);
    return &image->gameObject();
}

engine::ui::Text* perkLabel(const char* name, engine::GameObject* parent, const ElementOptions& at,
                            float size, const std::string& text = {}) {
    engine::ui::Text* shown = engine::ui::createText(name, parent, text, at);
    shown->setFontSize(size);
    shown->setAlignment(engine::ui::Alignment::MiddleCenter);
    shown->setRaycastTarget(false);
    return shown;
}

// A row of five stars of this sprite, 28 units apart, centred at `y`.
engine::GameObject* starRow(const char* name, engine::GameObject* parent, float y, const char* sprite,
                            std::vector<engine::Handle<engine::ui::Image>>* stars) {
    engine::GameObject* row =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {150.0f, 28.0f}));
    // Offsets run -56, -28, 0, 28, 56. Handles are added from left to right, so index i in the
    // list stands for level i + 1, which fillActiveStars relies on.
    for (int32_t i = 0; i < kStarCount; ++i) {
        std::string starName = "Star";
        starName += std::to_string(i + 1);
        engine::ui::Image* star = engine::ui::createImage(
            starName, row,
            ElementOptions::at({0.5f, 0.5f}, {-56.0f + 28.0f * static_cast<float>(i), 0.0f}, {24.0f, 24.0f}),
            sprite);
        star->setRaycastTarget(false);
        if (stars != nullptr) stars->emplace_back(star);
    }
    row->setActive(false);
    return row;
}

// A copy of the run's cached icon of the type, fitted into `holder`; none when no icon is cached.
engine::GameObject* placeIcon(engine::GameObject& holder, PerkType type) {
    const auto icon = GameDataManager::GetPerkImg(type);
    if (!icon) return nullptr;
    engine::GameObject* copy = icon->instantiate(&holder.transform());
    if (copy == nullptr) return nullptr;
    if (auto* rect = copy->getComponent<engine::ui::RectTransform>()) MyUtils::Stretch(*rect);
    copy->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    return copy;
}

// Walks a copy of the child list, so destroying a child cannot disturb the loop.
void destroyChildren(engine::GameObject& parent) {
    for (engine::Transform* child : std::vector<engine::Transform*>(parent.transform().children()))
        engine::destroy(&child->gameObject());
}

// Takes handles to objects and to components alike: an object is switched itself, a component
// through the object it sits on. A dead handle is skipped.
template <class T>
void showPerkPart(const engine::Handle<T>& handle, bool shown) {
    if (T* live = handle.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            live->setActive(shown);
        else
            live->gameObject().setActive(shown);
    }
}

// First entry of that type wins; null entries are passed over.
std::shared_ptr<PerkModel> heldOfType(const std::vector<std::shared_ptr<PerkModel>>& held, PerkType type) {
    for (const auto& perk : held)
        if (perk && perk->m_PerkName == type) return perk;
    return nullptr;
}

}  // namespace

engine::GameObject* ItemPerk::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "ItemPerk", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* card = root->addComponent<ItemPerk>();
    engine::ui::Image* bg = engine::ui::createImage("PerkBG", root, ElementOptions::stretch());
    bg->setColor(engine::Color::fromRgba8(40, 44, 66));
    card->m_PerkBG = bg;
    root->addComponent<engine::ui::Button>();

    const ElementOptions full = ElementOptions::stretch();
    card->m_ActiveGradient = panel("ActiveGradient", root, full, engine::Color::fromRgba8(60, 90, 170));
    card->m_PassiveGradient = panel("PassiveGradient", root, full, engine::Color::fromRgba8(60, 140, 90));
    card->m_SuperGradient = panel("SuperGradient", root, full, engine::Color::fromRgba8(170, 90, 40));
    const ElementOptions header = ElementOptions::at({0.5f, 1.0f}, {0.0f, -22.0f}, {kWidth, 44.0f});
    card->m_ActiveHeader = panel("ActiveHeader", root, header, engine::Color::fromRgba8(90, 130, 230));
    card->m_PassiveHeader = panel("PassiveHeader", root, header, engine::Color::fromRgba8(90, 200, 120));
    card->m_SuperHeader = panel("SuperHeader", root, header, engine::Color::fromRgba8(240, 170, 50));
    card->m_LbPerkName = perkLabel("LbPerkName", root, header, 20.0f);

    card->m_ImgMask = engine::ui::createElement(
        "ImgMask", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {96.0f, 96.0f}));
    // The field holds the label's object rather than its text, since the badge is only switched on
    // and off and its wording stays the same.
    card->m_NewPerkText =
        &perkLabel("NewPerkText", root, ElementOptions::at({0.0f, 1.0f}, {34.0f, -60.0f}, {60.0f, 24.0f}),
                   18.0f, "NEW")
             ->gameObject();
    card->m_NewPerkText->setActive(false);

    // The inactive row passes no list because its stars are shown and hidden only as a whole row;
    // the active row's stars are switched one by one.
    card->m_InactiveStarContainer = starRow("InactiveStarContainer", root, -26.0f, kStarInactive, nullptr);
    card->m_ActiveStarContainer =
        starRow("ActiveStarContainer", root, -26.0f, kStarActive, &card->m_ActiveStars);
    engine::GameObject* superStars = engine::ui::createElement(
        "SuperStarContainer", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -26.0f}, {150.0f, 28.0f}));
    engine::ui::createImage("SuperStar", superStars, ElementOptions::at({0.5f, 0.5f}, {}, {34.0f, 34.0f}),
                            kStarActive)
        ->setColor(engine::Color::fromRgba8(255, 200, 60));
    superStars->setActive(false);
    card->m_SuperStarContainer = superStars;

    card->m_LbPerkInfo = perkLabel(
        "LbPerkInfo", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 60.0f}, {kWidth - 12.0f, 56.0f}), 15.0f);
    engine::GameObject* infoBox =
        panel("PerkInfoHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, -40.0f}, {kWidth, 70.0f}),
              engine::Color::fromRgba8(20, 20, 30, 230));
    card->m_LbInfoBox = perkLabel("TxtInfo", infoBox, ElementOptions::stretch(), 14.0f);
    card->m_PerkInfoHolder = infoBox;

    engine::GameObject* evo = engine::ui::createElement(
        "EvoContainer", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 18.0f}, {kWidth, 32.0f}));
    // This label carries a Text component, which is how RemoveAllChildrenEvoPerk tells it from the
    // hint icons and keeps it.
    perkLabel("LbEvo", evo, ElementOptions::at({0.0f, 0.5f}, {24.0f, 0.0f}, {44.0f, 28.0f}), 12.0f, "EVO");
    evo->setActive(false);
    card->m_EvoContainer = evo;

    card->m_DisablePanel =
        panel("DisablePanel", root, ElementOptions::stretch(), engine::Color::fromRgba8(0, 0, 0, 150));

    auto* anim = root->addComponent<AnimShowUI>();
    card->m_AnimUI = anim;
    return root;
}

engine::GameObject* ItemPerk::BuildEvoImage() {
    engine::ui::Image* holder = engine::ui::createImage(
        "EvoImage", nullptr, ElementOptions::at({0.0f, 0.5f}, {0.0f, 0.0f}, {28.0f, 28.0f}));
    holder->setColor(engine::Color::fromRgba8(30, 30, 40));
    holder->setRaycastTarget(false);
    return &holder->gameObject();
}

void ItemPerk::awake() {
    if (!m_AnimUI) m_AnimUI = gameObject().getComponentInChildren<AnimShowUI>(true);
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) {
        // The listener holds a handle instead of a raw pointer, so a click that arrives after the
        // component is gone does nothing.
        const engine::Handle<ItemPerk> self(this);
        button->onClick().addListener([self] {
            if (ItemPerk* live = self.get()) live->OnClickPerk();
        });
    }
}

// Blinking stars and pulsing hints loop without end, so they have to be stopped here before their
// targets go away.
void ItemPerk::onDestroy() {
    killAnimations();
}

void ItemPerk::killAnimations() {
    for (const engine::TweenHandle& tween : allTweeningSequence)
        tween.kill();
    allTweeningSequence.clear();
}

// Works on a clone, so later changes to the caller's perk do not reach the card until SetPerk is
// called again. A null perk is accepted and leaves the card with its frame, stars and hints
// hidden.
void ItemPerk::SetPerk(const std::shared_ptr<PerkModel>& perk, bool showTitle, float delayAnim,
                       int32_t number) {
    m_PerkData = perk ? perk->Clone() : nullptr;
    m_ShowTitle = showTitle;
    m_Number = number;
    if (AnimShowUI* anim = m_AnimUI.get()) {
        // The delay is set before StartAnim so that this start can use it.
        anim->m_DelayAnim = delayAnim;
        anim->StartAnim(true);
    }
    UpdateUI();
}

// Reads the level from the run's list, not from the card's clone, whose own stacking may differ.
// Without a run or a perk the level is 0, which UpdateUI shows as a new perk.
int32_t ItemPerk::heldLevel(bool passive) const {
    const GameDataManager* run = GameDataManager::GetRunning();
    if (run == nullptr || !m_PerkData) return 0;
    const auto held =
        heldOfType(passive ? run->m_ListPassivePerks : run->m_ListPerks, m_PerkData->m_PerkName);
    return held ? held->currentStacking : 0;
}

// Brings the card to a blank state that UpdateUI can add to; a part missed here would stay visible
// when the card is reused for another kind of perk. The icon is left alone, as UpdateUI replaces
// it only when the type changes.
void ItemPerk::ResetUI() {
    m_AppliedStar.clear();
    for (const auto* part : {&m_ActiveHeader, &m_PassiveHeader, &m_SuperHeader, &m_ActiveGradient,
                             &m_PassiveGradient, &m_SuperGradient, &m_NewPerkText, &m_DisablePanel})
        showPerkPart(*part, false);
    RemoveAllChildrenEvoPerk();
    for (const auto* group : {&m_InactiveStarContainer, &m_ActiveStarContainer, &m_SuperStarContainer})
        showPerkPart(*group, false);
    for (const auto& star : m_ActiveStars)
        if (engine::ui::Image* live = star.get()) {
            // A blink may have stopped halfway through its fade, so full opacity is restored
            // before the star is used again.
            live->setAlpha(1.0f);
            live->gameObject().setActive(false);
        }
    showPerkPart(m_EvoContainer, false);
    m_EvoHints.clear();
    m_EvoHintPulses.clear();
    killAnimations();
}

// Clears the hint icons of the previous fill but keeps direct children that have a Text component.
// The list is copied first because children are destroyed during the walk.
void ItemPerk::RemoveAllChildrenEvoPerk() {
    engine::GameObject* container = m_EvoContainer.get();
    if (container == nullptr) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(container->transform().children()))
        if (child->gameObject().getComponent<engine::ui::Text>() == nullptr)
            engine::destroy(&child->gameObject());
}

void ItemPerk::UpdateUI() {
    ResetUI();
    if (!m_PerkData) return;
    const PerkModel& perk = *m_PerkData;
    if (engine::ui::Image* bg = m_PerkBG.get())
        bg->gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    gameObject().setName(perk.m_NameCode);
    if (engine::ui::Text* name = m_LbPerkName.get())
        name->setText(LanguageUtils::GetLocalizeShort(perk.m_NameCode + "_name", "Perk"));
    gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});

    // The icon is rebuilt only when the type differs from the last one shown, so refreshing the
    // same perk keeps the existing copy.
    if (perk.m_PerkName != oldPerkName) {
        if (engine::GameObject* holder = m_ImgMask.get()) {
            destroyChildren(*holder);
            placeIcon(*holder, perk.m_PerkName);
        }
    }
    oldPerkName = perk.m_PerkName;

    const GameDataManager* run = GameDataManager::GetRunning();
    // Levels gained by one pick; without a run a single level is assumed.
    const int32_t perPick = run != nullptr ? run->m_PerkLvUpPerAttempt : 1;
    engine::ui::Text* info = m_LbPerkInfo.get();
    const auto describe = [&](const std::string& key) {
        if (info != nullptr) info->setText(LanguageUtils::GetLocalizeShort(key, "Perk"));
    };

    // Active perks that are not evolved. The order of the branches matters: the next one tests
    // only IsActive and so receives just the evolved ones.
    if (perk.IsActive() && !perk.IsEvolved()) {
        showPerkPart(m_ActiveHeader, true);
        showPerkPart(m_ActiveGradient, true);
        int32_t held = std::min(heldLevel(false), kTopLevel);
        if (held <= 0) {
            showPerkPart(m_NewPerkText, true);
            held = 0;
        }
        // The text describes the level after the pick. Held 2 with 2 per pick uses the name code
        // followed by 4; held 4 with 2 per pick is clamped to 5.
        const int32_t next = std::min(held + perPick, kTopLevel);
        describe(perk.m_NameCode + std::to_string(next));
        fillActiveStars(held, perPick, true);
    } else if (perk.IsActive()) {
        // An evolved perk has no levels to count, so it gets the single super star and a
        // description key without a level number.
        showPerkPart(m_SuperHeader, true);
        showPerkPart(m_SuperGradient, true);
        showPerkPart(m_SuperStarContainer, true);
        describe(perk.m_NameCode);
    } else if (perk.m_Category == PerkCategory::PassiveSkill) {
        showPerkPart(m_PassiveHeader, true);
        showPerkPart(m_PassiveGradient, true);
        // Same steps as for an active perk, but the level comes from the passive list and
        // evolution hints are added.
        int32_t held = std::min(heldLevel(true), kTopLevel);
        if (held <= 0) {
            showPerkPart(m_NewPerkText, true);
            held = 0;
        }
        const int32_t next = std::min(held + perPick, kTopLevel);
        describe(perk.m_NameCode + std::to_string(next));
        fillActiveStars(held, perPick, false);
        fillEvolutionHints();
    } else {
        // Remaining categories borrow the passive frame, with no stars, no badge and a key without
        // a level number.
        showPerkPart(m_PassiveHeader, true);
        showPerkPart(m_PassiveGradient, true);
        describe(perk.m_NameCode);
    }
}

// Lights the held levels steadily and makes the levels a pick would add blink. Held 2 with 2 per
// pick gives steady stars at indices 0 and 1 and blinking ones at 2 and 3. Expects ResetUI to have
// hidden the stars and restored their opacity.
void ItemPerk::fillActiveStars(int32_t held, int32_t perPick, bool stopAtTop) {
    showPerkPart(m_ActiveStarContainer, true);
    showPerkPart(m_InactiveStarContainer, true);
    const int32_t stars = static_cast<int32_t>(m_ActiveStars.size());
    for (int32_t i = 0; i < held && i < stars; ++i)
        if (engine::ui::Image* star = m_ActiveStars[static_cast<size_t>(i)].get())
            star->gameObject().setActive(true);
    if (stopAtTop && held > kTopLevel - 1) return;
    // Stops at the top level even if the pick grants more: held 4 with 2 per pick blinks only
    // index 4. A star whose handle is dead still uses up its level.
    for (int32_t added = 0, index = held; added < perPick && index <= kTopLevel - 1 && index < stars;
         ++added, ++index) {
        engine::ui::Image* star = m_ActiveStars[static_cast<size_t>(index)].get();
        if (star == nullptr) continue;
        star->gameObject().setActive(true);
        // Remembered so that OnClickPerk can fade in exactly the stars that were blinking.
        m_AppliedStar.emplace_back(star);
        allTweeningSequence.push_back(engine::ui::DOFade(*star, 0.0f, 0.5f)
                                          .setLoops(-1, engine::LoopType::Yoyo)
                                          .setIgnoreTimeScale(true));
    }
}

// Shows which perks combine with this passive one. It looks through the run's evolved perks for
// those named in this perk's m_ListUpgrade, collects hints from their conditions and places one
// icon for each. Hints that match something already held pulse.
void ItemPerk::fillEvolutionHints() {
    const GameDataManager* run = GameDataManager::GetRunning();
    engine::GameObject* container = m_EvoContainer.get();
    if (run == nullptr || container == nullptr || !m_PerkData) return;
    // The first held weapon decides which weapon hints are relevant below.
    std::shared_ptr<PerkModel> weapon;
    for (const auto& held : run->m_ListPerks)
        if (held && held->m_Category == PerkCategory::Weapon) {
            weapon = held;
            break;
        }
    const auto& upgrades = *m_PerkData->m_ListUpgrade;
    std::vector<PerkType> hints;
    for (const auto& evolved : run->m_ListAllPerks) {
        if (!evolved || !evolved->IsEvolved()) continue;
        if (std::find(upgrades.begin(), upgrades.end(), evolved->m_PerkName) == upgrades.end()) continue;
        for (PerkType type : *evolved->m_PerkCondition) {
            const auto record = DBHelper::GetPerkModelByPerkNameType(type);
            if (!record) continue;
            // Active skills are hinted whether held or not. A weapon is hinted only if it is the
            // held one or appears in the held weapon's own conditions; other categories, passive
            // ones included, are left out.
            bool hinted = record->m_Category == PerkCategory::ActiveSkill;
            if (!hinted && weapon && record->m_Category == PerkCategory::Weapon) {
                const auto& own = *weapon->m_PerkCondition;
                hinted = type == weapon->m_PerkName || std::find(own.begin(), own.end(), type) != own.end();
            }
            // Two evolutions that need the same perk give one hint, at the place where it was
            // first found.
            if (hinted && std::find(hints.begin(), hints.end(), type) == hints.end()) hints.push_back(type);
        }
    }
    // The container was hidden by ResetUI, so with no hints the whole row, label included, stays
    // out of sight.
    if (hints.empty()) return;
    container->setActive(true);
    // Icons are placed at x = 56, 88, 120 and so on. The position advances only after a holder was
    // created, so a failed one leaves no gap.
    float x = 56.0f;
    for (PerkType type : hints) {
        engine::GameObject* hint = m_EvoImgPrefab ? m_EvoImgPrefab() : BuildEvoImage();
        if (hint == nullptr) continue;
        hint->transform().setParent(&container->transform(), false);
        if (auto* rect = hint->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({x, 0.0f});
        x += 32.0f;
        hint->setActive(true);
        placeIcon(*hint, type);
        bool pulses = false;
        for (const auto& held : run->m_ListPerks) {
            if (!held) continue;
            const auto& cond = *held->m_PerkCondition;
            // A held perk also counts when the hinted type is among its conditions, so a held
            // evolved perk still matches the types it was made from.
            if (held->m_PerkName == type || std::find(cond.begin(), cond.end(), type) != cond.end()) {
                pulses = true;
                break;
            }
        }
        if (pulses) {
            // One round lasts 2 seconds: half a second up to triple size, half a second back to
            // normal and a second of rest.
            engine::TweenHandle pulse = engine::TweenManager::current().sequence();
            pulse.append(engine::DOScale(*hint, 3.0f, 0.5f))
                .append(engine::DOScale(*hint, 1.0f, 0.5f))
                .appendInterval(1.0f)
                .setLoops(-1)
                .setIgnoreTimeScale(true);
            allTweeningSequence.push_back(pulse);
        }
        // Both lists grow together, so the same index describes the same hint.
        m_EvoHints.push_back(type);
        m_EvoHintPulses.push_back(pulses);
    }
}

// Runs the pick in a fixed order: report the tap, stop the blinking, fade in the gained stars,
// then report the apply. The flag is lowered before the first callback, so a second tap, even one
// made from inside it, is ignored.
void ItemPerk::OnClickPerk() {
    if (!m_CanClick) return;
    m_CanClick = false;
    if (m_OnClickPerk) m_OnClickPerk(this);
    killAnimations();
    // Stopping a blink leaves its star at whatever opacity it had, so all stars are made solid
    // before the gained ones are cleared for their fade.
    for (const auto& star : m_ActiveStars)
        if (engine::ui::Image* live = star.get()) live->setAlpha(1.0f);
    engine::TweenHandle pick = engine::TweenManager::current().sequence();
    for (const auto& star : m_AppliedStar)
        if (engine::ui::Image* live = star.get()) {
            live->setAlpha(0.0f);
            // Fades are appended and so play one after another. Two gained stars take 0.2 seconds,
            // and the apply callback follows 0.35 seconds later, at about 0.55; with no gained
            // stars only the 0.35 wait remains.
            pick.append(engine::ui::DOFade(*live, 1.0f, 0.1f));
        }
    const engine::Handle<ItemPerk> self(this);
    pick.appendInterval(0.35f).appendCallback([self] {
        ItemPerk* live = self.get();
        if (live == nullptr || !live->m_OnApplyPerk) return;
        // Calls a copy, because the callback may replace m_OnApplyPerk or destroy the card, which
        // would otherwise destroy the function while it runs.
        std::function<void(ItemPerk*)> apply = live->m_OnApplyPerk;
        apply(live);
    });
    pick.setIgnoreTimeScale(true);
    // Being in the shared list, the pick is also stopped by ResetUI: refreshing the card before
    // the sequence ends cancels the pending apply callback.
    allTweeningSequence.push_back(pick);
}

// Switches the description box and, when showing it with a perk set, fills it from the plain name
// code in the default category rather than the Perk one.
void ItemPerk::ShowInfo(bool isShow) {
    engine::GameObject* box = m_PerkInfoHolder.get();
    if (box == nullptr) return;
    box->setActive(isShow);
    if (!isShow || !m_PerkData) return;
    if (engine::ui::Text* text = m_LbInfoBox.get())
        text->setText(LanguageUtils::GetLocalizeShort(m_PerkData->m_NameCode, LanguageCategory::Default));
    // The text has just changed, so the layout is rebuilt at once instead of being left for a
    // later pass.
    if (auto* rect = box->getComponent<engine::ui::RectTransform>())
        MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// Writes the model's m_Name in place of the localized name set by UpdateUI; the next refresh puts
// the localized one back. The text is updated even when the label is being hidden.
void ItemPerk::ShowPerkName(bool isShow) {
    engine::ui::Text* name = m_LbPerkName.get();
    if (name == nullptr) return;
    if (m_PerkData) name->setText(m_PerkData->m_Name);
    name->gameObject().setActive(isShow);
}

// Counts steady and blinking stars alike, so held 2 with 1 per pick gives 3. It checks each star's
// own active flag, not that of its row, which works because ResetUI hides the stars one by one.
int32_t ItemPerk::ShownStarCount() const {
    int32_t shown = 0;
    for (const auto& star : m_ActiveStars)
        if (const engine::ui::Image* live = star.get(); live != nullptr && live->gameObject().activeSelf())
            ++shown;
    return shown;
}
