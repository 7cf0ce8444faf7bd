// Application life-cycle events: from window events with a display, from the test driver headless.
#pragma once

namespace engine {

enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, Quit };

}  // namespace engine
