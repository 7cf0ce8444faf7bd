// Fuzzes the preferences file reader. A file that is no preferences file is set aside whole, byte for byte,
// and the store starts empty; a file that reads keeps every value through a save and a second read.
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Writes each input to prefs.json in a temporary folder of the process, opens a store on it and
// lets the file's presence afterwards choose the path. If it is gone, the one set-aside copy must
// hold the input's bytes and the store must know none of its keys. If it is still there, the store
// gets one more value, saves, and is compared key by key with a second store. Both paths delete
// their file, because the next input's checks count what lies in the shared folder.
const fs::path& folder() {
    static const fs::path made = [] {
        // Memory-backed when the machine has it: every input is written, renamed and synced.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (base / "vexbolt-fuzz-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) fuzz::fail(__FILE__, __LINE__, "no temporary folder");
        return fs::path(pattern);
    }();
    // Registered after the path is built: exit handlers run in reverse order, so the folder is
    // removed before the path is destroyed.
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        return true;
    }();
    (void)cleanedAtExit;
    return made;
}

std::string readAll(const fs::path& path) {
    return engine::readWholeFile(path).value_or(std::string());
}

std::vector<fs::path> setAside(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

// The keys the file names, when it is a JSON object with an object of values.
std::vector<std::string> keysOf(std::string_view text) {
    std::vector<std::string> keys;
    // With exceptions off, a text that is no JSON gives a discarded value, which is no object, so
    // the list stays empty.
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_object() && root.contains("values") && root["values"].is_object())
        for (const auto& [key, value] : root["values"].items())
            keys.push_back(key);
    return keys;
}

// NaN counts as equal to NaN, which == denies, and 0.0 differs from -0.0, which == would accept.
bool sameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

void checkSameValues(const engine::Preferences& a, const engine::Preferences& b,
                     const std::vector<std::string>& keys) {
    // Unlikely fallbacks: if only one store has lost a value, its getter's fallback makes the two
    // results differ.
    constexpr int32_t kInt = std::numeric_limits<int32_t>::min() + 7;
    constexpr float kFloat = -1234.5f;
    const std::string kText = "\x01 no text";
    for (const auto& key : keys) {
        FUZZ_CHECK(a.HasKey(key) == b.HasKey(key), "a key survives a save");
        FUZZ_CHECK(a.GetInt(key, kInt) == b.GetInt(key, kInt), "an integer survives a save");
        FUZZ_CHECK(sameFloat(a.GetFloat(key, kFloat), b.GetFloat(key, kFloat)), "a float survives a save");
        FUZZ_CHECK(a.GetString(key, kText) == b.GetString(key, kText), "a text survives a save");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view input = fuzz::text(data, size);
    const fs::path file = folder() / "prefs.json";
    {
        // The inner scope closes the stream, so the bytes are written out before the store opens
        // the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }

    engine::Preferences first(file);
    FUZZ_CHECK(first.loadError().empty(), "a file that was read reports no read error");
    const std::vector<fs::path> aside = setAside(file);
    if (!fs::exists(file)) {
        FUZZ_CHECK(aside.size() == 1, "a refused file is set aside once");
        FUZZ_CHECK(readAll(aside.front()) == input, "a refused file is set aside unchanged");
        FUZZ_CHECK(!first.hasUnsavedChanges(), "a refused file leaves an empty store");
        for (const auto& key : keysOf(input))
            FUZZ_CHECK(!first.HasKey(key), "a refused file leaves an empty store");
        fs::remove(aside.front());
        return 0;
    }
    FUZZ_CHECK(aside.empty(), "a file that reads is not set aside");
    FUZZ_CHECK(readAll(file) == input, "reading a file leaves it unchanged");

    std::vector<std::string> keys = keysOf(input);
    // Gives the save a change to write and the comparison at least one key, even for an input
    // without values.
    first.SetInt("fuzz.saved", 1);
    keys.push_back("fuzz.saved");
    FUZZ_CHECK(first.Save(), "a store saves");
    const engine::Preferences second(file);
    FUZZ_CHECK(fs::exists(file) && setAside(file).empty(), "a saved file reads again");
    checkSameValues(first, second, keys);
    fs::remove(file);
    return 0;
}
