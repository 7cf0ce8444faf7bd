// Runs a fuzz harness once over files and folders of inputs, without libFuzzer: the regression pass of the
// test suite. An input that crashes aborts the run; one that takes longer than kSecondsPerInput fails it.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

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
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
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
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::string bytes;
    for (const auto& path : inputs) {
        if (!readFile(path, bytes)) {
            std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.c_str());
            return 2;
        }
        const std::string name = path.string();
        currentInput = name.c_str();
        alarm(kSecondsPerInput);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        alarm(0);
    }
    currentInput = "";
    std::printf("fuzz replay: %zu inputs and the empty one, no failure\n", inputs.size());
    return 0;
}
