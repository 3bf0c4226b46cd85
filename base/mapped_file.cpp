// What both sides of mapped_file.h share; mapped_file_posix.cpp and
// mapped_file_win32.cpp map and unmap.
#include "base/mapped_file.h"

#include <utility>

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  copy_ = std::move(other.copy_);
  view_ = other.view_;
  viewSize_ = other.viewSize_;
  size_ = other.size_;
  data_ = view_ != nullptr ? other.data_ : copy_.data();
  other.view_ = nullptr;
  other.viewSize_ = 0;
  other.data_ = nullptr;
  other.size_ = 0;
  other.copy_.clear();
  return *this;
}

void MappedFile::Close() {
  if (view_ != nullptr) Unmap(view_, viewSize_);
  view_ = nullptr;
  viewSize_ = 0;
  data_ = nullptr;
  size_ = 0;
  copy_.clear();
  copy_.shrink_to_fit();
}
