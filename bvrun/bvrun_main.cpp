// Library entry points: process attach and detach, and BVRInitValues, which
// copies a scheme out of the application's resources and subclasses its window.
#include <windows.h>

#include <cstring>
#include <string>

#include "base/win32/platform_version.h"

#define BVRUN_API
#include "bvrun/include/bvrun.h"
#include "bvrun/library_state.h"
#include "menulook/menu_layout.h"

namespace bvrun {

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

extern "C" LONG_PTR WINAPI BVRInitValues(HWND hwnd, HINSTANCE hInstance, HBITMAP hbmImages,
                                         HBITMAP hbmDisabled, LPCSTR lpszScheme,
                                         BOOL fSystemMenu) noexcept {
  LibraryState& s = State();
  ReleaseScheme();
  if (!hwnd || !IsWindow(hwnd)) return 0;
  const std::uint8_t* data = LoadSchemeResource(hInstance, lpszScheme);
  if (!data) return 0;

  s.hInstance = hInstance;
  s.hbmImages = hbmImages;
  s.hbmDisabled = hbmDisabled;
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
  s.cxMenuCheck = GetSystemMetrics(SM_CXMENUCHECK);
  s.cyMenuCheck = GetSystemMetrics(SM_CYMENUCHECK);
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
      break;
    default:
      break;
  }
  return TRUE;
}
