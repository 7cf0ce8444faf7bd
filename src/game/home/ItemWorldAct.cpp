// The world entry and its background map load.
#include "game/home/ItemWorldAct.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/home/ItemWorld.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"

using engine::Color;
using engine::ui::ElementOptions;

namespace {

// Builds a world entry and fills it from a world configuration, loading the map picture either at
// once or in the background. Both SetWorld overloads start with begin, which drops the previous
// map and advances load_, so a background load that finishes late can tell it was overtaken.
// takeMap then records the new map and its picture, and ShowLock tints that picture with this
// grey, or with white to give it back its own colours.
const Color kLockedTint{0.3f, 0.3f, 0.3f, 1.0f};

}  // namespace

ItemWorldAct* ItemWorldAct::Build(engine::GameObject* parent) {
    engine::ui::Image* frame = engine::ui::createImage("ItemWorldAct", parent,
                                                       ElementOptions::at({0.5f, 0.5f}, {}, {440.0f, 520.0f}),
                                                       "Images/UI/World/world_card");
    frame->setType(engine::ui::Image::Type::Sliced);
    auto* item = frame->gameObject().addComponent<ItemWorldAct>();
    engine::GameObject* root = &frame->gameObject();
    item->img = frame;
    item->animHolder = engine::ui::createElement(
        "animHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {360.0f, 220.0f}));
    engine::ui::Image* lock = engine::ui::createImage(
        "img_lock", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {96.0f, 96.0f}),
        "Images/UI/World/icon_lock");
    // The lock picture lies in the same place as the map and must not catch the pointer.
    lock->setRaycastTarget(false);
    item->img_lock = lock;
    auto text = [&](const char* name, engine::GameObject* under, float y, float size) {
        engine::ui::Text* label = PopupBuilder::Label(name, under, {0.0f, y}, {400.0f, 40.0f}, size);
        label->setColor(Color::white());
        label->setOutline(Color::fromRgba8(20, 16, 30), 2.0f);
        label->setRaycastTarget(false);
        return label;
    };
    // Name, length and story hang under this one block, so ShowInfo switches them together. The
    // lock message made below hangs under the root instead, because ShowLock controls it
    // separately.
    engine::GameObject* info = engine::ui::createElement("m_ChapInfo", root, ElementOptions::stretch());
    item->m_ChapInfo = info;
    item->txtName = text("txtName", info, -10.0f, 32.0f);
    item->txtName->setBold(true);
    item->txtLength = text("txtLength", info, -50.0f, 24.0f);
    item->txtStory = text("txtStory", info, -92.0f, 20.0f);
    item->txtStory->setWrap(true);
    item->txtLockMsg = text("txtLockMsg", root, -200.0f, 24.0f);
    item->txtLockMsg->setColor(Color::fromRgba8(255, 120, 110));
    engine::ui::Button* enter = PopupBuilder::CaptionButton("m_BtnEnter", root, {0.0f, -200.0f},
                                                            {220.0f, 72.0f}, Color::fromRgba8(74, 168, 84));
    item->m_BtnEnter = enter;
    item->txtEnter = PopupBuilder::CaptionOf(enter);
    PopupBuilder::OnClick(enter, item, &ItemWorldAct::OnClickWorld);
    return item;
}

// Runs before the null check in both overloads, so setting a null world still removes the old map
// and cancels a waiting load.
void ItemWorldAct::begin(std::shared_ptr<DBWorldConfig> worldConfig) {
    _worldConfig = std::move(worldConfig);
    // Each call gets a new number. If load 1 is waiting and SetWorld is called again, load_
    // becomes 2, and the first routine wakes, sees 1 != 2 and leaves.
    ++load_;
    // An overtaken routine returns before it touches this flag, so it has to be cleared here.
    loading_ = false;
    if (engine::GameObject* old = anim.get()) engine::destroy(old);
    anim.reset();
    m_AnimWorld.reset();
}

// The map must not be null. If it holds no picture, m_AnimWorld stays empty and ShowLock skips the
// tint.
void ItemWorldAct::takeMap(engine::GameObject* map) {
    anim = map;
    m_AnimWorld = map->getComponentInChildren<engine::ui::Image>(true);
}

// Leaves the lock and information states alone: a new map is not tinted until ShowLock is called.
void ItemWorldAct::SetWorld(std::shared_ptr<DBWorldConfig> worldConfig) {
    begin(std::move(worldConfig));
    if (!_worldConfig) return;
    if (engine::GameObject* map = ItemWorld::LoadWorldMap(*_worldConfig, animHolder.get())) takeMap(map);
    writeTexts();
}

// The two flags are only stored here. loadInBackground applies them once the map exists, since the
// lock tint needs its picture; until then the entry keeps its earlier lock and information state,
// though the texts already change.
void ItemWorldAct::SetWorld(std::shared_ptr<DBWorldConfig> worldConfig, bool canPlay, bool showInfo) {
    begin(std::move(worldConfig));
    _canPlay = canPlay;
    _showInfo = showInfo;
    if (!_worldConfig) return;
    TemplateRequest request =
        ResourceStore::LoadTemplateAsync(ItemWorld::kMapPathPrefix + _worldConfig->name_code.value_or(""));
    // Set before the routine starts, because the routine is what clears it. In the other order, a
    // routine that ran straight through would leave the flag on.
    loading_ = true;
    startRoutine(loadInBackground(std::move(request), load_));
    writeTexts();
}

// Both parameters are taken by value, so they live in the coroutine across the wait. The number is
// the value of load_ when the load began.
engine::Task<void> ItemWorldAct::loadInBackground(TemplateRequest request, uint64_t load) {
    auto done = [request] { return request->isDone; };
    auto wait = engine::waitUntil(done);
    co_await wait;
    // A later SetWorld took over.
    if (load != load_) co_return;
    // Cleared before the result is looked at, so a failed load also ends IsLoading.
    loading_ = false;
    if (!request->asset) co_return;
    engine::GameObject* holder = animHolder.get();
    engine::GameObject* map = request->asset->instantiate(holder != nullptr ? &holder->transform() : nullptr);
    if (map == nullptr) co_return;
    engine::ui::RectTransform* rect = engine::ui::rectOf(*map);
    if (rect == nullptr) {
        // Nothing refers to this map yet, so begin could not remove it later; it has to be
        // destroyed here.
        engine::destroy(map);
        co_return;
    }
    rect->setAnchoredPosition({0.0f, 0.0f});
    takeMap(map);
    // Must follow takeMap, which sets the picture that the lock tints.
    ShowLock(!_canPlay);
    ShowInfo(_showInfo);
}

// Reads _worldConfig without a check; both callers return early when it is null.
void ItemWorldAct::writeTexts() {
    PopupBuilder::SetText(txtName, ItemWorld::WorldName(*_worldConfig));
    PopupBuilder::SetText(txtStory, ItemWorld::WorldStory(*_worldConfig));
    PopupBuilder::SetText(txtEnter,
                          LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Default));
    const std::string type = _worldConfig->type.value_or("");
    // Only these two types set a lock message. Any other type leaves the text as it is.
    if (type == "story")
        PopupBuilder::SetText(
            txtLockMsg, LanguageUtils::GetLocalizeString("world_lock_msg", "Clear previous world to unlock!",
                                                         LanguageCategory::Default));
    else if (type == "endless")
        PopupBuilder::SetText(txtLockMsg, LanguageUtils::GetLocalizeString(
                                              "endless_lock_msg", "Clear all worlds of story mode to unlock!",
                                              LanguageCategory::Default));
}

// The message and padlock show exactly when the Enter button does not. Each handle is checked on
// its own, so the call also works before a map is loaded.
void ItemWorldAct::ShowLock(bool isLock) {
    if (engine::ui::Text* message = txtLockMsg.get()) message->gameObject().setActive(isLock);
    if (engine::ui::Image* lock = img_lock.get()) lock->gameObject().setActive(isLock);
    if (engine::ui::Button* enter = m_BtnEnter.get()) enter->gameObject().setActive(!isLock);
    if (engine::ui::Image* world = m_AnimWorld.get()) world->setColor(isLock ? kLockedTint : Color::white());
}

void ItemWorldAct::ShowInfo(bool show) {
    if (engine::GameObject* info = m_ChapInfo.get()) info->setActive(show);
    ScaleIconWorld(show ? 1.0f : 0.8f);
}

// Scales the holder rather than the map, so a map loaded later takes the same size. At 0.8 the 360
// by 220 holder appears as 288 by 176.
void ItemWorldAct::ScaleIconWorld(float scale) {
    if (engine::GameObject* holder = animHolder.get())
        holder->transform().setLocalScale({scale, scale, scale});
}

void ItemWorldAct::OnClickWorld() {
    if (enterWorldAction) enterWorldAction(_worldConfig);
}
