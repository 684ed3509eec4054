#pragma once
// File helpers with the guarantees the game relies on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Writes the whole file or nothing: a temporary file beside the target is written, flushed and
// synced, then renamed over the target. A failure throws std::runtime_error and leaves any old
// file in place.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or none when it does not exist or cannot be read. maxBytes guards against
// reading an absurdly large file into memory (none is answered then too).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         size_t maxBytes = SIZE_MAX);
// The same, telling why when it answers none: std::errc::file_too_large beyond maxBytes, else the
// system's error (no such file, permission, input/output, ...).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes,
                                         std::error_code& error);

// Removes the temporary files WriteFileAtomically left beside `path` when a process ended during
// a write. Those of processes still running (this one included) are theirs to finish. Answers
// how many it removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& path);

}  // namespace engine
