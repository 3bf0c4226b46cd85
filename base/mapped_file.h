// A whole file seen through a read-only memory mapping, for inputs that are
// scanned once from start to end (resource scripts of any size): the bytes are
// not copied, and no buffer as large as the file is allocated and cleared.
// The same size bound and the same statuses as ReadWholeFile. Implemented
// once for POSIX systems and once for Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_read.h"

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile() { Close(); }
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps the file, dropping what this object held before. A path may use "\"
  // or "/" between folders on every platform. An empty file gives kOk and no
  // bytes. Files that cannot be mapped (a pipe, a device) are read into
  // memory instead, with the same result. On any failure bytes() is empty.
  FileReadStatus Open(const std::string& path, std::uint64_t maxBytes);

  // The file's bytes; valid until Close, the next Open or the end of the object.
  std::string_view bytes() const { return std::string_view(data_, size_); }
  // True when the bytes come from a mapping rather than a copy in memory.
  bool mapped() const { return view_ != nullptr; }

  void Close();

 private:
  static void Unmap(void* view, std::size_t size);

  const char* data_ = nullptr;
  std::size_t size_ = 0;
  void* view_ = nullptr;       // the mapping, when there is one
  std::size_t viewSize_ = 0;
  std::string copy_;           // the bytes of a file that could not be mapped
};
