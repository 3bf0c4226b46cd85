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
void LoadPatterns(HINSTANCE hInstance, LPCSTR scheme, HBITMAP* normal, HBITMAP* selected) {
  if (IS_INTRESOURCE(scheme)) return;
  std::size_t length = strnlen(scheme, 256);
  if (length >= 256) return;  // no resource name is that long
  char name[264];
  std::memcpy(name, scheme, length);
  std::memcpy(name + length, "_p_n", 5);
  *normal = LoadBitmapA(hInstance, name);
  std::memcpy(name + length, "_p_s", 5);
  *selected = LoadBitmapA(hInstance, name);
}

// The resource's bytes, or null when it is missing, unloadable or too short
// for the item count it claims.
const std::uint8_t* LoadSchemeResource(HINSTANCE hInstance, LPCSTR scheme, DWORD* size) {
  if (!scheme) return nullptr;
  HRSRC found = FindResourceA(hInstance, scheme, "BVSCHEME");
  if (!found) return nullptr;
  *size = SizeofResource(hInstance, found);
  HGLOBAL loaded = LoadResource(hInstance, found);
  if (!loaded) return nullptr;
  auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (!data) return nullptr;
  if (CheckSchemeResource(data, *size) != ResourceCheck::Ok) return nullptr;
  return data;
}

// What a scheme resource gives the library, copied out of it.
struct SchemeCopy {
  SchemeHeader header;
  SchemeColors colors;
  SchemeExtras extras;
  bool extension;  // the resource carries a sound extension block
  SchemeItem* items;
  HBITMAP patternN, patternS;
};

// Copies the scheme; false, with nothing allocated, when it is missing or
// malformed or the memory is not there. A damaged extension block is left
// out: the scheme draws with the defaults, as a library that knows no block
// would draw it.
bool CopyScheme(HINSTANCE hInstance, LPCSTR name, SchemeCopy* copy) {
  *copy = SchemeCopy{};
  DWORD size = 0;
  const std::uint8_t* data = LoadSchemeResource(hInstance, name, &size);
  if (!data) return false;
  std::memcpy(&copy->header, data, sizeof(copy->header));
  std::memcpy(&copy->colors, data + sizeof(copy->header), sizeof(copy->colors));
  copy->extension = ReadSchemeExtension(data, size, copy->extras) == ExtensionRead::kOk;
  if (copy->header.itemCount) {
    std::size_t bytes = sizeof(SchemeItem) * static_cast<std::size_t>(copy->header.itemCount);
    copy->items = static_cast<SchemeItem*>(LocalAlloc(LPTR, bytes));
    if (!copy->items) return false;
    std::memcpy(copy->items, data + kResourceHeaderSize, bytes);
  }
  if (copy->header.fillType == kFillPattern) {
    LoadPatterns(hInstance, name, &copy->patternN, &copy->patternS);
  }
  return true;
}

bool HasScheme(HINSTANCE hInstance, LPCSTR name) {
  DWORD size = 0;
  return LoadSchemeResource(hInstance, name, &size) != nullptr;
}

// The scheme the state draws with now is let go of, the copy takes its place.
void TakeScheme(LibraryState& s, const SchemeCopy& copy) {
  if (s.items) LocalFree(s.items);
  FreePatterns(s);
  ReleaseLook();  // the images' mask colour may differ
  s.header = copy.header;
  s.colors = copy.colors;
  s.extras = copy.extras;
  s.drawsArrow = copy.extension;
  s.items = copy.items;
  s.patternN = copy.patternN;
  s.patternS = copy.patternS;
}

// "Blue" gives "BlueDark"; false when there is no name to add to.
bool DarkPartner(const LibraryState& s, char (&partner)[kMaxSchemeName + sizeof(kDarkSuffix)]) {
  const std::size_t length = strnlen(s.schemeName, kMaxSchemeName + 1);
  if (length == 0 || length > kMaxSchemeName) return false;
  std::memcpy(partner, s.schemeName, length);
  std::memcpy(partner + length, kDarkSuffix, sizeof(kDarkSuffix));
  return true;
}

// Loads the named scheme's dark partner when the theme calls for it, else
// the scheme itself. False when neither can be copied.
bool LoadForTheme(LibraryState& s, LPCSTR named) {
  char partner[kMaxSchemeName + sizeof(kDarkSuffix)];
  SchemeCopy copy;
  if (s.followTheme && DarkPartner(s, partner) && SystemUsesDarkTheme() && CopyScheme(s.hInstance, partner, &copy)) {
    TakeScheme(s, copy);
    s.darkLoaded = true;
    return true;
  }
  if (!CopyScheme(s.hInstance, named, &copy)) return false;
  TakeScheme(s, copy);
  s.darkLoaded = false;
  return true;
}

// Bvrun imports nothing from advapi32 for one registry value: the three
// functions are looked up when the value is first read.
using RegOpenKeyExAFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using RegQueryValueExAFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using RegCloseKeyFn = LONG(WINAPI*)(HKEY);

struct RegistryFunctions {
  bool looked;
  RegOpenKeyExAFn open;
  RegQueryValueExAFn query;
  RegCloseKeyFn close;
};

const RegistryFunctions& Registry() {
  static RegistryFunctions functions;
  if (!functions.looked) {
    functions.looked = true;
    HMODULE advapi = GetModuleHandleA("advapi32.dll");
    if (!advapi) advapi = LoadLibraryA("advapi32.dll");  // kept: the value is read again at each change
    if (advapi) {
      functions.open = reinterpret_cast<RegOpenKeyExAFn>(reinterpret_cast<void*>(GetProcAddress(advapi, "RegOpenKeyExA")));
      functions.query =
          reinterpret_cast<RegQueryValueExAFn>(reinterpret_cast<void*>(GetProcAddress(advapi, "RegQueryValueExA")));
      functions.close = reinterpret_cast<RegCloseKeyFn>(reinterpret_cast<void*>(GetProcAddress(advapi, "RegCloseKey")));
    }
  }
  return functions;
}

}  // namespace

LibraryState& State() { return g_state; }

bool SystemUsesDarkTheme() {
  const RegistryFunctions& r = Registry();
  if (!r.open || !r.query || !r.close) return false;
  HKEY key = nullptr;
  if (r.open(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
             KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  DWORD type = 0, value = 1, size = sizeof(value);
  const LONG read = r.query(key, "AppsUseLightTheme", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  r.close(key);
  // Only an explicit 0 means dark: no value is the light theme of older systems.
  return read == ERROR_SUCCESS && type == REG_DWORD && size == sizeof(value) && value == 0;
}

void FollowTheme() {
  LibraryState& s = g_state;
  if (!s.hwnd || !s.schemeName[0]) return;
  // The open popups' items were measured for the scheme they show.
  if (s.recordCount) {
    s.themeSwitchPending = true;
    return;
  }
  s.themeSwitchPending = false;
  const bool wantDark = s.followTheme && SystemUsesDarkTheme();
  if (wantDark == s.darkLoaded) return;
  char partner[kMaxSchemeName + sizeof(kDarkSuffix)];
  if (wantDark && !(DarkPartner(s, partner) && HasScheme(s.hInstance, partner))) return;
  // Fails only without memory: the scheme drawn until now stays.
  LoadForTheme(s, s.schemeName);
}

void ReleaseScheme() {
  LibraryState& s = g_state;
  // Items left owner-drawn would be drawn by nobody once we let go.
  if (s.recordCount) RestorePopups();
  if (s.items) LocalFree(s.items);
  s.items = nullptr;
  s.header = SchemeHeader{};
  s.colors = SchemeColors{};
  s.extras = kDefaultSchemeExtras;
  s.drawsArrow = false;
  s.schemeName[0] = '\0';
  s.darkLoaded = false;
  s.themeSwitchPending = false;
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
  if (!HasScheme(hInstance, lpszScheme)) return 0;

  s.hInstance = hInstance;
  s.stripCount = stripCount;
  for (int i = 0; i < stripCount; ++i) s.strips[i] = strips[i];
  s.fSystemMenu = fSystemMenu;
  // Only a string name has a dark partner; one too long for any resource
  // name has none either.
  if (!IS_INTRESOURCE(lpszScheme) && strnlen(lpszScheme, kMaxSchemeName + 1) <= kMaxSchemeName) {
    std::memcpy(s.schemeName, lpszScheme, strnlen(lpszScheme, kMaxSchemeName) + 1);
  }
  if (!LoadForTheme(s, lpszScheme)) {
    ReleaseScheme();
    return 0;
  }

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

extern "C" BOOL WINAPI BVRFollowSystemTheme(BOOL fFollow) noexcept {
  LibraryState& s = State();
  const BOOL previous = s.followTheme ? TRUE : FALSE;
  s.followTheme = fFollow != FALSE;
  FollowTheme();
  return previous;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) noexcept {
  LibraryState& s = State();
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      s = LibraryState{};
      s.extras = kDefaultSchemeExtras;
      s.followTheme = true;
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
      if (s.popupBack) DeleteObject(s.popupBack);
      ReleaseLook();
      break;
    default:
      break;
  }
  return TRUE;
}
