// The rating prompt: which story chapter codes (world x 100 + level x 10 + chapter) prompt for a rating, the
// thresholds already prompted, and the popup with its star row. Five stars lead to the store's in-app review
// (the store page when it fails); fewer open a feedback mail. Once rated, the prompt never shows again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/ui/Star.h"
#include "game/ui/SingletonPopup.h"
#include "platform/review/Review.h"

class PopupRate : public SingletonPopup<PopupRate> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupRate";
    static constexpr const char* kPrefClickRate = "pref_click_rate";
    static constexpr const char* kPrefShowRate = "pref_show_rate";
    static constexpr int32_t kTopRating = 5;
    static constexpr double kRemoveDelay = 0.25;

    std::function<void()> OnCloseAction;
    engine::Handle<Star> star;
    std::optional<platform::ReviewTicket> _playReviewInfo;

    // The live prompt, else a new one from its template (registered on first use when missing); null when
    // there is no engine to build it in.
    static PopupRate* getInstance();
    static engine::GameObject* BuildTemplate();
    // True: do not prompt for this chapter code now.
    static bool CheckShow(int32_t chapter);
    // "show_rate_chapter" (default "121|131|141|151"); a part that is not a number counts as 0.
    static std::vector<int32_t> Thresholds();

    // Shows the prompt with no star lit and records the threshold reached.
    void ShowRate(int32_t chapter, std::function<void()> onClose);
    // The rate button: never prompts again, then the feedback mail or the review flow.
    void ClickRate();
    // Close (Hide) or destroy (RemovePopup) the popup, then run the close action when set.
    void Hide() override;
    void RemovePopup() override;
    bool IsShowing() const { return gameObject().activeSelf(); }

    // The remote store page for this platform, else the store's app-details page of this application.
    static std::string GetStoreURL();
    // Opens the feedback mail to the remote "mail_feedback" with the subject "Feedback game " + product name.
    static void SendEmail();
    // The standard URL escape, with "+" then written "%20".
    static std::string MyEscapeURL(const std::string& url);

private:
    // The review flow: ticket, launch, removal; the store page on either error.
    static engine::Task<void> RequestReview(engine::Handle<PopupRate> self);
    void runCloseAction();
};
