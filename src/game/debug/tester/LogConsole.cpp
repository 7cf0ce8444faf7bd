// The in-game log console and its template.
#include "game/debug/tester/LogConsole.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PopupBuilder.h"

// Collects log lines through a sink and shows the latest ones in a text label. awake registers the
// single live console and adds the sink, which appends to a buffer under its mutex; update copies
// the buffer into the label when something has changed. The sink holds the buffer weakly, so a
// line logged after the console has gone is dropped. getInstance hands out a new console inactive,
// and the caller decides when it is seen.
engine::Handle<LogConsole>& LogConsole::instance() {
    static engine::Handle<LogConsole> live;
    static const engine::ResetEntry reset("log console", engine::ResetStage::Instances, [] { live.reset(); });
    return live;
}

LogConsole* LogConsole::Instance() {
    return instance().get();
}

LogConsole* LogConsole::getInstance() {
    if (LogConsole* live = instance().get()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* made = resources->instantiate(kTemplatePath);
    if (made == nullptr) return nullptr;
    made->setActive(false);
    return made->getComponent<LogConsole>();
}

engine::GameObject* LogConsole::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("LogConsole", PopupOrder::Loading);
    engine::ui::Image* box =
        PopupBuilder::Box("LogBox", root, {620.0f, 440.0f}, Color::fromRgba8(10, 12, 20, 210));
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, -400.0f});
    box->setRaycastTarget(false);
    engine::ui::Text* text = PopupBuilder::Label("m_LbLog", &box->gameObject(), {}, {600.0f, 420.0f}, 14.0f);
    text->setAlignment(engine::ui::Alignment::UpperLeft);
    text->setColor(Color::fromRgba8(200, 230, 200));
    text->setRichText(false);
    text->setRaycastTarget(false);
    auto* console = root->addComponent<LogConsole>();
    console->m_LbLog = text;
    return root;
}

void LogConsole::awake() {
    // A second console destroys itself before it adds a sink, so its sink_ stays -1 and onDestroy
    // has nothing to remove.
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
    // The sink must not log: it only keeps the line.
    std::weak_ptr<Buffer> weak = buffer_;
    sink_ = engine::log::addSink([weak](engine::log::Level level, std::string_view line) {
        const std::shared_ptr<Buffer> buffer = weak.lock();
        if (!buffer) return;
        std::lock_guard lock(buffer->mutex);
        buffer->lines.emplace_back(std::string(engine::log::levelName(level)) + " " + std::string(line));
        // The oldest lines go first: with 24 kept, the 25th pushes out the first.
        while (buffer->lines.size() > kMaxLines)
            buffer->lines.pop_front();
        buffer->changed = true;
    });
}

void LogConsole::onDestroy() {
    if (sink_ >= 0) engine::log::removeSink(sink_);
    sink_ = -1;
}

std::vector<std::string> LogConsole::Lines() const {
    std::lock_guard lock(buffer_->mutex);
    return {buffer_->lines.begin(), buffer_->lines.end()};
}

void LogConsole::update() {
    std::string shown;
    {
        std::lock_guard lock(buffer_->mutex);
        // Without a new line since the last pass the label is left alone, which saves rebuilding
        // the text each frame.
        if (!buffer_->changed) return;
        buffer_->changed = false;
        for (const std::string& line : buffer_->lines) {
            shown += line;
            shown += '\n';
        }
    }
    // The label is set after the lock is released. A line logged from inside setText would
    // otherwise wait in the sink for a mutex this same thread holds.
    if (engine::ui::Text* text = m_LbLog.get()) text->setText(shown);
}
