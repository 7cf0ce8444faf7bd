#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

// The process's peak resident memory so far, in megabytes (the kernel's high-water mark, since the last
// resetPeakResident when that worked).
inline double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kilobytes
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

// Lowers the high-water mark to what is resident now, so a bench run after others reports its own peak.
// Returns false where the kernel refuses; the mark then covers the whole process.
inline bool resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}
