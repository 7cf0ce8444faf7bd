// The power overlay of the home screen: whenever the hero's stats change it briefly shows the new power and
// the change with an up or down arrow. A burst of changes less than 0.25 s apart shows once, with the total
// change; changes posted without notice are not shown and are folded into the next one shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/ui/SingletonPopup.h"

class PopupPowerDelicate : public SingletonPopup<PopupPowerDelicate> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupPowerDelicate";
    static constexpr float kCoalesceSeconds = 0.25f;
    static PopupPowerDelicate* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupPowerDelicate");
    }
    static engine::GameObject* BuildTemplate();

    // Measured against old_power, not p_old: the last power shown.
    void OnUpdatePower(double p_old, double p_new);

    float duration = 1.5f;
    engine::Handle<engine::GameObject> powerPanel;
    engine::Handle<engine::ui::Text> txtPowerNew, txtPowerChange;
    engine::Handle<engine::ui::Image> imgArrow;
    double last_time = -1.0e9;
    double old_power = 0;
    engine::RoutineId IE_ShowPanel = 0;
    engine::RoutineId IE_HidePanel = 0;
    engine::Handle<engine::ui::RectTransform> powerGroup;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void onStatChanged(const IngameNotificationCenter::Values* data);
    engine::Task<void> showPanel(double p_new, double change);
    engine::Task<void> hidePanel();

    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer observer_;
};
