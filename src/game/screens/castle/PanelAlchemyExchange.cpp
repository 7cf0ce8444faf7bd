// The alchemy exchange tab.
#include "game/screens/castle/PanelAlchemyExchange.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/player/GameUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/castle/AlchemyWidgets.h"
#include "game/screens/castle/PopupAlchemyFragmentSelect.h"
#include "game/server/ErrorCode.h"
#include "game/server/RewardResponses.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The four amount buttons share one row and differ in place, caption and handler. Around their
// centres, the amount box spans -85 to 85, "+" spans 98 to 182 and MAX 193 to 277, inside the
// chooser's half width of 280. A wider button or box needs new x values.
engine::ui::Button* amountButton(PanelAlchemyExchange* panel, engine::GameObject* parent, const char* name,
                                 float x, const char* caption, void (PanelAlchemyExchange::*click)()) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {x, 60.0f}, {84.0f, 72.0f}, Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(button)->setText(caption);
    PopupBuilder::OnClick(button, panel, click);
    return button;
}

}  // namespace

PanelAlchemyExchange* PanelAlchemyExchange::Build(engine::GameObject* root) {
    auto* panel = root->addComponent<PanelAlchemyExchange>();
    engine::GameObject* slots = engine::ui::createElement(
        "slotHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 200.0f}, {560.0f, 260.0f}));
    panel->slotHolder = slots;
    AlchemyWidgets::Label("txtGive", slots, {-150.0f, 112.0f}, {220.0f, 36.0f}, 26.0f)
        ->setText(AlchemyWidgets::Text("exchange_give"));
    AlchemyWidgets::Label("txtReceive", slots, {150.0f, 112.0f}, {220.0f, 36.0f}, 26.0f)
        ->setText(AlchemyWidgets::Text("exchange_receive"));
    panel->slotExchange = AlchemyFragmentSlot::Create("slotExchange", slots, {-150.0f, 0.0f});
    panel->slotWanted = AlchemyFragmentSlot::Create("slotWanted", slots, {150.0f, 0.0f});
    AlchemyWidgets::Label("txtArrow", slots, {}, {80.0f, 80.0f}, 56.0f)->setText("\xE2\x9E\x9C");  // an arrow

    engine::GameObject* chooser = engine::ui::createElement(
        "panelExchange", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -150.0f}, {560.0f, 300.0f}));
    panel->panelExchange = chooser;
    amountButton(panel, chooser, "btnMin", -235.0f, "MIN", &PanelAlchemyExchange::OnClickMin);
    amountButton(panel, chooser, "btnSubtract", -140.0f, "-", &PanelAlchemyExchange::OnClickSubtract);
    amountButton(panel, chooser, "btnAdd", 140.0f, "+", &PanelAlchemyExchange::OnClickAdd);
    amountButton(panel, chooser, "btnMax", 235.0f, "MAX", &PanelAlchemyExchange::OnClickMax);
    engine::ui::Image* amount = engine::ui::createImage(
        "amountBox", chooser, ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {170.0f, 72.0f}),
        PopupBuilder::kBoxSprite);
    amount->setType(engine::ui::Image::Type::Sliced);
    amount->setColor(Color::fromRgba8(34, 26, 50));
    amount->setRaycastTarget(false);
    panel->txtExchange =
        AlchemyWidgets::Label("txtExchange", &amount->gameObject(), {}, {160.0f, 60.0f}, 36.0f);

    // SpriteButton writes a plain pointer, which is then stored in the panel's handle.
    // UpdateExchange later swaps the sprite on it as the exchange becomes possible or not.
    engine::ui::Image* face = nullptr;
    engine::ui::Button* exchange =
        AlchemyWidgets::SpriteButton("btnExchange", chooser, {0.0f, -70.0f}, {280.0f, 90.0f},
                                     GameUtils::LoadButtonGreen(false).value_or(""), &face);
    panel->imgBtnExchange = face;
    AlchemyWidgets::Label("txtBtnExchange", &exchange->gameObject(), {}, {260.0f, 60.0f}, 32.0f)
        ->setText(AlchemyWidgets::Text("btn_exchange"));
    PopupBuilder::OnClick(exchange, panel, &PanelAlchemyExchange::OnClickExchange);
    // Hidden to match show_panel_exchange, which starts false. ShowPanelExchange does nothing when
    // the flag already has the wanted value, so flag and object must agree from the start.
    chooser->setActive(false);
    return panel;
}

void PanelAlchemyExchange::onEnable() {
    // The slot callbacks and the ratio are set up once, on the first showing; the emptying below
    // runs on every showing.
    if (first_load) {
        first_load = false;
        // The callbacks capture a handle and not `this`, so a tap that arrives after the panel is
        // gone finds null and does nothing.
        const engine::Handle<PanelAlchemyExchange> self(this);
        if (AlchemyFragmentSlot* wanted = slotWanted.get())
            wanted->onClickSlot = [self] {
                if (PanelAlchemyExchange* live = self.get()) live->OnClickSlotWanted();
            };
        if (AlchemyFragmentSlot* given = slotExchange.get())
            given->onClickSlot = [self] {
                if (PanelAlchemyExchange* live = self.get()) live->OnClickSlotExChange();
            };
        exchange_raito = DBHelper::GetAlchemyFragmentExchangeRatio();
    }
    if (AlchemyFragmentSlot* wanted = slotWanted.get()) wanted->SetEmpty();
    if (AlchemyFragmentSlot* given = slotExchange.get()) given->SetEmpty();
    // Object and flag are reset together, without ShowPanelExchange, so they match whatever state
    // the tab was left in.
    if (engine::GameObject* chooser = panelExchange.get()) chooser->setActive(false);
    show_panel_exchange = false;
}

// The class to receive is picked with None as the second argument, while the class to give passes
// the wanted class there. The choice comes back later through the callback, again guarded by a
// handle.
void PanelAlchemyExchange::OnClickSlotWanted() {
    const engine::Handle<PanelAlchemyExchange> self(this);
    if (PopupAlchemyFragmentSelect* picker = PopupAlchemyFragmentSelect::getInstance())
        picker->Show(
            [self](HeroClass chosen) {
                if (PanelAlchemyExchange* live = self.get()) live->SetFragmentSlotWanted(chosen);
            },
            HeroClass::None);
}

void PanelAlchemyExchange::OnClickSlotExChange() {
    const engine::Handle<PanelAlchemyExchange> self(this);
    // Read when the slot is tapped, so the picker gets the wanted class of that moment. A missing
    // slot counts as None.
    const AlchemyFragmentSlot* wanted = slotWanted.get();
    if (PopupAlchemyFragmentSelect* picker = PopupAlchemyFragmentSelect::getInstance())
        picker->Show(
            [self](HeroClass chosen) {
                if (PanelAlchemyExchange* live = self.get()) live->SetFragmentSlotExchange(chosen);
            },
            wanted != nullptr ? wanted->hero_class : HeroClass::None);
}

void PanelAlchemyExchange::SetFragmentSlotWanted(HeroClass hero_class) {
    exchange_result = AlchemyWidgets::FragmentsHeld(hero_class);
    if (AlchemyFragmentSlot* wanted = slotWanted.get()) wanted->SetFragment(hero_class, exchange_result);
    // The class to give was picked against the previous wanted class, so a new wanted class clears
    // it. UpdateUI then finds one slot empty and hides the chooser until the player picks again.
    if (AlchemyFragmentSlot* given = slotExchange.get(); given != nullptr && !given->IsEmpty())
        given->SetEmpty();
    UpdateUI();
}

void PanelAlchemyExchange::SetFragmentSlotExchange(HeroClass hero_class) {
    exchange_available = AlchemyWidgets::FragmentsHeld(hero_class);
    if (AlchemyFragmentSlot* given = slotExchange.get()) given->SetFragment(hero_class, exchange_available);
    UpdateUI();
}

// Rereads both counts from the player's data and shows the chooser when both slots are filled. It
// also sets the chosen amount back to 1, so it belongs after a new choice or a finished exchange,
// not after a tap on an amount button.
void PanelAlchemyExchange::UpdateUI() {
    AlchemyFragmentSlot* wanted = slotWanted.get();
    AlchemyFragmentSlot* given = slotExchange.get();
    const bool show = wanted != nullptr && given != nullptr && !wanted->IsEmpty() && !given->IsEmpty();
    // Must come before UpdateExchange: that ends in UpdateSlotFragment, which writes nothing while
    // show_panel_exchange is false.
    ShowPanelExchange(show);
    if (wanted != nullptr && !wanted->IsEmpty()) {
        exchange_result = AlchemyWidgets::FragmentsHeld(wanted->hero_class);
        PopupBuilder::SetText(wanted->txtCount, std::to_string(exchange_result));
    }
    if (given != nullptr && !given->IsEmpty()) {
        // Refreshed before UpdateExchange, which derives the maximum from it. A count from before
        // an exchange would allow too many.
        exchange_available = AlchemyWidgets::FragmentsHeld(given->hero_class);
        PopupBuilder::SetText(given->txtCount, fmt::format("{0}/{1}", exchange_available, exchange_raito));
    }
    if (show) {
        exchange_selected = 1;
        UpdateExchange();
    }
}

void PanelAlchemyExchange::ShowPanelExchange(bool b) {
    if (b == show_panel_exchange) return;
    if (engine::GameObject* chooser = panelExchange.get()) chooser->setActive(b);
    show_panel_exchange = b;
}

// Works out how many fragments can be received, fits the chosen amount to that and repaints the
// button, the amount and the slots. Integer division drops the remainder: 23 fragments at a ratio
// of 5 give a maximum of 4, and 3 stay unused.
void PanelAlchemyExchange::UpdateExchange() {
    // A ratio below 1 would give fragments for nothing: nothing can be received then.
    max_exchange = exchange_raito > 0 ? exchange_available / exchange_raito : 0;
    const bool possible = max_exchange >= 1;
    // With nothing to receive the amount becomes 0; otherwise it is only cut down to the maximum,
    // so the 1 set by UpdateUI stays.
    if (!possible)
        exchange_selected = 0;
    else if (exchange_selected > max_exchange)
        exchange_selected = max_exchange;
    if (engine::ui::Image* face = imgBtnExchange.get())
        face->setSprite(GameUtils::LoadButtonGreen(possible).value_or(""));
    showSelected();
    UpdateSlotFragment();
}

void PanelAlchemyExchange::showSelected() {
    PopupBuilder::SetText(txtExchange, std::to_string(exchange_selected));
}

// Previews the exchange in the slots without changing any count. With 12 wanted and 23 given
// fragments held, a ratio of 5 and an amount of 2, the slots read "12(+2)", the bracket in green,
// and "23/10".
void PanelAlchemyExchange::UpdateSlotFragment() {
    if (!show_panel_exchange) return;
    if (AlchemyFragmentSlot* wanted = slotWanted.get())
        PopupBuilder::SetText(wanted->txtCount, fmt::format("{0}<color=green>(+{1})</color>", exchange_result,
                                                            exchange_selected));
    if (AlchemyFragmentSlot* given = slotExchange.get())
        PopupBuilder::SetText(given->txtCount,
                              fmt::format("{0}/{1}", exchange_available, exchange_raito * exchange_selected));
}

void PanelAlchemyExchange::OnClickAdd() {
    if (exchange_selected > max_exchange) {
        exchange_selected = max_exchange;
        showSelected();
        return;
    }
    // At the maximum the amount stays where it is, and the slots are simply written again.
    if (exchange_selected < max_exchange) {
        ++exchange_selected;
        showSelected();
    }
    UpdateSlotFragment();
}

void PanelAlchemyExchange::OnClickSubtract() {
    // With a maximum of 0 the amount must stay 0, and the last lines of this method would raise it
    // to 1.
    if (max_exchange <= 0) return;
    if (exchange_selected > 0) {
        // The lower end while an exchange is possible is 1, so "-" at 1 changes nothing.
        if (exchange_selected != 1) {
            --exchange_selected;
            showSelected();
        }
        UpdateSlotFragment();
        return;
    }
    exchange_selected = 1;
    showSelected();
}

void PanelAlchemyExchange::OnClickMax() {
    // When the maximum is 0 the amount is 0 as well, so MAX leaves it there.
    if (exchange_selected < max_exchange) {
        exchange_selected = max_exchange;
        showSelected();
    }
    UpdateSlotFragment();
}

void PanelAlchemyExchange::OnClickMin() {
    // MIN only lowers: an amount of 0, set when nothing can be received, is not lifted to 1.
    if (exchange_selected > 1) {
        exchange_selected = 1;
        showSelected();
    }
    UpdateSlotFragment();
}

void PanelAlchemyExchange::OnClickExchange() {
    // The amount is only chosen while both slots are filled.
    if (max_exchange < 1 || !show_panel_exchange) return;
    const AlchemyFragmentSlot* wanted = slotWanted.get();
    const AlchemyFragmentSlot* given = slotExchange.get();
    if (wanted == nullptr || given == nullptr) return;
    // The rule takes the class to receive first and the class to give second; swapping them would
    // turn the exchange round. The amount counts fragments received, not fragments paid.
    const auto reply =
        OfflineLogic::ExchangeAlchemyFragment(wanted->hero_class, given->hero_class, exchange_selected);
    if (!reply) return;
    if (reply->success == 1) {
        // Refreshes the counts and puts the amount back to 1 before the grant is presented, so the
        // tab is already current while the reward shows. Errors other than a shortage of fragments
        // leave the tab as it is, without a message.
        UpdateUI();
        AlchemyWidgets::PresentGrant(reply->data);
    } else if (reply->error_code == ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT) {
        AlchemyWidgets::ToastText("not_enough_fragment");
    }
}
