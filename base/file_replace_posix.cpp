// The POSIX side of file_replace.h (the native builds and their tests).
#ifndef _WIN32
#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

std::FILE* CreateNewFileForWriting(const std::string& path, bool* alreadyExists, std::string* reason) {
  *alreadyExists = false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) {
      *alreadyExists = true;
    } else {
      *reason = std::strerror(errno);
    }
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    *reason = std::strerror(errno);
    close(fd);
  }
  return file;
}

bool FlushFileToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  *reason = std::strerror(errno);
  return false;
}
#endif
