// The table of injected file faults, checked before each guarded system call.
#include "engine/storage/FileFaults.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

// Holds a process-wide list of faults that fileFault() searches in the order they were added,
// returning the errno of the first one due. One mutex guards the list and the counters, while an
// atomic flag lets calls return early when the list is empty. Spent faults stay listed until
// removed or cleared.
struct Entry {
    int id;
    FileFault fault;
    int seen = 0;
};

struct Table {
    std::mutex mutex;
    std::vector<Entry> entries;
    int nextId = 1;
    int hits = 0;
    // Lets the calls of a run without faults skip the lock.
    std::atomic<bool> any{false};
};

Table& table() {
    // Built on first use, so it is ready even for code running during static initialisation.
    static Table t;
    return t;
}

const ResetEntry faultsReset("file faults", ResetStage::Settings, [] { clearFileFaults(); });

}  // namespace

int injectFileFault(FileFault fault) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const int id = t.nextId++;
    t.entries.push_back({id, std::move(fault)});
    t.any = true;
    return id;
}

void removeFileFault(int id) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.entries, [id](const Entry& e) { return e.id == id; });
    t.any = !t.entries.empty();
}

void clearFileFaults() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.clear();
    t.hits = 0;
    t.any = false;
}

int fileFaultHits() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.hits;
}

int fileFault(FileOp op, std::string_view path) {
    Table& t = table();
    // Relaxed order is enough because the flag only decides whether to take the lock; the entries
    // are read under the mutex.
    if (!t.any.load(std::memory_order_relaxed)) return 0;
    std::lock_guard lock(t.mutex);
    for (Entry& e : t.entries) {
        const FileFault& f = e.fault;
        if (f.op != op || f.times == 0) continue;
        if (!f.pathPart.empty() && path.find(f.pathPart) == std::string_view::npos) continue;
        // With skip 2 and times 1, the first two matching calls pass, the third fails and the
        // fourth passes. A skipped call goes on to the later entries, which may still fail it.
        if (e.seen++ < f.skip) continue;
        // Only positive counts go down, so -1 stays unlimited and 0 marks a spent fault.
        if (e.fault.times > 0) --e.fault.times;
        ++t.hits;
        return f.error;
    }
    return 0;
}

}  // namespace engine
