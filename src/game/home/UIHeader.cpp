// The currency header: its single instance and its redraw.
#include "game/home/UIHeader.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/ui/ScreenCalls.h"

namespace {

void setText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* live = label.get()) live->setText(text);
}

std::string goldText(double gold) {
    if (gold < 10000) return fmt::format("{:.0f}", std::trunc(gold));
    return AbbrevationUtils::AbbreviateNumber(gold, 0, 4, 3);
}

const UpCallInstall updates(ScreenCalls::HeaderUpdates, [] {
    if (UIHeader* header = UIHeader::getInstance()) header->UpdateUI();
});
const UpCallInstall hides(ScreenCalls::HeaderHides, &UIHeader::ForceHide);

}  // namespace

engine::Handle<UIHeader>& UIHeader::instance() {
    static engine::Handle<UIHeader> live;
    return live;
}

UIHeader* UIHeader::getInstance() {
    if (UIHeader* live = instance().get()) return live;
    UIHeader* found = nullptr;
    if (engine::World* world = engine::World::current()) {
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<UIHeader>();
            return found == nullptr;
        });
    }
    if (found == nullptr) found = engine::GameObject::create("UIHeader")->addComponent<UIHeader>();
    instance() = found;
    return found;
}

void UIHeader::Hide() {
    UIHeader* live = instance().get();
    if (live == nullptr) return;
    engine::Transform& root = live->transform();
    const engine::Vec3 scale = root.localScale();
    root.setLocalScale({scale.x, 0.0f, scale.z});
}

void UIHeader::ForceHide() {
    UIHeader* live = instance().get();
    if (live == nullptr) return;
    Hide();
    live->m_IsForceHidden = true;
    SimpleLog::Log("UIHeader: Hide");
}

void UIHeader::awake() {
    if (!instance()) instance() = this;
}

void UIHeader::UpdateUI() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    setText(m_LbGold, goldText(gameData->gold));
    setText(m_LbRuby, fmt::format("{:.0f}", std::trunc(gameData->ruby)));
    setText(m_LbLevel, std::to_string(gameData->level));
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE);
}
