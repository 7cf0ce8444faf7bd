// A short line of text that pops in, stays for its time and fades out. Toasts asked for while one is on
// screen wait their turn on the same object, so each is shown for its whole time and no object is
// destroyed under a running animation.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class ToastType : int32_t {
    Info = 0,     // white text
    Warning = 1,  // red text
};

class Toast : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Utils/Toast";

    // The live toast; otherwise a new one from the template. Null without an interface to build it in.
    static Toast* getInstance();
    // A further toast of its own, beside the shared one (the tutorial mask's hint); it is removed at the
    // end of its own sequence.
    static Toast* newInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> mainTextHolder;
    engine::Handle<engine::ui::Image> toastBg;
    engine::Handle<engine::ui::Text> txt;
    engine::Color currentColor;

    // Pops `text` in, holds it `duration` seconds of real time, fades it out; then the next waiting toast
    // plays, or the toast object goes. Takes `duration` + 0.2 s.
    void showToast(const std::string& text, float duration, ToastType type);
    static void ShowComingSoon();
    static void ShowNoInternet(const std::string& name_code);
    // Stops the running and waiting toasts and deactivates the toast.
    void forceHideToast();

    // A toast sequence is running.
    bool IsShowing() const { return running_; }
    size_t WaitingCount() const { return waiting_.size(); }

protected:
    void awake() override;

private:
    struct Waiting {
        std::string text;
        float duration;
        ToastType type;
    };
    static engine::Handle<Toast>& instance();
    static engine::GameObject* instantiate();
    void play(const Waiting& toast);
    void finish();

    std::deque<Waiting> waiting_;
    bool running_ = false;
    bool shared_ = false;  // the single shared toast (not one made by newInstance)
};
