// The delayed completion of a popup's hide.
#include "game/ui/DelayedHide.h"

#include <utility>

void DelayedHide::Request(const engine::Component& owner, double seconds, std::function<void()> finish) {
    if (id_.valid()) return;
    // The call runs only while the owner lives, so this member is still there.
    id_ = engine::Scheduler::current().callDelayed(
        seconds, engine::TimeKind::Real,
        [this, finish = std::move(finish)] {
            id_ = {};
            finish();
        },
        engine::DelayedCallOptions{}.ownedBy(owner.aliveCheck()));
}

void DelayedHide::Cancel() {
    if (!id_.valid()) return;
    engine::Scheduler::current().cancel(id_);
    id_ = {};
}
