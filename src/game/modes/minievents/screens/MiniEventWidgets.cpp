// The mini-event widget templates.
#include "game/modes/minievents/screens/MiniEventWidgets.h"

#include "game/modes/minievents/screens/MiniEventRewardChest.h"
#include "game/modes/minievents/screens/MiniEventRewardProgressBar.h"

// Pairs the template path of each mini-event widget with the function that builds it and registers
// the pairs one after another; a new widget template needs its own row in the table.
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
