// The POSIX side of mapped_file.h.
#ifndef _WIN32
#include "base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

int OpenForReading(const std::string& path, int* error) {
  errno = 0;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  *error = errno;
  // Scripts written on Windows name their files with backslashes; accept them here too.
  if (fd < 0 && path.find('\\') != std::string::npos) {
    std::string slashed = path;
    for (char& c : slashed) {
      if (c == '\\') c = '/';
    }
    errno = 0;
    fd = ::open(slashed.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) *error = errno;
  }
  return fd;
}

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

void MappedFile::Unmap(void* view, std::size_t size) {
  ::munmap(view, size);
}

FileReadStatus MappedFile::Open(const std::string& path, std::uint64_t maxBytes) {
  Close();
  if (path.empty()) return FileReadStatus::kNotFound;
  int error = 0;
  FdCloser file{OpenForReading(path, &error)};
  if (file.fd < 0) return error == ENOENT ? FileReadStatus::kNotFound : FileReadStatus::kCannotOpen;
  struct stat info;
  if (::fstat(file.fd, &info) != 0) return FileReadStatus::kCannotOpen;
  // A folder opens here (Windows refuses it), but it is no file to read.
  if (S_ISDIR(info.st_mode)) return FileReadStatus::kCannotOpen;
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return FileReadStatus::kTooLarge;
    if (info.st_size == 0) return FileReadStatus::kOk;
    if (static_cast<std::uint64_t>(info.st_size) <= SIZE_MAX) {
      const std::size_t size = static_cast<std::size_t>(info.st_size);
      // The pages are wanted at once and in order: map them all in one step
      // rather than one fault at a time.
      int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
      flags |= MAP_POPULATE;
#endif
      void* view = ::mmap(nullptr, size, PROT_READ, flags, file.fd, 0);
      if (view != MAP_FAILED) {
#ifdef POSIX_MADV_SEQUENTIAL
        ::posix_madvise(view, size, POSIX_MADV_SEQUENTIAL);
#endif
        view_ = view;
        viewSize_ = size;
        data_ = static_cast<const char*>(view);
        size_ = size;
        return FileReadStatus::kOk;
      }
    }
  }
  // Not a plain file, or no room for the mapping: read it as before.
  const FileReadStatus status = ReadWholeFile(path, maxBytes, &copy_);
  data_ = copy_.data();
  size_ = copy_.size();
  return status;
}

#endif  // !_WIN32
