// The older animated popup base.
#include "game/ui/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/UiSound.h"

// Runs the popup's opening and closing animations, each of which first stops whatever is still
// playing. The panel's sequence carries this popup as its target, while the dimmer's fade is tied
// to the image and has to be killed separately. Killing a closing sequence also drops the destroy
// at its end, which is what lets Show revive a popup that is on its way out.
void Popup::stopAnimations() {
    engine::TweenManager::current().killByTarget(this);
    if (engine::ui::Image* bg = popupBG.get()) engine::ui::DOKill(*bg);
}

void Popup::Show() {
    stopAnimations();
    closing_ = false;
    gameObject().setActive(true);
    if (engine::ui::Image* panel = popup.get()) {
        engine::GameObject& object = panel->gameObject();
        // Starts from nothing on each show, even when a stopped animation left the panel at some
        // other size.
        object.transform().setLocalScale({0.0f, 0.0f, 1.0f});
        engine::TweenManager::current()
            .sequence()
            .append(engine::DOScale(object, engine::Vec3{1.2f, 1.2f, 1.0f}, 0.2f))
            .append(engine::DOScale(object, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.1f))
            .setIgnoreTimeScale()
            .setTarget(this, aliveCheck());
    }
    if (engine::ui::Image* bg = popupBG.get()) {
        bg->setColor(engine::Color::clear());
        engine::ui::DOFade(*bg, PopupDimColor().a, 0.5f).setIgnoreTimeScale();
    }
}

void Popup::Hide() {
    stopAnimations();
    closing_ = true;
    // The callback holds a handle instead of a raw pointer, so it finds nothing to destroy if the
    // object has gone by then.
    engine::Handle<engine::GameObject> self(&gameObject());
    engine::TweenHandle sequence = engine::TweenManager::current().sequence();
    // Without a panel the sequence holds only the callback, so the popup is still destroyed.
    if (engine::ui::Image* panel = popup.get()) {
        engine::GameObject& object = panel->gameObject();
        sequence.append(engine::DOScale(object, engine::Vec3{1.2f, 1.2f, 1.0f}, 0.1f))
            .append(engine::DOScale(object, engine::Vec3{0.0f, 0.0f, 1.0f}, 0.1f));
    }
    sequence
        .appendCallback([self] {
            if (engine::GameObject* object = self.get()) engine::destroy(object);
        })
        .setIgnoreTimeScale()
        .setTarget(this, aliveCheck());
    if (engine::ui::Image* bg = popupBG.get()) engine::ui::DOFade(*bg, 0.0f, 0.5f).setIgnoreTimeScale();
}

void Popup::AddSoundClickForButtons() {
    // Hidden buttons are not included in this search; one that is activated later needs another
    // call.
    for (engine::ui::Button* button : gameObject().getComponentsInChildren<engine::ui::Button>())
        UiSound::AddClickSound(*button);
}
