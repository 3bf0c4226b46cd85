// The procedure that sits in front of the application's window: it makes each
// popup owner-drawn as it opens, answers the measuring and drawing requests,
// and gives the items back their own types when the menu loop ends. Every
// message still reaches the application's procedure afterwards.
#include <windows.h>

#include <cstring>

#include "bvrun/library_state.h"

namespace bvrun {

namespace {

// The 44-byte MENUITEMINFO that every Windows version understands (no hbmpItem).
constexpr UINT kMenuItemInfoSize = offsetof(MENUITEMINFOA, hbmpItem);
static_assert(kMenuItemInfoSize == 44, "the short MENUITEMINFO is 44 bytes");
constexpr UINT kItemMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
static_assert(kItemMask == 0x36, "id, submenu, type and data");
constexpr UINT kTextLength = 127;

bool IsRecorded(const LibraryState& s, HMENU menu) {
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    if (s.records[i].hMenu == menu) return true;
  }
  return false;
}

template <typename T>
bool Grow(T** array, std::size_t count) {
  std::size_t bytes = count * sizeof(T);
  HLOCAL grown = *array ? LocalReAlloc(*array, bytes, LMEM_MOVEABLE | LMEM_ZEROINIT) : LocalAlloc(LPTR, bytes);
  if (!grown) return false;
  *array = static_cast<T*>(grown);
  return true;
}

bool GrowRecords(LibraryState& s, std::size_t extra) {
  return Grow(&s.records, s.recordCount + extra) && Grow(&s.textWidths, s.recordCount + extra);
}

void OnInitMenuPopup(HMENU popup, bool windowMenu) {
  LibraryState& s = State();
  if (!windowMenu || s.fSystemMenu) PreparePopup(popup);
}

void OnExitMenuLoop() {
  if (State().recordCount) RestorePopups();
}

bool IsMenuRequest(WPARAM wParam, UINT ctlType) { return wParam == 0 && ctlType == ODT_MENU; }

}  // namespace

void PreparePopup(HMENU menu) {
  LibraryState& s = State();
  if (!menu || IsRecorded(s, menu)) return;
  int count = GetMenuItemCount(menu);
  if (count <= 0) return;
  std::size_t first = s.recordCount;
  if (!GrowRecords(s, static_cast<std::size_t>(count))) return;
  s.recordCount += static_cast<std::size_t>(count);

  for (int i = 0; i < count; ++i) {
    PopupItemRecord& record = s.records[first + i];
    record.hMenu = menu;
    MENUITEMINFOA mii{};
    mii.cbSize = kMenuItemInfoSize;
    mii.fMask = kItemMask;
    mii.dwTypeData = record.szText;
    mii.cch = kTextLength;
    BOOL read = GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mii);
    // The platform may fill all 127 characters without a terminator.
    record.szText[kTextLength - 1] = '\0';
    record.szText[kTextLength] = '\0';
    if (!read) {
      record.szText[0] = '\0';
      continue;  // wID stays 0: never restored
    }
    record.wID = mii.wID;
    record.fSeparator = (mii.fType & MFT_SEPARATOR) != 0;
    record.fBitmap = (mii.fType & MFT_BITMAP) != 0;
    record.fRadioCheck = (mii.fType & MFT_RADIOCHECK) != 0;
    record.fRightJustify = (mii.fType & MFT_RIGHTJUSTIFY) != 0;
    if (record.fBitmap) {
      // A bitmap item keeps its own look: its bitmap could not be given back.
      record.szText[0] = '\0';
      continue;
    }
    mii.fType |= MFT_OWNERDRAW;
    SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &mii);
  }
  MeasureRecords(first, static_cast<std::size_t>(count));
}

void RestorePopups() {
  LibraryState& s = State();
  std::size_t popupStart = 0;  // each popup's records are contiguous, in item order
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    PopupItemRecord& record = s.records[i];
    if (i == 0 || s.records[i - 1].hMenu != record.hMenu) popupStart = i;
    if (record.fBitmap) continue;
    // Separators with id 0 stay owner-drawn. Any other item with id 0 (a
    // submenu of an extended menu, say) cannot be found by command, and left
    // owner-drawn it would lose its text for good: it is put back by its
    // position, if that still holds an owner-drawn item with id 0.
    const bool byPosition = record.wID == 0;
    if (byPosition && record.fSeparator) continue;
    const UINT item = byPosition ? static_cast<UINT>(i - popupStart) : record.wID;
    char current[kTextLength + 1];
    MENUITEMINFOA mii{};
    mii.cbSize = kMenuItemInfoSize;
    mii.fMask = kItemMask;
    mii.dwTypeData = current;
    mii.cch = kTextLength;
    if (!GetMenuItemInfoA(record.hMenu, item, byPosition, &mii)) continue;
    if (byPosition && (mii.wID != 0 || (mii.fType & (MFT_OWNERDRAW | MFT_SEPARATOR)) != MFT_OWNERDRAW)) continue;
    if (record.fSeparator) {
      mii.fType = MFT_SEPARATOR;
    } else {
      mii.fType = MFT_STRING;
      if (record.fRadioCheck) mii.fType |= MFT_RADIOCHECK;
      if (record.fRightJustify) mii.fType |= MFT_RIGHTJUSTIFY;
    }
    mii.dwTypeData = record.szText;
    mii.cch = kTextLength;
    SetMenuItemInfoA(record.hMenu, item, byPosition, &mii);
  }
  FreeRecords();
}

void FreeRecords() {
  LibraryState& s = State();
  if (s.records) LocalFree(s.records);
  if (s.textWidths) LocalFree(s.textWidths);
  s.records = nullptr;
  s.textWidths = nullptr;
  s.recordCount = 0;
}

const PopupItemRecord* FindRecord(UINT id) {
  const LibraryState& s = State();
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    if (s.records[i].wID == id) return &s.records[i];
  }
  return nullptr;
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  LibraryState& s = State();
  WNDPROC next = s.pfnOldProc;
  if (!next || hwnd != s.hwnd) {
    // Reached through a subclass stacked on top of ours after we let go.
    if (hwnd == s.formerHwnd && s.formerProc) return CallWindowProcA(s.formerProc, hwnd, msg, wParam, lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  switch (msg) {
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
      break;
    case WM_EXITMENULOOP:
      OnExitMenuLoop();
      break;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (mis && IsMenuRequest(wParam, mis->CtlType)) MeasureMenuItem(mis);
      break;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (dis && IsMenuRequest(wParam, dis->CtlType)) DrawMenuItem(dis);
      break;
    }
    default:
      break;
  }

  LRESULT result = CallWindowProcA(next, hwnd, msg, wParam, lParam);

  if (msg == WM_NCDESTROY && hwnd == s.hwnd && s.pfnOldProc) {
    // The window is gone: nothing to give a procedure back to any more.
    FreeRecords();
    s.formerHwnd = nullptr;
    s.formerProc = nullptr;
    s.pfnOldProc = nullptr;
    s.hwnd = nullptr;
  }
  return result;
}

}  // namespace bvrun
