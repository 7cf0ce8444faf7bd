// Debug-build checks that main-thread-only state is touched from its own thread; compiled out in release.
#pragma once

#include <thread>

namespace engine::detail {

#ifndef NDEBUG
// Aborts with a message naming `what` when the calling thread is not `owner`.
void checkThread(std::thread::id owner, const char* what);
// The thread that ran the program's static initialisation.
std::thread::id processMainThread();
#define VEXBOLT_CHECK_THREAD(owner, what) ::engine::detail::checkThread((owner), (what))
#define VEXBOLT_CHECK_MAIN_THREAD(what) \
    ::engine::detail::checkThread(::engine::detail::processMainThread(), (what))
#else
#define VEXBOLT_CHECK_THREAD(owner, what) ((void)0)
#define VEXBOLT_CHECK_MAIN_THREAD(what) ((void)0)
#endif

}  // namespace engine::detail
