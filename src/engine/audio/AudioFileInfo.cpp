// Header readers for WAV and Ogg Vorbis files: every size is checked against the bytes really present.
#include "engine/audio/AudioFileInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Shared by the WAV and Vorbis readers. The rate limit also fits in int32_t, which makes the later
// casts from uint32_t lossless.
constexpr int32_t kMaxChannels = 32;
constexpr int32_t kMaxSampleRate = 768000;

// The integers are put together byte by byte, so the result depends neither on the host's byte
// order nor on alignment. The bytes 44 AC (hex) give 0xAC44 = 44100.
uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to uint32_t before its shift; as a plain int, a top byte of 0x80 or more
// would not fit after shifting by 24.
uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const unsigned char* p) {
    return static_cast<uint64_t>(le32(p)) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

// Reads exactly `count` bytes; false when the stream ends first.
bool readExact(std::istream& in, unsigned char* out, size_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    // A short read also sets the stream's fail state, so callers give up after false and do not
    // read on.
    return in.gcount() == static_cast<std::streamsize>(count);
}

// The stream's size from its current position to the end; the position is put back.
uint64_t remainingBytes(std::istream& in) {
    const std::streampos here = in.tellg();
    // tellg() gives -1 on a failed stream, which counts as nothing left.
    if (here < 0) return 0;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.seekg(here);
    return end > here ? static_cast<uint64_t>(end - here) : 0;
}

// For error messages only: unprintable bytes become '?', so a corrupt chunk id cannot put control
// characters into the text.
std::string fourcc(const unsigned char* p) {
    std::string text(reinterpret_cast<const char*>(p), 4);
    for (char& c : text)
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    return text;
}

// The fields of the fmt chunk that are checked or used; the byte rate stored between the sample
// rate and the block size is left out.
struct WavFormat {
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

bool checkWavFormat(const WavFormat& f, std::string& error) {
    constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    if (f.encoding != kPcm && f.encoding != kFloat && f.encoding != kExtensible) {
        error = fmt::format("unsupported WAV encoding {}", f.encoding);
        return false;
    }
    if (f.channels == 0 || f.channels > kMaxChannels) {
        error = fmt::format("WAV channel count {} out of range", f.channels);
        return false;
    }
    if (f.sampleRate == 0 || f.sampleRate > static_cast<uint32_t>(kMaxSampleRate)) {
        error = fmt::format("WAV sample rate {} out of range", f.sampleRate);
        return false;
    }
    const uint16_t bits = f.bitsPerSample;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64) {
        error = fmt::format("unsupported WAV sample size {} bits", bits);
        return false;
    }
    // Stereo at 16 bits must give 2 * (16 / 8) = 4. As channels and bits were checked above, a
    // match also proves the block size is not zero, which readWavInfo() relies on when it divides
    // by it.
    if (f.blockAlign != f.channels * (bits / 8)) {
        error = fmt::format("WAV block size {} does not match {} channels of {} bits", f.blockAlign,
                            f.channels, bits);
        return false;
    }
    return true;
}

// Consumes exactly 16 bytes of the chunk. Whatever follows them is left for the caller to skip.
bool readFmtChunk(std::istream& in, uint32_t size, WavFormat& out, std::string& error) {
    if (size < 16) {
        error = fmt::format("WAV fmt chunk too short ({} bytes)", size);
        return false;
    }
    std::array<unsigned char, 16> b{};
    if (!readExact(in, b.data(), b.size())) {
        error = "WAV fmt chunk truncated";
        return false;
    }
    out = WavFormat{le16(&b[0]), le16(&b[2]), le32(&b[4]), le16(&b[12]), le16(&b[14])};
    return true;
}

// Skips a chunk's body and its pad byte; false when it runs past the end.
bool skipChunk(std::istream& in, const unsigned char* id, uint64_t size, std::string& error) {
    // Chunks are padded to an even length, so 5 bytes occupy 6. The 64-bit type keeps the largest
    // 32-bit size from wrapping to 0 when the pad is added.
    const uint64_t padded = size + (size & 1u);
    if (padded > remainingBytes(in)) {
        // A pad byte missing after the last chunk is common and harmless.
        if (size <= remainingBytes(in)) {
            // Moves to the end, so the next header read fails and the caller's loop finishes
            // there.
            in.seekg(0, std::ios::end);
            return true;
        }
        error = fmt::format("WAV chunk '{}' of {} bytes runs past the end of the file", fourcc(id), size);
        return false;
    }
    in.seekg(static_cast<std::streamoff>(padded), std::ios::cur);
    return true;
}

// Finds the last page of the stream with this serial number and a usable granule position.
std::optional<int64_t> lastGranule(std::istream& in, std::streampos start, uint64_t fileSize,
                                   uint32_t serial) {
    // A page is at most 27 + 255 + 255 * 255 bytes, so the last complete page starts within this tail.
    constexpr uint64_t kMaxPage = 27 + 255 + 255 * 255;
    // That is 65307 + 27 = 65334 bytes at most; a smaller file is read whole.
    const uint64_t tailSize = std::min<uint64_t>(fileSize, kMaxPage + 27);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    in.clear();
    // `start` is where the Ogg data began in the stream, so a stream that was not at offset 0
    // still works.
    in.seekg(start + static_cast<std::streamoff>(fileSize - tailSize));
    if (!readExact(in, tail.data(), tail.size())) return std::nullopt;
    // Scans backwards, so the first match is the last page. The decrement in the condition makes
    // the first offset size - 27, the last one where a page header fits: a 100-byte tail starts at
    // 73. Under 27 bytes the loop does not run.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        const unsigned char* page = tail.data() + i;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) continue;
        // Pages of other streams in the same file carry other serial numbers, and their positions
        // say nothing about this one.
        if (le32(page + 14) != serial) continue;
        const auto granule = static_cast<int64_t>(le64(page + 6));
        if (granule >= 0) return granule;  // -1 marks a page where no packet ends
    }
    return std::nullopt;
}

std::string lowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

// Walks the chunks in file order, skipping unknown ones, and returns on reaching the data chunk
// without reading any samples. The fmt chunk has to come first, since the frame count needs its
// block size.
std::optional<AudioFileInfo> readWavInfo(std::istream& in, std::string& error) {
    std::array<unsigned char, 12> riff{};
    if (!readExact(in, riff.data(), riff.size())) {
        error = "WAV file truncated before its RIFF header ends";
        return std::nullopt;
    }
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    // Every chunk consumes at least its 8-byte header, so this ends with the file.
    while (true) {
        std::array<unsigned char, 8> header{};
        if (!readExact(in, header.data(), header.size())) {
            // The header can run out before or after a fmt chunk was seen, and the message tells
            // which.
            error = format ? "WAV file has no data chunk" : "WAV file has no fmt chunk";
            return std::nullopt;
        }
        const uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            WavFormat f;
            if (!readFmtChunk(in, size, f, error) || !checkWavFormat(f, error)) return std::nullopt;
            format = f;
            // readFmtChunk() has refused sizes below 16, so the subtraction cannot wrap. Taking
            // off an even number also keeps the parity, so the pad byte is still worked out
            // correctly: 18 leaves 2, 17 leaves 1 plus a pad.
            if (!skipChunk(in, header.data(), size - 16u, error)) return std::nullopt;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!format) {
                error = "WAV data chunk comes before its fmt chunk";
                return std::nullopt;
            }
            const uint64_t present = remainingBytes(in);
            if (size > present) {
                error = fmt::format("WAV data chunk declares {} bytes but the file holds {}", size, present);
                return std::nullopt;
            }
            // A frame is one block, so 176400 bytes in blocks of 4 are 44100 frames. Bytes of an
            // incomplete last block are dropped by the division, and an empty data chunk gives 0
            // frames.
            return AudioFileInfo{format->channels, static_cast<int32_t>(format->sampleRate),
                                 static_cast<int64_t>(size / format->blockAlign)};
        } else if (!skipChunk(in, header.data(), size, error)) {
            return std::nullopt;
        }
    }
}

std::optional<AudioFileInfo> readOggVorbisInfo(std::istream& in, std::string& error) {
    // Both are taken before anything is read, because lastGranule() later needs the full extent to
    // find the tail.
    const std::streampos start = in.tellg();
    const uint64_t fileSize = remainingBytes(in);
    // Room for the fixed 27-byte header and the longest segment table, whose length is a single
    // byte and so at most 255.
    std::array<unsigned char, 27 + 255> page{};
    if (!readExact(in, page.data(), 27)) {
        error = "Ogg file truncated before its first page header ends";
        return std::nullopt;
    }
    if (std::memcmp(page.data(), "OggS", 4) != 0 || page[4] != 0) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    const uint32_t serial = le32(page.data() + 14);
    const size_t segments = page[26];
    if (!readExact(in, page.data() + 27, segments)) {
        error = "Ogg file truncated inside its first page header";
        return std::nullopt;
    }
    // The identification packet: type 1, "vorbis", version, channels, rate.
    std::array<unsigned char, 16> id{};
    // The packet data follows directly after the segment table, so the read position is already
    // right.
    if (!readExact(in, id.data(), id.size())) {
        error = "Ogg file truncated inside its identification header";
        return std::nullopt;
    }
    if (id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0) {
        error = "Ogg file holds no Vorbis stream";
        return std::nullopt;
    }
    // One type byte, six of "vorbis" and four of version put the channel count at offset 11, with
    // the rate in the next four bytes.
    const uint8_t channels = id[11];
    const uint32_t rate = le32(id.data() + 12);
    if (channels == 0 || channels > kMaxChannels) {
        error = fmt::format("Vorbis channel count {} out of range", channels);
        return std::nullopt;
    }
    if (rate == 0 || rate > static_cast<uint32_t>(kMaxSampleRate)) {
        error = fmt::format("Vorbis sample rate {} out of range", rate);
        return std::nullopt;
    }
    // In Vorbis the granule position counts frames up to the end of a page, so the last one is the
    // stream's length: 96000 at a rate of 48000 is 2 seconds.
    const std::optional<int64_t> granule = lastGranule(in, start, fileSize, serial);
    if (!granule) {
        error = "Ogg file has no page giving the stream's end position";
        return std::nullopt;
    }
    return AudioFileInfo{channels, static_cast<int32_t>(rate), *granule};
}

// The extension only picks the reader, which then checks the signature itself, so an Ogg file
// named .wav is refused with an error and not misread. The extension is tested before the file is
// opened.
std::optional<AudioFileInfo> readAudioFileInfo(const std::filesystem::path& file, std::string& error) {
    const std::string ext = lowerExtension(file);
    if (ext != ".wav" && ext != ".ogg") {
        error = fmt::format("unsupported audio file type '{}'", ext);
        return std::nullopt;
    }
    // Binary mode matters because text mode on Windows would translate some bytes and upset the
    // sizes and offsets.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    return ext == ".wav" ? readWavInfo(in, error) : readOggVorbisInfo(in, error);
}

}  // namespace engine
