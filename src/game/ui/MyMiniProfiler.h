// The frame-rate overlay of test builds: while collecting it reads the frame rate every frame, colours the
// reading by band and counts the frames of the two slowest bands since the last start. It collects in
// any build but shows only while Constants::TEST_MODE is set. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

class MyMiniProfiler : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Utils/MyMiniProfiler";

    enum class FPSStatus : int32_t { Good = 0, Medium = 1, Warning = 2, Bad = 3 };

    // The registered overlay; else one present in the scene; else a new one from the template. Null
    // when there is no template to build it from.
    static MyMiniProfiler* getInstance();
    static engine::GameObject* BuildTemplate();

    // The band of a reading, upper bounds inclusive: up to 30 Bad, up to 40 Warning, up to 50 Medium.
    static FPSStatus BandOf(float fps);

    engine::Color colorGood{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color colorMedium{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorWarning{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color colorBad{1.0f, 0.0f, 0.0f, 1.0f};

    bool COLLECTING = false;
    engine::Color m_ColorFPS{1.0f, 1.0f, 1.0f, 1.0f};
    float m_CurFPS = 0.0f;
    int32_t m_CountLowFPS = 0;
    int32_t m_CountWarningFPS = 0;
    engine::Handle<engine::ui::Text> m_LbFPS;
    engine::Handle<engine::ui::Text> m_LbCountLow;
    engine::Handle<engine::ui::Text> m_LbCountWarning;
    engine::Handle<engine::GameObject> m_UIInfo;
    FPSStatus m_Status = FPSStatus::Good;

    // Collects from fresh counts and shows the overlay (shown only under TEST_MODE).
    void StartCollectData();
    // Stops collecting; counts and labels stay.
    void EndCollectData();
    void Show();
    // Hides the overlay; collecting goes on.
    void Hide();
    // The measurement of this frame: nothing while not collecting, while the game is paused or before a
    // frame time is known.
    void UpdateFPS();
    // Refreshes the labels (hides the overlay instead when TEST_MODE is off).
    void UpdateUI();
    // The labels' part of UpdateUI: the reading in its colour and the two counts.
    void RefreshLabels();

    bool IsShown() const;

protected:
    void awake() override;
    void update() override { UpdateFPS(); }

private:
    static engine::Handle<MyMiniProfiler>& instance();
};
