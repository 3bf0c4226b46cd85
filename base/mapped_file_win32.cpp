// The Windows side of mapped_file.h.
#ifdef _WIN32
#include "base/mapped_file.h"

#include <windows.h>


namespace {

// The codes the C library turns into "no such file".
bool IsNotFound(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return true;
    default:
      return false;
  }
}

struct HandleCloser {
  HANDLE handle;
  ~HandleCloser() {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

}  // namespace

void MappedFile::Unmap(void* view, std::size_t size) {
  UnmapViewOfFile(view);
  (void)size;
}

FileReadStatus MappedFile::Open(const std::string& path, std::uint64_t maxBytes) {
  Close();
  if (path.empty()) return FileReadStatus::kNotFound;
  // The sharing the C library's fopen gives: a script open in another editor
  // can still be read. A mapped file cannot be cut short while it is mapped.
  HandleCloser file{CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
  if (file.handle == INVALID_HANDLE_VALUE) {
    return IsNotFound(GetLastError()) ? FileReadStatus::kNotFound : FileReadStatus::kCannotOpen;
  }
  if (GetFileType(file.handle) == FILE_TYPE_DISK) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.handle, &size)) return FileReadStatus::kCannotOpen;
    if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes) return FileReadStatus::kTooLarge;
    if (size.QuadPart == 0) return FileReadStatus::kOk;  // an empty file cannot be mapped
    if (static_cast<std::uint64_t>(size.QuadPart) <= SIZE_MAX) {
      HandleCloser mapping{CreateFileMappingA(file.handle, nullptr, PAGE_READONLY, 0, 0, nullptr)};
      if (mapping.handle != nullptr) {
        // The view keeps the mapping alive after both handles are closed.
        void* view = MapViewOfFile(mapping.handle, FILE_MAP_READ, 0, 0, 0);
        if (view != nullptr) {
          view_ = view;
          viewSize_ = static_cast<std::size_t>(size.QuadPart);
          data_ = static_cast<const char*>(view);
          size_ = viewSize_;
          return FileReadStatus::kOk;
        }
      }
    }
  }
  // Not a disk file, or no address space for the view (a 32-bit process):
  // read it as before.
  CloseHandle(file.handle);
  file.handle = nullptr;
  const FileReadStatus status = ReadWholeFile(path, maxBytes, &copy_);
  data_ = copy_.data();
  size_ = copy_.size();
  return status;
}

#endif  // _WIN32
