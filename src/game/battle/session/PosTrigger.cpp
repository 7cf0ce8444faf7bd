// Position triggers: the reach report and the left-to-right numbering.
#include "game/battle/session/PosTrigger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/core/EnumNames.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"

// Handles position triggers in two separate phases. While authoring, OnValidate finds or adds the
// manager on the parent, and UpdateListPos sorts, numbers and renames the triggers below it. In
// play, the hero's entry logs the trigger's number, position and game mode, then switches the
// trigger off.
void PosTrigger::awake() {
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::BoxCollider2D>();
}

void PosTrigger::UpdateName() {
    std::string name = kNamePrefix;
    name += std::to_string(m_Number);
    gameObject().setName(name);
}

void PosTrigger::OnValidate() {
    if (!m_Manager) {
        engine::Transform* parent = transform().parent();
        // Without a parent there is nowhere to put a manager, so the trigger keeps its number and
        // name.
        if (parent == nullptr) return;
        PosTriggerManager* manager = parent->gameObject().getComponent<PosTriggerManager>();
        if (manager == nullptr) manager = parent->gameObject().addComponent<PosTriggerManager>();
        m_Manager = manager;
    }
    // Validating one trigger renumbers the whole group, since its move can change the rank of the
    // others.
    if (PosTriggerManager* manager = m_Manager.get()) manager->UpdateListPos();
}

void PosTrigger::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO) return;
    const engine::Vec3 at = transform().position();
    AnalyticsValues data;
    data.set("pos_id", m_Number);
    data.set("x", at.x);
    data.set("y", at.y);
    // StoryMode is what gets reported when no run is active.
    GameMode mode = GameMode::StoryMode;
    if (const GameDataManager* run = GameDataManager::GetRunning()) mode = run->m_GameMode;
    data.set("game_mode", EnumToString(mode));
    TkGameLog::BaseLog(TkGameLogCode::event_reach_pos, &data, true, true);
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::BoxCollider2D>();
    // Collider and object are both switched off, so walking back over the spot sends no second
    // report.
    if (engine::BoxCollider2D* collider = m_Collider.get()) collider->setEnabled(false);
    gameObject().setActive(false);
}

void PosTriggerManager::UpdateListPos() {
    // The list is rebuilt from nothing, so deactivated triggers drop out of it, though they keep
    // their last number and name.
    m_ListPos.clear();
    std::vector<PosTrigger*> found;
    for (PosTrigger* trigger : gameObject().getComponentsInChildren<PosTrigger>())
        if (trigger->gameObject().activeInHierarchy()) found.push_back(trigger);
    // Triggers that compare equal keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](const PosTrigger* a, const PosTrigger* b) {
        return ComparePosTrigger::Compare(*a, *b) < 0;
    });
    int32_t number = 0;
    for (PosTrigger* trigger : found) {
        trigger->m_Number = ++number;
        // The trigger now belongs to this manager, whichever one it pointed to before.
        trigger->m_Manager = this;
        trigger->UpdateName();
        m_ListPos.emplace_back(trigger);
    }
}

int32_t ComparePosTrigger::Compare(const PosTrigger& a, const PosTrigger& b) {
    const double difference =
        static_cast<double>(a.transform().position().x) - static_cast<double>(b.transform().position().x);
    return static_cast<int32_t>(std::trunc(difference * 1000.0));
}
