// The library's one process-wide state: the subclassed window, the copy of
// its scheme and the items made owner-drawn in the current menu loop.
#pragma once

#include <windows.h>

#include <cstddef>

#include "base/win32/window_subclass.h"
#include "scheme/scheme_record.h"

namespace bvrun {

// One menu item made owner-drawn for the current menu loop. The item keeps
// its own text and type bits in the menu; the record holds what drawing needs
// and what the application gets back at the end. While the item is ours its
// item data is the record's address: the platform passes that data with every
// measuring and drawing request, so an item is told apart from another with
// the same command, and from the application's own owner-drawn items.
struct PopupItemRecord {
  HMENU hMenu;
  UINT position;       // where the item was; it is found again by its data
  UINT wID;
  ULONG_PTR appData;   // the application's own item data
  BOOL fSeparator;
  BOOL fRadioCheck;
  int textWidth;       // measured once when the popup is prepared; -1 unknown
  int textLength;      // in UTF-16 units, the terminating zero not counted
  wchar_t text[1];     // textLength + 1 units, allocated with the record
};

// A window Bvrun has subclassed. Only one is served at a time; the others
// (windows someone subclassed after us, so that we could not leave) pass
// every message on until they are destroyed or we are current again.
constexpr int kMaxWindows = 16;

struct LibraryState {
  HWND hwnd;           // the window served; 0 while none is
  HINSTANCE hInstance;
  HBITMAP hbmImages;
  HBITMAP hbmDisabled;
  BOOL fSystemMenu;
  WNDPROC pfnOldProc;  // the served window's previous procedure
  SchemeHeader header;
  SchemeColors colors;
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
  win32::WindowSubclass windows[kMaxWindows];
  bool pinned;  // the module stays loaded: our procedure is in a chain we cannot leave
};

LibraryState& State();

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
// The link of a window subclassed by us, or null.
win32::WindowSubclass* FindWindowLink(HWND hwnd);
// Our procedure stays in someone else's chain: never unload.
void PinLibrary();
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The COLORREF of a scheme colour, system colours resolved now.
COLORREF Resolve(ColorValue value);

}  // namespace bvrun
