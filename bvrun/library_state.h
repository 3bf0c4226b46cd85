// The library's one process-wide state: the subclassed window, the copy of
// its scheme and the items made owner-drawn in the current menu loop.
#pragma once

#include <windows.h>

#include <cstddef>

#include "scheme/scheme_record.h"

namespace bvrun {

// One menu item made owner-drawn; its text is the only copy the drawing code
// has, since an owner-drawn item no longer carries one for us.
struct PopupItemRecord {
  HMENU hMenu;
  UINT wID;
  BOOL fSeparator;
  BOOL fRadioCheck;
  BOOL fRightJustify;
  BOOL fBitmap;
  char szText[128];
};
static_assert(sizeof(PopupItemRecord) == 152, "PopupItemRecord keeps its fixed layout");

struct LibraryState {
  HWND hwnd;
  HINSTANCE hInstance;
  HBITMAP hbmImages;
  HBITMAP hbmDisabled;
  BOOL fSystemMenu;
  WNDPROC pfnOldProc;  // 0 while no window is subclassed
  SchemeHeader header;
  SchemeColors colors;
  SchemeItem* items;  // LocalAlloc'd, header.itemCount entries
  int cxMenuCheck;
  int cyMenuCheck;
  BOOL fGradient;
  PopupItemRecord* records;  // LocalAlloc'd, recordCount entries
  // The width of each record's text, measured once when its popup is
  // prepared (-1 when it could not be): the platform asks for it again and
  // again, and a DC per request is most of the cost of measuring.
  int* textWidths;  // LocalAlloc'd, recordCount entries
  std::size_t recordCount;
  // Pattern bitmaps of a pattern-fill scheme, loaded from the same module;
  // they belong to the library.
  HBITMAP patternN;
  HBITMAP patternS;
  // The window served last and its procedure, for a subclass stacked on top
  // of ours that still calls us after we let go.
  HWND formerHwnd;
  WNDPROC formerProc;
};

LibraryState& State();

void ReleaseScheme();
void PreparePopup(HMENU menu);
void RestorePopups();
void FreeRecords();
const PopupItemRecord* FindRecord(UINT id);
void MeasureMenuItem(MEASUREITEMSTRUCT* mis);
// The width of a text in the default font of a DC like the window's.
int MeasureText(const char* text);
// Measures a popup's record texts with one DC.
void MeasureRecords(std::size_t first, std::size_t count);
void DrawMenuItem(const DRAWITEMSTRUCT* dis);
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The COLORREF of a scheme colour, system colours resolved now.
COLORREF Resolve(ColorValue value);

}  // namespace bvrun
