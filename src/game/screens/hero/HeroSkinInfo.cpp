// The skin info panel and its template.
#include "game/screens/hero/HeroSkinInfo.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsText.h"
#include "game/hero/DBHelperSkins.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Skin {

namespace {

using PopupBuilder::SetText;

// Fills the skin panel and passes a wish to buy on to whoever listens. Both UpdateInfo overloads
// set the tile first and end in showDefault when there is no custom skin to describe; otherwise
// the labels, price and buy button are taken from the skin. The chosen skin is kept in m_Skin,
// which ClickBuy sends out through ActionBuySkin. The panel itself neither charges the player nor
// refreshes after a purchase, so UpdateInfo has to be called again to show a changed state.
void showRarity(const engine::Handle<engine::ui::Text>& label, ItemRarity rarity) {
    engine::ui::Text* live = label.get();
    if (live == nullptr) return;
    live->setText(EnumToString(rarity));
    live->setColor(GameUtils::GetColorOfRarity(rarity));
}

// Changes the letters a to z and nothing else, so "default" becomes "DEFAULT" while the bytes of
// accented or non-Latin UTF-8 letters pass through intact.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

engine::GameObject* HeroSkinInfo::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "HeroSkinInfo", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {520.0f, 200.0f}));
    auto* info = root->addComponent<HeroSkinInfo>();
    engine::GameObject* tile = ItemHeroSkin::BuildTemplate();
    tile->transform().setParent(&root->transform(), false);
    if (auto* rect = tile->getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({-180.0f, 0.0f});
    info->heroSkin = tile->getComponent<ItemHeroSkin>();
    info->txtName = PopupBuilder::Label("TxtName", root, {60.0f, 60.0f}, {320.0f, 40.0f}, 28.0f);
    info->txtRarity = PopupBuilder::Label("TxtRarity", root, {60.0f, 20.0f}, {320.0f, 32.0f}, 22.0f);
    info->txtHeroName = PopupBuilder::Label("TxtHeroName", root, {60.0f, -18.0f}, {320.0f, 32.0f}, 22.0f);
    engine::ui::Button* buy = PopupBuilder::CaptionButton("BtnBuy", root, {60.0f, -70.0f}, {200.0f, 64.0f},
                                                          engine::Color::fromRgba8(74, 168, 84));
    info->btnBuy = buy;
    info->txtPrice = PopupBuilder::CaptionOf(buy);
    engine::ui::Image* dot =
        engine::ui::createImage(MyUtils::kNoticeIconName, &buy->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {22, 22}));
    // The dot overlaps the button's corner and must not catch taps meant for the button. It starts
    // hidden until a notice is asked for.
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    PopupBuilder::OnClick(buy, info, &HeroSkinInfo::ClickBuy);
    return root;
}

// Without an item the rarity and hero name labels keep their former text; the title and the hidden
// buy button are set either way.
void HeroSkinInfo::showDefault(const std::shared_ptr<SkinableItem>& skinable) {
    SetText(txtName, upper(LanguageUtils::GetLocalizeShort("default", LanguageCategory::Default)));
    if (skinable) {
        showRarity(txtRarity, skinable->GetRarity());
        SetText(txtHeroName, skinable->GetName());
    }
    PopupBuilder::SetShown(btnBuy, false);
}

void HeroSkinInfo::UpdateInfo(std::shared_ptr<SkinableItem> skinable) {
    if (ItemHeroSkin* tile = heroSkin.get()) tile->SetHeroSkin(SkinType::Default, skinable, nullptr);
    showDefault(skinable);
}

void HeroSkinInfo::UpdateInfo(SkinType type, std::shared_ptr<SkinableItem> heroModel,
                              std::shared_ptr<DBSkin> skin) {
    if (ItemHeroSkin* tile = heroSkin.get()) tile->SetHeroSkin(type, heroModel, skin);
    if (heroModel) SetText(txtHeroName, heroModel->GetName());
    // The parameter is empty after this move, so the tile has to be given the skin earlier and the
    // lines below read m_Skin.
    m_Skin = std::move(skin);
    // A custom type without a skin is shown as the default look as well, which also keeps the
    // lines below from reading a null skin.
    if (type != SkinType::Custom || !m_Skin) {
        showDefault(heroModel);
        return;
    }
    SetText(txtName, LanguageUtils::GetLocalizeShort(m_Skin->name.value_or(""), LanguageCategory::Default));
    showRarity(txtRarity, static_cast<ItemRarity>(m_Skin->rarity));
    PopupBuilder::SetShown(btnBuy, !DBHelper::IsSkinUnlocked(m_Skin->name_code.value_or("")));
    // The price depends on the skin's rarity alone. A balance equal to the price is enough: at a
    // price of 50, a balance of 50 gives white text and the notice, 49 gives red and no notice.
    const int32_t price = DBHelper::GetSkinPrice(m_Skin->rarity);
    const bool covered = DBHelper::GetSkinButton() >= price;
    if (engine::ui::Text* label = txtPrice.get()) {
        label->setText(std::to_string(price));
        label->setColor(MyUtils::ParseColor(covered ? "FFFFFF" : "FF0000"));
    }
    if (engine::ui::Button* buy = btnBuy.get())
        MyUtils::ShowNoticeOnObject(&buy->gameObject(), covered, NoticeType::Notice);
}

void HeroSkinInfo::ClickBuy() {
    // Without a held skin or a listener the tap has no effect. The listener receives the shared
    // skin record, not just its name.
    if (m_Skin && ActionBuySkin.listenerCount() > 0) ActionBuySkin.invoke(m_Skin);
}

}  // namespace UI::Skin
