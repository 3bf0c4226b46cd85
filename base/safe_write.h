// Replacing a file's content so that neither a crash nor a full disk can leave
// it half written: the new content goes to a temporary file in the same folder,
// which then takes the old file's place in one rename.
#pragma once

#include <string>
#include <string_view>

// Writes content as the whole new content of path (creating the file when it
// is missing). On failure gives false, puts a one-line reason into *error (when
// given) and leaves the old file as it was.
bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error = nullptr);

// The outcome of a write the user must hear about: the message to show
// (the system's own text, for example "Error updating output RC file!"),
// the file that failed and why, in one line.
struct FileWriteResult {
  bool ok = true;
  std::string message;
  std::string path;
  std::string reason;
};

// Test seam: called once the temporary file holds the whole new content, just
// before it replaces the target (kBeforeRename), and once more when it has
// replaced it (kAfterRename). A hook that returns false before the rename stops
// the write there, as if the program had died (the temporary file stays
// behind); after the rename its answer does not count.
enum class SafeWriteStage { kBeforeRename, kAfterRename };
using SafeWriteHook = bool (*)(SafeWriteStage stage, const std::string& tempPath);
void SetSafeWriteHookForTesting(SafeWriteHook hook);
