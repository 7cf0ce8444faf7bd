// The frame-rate overlay and its template.
#include "game/ui/MyMiniProfiler.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/loop/TimeSmoothing.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constants.h"
#include "game/core/NumberHelper.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/SingletonPopup.h"

namespace {

// Above every popup and the loading screen.
constexpr auto kOverlayOrder = static_cast<PopupOrder>(static_cast<int32_t>(PopupOrder::Loading) + 100);

// Sets the label's text only when it changed, so an unchanged reading costs no text layout.
void SetLabel(engine::ui::Text* label, std::string text) {
    // A null label is skipped, so RefreshLabels can pass what its handles return without checking
    // first.
    if (label != nullptr && label->text() != text) label->setText(std::move(text));
}

// "Low: 12": the count from the cached number texts where it has one.
std::string CountText(std::string_view prefix, int32_t count) {
    std::string text(prefix);
    // An empty text from the cache means it has none for this count, so the digits are formatted
    // here instead.
    const std::string& cached = NumberHelper::GetNumberOptimized(count);
    text += cached.empty() ? std::to_string(count) : cached;
    return text;
}

}  // namespace

// The handle is a function-local static, created on first use and shared by awake and getInstance.
// It is returned by reference so that both can register an overlay through it.
engine::Handle<MyMiniProfiler>& MyMiniProfiler::instance() {
    static engine::Handle<MyMiniProfiler> live;
    return live;
}

void MyMiniProfiler::awake() {
    // The first overlay to register wins. A later one destroys its whole object and returns before
    // it can replace the handle or outlive the scene. An overlay that getInstance registered
    // earlier passes, because the handle then points to itself.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    gameObject().setName("MyMiniProfiler");
    engine::dontDestroyOnLoad(&gameObject());
    UpdateUI();
}

MyMiniProfiler* MyMiniProfiler::getInstance() {
    if (MyMiniProfiler* live = instance().get()) return live;
    // An overlay found in the scene is registered here at once, so the next call skips the search.
    // One built from the template is registered by its own awake.
    if (MyMiniProfiler* placed = engine::findFirst<MyMiniProfiler>()) {
        instance() = placed;
        return placed;
    }
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "MyMiniProfiler");
    return object ? object->getComponent<MyMiniProfiler>() : nullptr;
}

// The component sits on the root while the box is a child. Hiding switches off only the child, so
// the root's update keeps measuring behind a hidden box.
engine::GameObject* MyMiniProfiler::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("MyMiniProfiler", kOverlayOrder);
    auto* profiler = root->addComponent<MyMiniProfiler>();
    // A small dark box in the upper left corner, under the status bar; it takes no taps.
    engine::GameObject* info = engine::ui::createElement(
        "UIInfo", root, ElementOptions::at({0.0f, 1.0f}, {110.0f, -130.0f}, {200.0f, 104.0f}));
    engine::ui::Image* bg = engine::ui::createImage("Bg", info, ElementOptions::stretch());
    bg->setColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    bg->setRaycastTarget(false);
    profiler->m_UIInfo = info;
    // Offsets count from the centre of the 200 x 104 box. The reading at y 30 with height 32 spans
    // 14 to 46, inside the upper edge at 52, and a width of 184 leaves 8 on each side.
    const auto label = [info](const char* name, float y, float size) {
        engine::ui::Text* text = PopupBuilder::Label(name, info, {0.0f, y}, {184.0f, 32.0f}, size);
        text->setAlignment(engine::ui::Alignment::MiddleLeft);
        text->setRaycastTarget(false);
        text->setColor(engine::Color::white());
        return text;
    };
    profiler->m_LbFPS = label("LbFPS", 30.0f, 28.0f);
    profiler->m_LbCountLow = label("LbCountLow", -4.0f, 22.0f);
    profiler->m_LbCountWarning = label("LbCountWarning", -32.0f, 22.0f);
    info->setActive(false);  // shown by StartCollectData
    return root;
}

MyMiniProfiler::FPSStatus MyMiniProfiler::BandOf(float fps) {
    // The bounds are tested upwards and the first match wins: 30 is Bad, 30.5 is Warning, 45 is
    // Medium and 50.5 is Good.
    if (fps <= 30.0f) return FPSStatus::Bad;
    if (fps <= 40.0f) return FPSStatus::Warning;
    if (fps <= 50.0f) return FPSStatus::Medium;
    return FPSStatus::Good;
}

void MyMiniProfiler::StartCollectData() {
    // The flag has to be set before UpdateUI, which leaves the labels alone while nothing is
    // collected. The zeroed counts are then in the labels before Show brings up the box.
    COLLECTING = true;
    m_CountLowFPS = 0;
    m_CountWarningFPS = 0;
    UpdateUI();
    Show();
}

void MyMiniProfiler::EndCollectData() {
    COLLECTING = false;
}

void MyMiniProfiler::Show() {
    if (!Constants::TEST_MODE) return;
    if (engine::GameObject* info = m_UIInfo.get()) info->setActive(true);
}

void MyMiniProfiler::Hide() {
    if (engine::GameObject* info = m_UIInfo.get()) info->setActive(false);
}

bool MyMiniProfiler::IsShown() const {
    const engine::GameObject* info = m_UIInfo.get();
    // Asks for the state in the hierarchy, so a box under an inactive root counts as not shown
    // even if it is switched on itself.
    return info != nullptr && info->activeInHierarchy();
}

void MyMiniProfiler::UpdateFPS() {
    if (!COLLECTING) return;
    // Only a full stop is skipped; frames in slow motion are still measured and counted.
    if (engine::Time::timeScale() == 0.0f) return;
    const float frame = engine::smoothDeltaTime();
    // Written as a negated comparison so that NaN is rejected along with zero and negative times.
    // The division below relies on it.
    if (!(frame > 0.0f)) return;
    // A smoothed frame time of 0.04 s gives 25, which is Bad and raises m_CountLowFPS; 0.03 s
    // gives about 33, which raises m_CountWarningFPS.
    m_CurFPS = 1.0f / frame;
    m_Status = BandOf(m_CurFPS);
    switch (m_Status) {
        case FPSStatus::Bad:
            // Counts frames, not separate drops: a slow spell of 20 measured frames adds 20.
            ++m_CountLowFPS;
            m_ColorFPS = colorBad;
            break;
        case FPSStatus::Warning:
            ++m_CountWarningFPS;
            m_ColorFPS = colorWarning;
            break;
        case FPSStatus::Medium:
            m_ColorFPS = colorMedium;
            break;
        case FPSStatus::Good:
            m_ColorFPS = colorGood;
            break;
    }
    UpdateUI();
}

void MyMiniProfiler::UpdateUI() {
    // Checked on each refresh, so switching the mode off during a collection hides the box at the
    // next measured frame while the counts go on rising.
    if (!Constants::TEST_MODE) {
        Hide();
        return;
    }
    if (!COLLECTING) return;
    RefreshLabels();
}

void MyMiniProfiler::RefreshLabels() {
    if (engine::ui::Text* fps = m_LbFPS.get()) {
        // The cast drops the fraction, so 59.9 is passed on as 59.
        SetLabel(fps, NumberHelper::FPSToStringScientific(static_cast<int>(m_CurFPS),
                                                          engine::Time::targetFrameRate()));
        // Set apart from the text because the colour can change while the digits do not: 30.0 and
        // 30.4 are both passed on as 30, but the first is Bad and the second Warning.
        fps->setColor(m_ColorFPS);
    }
    SetLabel(m_LbCountLow.get(), CountText("Low: ", m_CountLowFPS));
    SetLabel(m_LbCountWarning.get(), CountText("Warning: ", m_CountWarningFPS));
}
