// The heroes popup's bonus rows and their layouts.
#include "game/screens/hero/HeroBonusRows.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsText.h"
#include "game/resources/LanguageUtils.h"

namespace {

using engine::ui::ElementOptions;

// Builds the two kinds of bonus row in code and fills them from hero records. Each Create lays out
// a row of the given width and keeps handles to its children; UpdateUI then sets the texts and
// switches the lock, stars or overlay. Both rows compose their description the same way, an
// optional all-hero prefix followed by localized stat text. A child whose handle yields null is
// skipped.
std::string statText(const std::optional<std::string>& statType, float value) {
    const std::string code = statType.value_or("");
    std::string text = LanguageUtils::GetLocalizeShort(code, LanguageCategory::BonusLevelEvolve);
    const std::string formatted = MyUtils::GetStatValueFormat(code, value);
    const std::string marker = "{value}";
    // The search resumes after the inserted value, so a value that itself held the marker could
    // not loop forever. With "ATK {value}" and "5%", the marker is found at 4, the text becomes
    // "ATK 5%", and the search from 6 finds nothing.
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + formatted.size()))
        text.replace(at, marker.size(), formatted);
    return text;
}

std::string allHeroPrefix() {
    std::string text = LanguageUtils::GetLocalizeShort("allHero", LanguageCategory::BonusLevelEvolve);
    text += " ";
    return text;
}

// Takes x as the text's left edge and converts it to a centre position: x 34 and width 70 give a
// centre of 69, covering 34 to 104.
engine::ui::Text* rowText(const char* name, engine::GameObject* row, float x, float width) {
    engine::ui::Text* text = engine::ui::createText(
        name, row, "", ElementOptions::at({0.0f, 0.5f}, {x + width / 2.0f, 0.0f}, {width, 30.0f}));
    text->setFontSize(18.0f);
    text->setColor(engine::Color::white());
    text->setRaycastTarget(false);
    return text;
}

}  // namespace

HeroUnlockLevelBonus* HeroUnlockLevelBonus::Create(engine::GameObject* parent, float width) {
    engine::GameObject* row = engine::ui::createElement(
        "HeroUnlockLevelBonus", parent, ElementOptions::at({0.5f, 0.5f}, {}, {width, kHeight}));
    auto* bonus = row->addComponent<HeroUnlockLevelBonus>();
    bonus->m_TextLevel = rowText("TxtLevel", row, 34.0f, 70.0f);
    // The description starts at 110 and ends 10 short of the row's right edge, so the row must be
    // wider than 120. A width of 400 leaves 280 for the text.
    bonus->m_TextDescription = rowText("TxtDescription", row, 110.0f, width - 120.0f);
    engine::ui::Image* lock =
        engine::ui::createImage("IconLock", row, ElementOptions::at({0.0f, 0.5f}, {14.0f, 0.0f}, {22, 22}));
    lock->setColor(engine::Color::fromRgba8(150, 150, 160));
    lock->setRaycastTarget(false);
    bonus->m_IconLock = &lock->gameObject();
    return bonus;
}

void HeroUnlockLevelBonus::UpdateUI(const HeroLevelBonusStat& heroLevelBonusStat, bool isUnlock) {
    if (engine::GameObject* lock = m_IconLock.get()) lock->setActive(!isUnlock);
    if (engine::ui::Text* level = m_TextLevel.get()) {
        std::string text = "Lv. ";
        text += std::to_string(heroLevelBonusStat.level);
        level->setText(text);
    }
    std::string description = heroLevelBonusStat.allHero > 0 ? allHeroPrefix() : std::string();
    description += statText(heroLevelBonusStat.stat_Type, heroLevelBonusStat.stat_Value);
    if (engine::ui::Text* text = m_TextDescription.get()) text->setText(description);
}

HeroEvolveBonus* HeroEvolveBonus::Create(engine::GameObject* parent, float width) {
    engine::GameObject* row = engine::ui::createElement(
        "HeroEvolveBonus", parent, ElementOptions::at({0.5f, 0.5f}, {}, {width, kHeight}));
    auto* bonus = row->addComponent<HeroEvolveBonus>();
    // Star centres run from 14 to 94 in steps of 20. The last one ends at 103, just before the
    // description at 112, so a sixth star or wider spacing would run into the text.
    for (int32_t i = 0; i < 5; ++i) {
        std::string name = "Star_";
        name += std::to_string(i + 1);
        engine::ui::Image* star = engine::ui::createImage(
            name, row,
            ElementOptions::at({0.0f, 0.5f}, {14.0f + 20.0f * static_cast<float>(i), 0.0f}, {18, 18}),
            "Images/UI/star_active");
        star->setColor(engine::Color::fromRgba8(255, 210, 70));
        star->setRaycastTarget(false);
        bonus->m_ListStar.emplace_back(&star->gameObject());
    }
    bonus->m_EvolveDescription = rowText("TxtEvolveDescription", row, 112.0f, width - 120.0f);
    // The overlay is added after the stars and text so that it lies over them. Its partial alpha
    // leaves them visible, and with raycasts off it does not take input.
    engine::ui::Image* overlay = engine::ui::createImage("DisablePanel", row, ElementOptions::stretch());
    overlay->setColor(engine::Color::fromRgba8(20, 20, 30, 150));
    overlay->setRaycastTarget(false);
    bonus->m_DisablePanel = &overlay->gameObject();
    return bonus;
}

void HeroEvolveBonus::ResetUI() {
    if (engine::GameObject* overlay = m_DisablePanel.get()) overlay->setActive(false);
    for (const auto& star : m_ListStar)
        if (engine::GameObject* live = star.get()) live->setActive(false);
}

void HeroEvolveBonus::UpdateUI(const HeroEvolveBonusStat& evolveBonusStat, int32_t star, bool isEnable) {
    // A row can be filled again, so earlier stars are cleared first; otherwise going from four
    // stars to two would leave four lit.
    ResetUI();
    if (engine::GameObject* overlay = m_DisablePanel.get()) overlay->setActive(!isEnable);
    // The index is cast to signed so that a negative star count lights nothing instead of turning
    // into a huge unsigned number. A count above the list's size lights every star.
    for (size_t i = 0; i < m_ListStar.size() && static_cast<int32_t>(i) < star; ++i)
        if (engine::GameObject* live = m_ListStar[i].get()) live->setActive(true);
    // The stars and overlay are already up to date here; only the text is left as it was.
    if (evolveBonusStat.empty_level > 0) return;
    std::string description = evolveBonusStat.allHero > 0 ? allHeroPrefix() : std::string();
    int32_t n = 0;
    for (const EvolveBonusStat& stat : evolveBonusStat.stats) {
        // A missing stat type compares as an empty string. Skipped stats do not advance n, so they
        // leave no stray separator.
        if (enumnames::equalsIgnoringAsciiCase(stat.stat_Type.value_or(""), "skill_lv") ||
            stat.ignore_des > 0)
            continue;
        // The separator depends on n, not on whether the description is empty, so the first kept
        // stat follows the all-hero prefix without a comma.
        if (n > 0) description += ", ";
        if (stat.is_ability <= 0) description += statText(stat.stat_Type, stat.stat_Value);
        ++n;
    }
    if (engine::ui::Text* text = m_EvolveDescription.get()) text->setText(description);
}
