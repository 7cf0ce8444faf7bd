// The equipment screen: its parts, the preview of the current hero and the gear notifications it follows.
#include "game/screens/equipment/UIEquipment.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/AdMediationMgr.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/HeroRoster.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/LoadoutDots.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/gear/PanelFuse.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::ui::ElementOptions;
using GameConstants::GameEvent;

// Canvas points per skeleton unit of the figure on the stage.
constexpr float kEquipmentFigureScale = 130.0f;
// Parts are placed by negative offsets from the content's top edge, the lowest being the gear list
// at -1100, so this height has to reach past the list's end. Moving a part lower needs a larger
// value, or its end can't be scrolled into view.
constexpr float kContentHeight = 1560.0f;

// Counts real time, so a paused or slowed game clock doesn't hold the callback back. `then` is
// taken by value and lives in the coroutine's frame until it runs; whatever it captures must check
// for itself that it is still alive.
engine::Task<void> afterRealDelay(double seconds, std::function<void()> then) {
    co_await engine::delay(seconds, engine::TimeKind::Real);
    then();
}

// Setting both anchors to the same point pins the part there instead of stretching it, and `at` is
// the offset from that point. For example, anchor {0.5, 1} with {0, -195} puts the part's pivot
// 195 points below the parent's top centre.
void placeEquipmentPart(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 at) {
    engine::ui::RectTransform& rect = engine::ui::ensureRect(object);
    rect.setAnchorMin(anchor);
    rect.setAnchorMax(anchor);
    rect.setAnchoredPosition(at);
}

}  // namespace

UIEquipment* UIEquipment::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement("UIEquipment", parent, ElementOptions::stretch());
    // The root stays inactive while the parts are built, because awake and onEnable read the
    // handles that are filled in below. Adding the component to an active root would run them with
    // those handles still empty.
    root->setActive(false);
    auto* screen = root->addComponent<UIEquipment>();
    engine::ui::Image* bg = engine::ui::createImage("BG", root, ElementOptions::stretch());
    bg->setColor(engine::Color::fromRgba8(28, 32, 48));
    bg->setRaycastTarget(false);

    // Room at the top for the header, at the bottom for the buttons; the middle scrolls.
    engine::ui::ScrollRect* scroll =
        engine::ui::createScrollView("ScrollEquipment", root, ElementOptions::stretch(),
                                     engine::ui::ScrollViewOptions{.contentSize = {0.0f, kContentHeight}});
    engine::ui::RectTransform& scrollRect = engine::ui::ensureRect(scroll->gameObject());
    // The scroll area keeps 130 points free at the bottom and 190 at the top. On a root 1280
    // points high the viewport is 1280 - 130 - 190 = 960, so 1560 points of content scroll by 600.
    scrollRect.setOffsetMin({0.0f, 130.0f});
    scrollRect.setOffsetMax({0.0f, -190.0f});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(engine::Color::fromRgba8(0, 0, 0, 0));
    // Falls back to the root when the scroll view has no content object, so the parts below always
    // have a parent.
    engine::GameObject* content = root;
    if (engine::ui::RectTransform* inner = scroll->content(); inner != nullptr)
        content = &inner->gameObject();
    screen->contentRect = content;

    screen->figureStage =
        StageFigure::Create(content, ElementOptions::at({0.5f, 1.0f}, {0.0f, -10.0f}, {330.0f, 370.0f}),
                            engine::Color::fromRgba8(44, 52, 80), 40.0f, kEquipmentFigureScale);

    PlayerEquipmentUI* slots = PlayerEquipmentUI::Create(content);
    placeEquipmentPart(slots->gameObject(), {0.5f, 1.0f}, {0.0f, -195.0f});
    screen->playerEquipmentUI = slots;
    UI::Equipment::PanelHeroDetails* details = UI::Equipment::PanelHeroDetails::Create(content);
    placeEquipmentPart(details->gameObject(), {0.5f, 1.0f}, {0.0f, -515.0f});
    screen->panelHeroDetail = details;
    PanelListEquipments* list = PanelListEquipments::Create(content);
    placeEquipmentPart(list->gameObject(), {0.5f, 1.0f}, {0.0f, -1100.0f});
    screen->panelListEquipments = list;
    // The list keeps this callback, so it captures a handle and not the raw pointer. Once the
    // screen is destroyed the handle gives null and the call does nothing.
    const engine::Handle<UIEquipment> owner(screen);
    list->uIEquipmentReloadLayout = [owner] {
        if (UIEquipment* live = owner.get()) live->ReloadLayout();
    };

    const engine::Color blue = engine::Color::fromRgba8(90, 110, 170);
    engine::ui::Button* heroes = PopupBuilder::CaptionButton("BtnHeroes", root, {}, {190.0f, 70.0f}, blue);
    placeEquipmentPart(heroes->gameObject(), {0.5f, 0.0f}, {0.0f, 90.0f});
    PopupBuilder::CaptionOf(heroes)->setText(
        LanguageUtils::GetLocalizeString("heroes", "Heroes", LanguageCategory::Equipment));
    PopupBuilder::OnClick(heroes, screen, &UIEquipment::OnSelectTabHero);
    engine::ui::Image* heroesDot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &heroes->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {26, 26}), MyUtils::kNoticeClaimablePath);
    heroesDot->setRaycastTarget(false);
    // The dot starts hidden; onEnable decides whether it shows, from whether a hero can be
    // upgraded.
    heroesDot->gameObject().setActive(false);
    screen->m_BtnHeroes = &heroes->gameObject();

    // The gear list's own sort and merge buttons act for the screen too.
    if (engine::Transform* sort = list->transform().find("btnSort"))
        if (auto* button = sort->gameObject().getComponent<engine::ui::Button>())
            PopupBuilder::OnClick(button, screen, &UIEquipment::OnClickSort);
    // The list may have no merge button. Then merge_notice stays absent, and UpdateBtnMerge still
    // gives its answer without showing a dot.
    if (engine::GameObject* merge = list->btnMerge.get()) {
        if (auto* button = merge->getComponent<engine::ui::Button>())
            PopupBuilder::OnClick(button, screen, &UIEquipment::ClickMerge);
        engine::ui::Image* mergeDot = engine::ui::createImage(
            "merge_notice", merge, ElementOptions::at({0.0f, 1.0f}, {10.0f, -10.0f}, {26, 26}),
            MyUtils::kNoticeClaimablePath);
        mergeDot->setRaycastTarget(false);
        mergeDot->gameObject().setActive(false);
        screen->merge_notice = &mergeDot->gameObject();
    }

    // Activation comes last: from here the lifecycle methods may run, and they find every part in
    // place.
    root->setActive(true);
    return screen;
}

// Registers the instance itself and doesn't call the base class's awake. The list is reset here,
// before onEnable fills it.
void UIEquipment::awake() {
    instance() = this;
    ScreenCalls::HeaderShowsOnlyMoney.callIfAny();
    if (PanelListEquipments* list = panelListEquipments.get()) list->ResetEquipmentList();
}

// Subscribes first, then brings the screen up to date, as changes posted while it was disabled
// were not received. This runs on each enable and pairs with onDisable, which drops the same six
// subscriptions.
void UIEquipment::onEnable() {
    const engine::Handle<UIEquipment> self(this);
    // Turns a handler without parameters into an observer that ignores the posted data. It holds a
    // handle, so a notification arriving after the screen is gone is ignored.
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
    reloadEquipmentId_ = bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_EQUIPMENT_ID),
                                         [self](const engine::Notification& posted) {
                                             if (UIEquipment* live = self.get())
                                                 live->OnReloadEquipmentId(posted.data.get("uid", ""));
                                         });
    // Registered like the other gear screens; this screen has nothing to do on these.
    reloadHero_ = bus.AddObserver(std::string(GameEvent::EVENT_RELOAD_HERO), none);
    detailClose_ = bus.AddObserver(std::string(GameEvent::EVENT_POPUP_DETAIL_CLOSE), none);
    skinUpdate_ = bus.AddObserver(std::string(GameEvent::SKIN_UPDATE), none);

    GameDataManager* run = GameDataManager::getInstance();
    // A null result keeps the hero selected before, here and in the other places that load the
    // hero data.
    if (auto current = run->LoadHeroData()) m_CurHeroSelect = current;
    DBHelper::ReloadHeroCache();
    // OnSelectHero returns at once when the run has no current hero. The details and slots are
    // therefore filled again below from m_CurHeroSelect, which may have come from LoadHeroData
    // alone.
    OnSelectHero(run->m_CurHero);
    AdMediationMgr::CheckReloadRewardVideo();
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->SetHero(m_CurHeroSelect);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    if (PanelListEquipments* list = panelListEquipments.get()) {
        // On the first enable the list may not be live yet. Its update is then put off to a
        // routine that waits for it.
        if (list->isActiveAndEnabled())
            list->UpdateUI();
        else
            startRoutine(updateListWhenLive());
    }
    UpdateBtnMerge();
    MyUtils::ShowNoticeOnObject(m_BtnHeroes.get(), DBHelper::CanUpgradeAnyHero(), NoticeType::Notice);
}

// Repeats the load of onEnable, then rebuilds the layout at once so that the filled parts take
// their places without the delay of ReloadLayout.
void UIEquipment::start() {
    if (auto current = GameDataManager::getInstance()->LoadHeroData()) m_CurHeroSelect = current;
    DBHelper::ReloadHeroCache();
    AdMediationMgr::CheckReloadRewardVideo();
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->SetHero(m_CurHeroSelect);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    rebuildLayout();
    if (HeroController* preview = m_Hero.get()) {
        // The false argument keeps the figure's local transform rather than its world position, so
        // it takes on the screen's own space; the next line then puts it at the origin.
        preview->transform().setParent(&transform(), false);
        preview->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

// Resetting the subscriptions stops reloads from reaching a disabled screen. The base class's step
// runs after that.
void UIEquipment::onDisable() {
    for (engine::Subscription* subscription : {&reloadEquipment_, &reloadMaterial_, &reloadEquipmentId_,
                                               &reloadHero_, &detailClose_, &skinUpdate_})
        subscription->reset();
    SingletonPopup::onDisable();
}

// Selects in a fixed order: load the gear, copy the hero, settle the preview, refresh the panels,
// save the id. A null hero changes nothing, not even the saved id.
void UIEquipment::OnSelectHero(const std::shared_ptr<HeroModel>& hero) {
    if (!hero) return;
    // Gear is loaded before the copies are made, so both copies carry it.
    hero->LoadEquipments();
    // `hero` may refer to m_CurHeroSelect itself, as when OnReloadEquipment passes it. After this
    // assignment it then names the new copy, which holds the same data, so the reads below stay
    // valid. The run gets a separate copy, so changing one object doesn't change the other.
    m_CurHeroSelect = hero->Clone();
    GameDataManager::getInstance()->m_CurHero = hero->Clone();

    HeroController* preview = m_Hero.get();
    // Only the name code decides whether the figure can stay. Another hero of the same code reuses
    // it and just receives new data, which avoids a template load.
    if (preview != nullptr && (!preview->m_HeroData || preview->m_HeroData->m_NameCode != hero->m_NameCode)) {
        destroyPreview();
        preview = nullptr;
    }
    if (preview == nullptr) {
        loadPreview(*m_CurHeroSelect);
    } else {
        // A load still pending for an earlier hero must not replace the kept preview.
        ++previewTicket_;
        preview->SetHeroData(*m_CurHeroSelect);
        preview->transform().setParent(&transform(), false);
        preview->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        preview->DoDance();
    }
    if (UI::Equipment::PanelHeroDetails* details = panelHeroDetail.get()) details->SetHero(m_CurHeroSelect);
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    GamePlayerPrefs::SaveCurHeroID(m_CurHeroSelect->m_PlayerHeroUId);
}

// A loader set in loadHeroTemplate takes the place of the resource loader. A hero without a skin
// row, or with one lacking a name code, is requested with an empty skin code.
void UIEquipment::loadPreview(const HeroModel& hero) {
    const auto skin = DBHelper::GetSkinByNameCode(DBHelper::GetUserSkin(hero.m_NameCode));
    const std::string skinCode = skin ? skin->name_code.value_or("") : std::string();
    TemplateRequest request = loadHeroTemplate
                                  ? loadHeroTemplate(hero.m_NameCode, skinCode)
                                  : GameUtilsLoaders::LoadPrefabHeroAsync(hero.m_NameCode, skinCode, false);
    // The ticket is taken before the early return, so even a selection that starts no load cancels
    // the one still pending.
    const uint64_t ticket = ++previewTicket_;
    // A screen not shown runs no routine; its next enable selects the hero again.
    if (!request || !gameObject().activeInHierarchy()) return;
    startRoutine(awaitPreview(std::move(request), ticket));
}

// The request is passed by value: the coroutine's frame owns it, which keeps the raw `pending`
// pointer valid across the wait.
engine::Task<void> UIEquipment::awaitPreview(TemplateRequest request, uint64_t ticket) {
    ResourceRequest<engine::Template>* pending = request.get();
    auto done = [pending] { return pending->isDone; };
    co_await engine::waitUntil(done);
    // If hero A took ticket 1 and hero B then took ticket 2, A's load finishes with 1 != 2 and is
    // dropped, whichever load ends first.
    if (ticket != previewTicket_) co_return;  // a newer selection loads its own preview
    OnHeroPrefabLoaded(request);
}

engine::Task<void> UIEquipment::updateListWhenLive() {
    // The wait also ends when the list has been destroyed, so the routine can't hang on it; the
    // second lookup then finds null and skips the update.
    const engine::Handle<PanelListEquipments> handle = panelListEquipments;
    auto ready = [handle] {
        const PanelListEquipments* list = handle.get();
        return list == nullptr || list->isActiveAndEnabled();
    };
    co_await engine::waitUntil(ready);
    if (PanelListEquipments* list = handle.get()) list->UpdateUI();
}

// A load that ended without an asset leaves everything as it is. Otherwise the old figure goes
// first, so there is one preview at most.
void UIEquipment::OnHeroPrefabLoaded(const TemplateRequest& operation) {
    if (!operation || !operation->asset) return;
    destroyPreview();
    engine::GameObject* made = operation->asset->instantiate(&transform());
    HeroController* preview = made != nullptr ? made->getComponent<HeroController>() : nullptr;
    if (preview == nullptr) {
        // A template without a HeroController can't serve as a preview, so its instance is
        // destroyed instead of being left under the screen.
        if (made != nullptr) engine::destroy(made);
        return;
    }
    m_Hero = preview;
    // Data goes in before placePreview starts the dance. The figure is for show only, so control
    // is switched off and its blood bar hidden.
    if (m_CurHeroSelect) preview->SetHeroData(*m_CurHeroSelect);
    preview->m_CanControl = false;
    if (BloodBar* health = preview->m_BloodBar.get()) health->Hide();
    placePreview(*preview);
}

void UIEquipment::placePreview(HeroController& preview) {
    preview.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    preview.DoDance();
    // The stage must be pointed at each new figure, since destroyPreview detaches it from the old
    // one.
    if (StageFigure* stage = figureStage.get()) stage->Follow(preview.m_SkeletonAnim.get());
}

// Clears the handle at once, so OnSelectHero sees no preview and loads one, and makes the stage
// let go of the skeleton being destroyed.
void UIEquipment::destroyPreview() {
    if (HeroController* preview = m_Hero.get()) engine::destroy(&preview->gameObject());
    m_Hero.reset();
    if (StageFigure* stage = figureStage.get()) stage->Follow(nullptr);
}

void UIEquipment::OnReloadEquipment() {
    if (auto current = GameDataManager::getInstance()->LoadHeroData()) m_CurHeroSelect = current;
    if (PlayerEquipmentUI* slots = playerEquipmentUI.get()) slots->LoadData(m_CurHeroSelect.get());
    if (PanelListEquipments* list = panelListEquipments.get()) list->LoadEquipmentList();
    OnSelectHero(m_CurHeroSelect);
    // The fuse check runs once, and its answer serves both the merge dot here and the home
    // screen's notice.
    const bool canFuse = UpdateBtnMerge();
    ScreenOpens::HomeShowsLoadoutNotice.callIfAny(LoadoutDots::CanEquipSome(),
                                                  EquipmentUtils::CanUpgradeEquipment(EquipmentType::weapon),
                                                  DBHelper::CanUpgradeAnyHero(), canFuse);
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
    // Set before Show, so the popup already knows its screen when it opens.
    popup->uiEquipment = this;
    popup->Show();
}

bool UIEquipment::UpdateBtnMerge() {
    const bool canFuse = OfflineLogic::CanFuseEquipment();
    if (engine::GameObject* notice = merge_notice.get()) notice->setActive(canFuse);
    return canFuse;
}

void UIEquipment::OnClickSort() {
    // The modulo wraps the order: Level is 2, and (2 + 1) % 3 = 0 gives Quality.
    SortInventory((static_cast<int32_t>(currentSortType) + 1) % 3);
}

void UIEquipment::SortInventory(int32_t type) {
    if (type < 0 || type > 2) return;
    currentSortType = static_cast<SortType>(type);
    rebuildLayout();
}

void UIEquipment::ClickMerge() {
    if (PanelFuse* fuse = PanelFuse::getInstance()) fuse->Show();
}

void UIEquipment::ReloadLayout() {
    if (layoutRoutine_ != 0) stopRoutine(layoutRoutine_);
    const engine::Handle<UIEquipment> self(this);
    layoutRoutine_ = startRoutine(afterRealDelay(kLayoutDelay, [self] {
        if (UIEquipment* live = self.get()) {
            // The id is cleared before the rebuild, so a later ReloadLayout doesn't try to stop a
            // routine that has already run.
            live->layoutRoutine_ = 0;
            live->rebuildLayout();
        }
    }));
}

// The content goes first, so the screen's own pass works with sizes that are already settled.
void UIEquipment::rebuildLayout() {
    if (engine::GameObject* content = contentRect.get())
        engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*content));
    engine::ui::rebuildLayoutNow(engine::ui::ensureRect(gameObject()));
}

namespace {

// Installed during static initialisation, this lets callers reload the screen through a plain
// component handle. A dead handle or a component of another class fails the cast and is ignored.
const UpCallInstall reloads(ScreenOpens::UIEquipmentReloads,
                            [](const engine::Handle<engine::Component>& screen) {
                                if (auto* equipment = dynamic_cast<UIEquipment*>(screen.get()))
                                    equipment->OnReloadEquipment();
                            });

}  // namespace
