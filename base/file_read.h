// Reads a whole file into memory, with an upper bound on its size, so that a
// damaged or hostile input can never make the program allocate without limit.
#pragma once

#include <cstdint>
#include <string>

enum class FileReadStatus {
  kOk,
  kNotFound,     // no such file or folder
  kCannotOpen,   // exists but cannot be opened (access, sharing, a folder)
  kReadError,    // opened, but reading stopped early
  kTooLarge,     // larger than the limit the caller gave
  kOutOfMemory,  // the buffer for the contents could not be allocated
};

// A short lower-case phrase for messages: "no such file", "file is too large", ...
const char* FileReadStatusText(FileReadStatus status);

// Resource scripts (and the headers they include) larger than this are refused.
constexpr std::uint64_t kMaxScriptFileBytes = 512ull * 1024 * 1024;

// Replaces *contents with the file's bytes. On any failure *contents is empty.
// A path may use "\" or "/" between folders on every platform.
FileReadStatus ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string* contents);

// Whether path names an existing file (not a folder). Either slash may separate folders, as for
// ReadWholeFile.
bool IsExistingFile(const std::string& path);
