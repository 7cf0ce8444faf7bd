// The full-screen overlay of the battle screen that flashes when the hero is hit and when it dies: the
// flash sequence is built at the first flash and replayed from its start at every later one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

class BloodScreen : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_ImgBloodScreen;
    double m_HPBase = 1;
    double m_HP = 1;
    // Resting alpha of the overlay.
    float m_BaseOpacity = 0;
    float timeFadeUp = 0.35f;
    float timeFadeDown = 0.35f;
    engine::TweenHandle screenBlood;

    // A full-screen overlay image under `parent` (a screen canvas or an element of one), its colour and
    // resting alpha from the template data.
    static BloodScreen* Create(engine::GameObject* parent);

    void SetupHP(double hpBase);
    void ResetOpacity();
    void DoHitted(double curHP);
    void DoDie();
    void UpdateHP(double curHP) { m_HP = curHP; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void flash();
};
