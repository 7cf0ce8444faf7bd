// The popup that announces a newly unlocked world: its card, and a tap-to-continue hint that shows after
// a second. A tap (or the back key) closes it and reports the world's number.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "game/database/records/BattleTables.h"
#include "game/home/ItemWorld.h"

class PopupUnlockWorld : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/World/PopupUnlockWorld";
    static constexpr double kHintDelay = 1.0;  // real time

    // The live popup; otherwise a new one from the template, named "PopupUnlockWorld"; null when the
    // template is missing.
    static PopupUnlockWorld* getInstance();
    static PopupUnlockWorld* Instance();
    static engine::GameObject* BuildTemplate();
    // The popup and one map template per world map named in "templates/ui/WorldMaps.json".
    static void RegisterTemplates(engine::Resources& resources);

    engine::Handle<ItemWorld> m_ItemWorld;
    std::shared_ptr<DBWorldConfig> m_WorldConfig;
    engine::Handle<engine::GameObject> m_LbTapToContinue;
    std::function<void(int32_t)> m_OnClose;

    void Show(std::shared_ptr<DBWorldConfig> worldConfig, std::function<void(int32_t)> onClose);
    void UpdateUI();
    // Posts "OnClosePopupNewWorld", closes, then reports the world's number.
    void Hide();

protected:
    void awake() override;

private:
    static engine::Handle<PopupUnlockWorld>& instance();
};
