// The in-game log console: the latest log lines in a box over the screen. One console, kept across scene
// loads; the tester panel's log switch shows it, and only in a test build.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class LogConsole : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Test/LogConsole";
    static constexpr size_t kMaxLines = 24;

    // The live console or null; never creates one.
    static LogConsole* Instance();
    // The live console, else a new, inactive one from its template; null without resources.
    static LogConsole* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> m_LbLog;

    // The lines kept, oldest first.
    std::vector<std::string> Lines() const;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // Filled by the log sink on any thread, read on the main thread.
    struct Buffer {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool changed = false;
    };
    static engine::Handle<LogConsole>& instance();

    std::shared_ptr<Buffer> buffer_ = std::make_shared<Buffer>();
    int sink_ = -1;
};
