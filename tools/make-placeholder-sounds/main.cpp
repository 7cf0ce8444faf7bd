// Build-time generator of the placeholder sounds: one short sine tone per clip path, written as 16-bit mono
// WAV files into the package folder, so no audio binaries live in the repository.
//
// Usage: make-placeholder-sounds PACKAGE_DIR CLIP[=SECONDS]...   (CLIP is a path without extension)
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t kSampleRate = 22050;
constexpr double kDefaultSeconds = 0.25;
constexpr double kFadeSeconds = 0.01;  // ramps at both ends, so tones (and loops of them) do not click
// Peaks reach about 9830 of 32767.
constexpr double kAmplitude = 0.3;

struct Clip {
    std::string path;
    double seconds = kDefaultSeconds;
};

// Each clip gets its own pitch from its name (FNV-1a), on a pentatonic scale so the placeholders sound
// tolerable together.
double pitchOf(std::string_view path) {
    constexpr std::array<double, 10> kNotes = {220.00, 261.63, 293.66, 329.63, 392.00,
                                               440.00, 523.25, 587.33, 659.25, 783.99};
    // The standard 32-bit FNV-1a offset basis; the multiplication below relies on unsigned
    // wrap-around.
    uint32_t hash = 2166136261u;
    for (const char c : path)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // With ten notes, different clips can share one. Reordering or resizing the table changes the
    // pitch of existing clips.
    return kNotes[hash % kNotes.size()];
}

// Appends the lowest `bytes` bytes, least significant first, whatever the host's byte order: 22050
// (0x5622) in four bytes is 22 56 00 00.
void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::string toneWav(double frequency, double seconds) {
    // The default 0.25 s gives 5512.5, rounded to 5513 frames and so 11026 data bytes.
    const auto frames = static_cast<uint32_t>(std::lround(seconds * kSampleRate));
    const auto fadeFrames = static_cast<uint32_t>(kFadeSeconds * kSampleRate);
    const uint32_t dataBytes = frames * 2u;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    putLe(out, 36u + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, kSampleRate, 4);
    // Bytes per second, followed by bytes per frame and bits per sample; all three must change
    // together with the sample format.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        // Distance to the nearer end, so the first and last frames are silent and frame 110 of a
        // 220-frame fade is at half volume. With zero frames the loop never runs, so the
        // subtraction cannot wrap.
        const uint32_t edge = std::min(i, frames - 1 - i);
        const double envelope = edge < fadeFrames ? static_cast<double>(edge) / fadeFrames : 1.0;
        const double t = static_cast<double>(i) / kSampleRate;
        const double value = kAmplitude * envelope * std::sin(2.0 * std::numbers::pi * frequency * t);
        const auto sample = static_cast<int16_t>(std::lround(value * 32767.0));
        putLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

// Splits at the first "="; without one the whole argument is the path and the default length
// stays.
bool parseClip(std::string_view arg, Clip& clip) {
    const size_t eq = arg.find('=');
    clip.path = std::string(arg.substr(0, eq));
    if (eq != std::string_view::npos) {
        const std::string_view number = arg.substr(eq + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), clip.seconds);
        // The whole text must be a number, so "0.5s" and an empty length fail. The negated
        // comparison also rejects NaN.
        if (ec != std::errc{} || end != number.data() + number.size() || !(clip.seconds > 0.0) ||
            clip.seconds > 60.0)
            return false;
    }
    const fs::path p(clip.path);
    // An absolute path would replace the package folder when joined to it, and ".." would climb
    // out of it.
    if (clip.path.empty() || p.has_root_path()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

bool writeAtomically(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    // An error here is not checked, because opening the temporary file then fails and reports it.
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    // The block above has closed the stream by now. The temporary file sits in the target's
    // folder, so the rename replaces the old file in one step.
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

// Exits with 2 for bad arguments and 1 for a failed write. Clips are handled one by one, so those
// before a bad argument are already written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-placeholder-sounds PACKAGE_DIR CLIP[=SECONDS]...\n");
        return 2;
    }
    const fs::path packageDir(argv[1]);
    for (int i = 2; i < argc; ++i) {
        Clip clip;
        if (!parseClip(argv[i], clip)) {
            std::fprintf(stderr, "make-placeholder-sounds: bad clip argument '%s'\n", argv[i]);
            return 2;
        }
        // The extension is appended to the text, so a dot in a clip name survives: "a.b" becomes
        // "a.b.wav".
        const fs::path file = packageDir / (clip.path + ".wav");
        if (!writeAtomically(file, toneWav(pitchOf(clip.path), clip.seconds))) {
            std::fprintf(stderr, "make-placeholder-sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
