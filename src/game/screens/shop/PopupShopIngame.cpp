// The in-battle shop popup and its template.
#include "game/screens/shop/PopupShopIngame.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/PopupShopParts.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenCalls.h"

namespace UI::Shop {

// Builds the battle's shop popup from the same catalogue and header as PopupShop, without filter
// tabs but with a currency panel and a ShopGem section of its own. Show loads the catalogue once
// per instance and refreshes the currency panel and the section each time. While the popup is
// enabled, two subscriptions are held: money updates lead to UpdateButton, and item updates lead
// through OnShopUpdateItem and UpdateItem to a redraw of the section. onDisable drops both.
bool PopupShopIngame::ToSuggetOffer = false;

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// This flag is separate from the one in PopupShop, so it needs its own entry to be cleared at a
// reset.
const engine::ResetEntry resetsIngameSuggestRequest("PopupShopIngame::ToSuggetOffer",
                                                    engine::ResetStage::Instances,
                                                    [] { PopupShopIngame::ToSuggetOffer = false; });

}  // namespace

engine::GameObject* PopupShopIngame::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupShopIngame", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupShopIngame>();
    engine::GameObject* panel = engine::ui::createElement("PanelShop", root, ElementOptions::stretch());
    engine::ui::RectTransform& area = engine::ui::ensureRect(*panel);
    // Keeps 200 units free at the top for the header and the currency panel, and 330 at the bottom
    // for the ShopGem section.
    area.setOffsetMax({0.0f, -200.0f});
    area.setOffsetMin({0.0f, 330.0f});
    popup->_SceneShop = SceneShop::Create(panel);
    PopupShopParts::Backdrop(root);

    engine::GameObject* title = nullptr;
    engine::GameObject* header = PopupShopParts::Header(root, &title);
    popup->txtShop = title;
    engine::ui::Button* noAds = PopupShopParts::NoAdsButton(header);
    popup->btnNoAds = &noAds->gameObject();
    PopupBuilder::OnClick<PopupShopIngame>(PopupBuilder::CloseButton(header, {260.0f, 0.0f}, {64.0f, 64.0f}),
                                           popup, &PopupShopIngame::ClickClose);
    popup->moneyPanel = UI::Mail::MoneyPanel::Create(root);
    engine::ui::RectTransform& money = engine::ui::ensureRect(popup->moneyPanel->gameObject());
    money.setAnchorMin({0.5f, 1.0f});
    money.setAnchorMax({0.5f, 1.0f});
    money.setAnchoredPosition({0.0f, -150.0f});
    // Without a resource system or the prefab, shopGem stays empty. The template is still complete
    // then, because each use of the handle checks it first.
    if (engine::Resources* resources = engine::Resources::current())
        if (engine::GameObject* gem = resources->instantiate(ShopGem::kTemplatePath, &root->transform())) {
            engine::ui::RectTransform& rect = engine::ui::ensureRect(*gem);
            // Anchored to the bottom centre, so the section stays in the strip left free below the
            // catalogue whatever the height of the root.
            rect.setAnchorMin({0.5f, 0.0f});
            rect.setAnchorMax({0.5f, 0.0f});
            rect.setAnchoredPosition({0.0f, 170.0f});
            popup->shopGem = gem->getComponent<ShopGem>();
        }
    root->setActive(false);
    return root;
}

void PopupShopIngame::Show() {
    SingletonPopup::Show();
    // Loading comes before the jump to the suggested offer further down, so on the first show that
    // jump already has a catalogue whose load was started.
    if (!built_) {
        built_ = true;
        if (SceneShop* catalogue = _SceneShop.get()) catalogue->LoadShop();
    }
    // Refreshed on every show, not just the first, since the balances can change while the popup
    // is closed.
    if (UI::Mail::MoneyPanel* money = moneyPanel.get()) money->UpdateUI();
    UpdateButton();
    if (ShopGem* gem = shopGem.get()) gem->UpdateUI();
    if (ToSuggetOffer)
        if (SceneShop* catalogue = _SceneShop.get()) catalogue->ToSuggestOffer();
    // PopupShop writes the same slot, so it refers to whichever of the two was shown last.
    PopupManager::getInstance()->m_PopupShop = &gameObject();
    ScreenCalls::HeaderShowsAPopup.callIfAny();
}

void PopupShopIngame::ClickClose() {
    PopupShopParts::Close(*this);
}

void PopupShopIngame::UpdateButton() {
    try {
        if (!DBHelper::GetGameData()) throw std::runtime_error("no game data");
    } catch (const std::exception& error) {
        SimpleLog::Log(fmt::format("GetData Updatebtn Error:{}", error.what()));
    }
}

void PopupShopIngame::UpdateItem(const std::string& /*name_code*/) {
    // The item code is ignored: whichever item changed, the whole section is redrawn.
    if (ShopGem* gem = shopGem.get()) gem->UpdateUI();
}

void PopupShopIngame::CheckShowPopup() {
    // Opens the popup directly and takes no requests, unlike PopupShop::CheckShowPopup, which goes
    // through the home screen.
    if (PopupShopIngame* popup = getInstance()) popup->Show();
}

void PopupShopIngame::OnShopUpdateItem(const engine::Notification& notification) {
    // A notification without "name_code" yields an empty string and still refreshes the section.
    const std::string nameCode = notification.data.get("name_code", "");
    SimpleLog::Log(fmt::format("Update Item {}", nameCode));
    UpdateItem(nameCode);
}

void PopupShopIngame::onEnable() {
    PopupShopParts::TakeInputFocus(gameObject());
    updateMoney_ = PopupShopParts::ObserveMoney(*this);
    // The observer captures a handle, so a notification that arrives after the popup is destroyed
    // is ignored.
    const engine::Handle<PopupShopIngame> self(this);
    updateItem_ =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM),
                                            [self](const engine::Notification& notification) {
                                                if (PopupShopIngame* live = self.get())
                                                    live->OnShopUpdateItem(notification);
                                            });
}

void PopupShopIngame::onDisable() {
    // Both listeners end here, so a disabled popup doesn't react to updates; the next onEnable
    // subscribes again.
    updateMoney_.reset();
    updateItem_.reset();
    SingletonPopup::onDisable();
}

void PopupShopIngame::update() {
    if (engine::Input::getMouseButton(0)) SimpleLog::Log("eventsystem: click");
}

}  // namespace UI::Shop
