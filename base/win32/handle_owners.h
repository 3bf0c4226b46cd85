// Owners for the Win32 handles that are not GDI objects: image lists, icons,
// loaded modules and registry keys. Each releases what it holds when it goes
// out of scope and can only be moved, like the GDI owners in gdi_handles.h.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace win32 {

template <typename Handle, typename Traits>
class UniqueHandle {
 public:
  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return handle_ != Handle{}; }
  Handle release() noexcept { return std::exchange(handle_, Handle{}); }
  // Releases what is held and takes the new handle.
  void Reset(Handle handle = Handle{}) noexcept {
    if (handle_ != Handle{}) Traits::Close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_{};
};

struct ImageListTraits {
  static void Close(HIMAGELIST h) noexcept { ImageList_Destroy(h); }
};
struct IconTraits {
  static void Close(HICON h) noexcept { DestroyIcon(h); }
};
struct ModuleTraits {
  static void Close(HMODULE h) noexcept { FreeLibrary(h); }
};
struct RegKeyTraits {
  static void Close(HKEY h) noexcept { RegCloseKey(h); }
};

using ImageList = UniqueHandle<HIMAGELIST, ImageListTraits>;
using Icon = UniqueHandle<HICON, IconTraits>;  // CreateIcon*, ImageList_GetIcon; not LoadIcon of a shared icon
using Module = UniqueHandle<HMODULE, ModuleTraits>;
using RegKey = UniqueHandle<HKEY, RegKeyTraits>;

}  // namespace win32
