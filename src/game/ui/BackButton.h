// Binds the device's back key (Escape) to the button on the same object. One press clicks one button: that
// of the topmost active back button (highest canvas layer; the one enabled last among equals), so a back
// press closes the top popup only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Utils {

class BackButton : public engine::Component {
public:
    // The back button a press would click now, or null.
    static BackButton* Top();
    // True when a back button took the back press of the current frame.
    static bool PressTakenThisFrame();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static std::vector<engine::Handle<BackButton>>& enabled();
    static int64_t& takenFrame();
    int64_t handledFrame_ = -1;  // the frame whose press was already taken
};

}  // namespace Utils
