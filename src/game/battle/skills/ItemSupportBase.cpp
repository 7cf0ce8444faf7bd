// Room support objects and their saved record.
#include "game/battle/skills/ItemSupportBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/HeroController.h"

// Turns a support object's position and type into JSON text and back, and drives its appearing,
// its touch by the hero and its removal. UpdateData and ApplyData both work through the m_Data
// text of the shared record. DoAppear sets IS_ACTIVE and IS_FINISH as opposites, and touches are
// ignored while IS_ACTIVE is false.
nlohmann::json ItemSupportModel::ToJson() const {
    return {{"x", m_Pos.x}, {"y", m_Pos.y}, {"type", static_cast<int32_t>(m_Type)}};
}

void ItemSupportModel::ParseData(const std::string& text) {
    m_Data = text;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a bad text gives a discarded value, which is not an object. The fields
    // then keep their values although m_Data already holds the new text.
    if (!parsed.is_object()) return;
    const auto read = [&](const char* key, auto apply) {
        const auto it = parsed.find(key);
        if (it == parsed.end() || !it->is_number()) return false;
        apply(*it);
        return true;
    };
    if (!read("x", [&](const nlohmann::json& v) { m_Pos.x = v.get<float>(); })) return;
    if (!read("y", [&](const nlohmann::json& v) { m_Pos.y = v.get<float>(); })) return;
    read("type", [&](const nlohmann::json& v) { m_Type = static_cast<ItemSupportType>(v.get<int32_t>()); });
}

nlohmann::json ItemSupportBase::UpdateData() {
    const engine::Vec3 at = transform().localPosition();
    m_ItemData->m_Pos = {at.x, at.y};
    const nlohmann::json data = m_ItemData->ToJson();
    m_ItemData->m_Data = data.dump();
    return data;
}

void ItemSupportBase::ApplyData() {
    m_ItemData->ParseData(m_ItemData->m_Data);
    transform().setPosition({m_ItemData->m_Pos.x, m_ItemData->m_Pos.y, 0.0f});
}

void ItemSupportBase::OnHeroTrigger(HeroController* hero) {
    m_Hero = hero;
}

void ItemSupportBase::OnFinish() {
    IS_FINISH = true;
    if (m_OnFinish) {
        // The callback runs from a copy, so it may replace or clear m_OnFinish without destroying
        // the function that is running.
        std::function<void()> finished = m_OnFinish;
        finished();
    }
}

void ItemSupportBase::DoAppear() {
    // The object is switched on before CheckCanShow, so an override runs with it active.
    gameObject().setActive(true);
    IS_ACTIVE = CheckCanShow();
    gameObject().setActive(IS_ACTIVE);
    IS_FINISH = !IS_ACTIVE;
}

void ItemSupportBase::DoDisappear() {
    gameObject().setActive(false);
    IS_ACTIVE = false;
    IS_FINISH = true;
    engine::destroy(&gameObject());
}

void ItemSupportBase::onTriggerEnter2D(engine::Collider2D& other) {
    if (!IS_ACTIVE || !other.gameObject().compareTag("Hero")) return;
    if (auto* hero = other.gameObject().getComponentInParent<HeroController>()) OnHeroTrigger(hero);
}
