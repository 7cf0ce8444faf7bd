// The fight banner: plays "fight" once, then 0.25 s of real time later runs the caller's action and hides.
// One instance lives across scene loads.
#pragma once

#include <functional>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"

class UIFight : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/UIFight";

    static engine::Handle<UIFight> instance;
    // The instance, made from the template when there is none.
    static UIFight* getInstance();
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    engine::Handle<engine::SkeletonGraphic> m_Anim;
    std::function<void()> m_OnFinish;
    float m_TimeShow = 1.0f;

    void Show(std::function<void()> onFinish);
    void OnFinish();

protected:
    void awake() override;
    void start() override;

private:
    engine::Task<void> IFinish();
};
