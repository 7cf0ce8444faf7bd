// The perk lucky-wheel slot and result card.
#include "game/battle/modes/LuckyWheel.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/MyUtilsLayout.h"
#include "game/resources/LanguageUtils.h"

namespace {

using engine::ui::ElementOptions;

// Builds the lucky-wheel slot and the result card in code and fills them for a perk. The slot only
// switches what its caller asks for: SetImage takes in an icon, SetCategory turns on a background
// and ClearImage undoes both. The result card keeps a clone of its perk, and SetPerk leads to
// UpdateUI, which resets the headers, stars and icon before it shows those that fit the perk's
// category and evolution. Both rely on that reset, since the filling steps mostly turn things on
// and seldom off.
engine::GameObject* wheelPanel(const char* name, engine::GameObject* parent, const ElementOptions& at,
                               engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, at);
    image->setColor(color);
    image->setRaycastTarget(false);
    image->gameObject().setActive(false);
    return &image->gameObject();
}

// Unlike the images from wheelPanel, a label starts active, so a caller that wants it hidden must
// switch it off, as the result card does for its NEW tag.
engine::ui::Text* wheelLabel(const char* name, engine::GameObject* parent, const ElementOptions& at,
                             float size, const std::string& text = {}) {
    engine::ui::Text* shown = engine::ui::createText(name, parent, text, at);
    shown->setFontSize(size);
    shown->setAlignment(engine::ui::Alignment::MiddleCenter);
    shown->setColor(engine::Color::fromRgba8(240, 240, 246));
    shown->setRaycastTarget(false);
    return shown;
}

using engine::ui::setShown;

void clearChildren(const engine::Handle<engine::GameObject>& holder) {
    engine::GameObject* live = holder.get();
    if (live == nullptr) return;
    // Walks a copy of the child list, since destroying children may change the live one.
    for (engine::Transform* child : std::vector<engine::Transform*>(live->transform().children()))
        engine::destroy(&child->gameObject());
}

// Puts `image` under `holder`, fitted to it at scale 1.
void placeFitted(engine::GameObject& holder, engine::GameObject& image) {
    // The parent is set before the fit because the image is fitted to its holder. The scale comes
    // last, so it replaces whatever scale the image arrived with.
    image.transform().setParent(&holder.transform(), false);
    MyUtils::AutoPositionRectTransform(&image);
    image.transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

engine::GameObject* wheelStarRow(const char* name, engine::GameObject* parent, float y, const char* sprite,
                                 std::vector<engine::Handle<engine::ui::Image>>* stars) {
    engine::GameObject* row =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, y}, {180.0f, 32.0f}));
    for (int32_t i = 0; i < LuckyWheelResult::kMaxStars; ++i) {
        // The stars stand 34 apart from x -68, so five of them sit at -68, -34, 0, 34 and 68,
        // centred on the row.
        std::string starName = "Star" + std::to_string(i + 1);
        engine::ui::Image* star = engine::ui::createImage(
            starName, row,
            ElementOptions::at({0.5f, 0.5f}, {-68.0f + 34.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f}),
            sprite);
        star->setRaycastTarget(false);
        // With a list, each star starts hidden and is collected so that fillStars can light the
        // first few. Without one, the stars stay on and only the row is switched.
        if (stars != nullptr) {
            star->gameObject().setActive(false);
            stars->emplace_back(star);
        }
    }
    row->setActive(false);
    return row;
}

}  // namespace

// ---- slot ----

engine::GameObject* LuckyWheelItem::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "LuckyWheelItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    auto* slot = root->addComponent<LuckyWheelItem>();
    const ElementOptions full = ElementOptions::stretch();
    slot->m_ActiveBG = wheelPanel("ActiveBG", root, full, engine::Color::fromRgba8(60, 90, 170));
    slot->m_PassiveBG = wheelPanel("PassiveBG", root, full, engine::Color::fromRgba8(60, 140, 90));
    slot->m_EvolveBG = wheelPanel("EvolveBG", root, full, engine::Color::fromRgba8(170, 90, 40));
    slot->m_SupplyBG = wheelPanel("SupplyBG", root, full, engine::Color::fromRgba8(120, 110, 60));
    slot->m_PerkSprite = engine::ui::createElement(
        "PerkSprite", root, ElementOptions::at({0.5f, 0.5f}, {}, {kSize - 24.0f, kSize - 24.0f}));
    // The four edges hang under one parent, so the whole frame is shown or hidden with a single
    // switch.
    engine::GameObject* selected = engine::ui::createElement("SelectedEffect", root, full);
    for (const auto& [name, at] :
         {std::pair{"Top", ElementOptions::at({0.5f, 1.0f}, {0.0f, -3.0f}, {kSize, 6.0f})},
          std::pair{"Bottom", ElementOptions::at({0.5f, 0.0f}, {0.0f, 3.0f}, {kSize, 6.0f})},
          std::pair{"Left", ElementOptions::at({0.0f, 0.5f}, {3.0f, 0.0f}, {6.0f, kSize})},
          std::pair{"Right", ElementOptions::at({1.0f, 0.5f}, {-3.0f, 0.0f}, {6.0f, kSize})}}) {
        engine::ui::Image* edge = engine::ui::createImage(name, selected, at);
        edge->setColor(engine::Color::fromRgba8(255, 230, 90));
        edge->setRaycastTarget(false);
    }
    selected->setActive(false);
    slot->m_SelectedEffect = selected;
    return root;
}

void LuckyWheelItem::SelectSlot(bool select) {
    engine::ParticleSystem* particle = m_SelectParticle.get();
    if (particle == nullptr) return;
    // Stops and clears before playing, so selecting a slot again restarts the effect instead of
    // adding to particles still alive.
    particle->stop();
    if (!select) return;
    particle->clear();
    particle->play();
}

// Switches only the frame, while SelectSlot switches only the particles, so the two marks are
// independent.
void LuckyWheelItem::DecideSlot(bool select) {
    setShown(m_SelectedEffect, select);
}

void LuckyWheelItem::ClearImage() {
    clearChildren(m_PerkSprite);
    if (engine::ParticleSystem* particle = m_SelectParticle.get()) particle->stop();
    ResetState();
}

// Keeps the icon. SetCategory only turns a background on, so this must run between two categories
// or both backgrounds would show.
void LuckyWheelItem::ResetState() {
    setShown(m_SelectedEffect, false);
    for (const auto* bg : {&m_ActiveBG, &m_PassiveBG, &m_EvolveBG, &m_SupplyBG})
        setShown(*bg, false);
}

// Does not remove an earlier icon: call ClearImage first, or the two lie on top of each other. If
// the holder is gone, the image is left where it was.
void LuckyWheelItem::SetImage(engine::GameObject* image) {
    engine::GameObject* holder = m_PerkSprite.get();
    if (image == nullptr || holder == nullptr) return;
    placeFitted(*holder, *image);
}

void LuckyWheelItem::SetCategory(PerkCategory category, bool isSuper) {
    if (!m_SelectedEffect) return;
    // isSuper counts only for weapons and active skills; a passive skill keeps the passive
    // background either way, and the remaining categories share the supply one.
    switch (category) {
        case PerkCategory::Weapon:
        case PerkCategory::ActiveSkill:
            setShown(isSuper ? m_EvolveBG : m_ActiveBG, true);
            break;
        case PerkCategory::PassiveSkill:
            setShown(m_PassiveBG, true);
            break;
        default:
            setShown(m_SupplyBG, true);
            break;
    }
}

// ---- result card ----

engine::GameObject* LuckyWheelResult::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "LuckyWheelResult", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* card = root->addComponent<LuckyWheelResult>();
    engine::ui::Image* bg = engine::ui::createImage("Bg", root, ElementOptions::stretch());
    bg->setColor(engine::Color::fromRgba8(40, 44, 66));
    bg->setRaycastTarget(false);

    const ElementOptions header = ElementOptions::at({0.5f, 1.0f}, {}, {kWidth, 48.0f});
    // The three headers share one place on the card, so only one should be on at a time; ResetUI
    // hides them all before UpdateUI picks one.
    card->m_ActiveHeader = wheelPanel("ActiveHeader", root, header, engine::Color::fromRgba8(90, 130, 230));
    card->m_PassiveHeader = wheelPanel("PassiveHeader", root, header, engine::Color::fromRgba8(90, 200, 120));
    card->m_SuperHeader = wheelPanel("SuperHeader", root, header, engine::Color::fromRgba8(240, 170, 50));
    card->m_LbPerkName = wheelLabel("LbPerkName", root, header, 22.0f);

    card->m_ImgPerk = engine::ui::createElement(
        "ImgPerk", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -58.0f}, {100.0f, 100.0f}));
    card->m_NewPerkText =
        &wheelLabel("NewPerkText", root, ElementOptions::at({0.0f, 1.0f}, {8.0f, -54.0f}, {56.0f, 24.0f}),
                    18.0f, "NEW")
             ->gameObject();
    card->m_NewPerkText->setActive(false);

    // The star rows are children of this container and have switches of their own, so showing
    // stars takes both the container and a row inside it.
    engine::GameObject* stars = engine::ui::createElement(
        "StarContainer", root, ElementOptions::at({0.5f, 1.0f}, {0.0f, -164.0f}, {180.0f, 32.0f}));
    stars->setActive(false);
    card->m_StarContainer = stars;
    card->m_InactiveStarContainer =
        wheelStarRow("InactiveStarContainer", stars, 0.0f, "Images/UI/star_inactive", nullptr);
    // Uses the same place and spacing as the inactive row, so each lit star falls exactly on its
    // unlit one.
    card->m_ActiveStarContainer =
        wheelStarRow("ActiveStarContainer", stars, 0.0f, "Images/UI/star_active", &card->m_ActiveStars);
    engine::GameObject* superStars = engine::ui::createElement(
        "SuperStarContainer", stars, ElementOptions::at({0.5f, 0.5f}, {}, {180.0f, 32.0f}));
    engine::ui::createImage("SuperStar", superStars, ElementOptions::at({0.5f, 0.5f}, {}, {38.0f, 38.0f}),
                            "Images/UI/star_active")
        ->setColor(engine::Color::fromRgba8(255, 200, 60));
    superStars->setActive(false);
    card->m_SuperStarContainer = superStars;

    card->m_LbPerkInfo =
        wheelLabel("LbPerkInfo", root,
                   ElementOptions::at({0.5f, 1.0f}, {0.0f, -204.0f}, {kWidth - 16.0f, 78.0f}), 17.0f);
    engine::ui::Image* infoBox = engine::ui::createImage(
        "PerkInfoHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, -44.0f}, {kWidth, 80.0f}));
    infoBox->setColor(engine::Color::fromRgba8(20, 20, 30, 230));
    infoBox->setRaycastTarget(false);
    card->m_LbInfoBox = wheelLabel("TxtInfo", &infoBox->gameObject(), ElementOptions::stretch(), 15.0f);
    infoBox->gameObject().setActive(false);
    card->m_PerkInfoHolder = &infoBox->gameObject();
    return root;
}

void LuckyWheelResult::SetPerk(const std::shared_ptr<PerkModel>& perk, bool showTitle, float /*delayAnim*/,
                               int32_t number) {
    m_ShowTitle = showTitle;
    // The card keeps a clone, so the caller's perk can be replaced or dropped without touching the
    // card; call SetPerk again to show a new state. A null perk empties the card.
    m_PerkData = perk ? perk->Clone() : nullptr;
    m_Number = number;
    UpdateUI();
}

void LuckyWheelResult::ResetUI() {
    // The NEW tag is reset with the headers because fillStars only turns it on.
    for (const auto* header : {&m_ActiveHeader, &m_PassiveHeader, &m_SuperHeader, &m_NewPerkText})
        setShown(*header, false);
    for (const auto* group :
         {&m_StarContainer, &m_InactiveStarContainer, &m_ActiveStarContainer, &m_SuperStarContainer})
        setShown(*group, false);
    // Stars are hidden one by one because fillStars only lights them; otherwise going from four
    // stars to two would still show four.
    for (const auto& star : m_ActiveStars)
        setShown(star, false);
    clearChildren(m_ImgPerk);
}

void LuckyWheelResult::UpdateUI() {
    ResetUI();
    engine::Transform& own = gameObject().transform();
    if (!m_PerkData) {
        m_InfoKey.clear();
        // Without a perk the card is flattened to zero height rather than deactivated; the next
        // perk sets the scale back to 1.
        own.setLocalScale({1.0f, 0.0f, 1.0f});
        return;
    }
    const PerkModel& perk = *m_PerkData;
    gameObject().setName(perk.m_NameCode);
    if (engine::ui::Text* name = m_LbPerkName.get())
        name->setText(LanguageUtils::GetLocalizeShort(perk.m_NameCode + "_name", "Perk"));
    own.setLocalScale({1.0f, 1.0f, 1.0f});

    // A missing holder, image or copy only leaves the icon area empty; the rest of the card is
    // still filled.
    if (engine::GameObject* holder = m_ImgPerk.get())
        if (const auto icon = GameDataManager::GetPerkImg(perk.m_PerkName))
            if (engine::GameObject* copy = icon->instantiate(&holder->transform()))
                placeFitted(*holder, *copy);

    // Without a running game this is null, fillStars gets no list and the perk counts as new.
    const GameDataManager* run = GameDataManager::GetRunning();
    const bool active =
        perk.m_Category == PerkCategory::Weapon || perk.m_Category == PerkCategory::ActiveSkill;
    // The text key is the name code followed by the level: a code of "Abc" at stacking 3 gives
    // "Abc3". Evolved perks and the remaining categories use the bare code.
    const std::string leveled = perk.m_NameCode + std::to_string(perk.currentStacking);
    // Only weapons and active skills can reach the super header; an evolved passive still takes
    // the passive branch with its stars.
    if (active && !perk.IsEvolved()) {
        setShown(m_ActiveHeader, true);
        fillStars(run != nullptr ? &run->m_ListPerks : nullptr);
        m_InfoKey = leveled;
    } else if (active) {
        setShown(m_SuperHeader, true);
        setShown(m_StarContainer, true);
        setShown(m_SuperStarContainer, true);
        m_InfoKey = perk.m_NameCode;
    } else if (perk.m_Category == PerkCategory::PassiveSkill) {
        setShown(m_PassiveHeader, true);
        fillStars(run != nullptr ? &run->m_ListPassivePerks : nullptr);
        m_InfoKey = leveled;
    } else {
        setShown(m_PassiveHeader, true);
        m_InfoKey = perk.m_NameCode;
    }
    if (engine::ui::Text* info = m_LbPerkInfo.get())
        info->setText(LanguageUtils::GetLocalizeShort(m_InfoKey, "Perk"));
}

// Needs m_PerkData, which UpdateUI has checked before it calls this.
void LuckyWheelResult::fillStars(const std::vector<std::shared_ptr<PerkModel>>* held) {
    for (const auto* group : {&m_StarContainer, &m_InactiveStarContainer, &m_ActiveStarContainer})
        setShown(*group, true);
    // The held list is matched by m_PerkName and decides only the NEW tag; the number of stars
    // comes from the card's own perk.
    const bool owned = held != nullptr && std::any_of(held->begin(), held->end(), [&](const auto& perk) {
                           return perk && perk->m_PerkName == m_PerkData->m_PerkName;
                       });
    if (!owned) setShown(m_NewPerkText, true);
    // The smallest of the three keeps the index inside the list: stacking 3 with five stars lights
    // indexes 0 to 2, and stacking 7 lights all five at most. Zero or a negative stacking lights
    // none.
    const int32_t shown =
        std::min({m_PerkData->currentStacking, kMaxStars, static_cast<int32_t>(m_ActiveStars.size())});
    for (int32_t i = 0; i < shown; ++i)
        setShown(m_ActiveStars[static_cast<size_t>(i)], true);
}

// Puts the perk's m_Name in place of the localized text from UpdateUI, even when hiding. UpdateUI
// does not switch the label on, so a hidden name stays hidden until this is called with true.
void LuckyWheelResult::ShowPerkName(bool isShow) {
    engine::ui::Text* name = m_LbPerkName.get();
    if (name == nullptr) return;
    if (m_PerkData) name->setText(m_PerkData->m_Name);
    name->gameObject().setActive(isShow);
}

void LuckyWheelResult::ShowInfo(bool isShow) {
    engine::GameObject* box = m_PerkInfoHolder.get();
    if (box == nullptr) return;
    box->setActive(isShow);
    if (!isShow || !m_PerkData) return;
    if (engine::ui::Text* text = m_LbInfoBox.get())
        text->setText(LanguageUtils::GetLocalizeShort(m_PerkData->m_NameCode, LanguageCategory::Default));
    // Runs after the box is active and its text is set, so the layout is worked out for the new
    // text at once.
    if (auto* rect = box->getComponent<engine::ui::RectTransform>())
        MyUtils::ForceRebuildLayoutImmediate(*rect);
}

int32_t LuckyWheelResult::ShownStarCount() const {
    int32_t shown = 0;
    // Reads each star's own switch, not that of the rows above it, and skips stars that are gone.
    // For an evolved perk the result is 0, since ResetUI hid the stars and none were lit again.
    for (const auto& star : m_ActiveStars)
        if (const engine::ui::Image* live = star.get(); live != nullptr && live->gameObject().activeSelf())
            ++shown;
    return shown;
}
