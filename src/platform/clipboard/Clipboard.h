// The system clipboard, text only. The window form hands the text to SDL's clipboard (which needs SDL's
// video subsystem, opened with the window); without a window the stand-in keeps the last text copied.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False (logged) when the system refused the text.
    virtual bool setText(std::string_view text) = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::string text() const = 0;
};

class ClipboardStandIn final : public Clipboard {
public:
    bool setText(std::string_view text) override;
    std::string text() const override;
    // How many texts were copied since the last clear.
    int copies() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::string text_;
    int copies_ = 0;
};

// The window form: SDL's clipboard. Create it only while SDL's video subsystem is open.
class SdlClipboard final : public Clipboard {
public:
    bool setText(std::string_view text) override;
    std::string text() const override;
};

// The clipboard the game uses: by default a process-wide ClipboardStandIn; installClipboard replaces it and
// installClipboard(nullptr) goes back to the stand-in.
Clipboard& clipboard();
ClipboardStandIn& clipboardStandIn();
void installClipboard(std::shared_ptr<Clipboard> backend);

}  // namespace platform
