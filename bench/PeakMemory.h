#pragma once

#include <sys/resource.h>

// The process's peak resident memory so far, in megabytes (the kernel's high-water mark).
inline double peakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}
