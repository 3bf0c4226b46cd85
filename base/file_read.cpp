#include "base/file_read.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include <sys/stat.h>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The size of an open file, or -1 when it cannot be told (a pipe, a device).
long long FileSize(std::FILE* f) {
#ifdef _WIN32
  if (_fseeki64(f, 0, SEEK_END) != 0) return -1;
  long long size = _ftelli64(f);
  if (_fseeki64(f, 0, SEEK_SET) != 0) return -1;
#else
  if (fseeko(f, 0, SEEK_END) != 0) return -1;
  long long size = ftello(f);
  if (fseeko(f, 0, SEEK_SET) != 0) return -1;
#endif
  return size;
}

std::FILE* OpenForReading(const std::string& path, int* error) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  *error = errno;
#ifndef _WIN32
  // Scripts written on Windows name their files with backslashes; accept them here too.
  if (f == nullptr && path.find('\\') != std::string::npos) {
    std::string slashed = path;
    for (char& c : slashed) {
      if (c == '\\') c = '/';
    }
    errno = 0;
    f = std::fopen(slashed.c_str(), "rb");
    if (f == nullptr && errno != ENOENT) *error = errno;
  }
#endif
  return f;
}

}  // namespace

const char* FileReadStatusText(FileReadStatus status) {
  switch (status) {
    case FileReadStatus::kOk: return "read";
    case FileReadStatus::kNotFound: return "no such file";
    case FileReadStatus::kCannotOpen: return "cannot open the file";
    case FileReadStatus::kReadError: return "cannot read the file";
    case FileReadStatus::kTooLarge: return "file is too large";
    case FileReadStatus::kOutOfMemory: return "not enough memory to read the file";
  }
  return "cannot read the file";
}

FileReadStatus ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string* contents) {
  contents->clear();
  if (path.empty()) return FileReadStatus::kNotFound;
  int error = 0;
  std::FILE* raw = OpenForReading(path, &error);
  if (raw == nullptr) return error == ENOENT ? FileReadStatus::kNotFound : FileReadStatus::kCannotOpen;
  std::unique_ptr<std::FILE, FileCloser> file(raw);
#ifndef _WIN32
  // A folder opens here (Windows refuses it), but it is no file to read.
  struct stat info;
  if (fstat(fileno(raw), &info) == 0 && S_ISDIR(info.st_mode)) return FileReadStatus::kCannotOpen;
#endif

  long long size = FileSize(raw);
  if (size > 0 && static_cast<unsigned long long>(size) > maxBytes) return FileReadStatus::kTooLarge;

  try {
    // Knowing the size up front reads the file straight into one allocation;
    // whatever follows (a file that grew, one whose size cannot be told) is
    // read in chunks up to the same bound.
    if (size > 0) {
      contents->resize(static_cast<std::size_t>(size));
      std::size_t got = std::fread(&(*contents)[0], 1, contents->size(), raw);
      if (got < contents->size()) {
        // A short read (a file truncated while being read, a device error)
        // must not be taken for the whole file.
        contents->clear();
        contents->shrink_to_fit();
        return FileReadStatus::kReadError;
      }
    }
    char chunk[16 * 1024];
    for (;;) {
      std::size_t got = std::fread(chunk, 1, sizeof chunk, raw);
      if (got > 0) {
        if (contents->size() + got > maxBytes) {
          contents->clear();
          contents->shrink_to_fit();
          return FileReadStatus::kTooLarge;
        }
        contents->append(chunk, got);
      }
      if (got < sizeof chunk) break;
    }
  } catch (const std::bad_alloc&) {
    contents->clear();
    contents->shrink_to_fit();
    return FileReadStatus::kOutOfMemory;
  } catch (const std::length_error&) {
    contents->clear();
    return FileReadStatus::kOutOfMemory;
  }
  if (std::ferror(raw)) {
    // A folder opens on some systems but cannot be read.
    contents->clear();
    contents->shrink_to_fit();
    return FileReadStatus::kReadError;
  }
  return FileReadStatus::kOk;
}

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  struct stat info;
  if (stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode);
#ifndef _WIN32
  if (path.find('\\') != std::string::npos) {
    std::string slashed = path;
    for (char& c : slashed) {
      if (c == '\\') c = '/';
    }
    if (stat(slashed.c_str(), &info) == 0) return S_ISREG(info.st_mode);
  }
#endif
  return false;
}
