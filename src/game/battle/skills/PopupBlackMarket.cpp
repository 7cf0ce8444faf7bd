// The merchant popup: its template, goods row, purchases and rerolls.
#include "game/battle/skills/PopupBlackMarket.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/MerchantManager.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsLayout.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorMgr.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace {

using engine::ui::ElementOptions;

}  // namespace

// Builds the merchant popup and runs its sale from the drawing of goods to the last purchase. Show
// lets the perk popup base pause the fight, then LoadNewMerchant draws goods into
// currentMerchantItems, clears the bought marks and has LoadMerchant turn the list into a row of
// cards. A click on a card starts BuyMerchantItem, which marks the good in isBought and either
// rebuilds the row or closes the popup once everything is sold. The goods list and the marks are
// the shared state, and the row is rebuilt from them after each change.
engine::GameObject* PopupBlackMarket::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupBlackMarket>();
    // The merchant shows goods in place of perk cards and no held perks.
    engine::GameObject* body = BuildBody(popup, root, "BLACK MARKET", false);
    popup->itemListHolder = engine::ui::createElement(
        "ItemListHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 400.0f}));
    engine::GameObject* money = engine::ui::createElement(
        "MoneyPanelHolder", body, ElementOptions::at({0.5f, 1.0f}, {0.0f, -140.0f}, {600.0f, 60.0f}));
    popup->moneyPanel = UI::Mail::MoneyPanel::Create(money);
    // Inside the panel's rim: the bar's items and its shop button fit in this width.
    engine::ui::ensureRect(popup->moneyPanel->gameObject()).setSizeDelta({560.0f, 64.0f});
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {250.0f, 390.0f}, {70.0f, 60.0f}, engine::Color::fromRgba8(120, 120, 130));
    close->gameObject().addComponent<Utils::BackButton>();
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(close)) caption->setText("X");
    PopupBuilder::OnClick(close, static_cast<PopupPerk*>(popup), &PopupPerk::Hide);
    root->setActive(false);
    return root;
}

void PopupBlackMarket::RegisterTemplates(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
    resources.registerTemplateOnce(MerchantItem::kTemplatePath, &MerchantItem::BuildTemplate);
}

void PopupBlackMarket::awake() {
    // An instance that Register turns down loads no card template and makes no pool.
    if (Register(this)) LoadPrefabs();
}

void PopupBlackMarket::onEnable() {
    // The observers hold a handle and look the popup up at each event, so an event that arrives
    // after the popup is destroyed does nothing.
    const engine::Handle<PopupBlackMarket> self(this);
    const auto refresh = [self](const engine::Notification&) {
        if (PopupBlackMarket* live = self.get()) live->refreshMoney();
    };
    shopClosed_ =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE), refresh);
    boughtGold_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_BUY_MORE_GOLD), refresh);
}

void PopupBlackMarket::onDisable() {
    // Empty subscriptions replace the ones onEnable made; the next activation makes new ones.
    shopClosed_ = {};
    boughtGold_ = {};
}

void PopupBlackMarket::refreshMoney() {
    if (UI::Mail::MoneyPanel* panel = moneyPanel.get()) panel->UpdateUI();
}

void PopupBlackMarket::Show(const std::string& merchantId, std::function<void()> onShow,
                            std::function<void()> onHide, SelectAction onSelectPerk) {
    PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk));
    if (!gameObject().activeSelf()) return;  // the guard refused the showing
    // The box id has to be stored before LoadNewMerchant, which draws its goods by it.
    merchantBoxId = merchantId;
    m_PopupName = kObjectName;
    LoadNewMerchant();
    // The right holder contains all the reroll buttons, so a configured value of 0 takes rerolls
    // away as a whole, whatever UpdatePrice shows inside it. Without a configured value the
    // default of 1 keeps them.
    if (engine::GameObject* right = rectBtnHolderRight.get())
        right->setActive(MyFirebase::GetRemoteConfigInt(MyFirebase::MERCHANT_REROLL, 1) > 0);
}

void PopupBlackMarket::LoadNewMerchant() {
    refreshMoney();
    currentMerchantItems = MerchantManager::RandomMerchant(merchantBoxId);
    // Marks are kept by item_id, so a new draw that repeats an id would show it as sold if the old
    // marks stayed. They must go before LoadMerchant reads them.
    isBought.clear();
    LoadMerchant();
}

void PopupBlackMarket::LoadMerchant() {
    engine::GameObject* row = itemListHolder.get();
    if (row == nullptr) return;
    // The loop walks a copy of the child list, so destroying a child cannot disturb the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(row->transform().children()))
        engine::destroy(&child->gameObject());
    m_ListMerchantItems.clear();
    const engine::Resources* resources = engine::Resources::current();
    const float step = ItemPerk::kWidth + 14.0f;
    // Centres the row on its holder: three goods stand at -step, 0 and +step, two at -step/2 and
    // +step/2. With no goods the value goes unused, because the loop below does not run.
    const float first = -step * static_cast<float>(currentMerchantItems.size() - 1) / 2.0f;
    const engine::Handle<PopupBlackMarket> self(this);
    for (size_t i = 0; i < currentMerchantItems.size(); ++i) {
        const MerchantData& good = currentMerchantItems[i];
        engine::GameObject* made =
            resources != nullptr ? resources->instantiate(MerchantItem::kTemplatePath, &row->transform())
                                 : nullptr;
        // Without a resource registry, or when it yields no object, the card is built directly.
        // That build gets no parent, hence the setParent that follows.
        if (made == nullptr) made = MerchantItem::BuildTemplate();
        made->transform().setParent(&row->transform(), false);
        if (auto* rect = made->getComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({first + step * static_cast<float>(i), 0.0f});
        auto* item = made->getComponent<MerchantItem>();
        // A good without an entry counts as not bought; find keeps the lookup from adding one.
        const auto bought = isBought.find(good.item_id);
        item->SetData(good, m_PriceReduce, bought != isBought.end() && bought->second);
        item->ClickBuy = [self](const MerchantData& clicked) {
            if (PopupBlackMarket* live = self.get()) engine::spawn(live->BuyMerchantItem(clicked));
        };
        m_ListMerchantItems.emplace_back(item);
    }
}

// Replaces the base reroll, so the inherited reroll buttons redraw goods here. The count goes up
// first because UpdatePrice decides from it whether the free reroll is still on offer.
void PopupBlackMarket::ReRoll() {
    m_CountReRoll += 1;
    UpdatePrice();
    LoadNewMerchant();
}

// Goods that share an id are settled by one mark: with A, B, A on sale, buying A and B finishes
// the row. An empty row counts as finished.
bool PopupBlackMarket::IsFinishBuy() const {
    for (const MerchantData& good : currentMerchantItems) {
        const auto bought = isBought.find(good.item_id);
        if (bought == isBought.end() || !bought->second) return false;
    }
    return true;
}

// Rebuilds the cards from the same goods and marks, where LoadNewMerchant would draw new ones.
void PopupBlackMarket::Reload() {
    LoadMerchant();
    refreshMoney();
}

// The good is taken by value: rebuilding the row destroys the clicked card while this coroutine is
// still running, and a reference into that card would dangle.
engine::Task<void> PopupBlackMarket::BuyMerchantItem(MerchantData good) {
    if (const auto bought = isBought.find(good.item_id); bought != isBought.end() && bought->second)
        co_return;
    const auto reply = OfflineLogic::BuyMerchant(good, m_PriceReduce);
    // A refused purchase leaves the mark unset, so the player can try the same good again.
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply, nullptr, nullptr, false);
        co_return;
    }
    // The mark comes before IsFinishBuy, which counts this good too.
    isBought[good.item_id] = true;
    const bool all = IsFinishBuy();
    std::shared_ptr<PerkModel> perk;
    // The perk stays null for other item types and when the lookup finds nothing; both cases
    // continue in the reward branch.
    if (good.item_type == "Perk") perk = DBHelper::GetPerkModelByNameCode(good.item_id);
    if (perk) {
        if (all) {
            // The last good closes the popup through the pick path. Earlier ones pass false, which
            // keeps the fight paused and the shop open.
            OnSelectPerk(perk, 0, 4, true);
        } else {
            OnSelectPerk(perk, 0, 0.6f, false);
            Reload();
        }
    } else {
        if (all)
            Hide();
        else
            Reload();
        if (reply->data) {
            const RewardShower shower(reply->data, true);
            engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
            co_await shown;
        }
    }
    // After the wait only the coroutine's own copy of the good is read, so the record does not
    // depend on the row or the marks, which may have changed by then.
    TkGameLog::LogMerchantBuy(good.item_type, good.item_id, good.price_unit, good.rarity, good.count,
                              good.price);
}
