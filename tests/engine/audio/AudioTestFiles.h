// Test helpers of the audio tests: WAV and Ogg header bytes built field by field, and a temporary package
// folder made current while it lives.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/storage/Folders.h"

namespace audio_test {

// Builds WAV and Ogg files as byte strings and puts them into a throwaway package folder. The
// numeric header fields wider than a byte go through putLe, which appends the low byte first: 8000
// in four bytes becomes 40 1F 00 00. For WAV, fmtBody and dataChunk turn a WavSpec into chunks
// that riff wraps; for Ogg, oggBytes joins three pages around an identification header.
// TempPackage redirects the engine's package folder to the place where these bytes are written.
inline void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A given size replaces only the number in the header; the body is still written whole, so a test
// can make the two disagree.
inline std::string chunk(const std::string& id, const std::string& body, std::optional<uint32_t> size = {}) {
    std::string out = id;
    putLe(out, size.value_or(static_cast<uint32_t>(body.size())), 4);
    out += body;
    return out;
}

struct WavSpec {
    uint16_t encoding = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    uint32_t frames = 800;
    std::optional<uint16_t> blockAlign = std::nullopt;  // default: channels * bits / 8
    std::optional<uint32_t> dataSize = std::nullopt;    // default: the size of the samples written
};

inline std::string fmtBody(const WavSpec& spec) {
    // Bits are divided by 8 first, in whole numbers: mono 16-bit gives 1 * 2 = 2 bytes per frame,
    // and 12 bits would count as one byte per sample.
    const uint16_t align = spec.blockAlign.value_or(static_cast<uint16_t>(spec.channels * (spec.bits / 8)));
    std::string body;
    putLe(body, spec.encoding, 2);
    putLe(body, spec.channels, 2);
    putLe(body, spec.rate, 4);
    // Bytes per second, 8000 * 2 = 16000 by default. The product is taken in 64 bits so a large
    // rate does not wrap in the multiplication; the field keeps its low four bytes.
    putLe(body, uint64_t{spec.rate} * align, 4);
    putLe(body, align, 2);
    putLe(body, spec.bits, 2);
    return body;
}

inline std::string dataChunk(const WavSpec& spec) {
    // The default spec gives 800 * 1 * 2 = 1600 zero bytes, which is silence in 16-bit samples.
    // Setting dataSize changes the declared size, not this count.
    const uint32_t bytes = spec.frames * spec.channels * (spec.bits / 8u);
    return chunk("data", std::string(bytes, '\0'), spec.dataSize);
}

inline std::string riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The size counts the four bytes of WAVE and the chunks, but not the RIFF tag or the size
    // field itself. The default file has chunks of 24 and 1608 bytes, so it holds 1636.
    putLe(out, 4 + chunks.size(), 4);
    return out + "WAVE" + chunks;
}

inline std::string wavBytes(const WavSpec& spec = {}) {
    return riff(chunk("fmt ", fmtBody(spec)) + dataChunk(spec));
}

inline std::string oggPage(uint32_t serial, int64_t granule, const std::string& body, uint8_t type = 0) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back(static_cast<char>(type));
    putLe(page, static_cast<uint64_t>(granule), 8);
    putLe(page, serial, 4);
    putLe(page, 0, 4);  // sequence
    putLe(page, 0, 4);  // checksum: not checked by the length reader
    // One segment follows, and its length has to fit the single byte after this one, so bodies
    // must stay short.
    page.push_back(1);
    page.push_back(static_cast<char>(body.size()));
    return page + body;
}

inline std::string vorbisIdentification(uint8_t channels, uint32_t rate) {
    std::string packet = "\x01vorbis";
    putLe(packet, 0, 4);
    packet.push_back(static_cast<char>(channels));
    putLe(packet, rate, 4);
    packet += std::string(15, '\0');  // bitrates, block sizes, framing
    return packet;
}

// First page with the identification header, a middle page, and a last page at `frames`.
inline std::string oggBytes(uint8_t channels, uint32_t rate, int64_t frames) {
    const uint32_t serial = 0x1234;
    // Type 2 marks the first page of the stream and 4 the last. All three share one serial and so
    // form a single stream; the granule of the last page gives its length in frames.
    return oggPage(serial, 0, vorbisIdentification(channels, rate), 2) + oggPage(serial, frames / 2, "abc") +
           oggPage(serial, frames, "def", 4);
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // Creating the parents first lets a test write a nested path such as Sound/sub/c.WAV straight
    // away.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Makes a clip that has a name, path and length but no file behind it, for tests that need only
// timing.
inline engine::AudioClipRef memoryClip(std::string name, double length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->path = "Sound/" + name;
    clip->length = length;
    return clip;
}

// A fresh package folder made current; the previous folders come back afterwards.
class TempPackage {
public:
    TempPackage() : previous_(engine::folders()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-audio-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and holds the real folder name afterwards. ADD_FAILURE is used because the fatal
        // assertions return from the function, which a constructor does not allow.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir_ = pattern;
        engine::Folders folders = previous_;
        folders.packageDir = dir_;
        engine::setFolders(folders);
    }
    ~TempPackage() {
        // The folders go back before the directory is deleted, so the current package never points
        // at a removed one. Nested packages must end in reverse order of creation.
        engine::setFolders(previous_);
        // The overload with an error code reports a failed removal without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the same directory and restore the folders a second time.
    TempPackage(const TempPackage&) = delete;
    TempPackage& operator=(const TempPackage&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    void write(const std::string& relative, const std::string& bytes) const {
        writeFile(dir_ / relative, bytes);
    }

private:
    engine::Folders previous_;
    std::filesystem::path dir_;
};

}  // namespace audio_test
