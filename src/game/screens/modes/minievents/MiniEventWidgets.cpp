// The mini-event widget templates.
#include "game/screens/modes/minievents/MiniEventWidgets.h"

#include "game/screens/modes/minievents/MiniEventRewardChest.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"

// Pairs each widget's template path with the function that builds it and registers both, so that
// screens can instantiate them by path; calling it again is harmless, and the reward track does so
// on every rebuild.
void MiniEventWidgets::RegisterTemplates(engine::Resources& resources) {
    struct Entry {
        const char* path;
        engine::TemplateFactory factory;
    };
    const Entry entries[] = {
        {MiniEventRewardProgressBar::kTemplatePath, &MiniEventRewardProgressBar::BuildTemplate},
        {MiniEventRewardChest::kTemplatePath, &MiniEventRewardChest::BuildTemplate},
    };
    for (const Entry& entry : entries)
        resources.registerTemplateOnce(entry.path, entry.factory);
}
