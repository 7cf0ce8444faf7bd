// Runs one of the fuzz harnesses linked into this program once over files and folders of inputs, without
// libFuzzer: the regression pass of the test suite. `fuzz_replay HARNESS INPUT...`. An input that crashes
// aborts the run; one that takes longer than kSecondsPerInput fails it.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Each harness's entry point, renamed after it when compiled into this program.
#define VEXBOLT_FUZZ_HARNESS(name) extern "C" int vexbolt_fuzz_##name(const uint8_t* data, size_t size);
#include "FuzzHarnesses.inc"
#undef VEXBOLT_FUZZ_HARNESS

namespace {

struct Harness {
    const char* name;
    int (*testOneInput)(const uint8_t* data, size_t size);
};

constexpr Harness kHarnesses[] = {
#define VEXBOLT_FUZZ_HARNESS(name) {#name, vexbolt_fuzz_##name},
#include "FuzzHarnesses.inc"
#undef VEXBOLT_FUZZ_HARNESS
};

// Far above any input's time in a sanitizer build; the fuzzing runs hold inputs to a much lower bound.
constexpr unsigned kSecondsPerInput = 30;

const char* volatile currentInput = "";

void onAlarm(int) {
    const char* prefix = "fuzz replay: input takes too long: ";
    (void)!write(STDERR_FILENO, prefix, std::strlen(prefix));
    (void)!write(STDERR_FILENO, currentInput, std::strlen(currentInput));
    (void)!write(STDERR_FILENO, "\n", 1);
    _exit(1);
}

bool readFile(const std::filesystem::path& path, std::string& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    out.clear();
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

}  // namespace

int main(int argc, char** argv) {
    const Harness* harness = nullptr;
    if (argc >= 2) {
        for (const Harness& candidate : kHarnesses)
            if (std::strcmp(candidate.name, argv[1]) == 0) harness = &candidate;
    }
    if (harness == nullptr) {
        std::fprintf(stderr, "fuzz replay: usage: fuzz_replay HARNESS INPUT...; harnesses:");
        for (const Harness& candidate : kHarnesses)
            std::fprintf(stderr, " %s", candidate.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        std::error_code error;
        if (std::filesystem::is_directory(arg, error)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(arg, error)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "fuzz replay: no such input: %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz replay: no inputs given\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    signal(SIGALRM, onAlarm);

    // libFuzzer always tries the empty input first; so does the replay.
    currentInput = "(empty input)";
    alarm(kSecondsPerInput);
    harness->testOneInput(nullptr, 0);
    std::string bytes;
    for (const auto& path : inputs) {
        if (!readFile(path, bytes)) {
            std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.c_str());
            return 2;
        }
        const std::string name = path.string();
        currentInput = name.c_str();
        alarm(kSecondsPerInput);
        harness->testOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        alarm(0);
    }
    currentInput = "";
    std::printf("fuzz replay: %s: %zu inputs and the empty one, no failure\n", harness->name, inputs.size());
    return 0;
}
