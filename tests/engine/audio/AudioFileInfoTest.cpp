// Header readers: lengths of good WAV and Ogg files, and a clear error for every hostile header.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "AudioTestFiles.h"
#include "engine/audio/AudioFileInfo.h"

namespace {

using namespace audio_test;
using engine::AudioFileInfo;

// Reads from memory, so a test can hand over any cut or altered bytes without a file. Failure is
// an empty optional, with the reason left in error.
std::optional<AudioFileInfo> readWav(const std::string& bytes, std::string& error) {
    std::istringstream in(bytes);
    return engine::readWavInfo(in, error);
}

std::optional<AudioFileInfo> readOgg(const std::string& bytes, std::string& error) {
    std::istringstream in(bytes);
    return engine::readOggVorbisInfo(in, error);
}

TEST(AudioFileInfoTest, ReadsTheLengthOfGoodWavFiles) {
    // The lengths expected below are frames divided by rate: 11025 / 22050 = 0.5 and 12000 / 48000
    // = 0.25.
    WavSpec stereo8{.channels = 2, .rate = 22050, .bits = 8, .frames = 11025};
    WavSpec float32{.encoding = 3, .rate = 48000, .bits = 32, .frames = 12000};
    WavSpec extensible24{.encoding = 0xFFFE, .channels = 2, .rate = 44100, .bits = 24, .frames = 44100};
    // A longer fmt chunk (extra size field), an odd-sized chunk with its pad byte, then the samples.
    std::string extras = fmtBody({}) + std::string(2, '\0');
    // RIFF chunks start at even offsets, so the three bytes of "abc" need a pad byte that the
    // chunk's size does not count. A reader that skipped only the declared size would look for
    // "fact" one byte too early and lose the data chunk.
    const std::string withExtras = riff(chunk("fmt ", extras) + chunk("LIST", "abc") + std::string(1, '\0') +
                                        chunk("fact", "1234") + dataChunk({}));
    struct Case {
        const char* name;
        std::string bytes;
        int32_t channels;
        int32_t rate;
        int64_t frames;
        double length;
    } cases[] = {
        {"mono 16-bit", wavBytes(), 1, 8000, 800, 0.1},
        {"stereo 8-bit", wavBytes(stereo8), 2, 22050, 11025, 0.5},
        {"float 32-bit", wavBytes(float32), 1, 48000, 12000, 0.25},
        {"extensible 24-bit", wavBytes(extensible24), 2, 44100, 44100, 1.0},
        {"extra chunks", withExtras, 1, 8000, 800, 0.1},
        {"no samples", wavBytes({.frames = 0}), 1, 8000, 0, 0.0},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message out of this one's report.
        std::string error;
        const auto info = readWav(c.bytes, error);
        // Fatal, because info is dereferenced below. The case without samples must pass here too:
        // zero frames is a valid file of length 0, not an error.
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_EQ(info->channels, c.channels) << c.name;
        EXPECT_EQ(info->sampleRate, c.rate) << c.name;
        EXPECT_EQ(info->frames, c.frames) << c.name;
        EXPECT_DOUBLE_EQ(info->length(), c.length) << c.name;
    }
}

TEST(AudioFileInfoTest, RejectsHostileWavHeaders) {
    // The cuts in the table follow the RIFF layout: a 4-byte tag, a 4-byte size and "WAVE" make 12
    // bytes, then each chunk has an 8-byte header. Cutting at 28 thus leaves 8 bytes of the fmt
    // body.
    const std::string good = wavBytes();
    // Fourteen bytes stop just before the sample size field. The chunk declares this same short
    // length, so it is refused for being too short and not for being truncated.
    std::string shortFmt = fmtBody({}).substr(0, 14);
    // The sizes sit at the edges. The default 800 mono 16-bit frames fill 1600 bytes, so 1601 is
    // one too many, and a block size of 3 disagrees with 1 channel * 2 bytes. The near-maximum
    // chunk sizes catch 32-bit sums: 8 + 0xFFFFFFFF wraps to 7, which would seem to lie inside the
    // file.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "truncated"},
        {"cut inside the RIFF header", good.substr(0, 7), "truncated"},
        {"not RIFF", "RIFX" + good.substr(4), "not a RIFF WAVE"},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), "not a RIFF WAVE"},
        {"header only", good.substr(0, 12), "no fmt chunk"},
        {"cut inside the fmt chunk", good.substr(0, 28), "fmt chunk truncated"},
        {"fmt chunk too short", riff(chunk("fmt ", shortFmt) + dataChunk({})), "too short"},
        {"no data chunk", riff(chunk("fmt ", fmtBody({}))), "no data chunk"},
        {"data before fmt", riff(dataChunk({}) + chunk("fmt ", fmtBody({}))), "before its fmt"},
        {"zero sample rate", wavBytes({.rate = 0}), "sample rate 0"},
        {"huge sample rate", wavBytes({.rate = 0xFFFFFFFF, .frames = 1}), "sample rate"},
        {"zero channels", wavBytes({.channels = 0}), "channel count 0"},
        {"zero sample size", wavBytes({.bits = 0}), "sample size 0"},
        {"odd sample size", wavBytes({.bits = 12}), "sample size 12"},
        {"block size mismatch", wavBytes({.blockAlign = 3}), "block size 3"},
        {"zero block size", wavBytes({.blockAlign = 0}), "block size 0"},
        {"compressed encoding", wavBytes({.encoding = 2}), "encoding 2"},
        {"huge data size", wavBytes({.dataSize = 0xFFFFFFFF}), "declares 4294967295 bytes"},
        {"data size past the end", wavBytes({.dataSize = 1601}), "declares 1601 bytes"},
        {"huge chunk before data", riff(chunk("fmt ", fmtBody({})) + chunk("LIST", "abcd", 0xFFFFFFF0u)),
         "runs past the end"},
        {"huge fmt chunk", riff(chunk("fmt ", fmtBody({}), 0xFFFFFFFFu)), "runs past the end"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readWav(c.bytes, error)) << c.name;
        // Only a fragment is matched, which ties the refusal to its cause while leaving the rest
        // of the wording free. Both checks are non-fatal, so the remaining cases still run.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioFileInfoTest, ReadsTheLengthOfAnOggVorbisStreamFromItsLastPage) {
    std::string error;
    // The length comes from the end position over the rate: 66150 / 44100 = 1.5.
    const auto info = readOgg(oggBytes(2, 44100, 66150), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->frames, 66150);
    EXPECT_DOUBLE_EQ(info->length(), 1.5);

    // A trailing page where no packet ends (granule -1) and a page of another stream do not count.
    const std::string trailing =
        oggBytes(1, 8000, 4000) + oggPage(0x1234, -1, "ghi") + oggPage(0x9999, 99, "x");
    // The reader has to pass over both added pages and settle on 4000; taking the very last page
    // would give 99, and the one before it -1.
    const auto trailed = readOgg(trailing, error);
    ASSERT_TRUE(trailed) << error;
    EXPECT_EQ(trailed->frames, 4000);
}

TEST(AudioFileInfoTest, RejectsHostileOggHeaders) {
    const std::string good = oggBytes(1, 8000, 8000);
    // An Ogg page header has 27 fixed bytes, then the segment table. Cutting at 27 removes the
    // whole table; with a one-entry table, 35 leaves just the 7 bytes of packet type and "vorbis".
    // The "opus!!" packet has a signature of the same length, so only its content can give it
    // away. The last case has a complete identification, but its one page carries no position to
    // measure the length from.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "truncated"},
        {"cut inside the page header", good.substr(0, 20), "truncated"},
        {"cut inside the segment table", good.substr(0, 27), "truncated"},
        {"cut inside the identification", good.substr(0, 35), "truncated"},
        {"not Ogg", "RIFF" + good.substr(4), "not an Ogg file"},
        {"not Vorbis", oggPage(1, 0, "\x01opus!!" + std::string(20, '\0')), "no Vorbis"},
        {"zero rate", oggBytes(1, 0, 100), "sample rate 0"},
        {"zero channels", oggBytes(0, 8000, 100), "channel count 0"},
        {"no end position", oggPage(7, -1, vorbisIdentification(1, 8000)), "end position"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readOgg(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioFileInfoTest, ChoosesTheReaderByExtension) {
    TempPackage package;
    package.write("a.WAV", wavBytes());
    package.write("b.ogg", oggBytes(1, 8000, 4000));
    package.write("c.mp3", wavBytes());
    std::string error;
    // The upper-case extension must still select the WAV reader. On failure value() throws, which
    // gtest reports as a failed test.
    EXPECT_DOUBLE_EQ(engine::readAudioFileInfo(package.dir() / "a.WAV", error).value().length(), 0.1);
    EXPECT_DOUBLE_EQ(engine::readAudioFileInfo(package.dir() / "b.ogg", error).value().length(), 0.5);
    // The content is a good WAV file, so this refusal rests on the extension alone.
    EXPECT_FALSE(engine::readAudioFileInfo(package.dir() / "c.mp3", error));
    EXPECT_NE(error.find("unsupported audio file type"), std::string::npos) << error;
    // The extension is supported here, so the failure comes from opening the file, and its message
    // must replace the one left by the mp3 case.
    EXPECT_FALSE(engine::readAudioFileInfo(package.dir() / "missing.wav", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
