// The Windows side of file_replace.h.
#ifdef _WIN32
#include "base/file_replace.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

std::string LastErrorText(DWORD code) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                           sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '.')) {
    text[--n] = '\0';
  }
  if (n == 0) return "system error " + std::to_string(code);
  return text;
}

// Another program has the file open for a moment: a virus scanner or a
// backup reading it, the indexer, an editor that just saved it.
bool HeldByAnotherProgram(DWORD code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || code == ERROR_ACCESS_DENIED ||
         code == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Whether the file can be taken out of its place now: a program that holds it
// open without letting others delete it makes that fail with a sharing
// violation. Asked first, because a replace that fails half way may leave
// files of its own in the folder (Wine's does).
DWORD CanBeReplaced(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(file);
  return ERROR_SUCCESS;
}

// The full path in the platform's own form (backslashes). ReplaceFileA does
// not take every form the file functions take: under Wine a relative path
// with forward slashes fails with ERROR_DIRECTORY.
std::string FullPathOf(const std::string& path) {
  char full[MAX_PATH];
  const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return n > 0 && n < sizeof full ? std::string(full, n) : path;
}

// One attempt. An existing file is replaced with ReplaceFileA, which gives the
// new file the old one's attributes and security; a new one is moved into place.
DWORD ReplaceOnce(const std::string& from, const std::string& to) {
  if (GetFileAttributesA(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (const DWORD code = CanBeReplaced(to); code != ERROR_SUCCESS) return code;
    if (ReplaceFileA(FullPathOf(to).c_str(), FullPathOf(from).c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr)) {
      return ERROR_SUCCESS;
    }
    const DWORD code = GetLastError();
    // The old file is already out of the way but the new one did not get its
    // name: give it the name now rather than leave no file at all.
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
        MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return ERROR_SUCCESS;
    }
    return code;
  }
  // Write-through: the call returns only once the new name is on the disk.
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return ERROR_SUCCESS;
  return GetLastError();
}

}  // namespace

bool ResolveWriteTarget(const std::string& path, std::string* target, std::string*) {
  *target = path;
  return true;
}

std::FILE* CreateNewFileForWriting(const std::string& path, bool* alreadyExists, std::string* reason) {
  *alreadyExists = false;
  const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    if (errno == EEXIST) {
      *alreadyExists = true;
    } else {
      *reason = std::strerror(errno);
    }
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "wb");
  if (!file) {
    *reason = std::strerror(errno);
    _close(fd);
  }
  return file;
}

void TakeOverAccess(std::FILE*, const std::string& tempPath, const std::string& target) {
  // ReplaceFileA carries the old file's attributes over; not every version of
  // the platform does (Wine 8 does not), so the new file gets them first.
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD old = GetFileAttributesA(target.c_str());
  if (old == INVALID_FILE_ATTRIBUTES || (old & FILE_ATTRIBUTE_DIRECTORY)) return;
  if ((old & kept) != 0) SetFileAttributesA(tempPath.c_str(), old & kept);
}

bool FlushFileToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason) {
  // A file another program holds is usually let go within a fraction of a
  // second: try for about one second before giving up.
  const DWORD existing = GetFileAttributesA(to.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY)) {
    *reason = LastErrorText(ERROR_ACCESS_DENIED) + ": it is a folder";
    return false;
  }
  DWORD code = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (attempt > 0) Sleep(50);
    code = ReplaceOnce(from, to);
    if (code == ERROR_SUCCESS) return true;
    // A file of that name appeared between the look and the move: replace it.
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) continue;
    if (!HeldByAnotherProgram(code)) break;
  }
  *reason = LastErrorText(code);
  return false;
}
#endif
