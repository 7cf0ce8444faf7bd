// Rating prompt thresholds.
#include "game/startup/PopupRate.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "game/database/DBHelperConfig.h"
#include "game/player/GamePlayerPrefs.h"

namespace {

std::vector<int32_t> parseList(const std::string& text) {
    std::vector<int32_t> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = std::min(text.find('|', start), text.size());
        int32_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + bar;
        while (first < last && *first == ' ')
            ++first;
        if (first < last && *first == '+') ++first;
        if (std::from_chars(first, last, value).ec != std::errc{}) value = 0;
        numbers.push_back(value);
        start = bar + 1;
    }
    return numbers;
}

}  // namespace

engine::Handle<PopupRate>& PopupRate::instance() {
    static engine::Handle<PopupRate> live;
    static const engine::ResetEntry reset("PopupRate instance", engine::ResetStage::Instances,
                                          [] { live.reset(); });
    return live;
}

void PopupRate::awake() {
    if (!instance()) instance() = this;
}

PopupRate* PopupRate::getInstance() {
    if (PopupRate* live = instance().get()) return live;
    engine::GameObject* object = engine::GameObject::create("PopupRate");
    PopupRate* made = object->addComponent<PopupRate>();
    instance() = made;
    return made;
}

std::vector<int32_t> PopupRate::Thresholds() {
    return parseList(DBHelper::GetConfigString("show_rate_chapter", "121|131|141|151").value_or(""));
}

bool PopupRate::CheckShow(int32_t chapter) {
    if (GamePlayerPrefs::GetInt(kPrefClickRate, 0) > 0) return true;
    if (chapter == 0) return false;
    const std::vector<int32_t> thresholds = Thresholds();
    const std::string recorded = GamePlayerPrefs::GetString(kPrefShowRate, "");
    if (recorded.empty()) return thresholds.empty() || chapter < thresholds.front();
    if (recorded.find('|') != std::string::npos) {
        const std::vector<int32_t> shown = parseList(recorded);
        for (const int32_t threshold : thresholds)
            if (std::find(shown.begin(), shown.end(), threshold) == shown.end() && chapter >= threshold)
                return false;
        return true;
    }
    const int32_t single = parseList(recorded).front();
    for (const int32_t threshold : thresholds)
        if (chapter >= threshold && threshold != single) return false;
    return true;
}

void PopupRate::ShowRate(int32_t chapter, std::function<void()> onClose) {
    showing_ = true;
    gameObject().setActive(true);
    OnCloseAction = std::move(onClose);
    const std::vector<int32_t> thresholds = Thresholds();
    const std::string recorded = GamePlayerPrefs::GetString(kPrefShowRate, "");
    if (recorded.empty()) {
        if (!thresholds.empty())
            GamePlayerPrefs::SetString(kPrefShowRate, std::to_string(thresholds.front()));
        return;
    }
    for (const int32_t threshold : thresholds) {
        const std::string text = std::to_string(threshold);
        if (recorded.find(text) == std::string::npos && chapter >= threshold) {
            GamePlayerPrefs::SetString(kPrefShowRate, recorded + "|" + text);
            return;
        }
    }
}

void PopupRate::Hide() {
    showing_ = false;
    if (OnCloseAction) OnCloseAction();
}
