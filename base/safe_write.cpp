#include "base/safe_write.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "base/file_replace.h"

namespace {

std::atomic<SafeWriteHook> g_hook{nullptr};

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// A short name in the target's folder (for "C:name" the current folder of
// C:), so that the rename never crosses a drive and a target near the
// 260-character path limit still leaves room for it. The clock and a counter
// make a clash unlikely, and a taken name is detected because the file is
// only created when new.
std::string TempNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  char name[32];
  std::snprintf(name, sizeof name, "~bv%05llx%03x.tmp", ticks & 0xFFFFFull, (counter++) & 0xFFFu);
  const std::size_t slash = path.find_last_of("\\/:");
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

}  // namespace

void SetSafeWriteHookForTesting(SafeWriteHook hook) { g_hook = hook; }

bool WriteFileSafely(const std::string& path, std::string_view content, std::string* error) {
  if (path.empty()) {
    SetError(error, "no file name given");
    return false;
  }

  // Through a symbolic link to the file it names: the link stays as it is.
  std::string target;
  if (std::string reason; !ResolveWriteTarget(path, &target, &reason)) {
    SetError(error, "cannot follow the link (" + reason + ")");
    return false;
  }

  std::string tempPath;
  std::FILE* file = nullptr;
  for (int attempt = 0; attempt < 32 && !file; ++attempt) {
    tempPath = TempNameFor(target);
    bool taken = false;
    std::string reason;
    file = CreateNewFileForWriting(tempPath, &taken, &reason);
    if (!file && !taken) {
      SetError(error, "cannot create a file in its folder (" + reason + ")");
      return false;
    }
  }
  if (!file) {
    SetError(error, "cannot find a free temporary file name in its folder");
    return false;
  }

  TakeOverAccess(file, tempPath, target);
  errno = 0;
  bool ok = content.empty() || std::fwrite(content.data(), 1, content.size(), file) == content.size();
  ok = FlushFileToDisk(file) && ok;
  const int writeErrno = errno;
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) {
    std::remove(tempPath.c_str());
    SetError(error, std::string("writing failed (") + std::strerror(writeErrno ? writeErrno : EIO) + ")");
    return false;
  }

  if (SafeWriteHook hook = g_hook.load(); hook && !hook(SafeWriteStage::kBeforeRename, tempPath)) {
    SetError(error, "interrupted before the new content replaced the old");
    return false;
  }

  std::string reason;
  if (!MoveFileOver(tempPath, target, &reason)) {
    std::remove(tempPath.c_str());
    SetError(error, "cannot replace the file (" + reason + ")");
    return false;
  }
  if (SafeWriteHook hook = g_hook.load()) hook(SafeWriteStage::kAfterRename, tempPath);
  return true;
}
