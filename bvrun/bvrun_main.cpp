// Library entry points: process attach and detach, and BVRInitValues, which
// copies a scheme out of the application's resources and subclasses its window.
#include <windows.h>

#include <cstring>

#include "base/win32/platform_version.h"

#define BVRUN_API
#include "bvrun/include/bvrun.h"
#include "bvrun/library_state.h"
#include "menulook/image_scale.h"
#include "menulook/menu_layout.h"

namespace bvrun {

using menulook::kImageSize;

namespace {

LibraryState g_state;

// Gradients are off only where the platform reports version 4.0.
BOOL DetectGradient() { return PlatformReportsVersion40() ? FALSE : TRUE; }

void FreePatterns(LibraryState& s) {
  if (s.patternN) DeleteObject(s.patternN);
  if (s.patternS) DeleteObject(s.patternS);
  s.patternN = nullptr;
  s.patternS = nullptr;
}

// The two pattern bitmaps the output script carries for a pattern-fill scheme
// are named after it. A numeric resource name has no such companions.
void LoadPatterns(LibraryState& s, HINSTANCE hInstance, LPCSTR scheme) {
  if (IS_INTRESOURCE(scheme)) return;
  std::size_t length = strnlen(scheme, 256);
  if (length >= 256) return;  // no resource name is that long
  char name[264];
  std::memcpy(name, scheme, length);
  std::memcpy(name + length, "_p_n", 5);
  s.patternN = LoadBitmapA(hInstance, name);
  std::memcpy(name + length, "_p_s", 5);
  s.patternS = LoadBitmapA(hInstance, name);
}

// The resource's bytes, or null when it is missing, unloadable or too short
// for the item count it claims.
const std::uint8_t* LoadSchemeResource(HINSTANCE hInstance, LPCSTR scheme) {
  if (!scheme) return nullptr;
  HRSRC found = FindResourceA(hInstance, scheme, "BVSCHEME");
  if (!found) return nullptr;
  DWORD size = SizeofResource(hInstance, found);
  HGLOBAL loaded = LoadResource(hInstance, found);
  if (!loaded) return nullptr;
  auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (!data) return nullptr;
  if (CheckSchemeResource(data, size) != ResourceCheck::Ok) return nullptr;
  return data;
}

}  // namespace

LibraryState& State() { return g_state; }

void ReleaseScheme() {
  LibraryState& s = g_state;
  // Items left owner-drawn would be drawn by nobody once we let go.
  if (s.recordCount) RestorePopups();
  if (s.items) LocalFree(s.items);
  s.items = nullptr;
  s.header = SchemeHeader{};
  s.colors = SchemeColors{};
  FreePatterns(s);
  ReleaseLook();
  s.stripCount = 0;
  if (s.hwnd) {
    // With someone's procedure in front of ours the window keeps ours, which
    // from now on only passes messages on: the library must stay loaded.
    win32::WindowSubclass* link = FindWindowLink(s.hwnd);
    if (link && !link->Remove()) PinLibrary();
  }
  s.hwnd = nullptr;
  s.pfnOldProc = nullptr;
}

}  // namespace bvrun

using namespace bvrun;

namespace {

// Both entry points: the scheme copied, the strips kept (not copied), the
// window subclassed.
LONG_PTR Init(HWND hwnd, HINSTANCE hInstance, const StripSet* strips, int stripCount, LPCSTR lpszScheme,
              BOOL fSystemMenu) {
  LibraryState& s = State();
  ReleaseScheme();
  if (!hwnd || !IsWindow(hwnd)) return 0;
  const std::uint8_t* data = LoadSchemeResource(hInstance, lpszScheme);
  if (!data) return 0;

  s.hInstance = hInstance;
  s.stripCount = stripCount;
  for (int i = 0; i < stripCount; ++i) s.strips[i] = strips[i];
  s.fSystemMenu = fSystemMenu;
  std::memcpy(&s.header, data, sizeof(s.header));
  std::memcpy(&s.colors, data + sizeof(s.header), sizeof(s.colors));
  if (s.header.itemCount) {
    std::size_t bytes = sizeof(SchemeItem) * static_cast<std::size_t>(s.header.itemCount);
    s.items = static_cast<SchemeItem*>(LocalAlloc(LPTR, bytes));
    if (!s.items) {
      ReleaseScheme();
      return 0;
    }
    std::memcpy(s.items, data + kResourceHeaderSize, bytes);
  }
  if (s.header.fillType == kFillPattern) LoadPatterns(s, hInstance, lpszScheme);

  // A window we are still in the chain of is served from the same place;
  // any other gets our procedure in front of its own.
  win32::WindowSubclass* link = FindWindowLink(hwnd);
  if (!link) {
    for (win32::WindowSubclass& free : s.windows) {
      if (!free.window()) {
        link = &free;
        break;
      }
    }
    if (!link || !link->Install(hwnd, &SubclassProc)) {
      ReleaseScheme();
      return 0;
    }
  }
  s.hwnd = hwnd;
  s.pfnOldProc = link->previous();
  return reinterpret_cast<LONG_PTR>(s.pfnOldProc);
}

// The side of a strip's images: its height. Null or no bitmap: 0, which
// serves no image.
int SideOf(HBITMAP strip) {
  BITMAP info{};
  if (!strip || !GetObjectA(strip, sizeof(info), &info)) return 0;
  return info.bmHeight > 0 && info.bmHeight <= menulook::kMaxImageSide ? info.bmHeight : 0;
}

}  // namespace

extern "C" LONG_PTR WINAPI BVRInitValues(HWND hwnd, HINSTANCE hInstance, HBITMAP hbmImages,
                                         HBITMAP hbmDisabled, LPCSTR lpszScheme,
                                         BOOL fSystemMenu) noexcept {
  // One strip of 16 x 16 images, whatever its height.
  const StripSet strip{hbmImages, hbmDisabled, kImageSize};
  return Init(hwnd, hInstance, &strip, 1, lpszScheme, fSystemMenu);
}

extern "C" LONG_PTR WINAPI BVRInitValuesEx(HWND hwnd, HINSTANCE hInstance, const BVRSTRIP* pStrips, UINT cStrips,
                                           LPCSTR lpszScheme, BOOL fSystemMenu) noexcept {
  if (cStrips > static_cast<UINT>(kMaxStrips) || (cStrips && !pStrips)) {
    ReleaseScheme();  // as every call does first: the previous window gets its procedure back
    return 0;
  }
  StripSet strips[kMaxStrips] = {};
  for (UINT i = 0; i < cStrips; ++i) {
    strips[i] = StripSet{pStrips[i].hbmImages, pStrips[i].hbmDisabled, SideOf(pStrips[i].hbmImages)};
  }
  return Init(hwnd, hInstance, strips, static_cast<int>(cStrips), lpszScheme, fSystemMenu);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) noexcept {
  LibraryState& s = State();
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      s = LibraryState{};
      s.fGradient = DetectGradient();
      break;
    case DLL_PROCESS_DETACH:
      // At process exit (reserved not null) the windows and the memory go
      // with the process, and USER must not be called any more.
      if (reserved) break;
      // FreeLibrary: the application lives on. A library still in someone's
      // chain was pinned and is not unloaded; only a window whose procedure
      // is still ours gets its own back here.
      if (s.recordCount) RestorePopups();
      for (win32::WindowSubclass& link : s.windows) link.Remove();
      FreeRecords();
      if (s.items) LocalFree(s.items);
      s.items = nullptr;
      if (s.patternN) DeleteObject(s.patternN);
      if (s.patternS) DeleteObject(s.patternS);
      ReleaseLook();
      break;
    default:
      break;
  }
  return TRUE;
}
