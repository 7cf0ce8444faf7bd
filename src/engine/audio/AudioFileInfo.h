// Reads what a sound file holds (channels, rate, length) from its headers alone, without decoding it:
// the silent backend's whole view of a clip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace engine {

struct AudioFileInfo {
    int32_t channels = 0;
    int32_t sampleRate = 0;  // frames per second
    int64_t frames = 0;

    double length() const { return static_cast<double>(frames) / static_cast<double>(sampleRate); }
};

// A RIFF WAVE file of PCM or float samples. Any malformed or hostile header (truncated, zero rate, chunk
// sizes past the end of the file, compressed encodings) gives nullopt with `error` set.
std::optional<AudioFileInfo> readWavInfo(std::istream& in, std::string& error);

// An Ogg Vorbis file: the rate from the identification header, the length from the granule position of
// the stream's last page.
std::optional<AudioFileInfo> readOggVorbisInfo(std::istream& in, std::string& error);

// Chooses the reader by extension (.wav or .ogg, any letter case).
std::optional<AudioFileInfo> readAudioFileInfo(const std::filesystem::path& file, std::string& error);

}  // namespace engine
