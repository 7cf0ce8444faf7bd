// Whole-file reads and crash-safe whole-file replacement: a reader sees either the old bytes or the new ones,
// never a mix, also after a killed process or a power cut.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to a temporary file beside `file` with permissions `mode` (set before the first byte), syncs
// it, renames it over `file` and syncs the folder. The folder is created when missing. False with `error`
// set when any step failed; `file` is then untouched and no temporary file is left.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                     mode_t mode = 0600);

// Every byte of `file`, or nullopt with errno set (ENOENT when it does not exist).
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// strerror text of an errno value, thread-safe.
std::string errnoText(int error);

}  // namespace engine
