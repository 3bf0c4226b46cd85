// The POSIX side of file_replace.h (the native builds and their tests).
#ifndef _WIN32
#include "base/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool ResolveWriteTarget(const std::string& path, std::string* target, std::string* reason) {
  std::string current = path;
  // As many links as the system itself follows in one path.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      *target = current;  // a file, a folder, or a name that does not exist yet
      return true;
    }
    std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = readlink(current.c_str(), text.data(), text.size());
    if (n < 0 || static_cast<std::size_t>(n) >= text.size()) {
      *reason = n < 0 ? std::strerror(errno) : "the link changed while it was read";
      return false;
    }
    const std::string next(text.data(), static_cast<std::size_t>(n));
    if (!next.empty() && next[0] == '/') {
      current = next;
    } else {
      const std::size_t slash = current.find_last_of('/');
      current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + next;
    }
  }
  *reason = std::strerror(ELOOP);
  return false;
}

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

void TakeOverAccess(std::FILE* file, const std::string&, const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int fd = fileno(file);
  // The owner first: changing it clears the set-id bits, which chmod then sets.
  if (st.st_uid != geteuid() || st.st_gid != getegid()) {
    if (fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not allowed to give the file away: keep the group at least, if we may.
      (void)!fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    }
  }
  fchmod(fd, st.st_mode & 07777);
}

bool FlushFileToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  // The rename lives in the folder: until the folder is on the disk, a power
  // cut could still bring back the old name, or neither.
  const int dir = open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    *reason = std::string("the folder cannot be flushed (") + std::strerror(errno) + ")";
    return false;
  }
  const bool flushed = fsync(dir) == 0;
  const int flushErrno = errno;
  close(dir);
  if (!flushed) {
    *reason = std::string("the folder cannot be flushed (") + std::strerror(flushErrno) + ")";
    return false;
  }
  return true;
}
#endif
