// The full-screen loading screen of scene changes: shown with its bar at 0, it starts a progress load of
// the scene 1.75 s (real time) later, follows the load on its bar (hidden above 0.95) and hides 0.5 s
// after the load ends (1.5 s with m_ShowBanner). One object kept across scene loads.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonObject.h"
#include "game/ui/AutoLoopAnim.h"

class ScreenLoading : public SingletonObject<ScreenLoading> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Manager/ScreenLoading";

    // The live screen; else one in the loaded scenes; else a new one from the template (registered on
    // first use when missing).
    static ScreenLoading* getInstance();
    // The template's factory: a full-screen root "m_Root" with the loading picture panel, a black panel,
    // a message label and the progress bar "m_PrgBar"; hidden until shown.
    static engine::GameObject* BuildTemplate();

    // Shows the screen and loads the scene; `disableAds` has no effect.
    void LoadScene(const std::string& sceneName, bool disableAds);
    void AnimShow(bool showLoadingImage);
    // The bar takes `prg` and shows only while it is 0.95 or less.
    void UpdateProgress(float prg);
    void StartLoad();
    void AnimHide();

    std::string m_SceneName;
    engine::Handle<engine::ui::Image> m_PrgBar;  // the bar's fill; its object is the bar
    engine::Handle<engine::GameObject> m_Root;
    bool m_ShowBanner = false;
    bool m_ShowLoadingImg = true;
    engine::Handle<engine::GameObject> m_PanelLoadingImg;
    engine::Handle<AutoLoopAnim> autoLoopAnim;  // optional
    engine::Handle<engine::ui::Text> m_LbMsg;
    engine::Handle<engine::GameObject> m_PanelBlack;

    bool IsShowing() const;
    float BarProgress() const;
    bool BarVisible() const;

protected:
    void awake() override;

private:
    engine::GameObject* barObject() const;
};
