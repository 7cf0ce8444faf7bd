// The roster list item and its template.
#include "game/screens/hero/ItemHero.h"

#include <exception>
#include <string>

#include "engine/ui/HandleWrites.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/AnimShowUI.h"

namespace {

constexpr float kMinCardFontSize = 16.0f;
constexpr float kBorder = 9.0f;  // the frame picture's bottom border, in card units

// A picture of the card, or nothing where it has none (an image without one would be a white square). The
// image stays a hit target: the avatar is the card's button.
void setCardPicture(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    engine::ui::Image* live = image.get();
    if (live == nullptr) return;
    live->setSprite(sprite.value_or(std::string()));
    live->setAlpha(live->sprite().empty() ? 0.0f : 1.0f);
}

using engine::ui::setText;

std::string levelText(int32_t level) {
    std::string text = "Lv ";
    text += std::to_string(level);
    return text;
}

}  // namespace

engine::GameObject* ItemHero::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "ItemHero", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<ItemHero>();
    engine::ui::Image* frame = engine::ui::createImage("Frame", root, ElementOptions::stretch());
    frame->setRaycastTarget(false);
    item->borderImg = frame;
    engine::ui::Button* avatar = engine::ui::createButton(
        "BtnSelect", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 18.0f}, {kWidth - 26.0f, kWidth - 26.0f}));
    item->btnSelect = avatar;
    item->avatarHeroImg = avatar->gameObject().getComponent<engine::ui::Image>();
    engine::Handle<ItemHero> self(item);
    avatar->onClick().addListener([self] {
        if (ItemHero* live = self.get()) live->OnClickHeroAva();
    });
    // The pictures come with the hero; until then the card draws none of them.
    for (engine::ui::Image* picture : {frame, item->avatarHeroImg.get()})
        picture->setAlpha(0.0f);
    engine::ui::Image* letter = engine::ui::createImage(
        "ImgRarity", root, ElementOptions::at({0.0f, 1.0f}, {18.0f, -18.0f}, {28, 28}));
    letter->setRaycastTarget(false);
    letter->setAlpha(0.0f);
    item->m_ImgRarity = letter;
    // The selection tint lies under the texts, so it never dims them.
    engine::ui::Image* selected = engine::ui::createImage("ImgSelected", root, ElementOptions::stretch());
    selected->setColor(Color::fromRgba8(255, 230, 90, 90));
    selected->setRaycastTarget(false);
    selected->gameObject().setActive(false);
    item->m_ImgSelected = selected;
    // Name and level share the strip below the avatar, one short line each, at the smallest readable size,
    // inside the frame's border; light letters with a dark outline read on every frame and tint.
    item->txtHeroName = engine::ui::createText(
        "TxtHeroName", root, "HERO", ElementOptions::at({0.5f, 0.0f}, {0.0f, 27.0f}, {kWidth - 12, 19}));
    item->txtLevel = engine::ui::createText(
        "TxtLevel", root, "", ElementOptions::at({0.5f, 0.0f}, {0.0f, kBorder}, {kWidth - 12, 19}));
    for (engine::ui::Text* text : {item->txtHeroName.get(), item->txtLevel.get()}) {
        if (text == nullptr) continue;
        text->setFontSize(kMinCardFontSize);
        text->setAlignment(engine::ui::Alignment::MiddleCenter);
        text->setColor(Color::white());
        text->setOutline(Color::fromRgba8(20, 22, 34), 2.0f);
        text->setWrap(false);
        text->setRaycastTarget(false);
    }
    auto* grey = root->addComponent<UIEffect>();
    grey->setEnabled(false);
    item->uiEffect = grey;
    root->addComponent<AnimShowUI>()->m_AnimType = AnimShowUI::AnimType::Scale;
    return root;
}

void ItemHero::showAvatar(const std::string& nameCode) {
    setCardPicture(avatarHeroImg, GameUtils::LoadHeroAva(nameCode));
}

void ItemHero::paintLook() {
    const HeroModel& hero = *m_HeroData;
    const bool owned = hero.m_IsUnlock;
    setText(txtHeroName, hero.m_Name);
    UIEffect* effect = uiEffect.get();
    if (effect != nullptr) effect->setEnabled(false);
    showAvatar(hero.m_NameCode);
    setCardPicture(borderImg, GameUtils::GetHeroItemBG(owned ? hero.m_Rarity : ItemRarity::Common));
    setCardPicture(m_ImgRarity, GameUtils::GetRarityLetter(hero.m_Rarity));
    if (engine::ui::Button* button = btnSelect.get()) {
        std::string name = "ItemHero";
        name += hero.m_NameCode;
        button->gameObject().setName(std::move(name));
    }
    if (effect != nullptr && !owned) effect->setEnabled(true);
    IS_UNLOCK = owned;
    painted_ = true;
}

void ItemHero::paintLevel() {
    const HeroModel& hero = *m_HeroData;
    setText(txtLevel, hero.m_IsUnlock ? levelText(hero.m_Level)
                                      : LanguageUtils::GetLocalizeShort("Unowned", LanguageCategory::Hero));
}

void ItemHero::SetHeroData(const std::shared_ptr<HeroModel>& heroData) {
    m_HeroData = heroData;
    if (m_HeroData == nullptr) return;
    paintLook();
    UpdateUI();
}

void ItemHero::UpdateUI() {
    if (m_HeroData == nullptr) return;
    try {
        // The first call paints the whole look: the template's own look never stands for a hero.
        if (!painted_ || m_HeroData->m_IsUnlock != IS_UNLOCK) paintLook();
        paintLevel();
    } catch (const std::exception& e) {
        SimpleLog::Log("ItemHero refresh failed:", std::string(e.what()));
    }
}

void ItemHero::UpdateSimpleIcon() {
    if (m_HeroData == nullptr) return;
    showAvatar(m_HeroData->m_NameCode);
    setText(txtLevel, levelText(m_HeroData->m_Level));
}

void ItemHero::SetBasicHero(const std::shared_ptr<DBHeroConfig>& heroConfig, int32_t level, int32_t) {
    if (heroConfig == nullptr) return;
    if (const std::shared_ptr<HeroModel> hero = DBHelper::GetHeroByNameCode(heroConfig->hero_name_code))
        showAvatar(hero->m_NameCode);
    setText(txtLevel, levelText(level));
}

void ItemHero::CheckNotice() {
    if (m_HeroData != nullptr) (void)OfflineLogic::CheckLevelUpStatus(*m_HeroData);
}

void ItemHero::SetSelected(bool isSelect) {
    if (engine::ui::Image* mark = m_ImgSelected.get()) mark->gameObject().setActive(isSelect);
}

void ItemHero::OnClickHeroAva() {
    if (m_OnClickHeroAva) m_OnClickHeroAva(m_HeroData);
}

void ItemHero::SetDelayAnim(float delay) {
    AbstractItemUI::SetDelayAnim(delay);
    for (AnimShowUI* anim : gameObject().getComponentsInChildren<AnimShowUI>())
        if (anim->isActiveAndEnabled()) anim->StartAnim(true);
}
