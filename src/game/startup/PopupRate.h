// The rating prompt's decision and record: which story chapter codes (world x 100 + level x 10 + chapter)
// prompt for a rating, and the thresholds already prompted. The prompt's star row and review flow are
// drawn on top of this.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PopupRate : public engine::Component {
public:
    static constexpr const char* kPrefClickRate = "pref_click_rate";
    static constexpr const char* kPrefShowRate = "pref_show_rate";

    std::function<void()> OnCloseAction;

    // The live prompt; otherwise a new object "PopupRate" carrying one. Needs a current engine world.
    static PopupRate* getInstance();
    // True: do not prompt for this chapter code now.
    static bool CheckShow(int32_t chapter);
    // "show_rate_chapter" (default "121|131|141|151"); a part that is not a number counts as 0.
    static std::vector<int32_t> Thresholds();

    // Shows the prompt and records the threshold reached.
    void ShowRate(int32_t chapter, std::function<void()> onClose);
    // Closes the prompt and runs the close action when set.
    void Hide();
    bool IsShowing() const { return showing_; }

protected:
    void awake() override;

private:
    static engine::Handle<PopupRate>& instance();
    bool showing_ = false;
};
