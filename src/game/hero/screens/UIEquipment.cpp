// The equipment screen's slots, gear list, merge and sort buttons and hero tab.
#include "game/hero/screens/UIEquipment.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/NoticeType.h"
#include "game/gear/screens/PanelFuse.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/hero/screens/SceneEquipment.h"
#include "game/home/UILoadout.h"
#include "game/rules/OfflineLogic.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

using GameConstants::GameEvent;

// Keeps the equipment screen in line with gear notifications and handles its buttons.
// Subscriptions made in onEnable are dropped in onDisable, so the reload handlers are driven by
// notifications only in between. The handlers reach widgets through handles and skip the missing
// ones. Layout is rebuilt in two ways: SortInventory does it at once, while ReloadLayout waits
// through afterRealDelay and lets a newer request replace a pending one.
engine::Task<void> afterRealDelay(double seconds, std::function<void()> then) {
    co_await engine::delay(seconds, engine::TimeKind::Real);
    then();
}

}  // namespace

void UIEquipment::OnReloadEquipment() {
    // Without a running game, or when it gives no hero, this stays null: the slots load with the
    // earlier selection and the scene isn't asked to select again.
    std::shared_ptr<HeroModel> current;
    if (GameDataManager* run = GameDataManager::GetRunning()) current = run->LoadHeroData();
    if (current) m_CurHeroSelect = current;
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    if (PanelListEquipments* list = panelListEquipments.get()) list->LoadEquipmentList();
    if (current)
        if (SceneEquipment* scene = engine::findFirst<SceneEquipment>()) scene->OnSelectHero(current);
    UpdateBtnMerge();
    if (UILoadout* loadout = UILoadout::Live()) loadout->CheckNoti();
    ReloadLayout();
}

void UIEquipment::OnReloadEquipmentId(const std::string& uid) {
    if (PanelListEquipments* list = panelListEquipments.get()) list->UpdateEquipmentItem(uid);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) {
        slots->UpdateEquipmentItem(uid);
        slots->LoadData(m_CurHeroSelect.get());
    }
    UpdateBtnMerge();
}

void UIEquipment::OnReloadMaterial() {
    if (PanelListEquipments* list = panelListEquipments.get()) list->LoadMaterialList();
}

void UIEquipment::OnSelectTabHero() {
    PopupHeroes* popup = PopupHeroes::getInstance();
    if (popup == nullptr) return;
    // Set before Show, so the popup already knows this screen when it opens.
    popup->uiEquipment = this;
    popup->Show();
}

bool UIEquipment::UpdateBtnMerge() {
    const bool canFuse = OfflineLogic::CanFuseEquipment();
    if (engine::GameObject* notice = merge_notice.get()) notice->setActive(canFuse);
    // The answer is given even when there is no notice object to switch.
    return canFuse;
}

void UIEquipment::OnClickSort() {
    // Level is 2, and (2 + 1) % 3 is 0, which is Quality again. A further sort type needs both
    // this 3 and the upper bound in SortInventory raised.
    SortInventory((static_cast<int32_t>(currentSortType) + 1) % 3);
}

void UIEquipment::SortInventory(int32_t type) {
    // Checked before the cast, so no value without a named sort type is stored here.
    if (type < 0 || type > 2) return;
    currentSortType = static_cast<SortType>(type);
    rebuildLayout();
}

void UIEquipment::ClickMerge() {
    if (PanelFuse* fuse = PanelFuse::getInstance()) fuse->Show();
}

void UIEquipment::ReloadLayout() {
    // Dropping the pending wait merges quick calls into one rebuild: calls at 0 and 0.06 seconds
    // rebuild once, at about 0.16.
    if (layoutRoutine_ != 0) stopRoutine(layoutRoutine_);
    const engine::Handle<UIEquipment> self(this);
    layoutRoutine_ = startRoutine(afterRealDelay(kLayoutDelay, [self] {
        if (UIEquipment* live = self.get()) {
            // Zero means no wait is pending. It is reset before the rebuild, so a later
            // ReloadLayout doesn't try to stop a routine that has done its work.
            live->layoutRoutine_ = 0;
            live->rebuildLayout();
        }
    }));
}

void UIEquipment::rebuildLayout() {
    // The content goes first because the screen's layout around it can depend on the content's new
    // size.
    if (engine::GameObject* content = contentRect.get())
        engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*content));
    engine::ui::rebuildLayoutNow(engine::ui::ensureRect(gameObject()));
}

void UIEquipment::onEnable() {
    const engine::Handle<UIEquipment> self(this);
    // Turns a member function without parameters into an observer. It captures a handle, so a
    // notification that arrives after the view is gone is ignored.
    auto on = [self](void (UIEquipment::*handler)()) {
        return [self, handler](const engine::Notification&) {
            if (UIEquipment* live = self.get()) (live->*handler)();
        };
    };
    auto none = [](const engine::Notification&) {};
    engine::NotificationCenter& bus = engine::notifications();
    reloadEquipment_ =
        bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_EQUIPMENT), on(&UIEquipment::OnReloadEquipment));
    reloadMaterial_ =
        bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_MATERIAL), on(&UIEquipment::OnReloadMaterial));
    // Has a lambda of its own because the handler needs the uid carried by the notification, which
    // the shared wrapper drops.
    reloadEquipmentId_ = bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_EQUIPMENT_ID),
                                         [self](const engine::Notification& posted) {
                                             if (UIEquipment* live = self.get())
                                                 live->OnReloadEquipmentId(posted.data.get("uid", ""));
                                         });
    // Registered like the other gear screens; this screen has nothing to do on these.
    reloadHero_ = bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_HERO), none);
    detailClose_ = bus.AddObserver(std::string(GameEvent::EVENT_POPUP_DETAIL_CLOSE), none);
    skinUpdate_ = bus.AddObserver(std::string(GameEvent::SKIN_UPDATE), none);
}

void UIEquipment::onDisable() {
    // A subscription added in onEnable must be listed here too, or its observer stays registered
    // while the screen is disabled.
    for (engine::Subscription* subscription : {&reloadEquipment_, &reloadMaterial_, &reloadEquipmentId_,
                                               &reloadHero_, &detailClose_, &skinUpdate_})
        subscription->reset();
}
