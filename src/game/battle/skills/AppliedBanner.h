// The banners that announce what the fight just applied (a perk, an ad boost): a picture, a title and a
// message scale in, stay for a while and go. One banner of each kind is kept across scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/KeptInstance.h"

class BannerMotion : public engine::Component {
public:
    engine::Handle<engine::ui::Text> lbMsg, lbTitle;
    engine::Color currentColor = engine::Color::white();
    // What scales in and out: the node holding the banner's panel (the root is the screen's canvas, sized by
    // its scaler).
    engine::Handle<engine::GameObject> m_Body;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    // Draws the banner's subject.
    virtual void UpdateUI() = 0;
    void ForceHide();

protected:
    // Shows the banner with its subject drawn: it scales in and its texts fade in; after `duration` s of game
    // time (when above 0) they fade, it scales out and hides.
    void ShowBanner(float duration);
    engine::GameObject& scaled();
    // The template's parts under `root`: the scaled node, the panel with its show animation, the two texts
    // and the picture `imageName` (not drawn until a subject gives it a sprite), which it answers.
    static engine::ui::Image* BuildBody(engine::GameObject* root, BannerMotion& banner,
                                        const char* imageName);

private:
    bool animsGathered_ = false;
};

// T names its template (kTemplatePath) and its object (kObjectName).
template <class T>
class AppliedBanner : public BannerMotion {
public:
    // The live banner; otherwise a new one from the template (null without it).
    static T* getInstance() { return InstantiateKept(registered()); }
    static T* Instance() { return registered().get(); }

protected:
    void awake() override {
        engine::Handle<T>& banner = registered();
        if (!banner) {
            banner = static_cast<T*>(this);
        } else if (banner.get() != this) {
            engine::destroy(&gameObject());
            return;
        }
        engine::dontDestroyOnLoad(&gameObject());
    }

private:
    static engine::Handle<T>& registered() {
        static engine::Handle<T> banner;
        static const engine::ResetEntry reset(std::string("banner ") + T::kObjectName,
                                              engine::ResetStage::Instances, [] { banner.reset(); });
        return banner;
    }
};
