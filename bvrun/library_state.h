// The library's one process-wide state: the subclassed window, the copy of
// its scheme and the items made owner-drawn in the current menu loop.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <cstddef>

#include "base/win32/window_subclass.h"
#include "menulook/menu_layout.h"
#include "scheme/scheme_extension.h"
#include "scheme/scheme_record.h"

namespace bvrun {

// One menu item made owner-drawn for the current menu loop. The item keeps
// its own text and type bits in the menu; the record holds what drawing needs
// and what the application gets back at the end. While the item is ours its
// item data is the record's address: the platform passes that data with every
// measuring and drawing request, so an item is told apart from another with
// the same command, and from the application's own owner-drawn items.
//
// An owner-drawn item has no text a screen reader could read, unless its
// item data points to an MSAAMENUINFO: so the record starts with one, and it
// points to the record's own copy of the text.
struct PopupItemRecord {
  MSAAMENUINFO msaa;
  HMENU hMenu;
  UINT position;       // where the item was; it is found again by its data
  UINT wID;
  ULONG_PTR appData;   // the application's own item data
  BOOL fSeparator;
  BOOL fRadioCheck;
  BOOL fSubmenu;
  // The first record of a popup whose background brush we set keeps the
  // popup's own, to give back when the popup is restored.
  BOOL fBackSet;
  HBRUSH previousBack;
  int width;           // the width asked for, measured when the popup is prepared; -1 unknown
  int textLength;      // in UTF-16 units, the terminating zero not counted
  wchar_t text[1];     // textLength + 1 units, allocated with the record
};
static_assert(offsetof(PopupItemRecord, msaa) == 0, "a screen reader finds the MSAAMENUINFO at the item data");

// A window Bvrun has subclassed. Only one is served at a time; the others
// (windows someone subclassed after us, so that we could not leave) pass
// every message on until they are destroyed or we are current again.
constexpr int kMaxWindows = 16;

// The strips an application gave: images of `side` pixels square, side by
// side. BVRInitValues gives one of 16-pixel images whatever its height.
constexpr int kMaxStrips = 8;
struct StripSet {
  HBITMAP images;
  HBITMAP disabled;  // or null
  int side;
};

// What one menu loop draws with, made when its first popup opens and again
// when a popup opens at another DPI (the window was moved to another
// monitor): the sizes, the check mark, the font, and every image already at
// its size in one 32-bit premultiplied bitmap, selected into one DC, from
// which each image is blended with one AlphaBlend. The top row holds the
// normal images, the second (when there is one) those of disabled items.
// A gradient painted once and copied for every item that has the same one:
// under some platforms a gradient is computed pixel by pixel each time, and
// most items of a popup share theirs.
struct GradientCache {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previousBitmap;
  int width, height;
  COLORREF first, second;
  ULONG mode;
};
constexpr int kGradientCaches = 8;

// The platform's check mark or bullet, black on white, at the popup's size.
struct CheckShape {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previousBitmap;
};  // a popup has a handful: normal, selected, column, separator

struct PopupLook {
  bool ready;
  GradientCache gradients[kGradientCaches];
  int nextGradient;
  int screenBits;    // the screen's bits per pixel
  menulook::Metrics metrics;
  int cxMenuCheck;
  int cyMenuCheck;
  HFONT font;        // the menu font at this DPI; null at 96 DPI, where the DC's own is drawn with
  LOGFONTW fontFace; // what `font` is
  CheckShape marks[3];  // check mark, bullet, submenu arrow; made when first drawn
  HDC imageDC;       // null when there are no images
  HBITMAP imageBitmap;
  HGDIOBJ previousBitmap;
  int imageCount;    // images per row
  bool disabledRow;  // else disabled items are drawn from the normal row
};

// The longest scheme name whose dark partner is looked for.
constexpr std::size_t kMaxSchemeName = 255;
constexpr char kDarkSuffix[] = "Dark";

// Popup windows given their corners and border colour in this menu loop.
constexpr int kMaxStyledPopups = 8;

struct LibraryState {
  HWND hwnd;           // the window served; 0 while none is
  HINSTANCE hInstance;
  // The scheme the application named (a string name; empty for a numeric
  // one, which has no partner), and whether its dark partner is the one
  // loaded now.
  char schemeName[kMaxSchemeName + 1];
  bool darkLoaded;
  bool followTheme;    // BVRFollowSystemTheme; on from the start
  bool themeSwitchPending;  // the theme changed during a menu loop
  StripSet strips[kMaxStrips];
  int stripCount;
  BOOL fSystemMenu;
  WNDPROC pfnOldProc;  // the served window's previous procedure
  SchemeHeader header;
  SchemeColors colors;
  SchemeExtras extras;  // the defaults unless the resource carries them
  bool drawsArrow;      // the resource carries them: the submenu arrow is ours too
  SchemeItem* items;  // LocalAlloc'd, header.itemCount entries
  int cxMenuCheck;
  int cyMenuCheck;
  BOOL fGradient;
  PopupItemRecord** records;  // LocalAlloc'd array of LocalAlloc'd records
  std::size_t recordCount;
  // Pattern bitmaps of a pattern-fill scheme, loaded from the same module;
  // they belong to the library.
  HBITMAP patternN;
  HBITMAP patternS;
  PopupLook look;
  // The popups' background in the scheme's colour, while a menu loop is
  // served; null when the scheme keeps the popups' own.
  HBRUSH popupBack;
  HWND styledPopups[kMaxStyledPopups];
  int styledCount;
  win32::WindowSubclass windows[kMaxWindows];
  bool pinned;  // the module stays loaded: our procedure is in a chain we cannot leave
};

LibraryState& State();

// Whether the system's apps use the dark theme now.
bool SystemUsesDarkTheme();
// Loads the light scheme or its dark partner, whichever the system's theme
// and the application's choice call for, when it is not the one loaded.
// During a menu loop the switch waits for the loop's end.
void FollowTheme();

void ReleaseScheme();
void PreparePopup(HMENU menu);
void RestorePopups();
void FreeRecords();
// The record of an item made owner-drawn, from the item data the platform
// passes; null for anything else.
PopupItemRecord* FindRecord(ULONG_PTR itemData);
void MeasureMenuItem(MEASUREITEMSTRUCT* mis, const PopupItemRecord& record);
// Measures the record texts from `first` on with one DC.
void MeasureRecords(std::size_t first);
void DrawMenuItem(const DRAWITEMSTRUCT* dis, const PopupItemRecord& record);
// The DPI the window is shown at: GetDpiForWindow where the platform has it,
// else the screen's.
int WindowDpi(HWND hwnd);
// Makes the look for the window's DPI now, unless it is made for it already.
void PrepareLook(HWND hwnd);
void ReleaseLook();
// The popup window's corners and border colour, as the scheme asks, once per
// menu loop; the window comes from the item's DC.
void StylePopupWindow(HDC itemDC);
// The link of a window subclassed by us, or null.
win32::WindowSubclass* FindWindowLink(HWND hwnd);
// Our procedure stays in someone else's chain: never unload.
void PinLibrary();
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The COLORREF of a scheme colour, system colours resolved now.
COLORREF Resolve(ColorValue value);

}  // namespace bvrun
