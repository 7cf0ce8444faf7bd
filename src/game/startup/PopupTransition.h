// An animated cover for scene changes: it fades in ("in"), loads the scene, and fades out ("out"). While
// the screen is covered IS_FADING is true. The fades run in real time.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/SingletonPopup.h"

class PopupTransition : public SingletonPopup<PopupTransition> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupTransition";
    static constexpr const char* kSkeleton = "PopupTransition";

    static inline bool IS_FADING = false;

    // The live popup, else a new one from its template (registered on first use when missing). Null
    // without an interface to build it in.
    static PopupTransition* getInstance();
    // The template's factory: a full-screen root with the black panel and the figure playing "in" and
    // "out".
    static engine::GameObject* BuildTemplate();

    // Plays "in" (or "out") once; at the completion of any animation of the figure from then on, hides
    // the popup when `is_in` is false and runs `callback`.
    void ShowP(bool is_in, std::function<void()> callback);
    // Fades in, then loads the scene; after the load fades out by itself when `autoFadeOutWhenDone`.
    // `disableAds` has no effect.
    void LoadScene(const std::string& sceneName, bool autoFadeOutWhenDone,
                   std::function<void()> fadeOutCallback, bool disableAds);
    void FadeIn(std::function<void()> callback);
    void StartLoad();
    void FadeOut(std::function<void()> callback);

    std::string m_SceneName;
    engine::Handle<engine::GameObject> m_Root;
    engine::Handle<engine::GameObject> m_BlackPanel;
    bool m_AutoFadeOutWhenDone = false;
    std::function<void()> m_FadeOutCallback;
    engine::Handle<engine::SkeletonGraphic> animTransition;

protected:
    void awake() override;

private:
    // Clears the tracks and plays `animation` once; `done` runs at its completion.
    void playOnce(const char* animation, std::function<void()> done);
};
