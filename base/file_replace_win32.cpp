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

}  // namespace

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

bool FlushFileToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason) {
  // Write-through: the call returns only once the new name is on the disk.
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  *reason = LastErrorText(GetLastError());
  return false;
}
#endif
