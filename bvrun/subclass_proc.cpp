// The procedure that sits in front of the application's window: it makes each
// popup owner-drawn as it opens, answers the measuring and drawing requests,
// and gives the items back as they were when the menu loop ends. Every message
// still reaches the application's procedure, and the application's own
// WM_INITMENUPOPUP handler runs before the popup is prepared, so what it
// changes there is what is drawn.
//
// Only the owner-drawn flag and, while the item is ours, its item data change:
// the item keeps its text, its other type bits, its bitmap and its submenu.
// Items the application draws itself, and bitmap items, are left alone.
#include <windows.h>

#include <cstddef>

#include "bvrun/library_state.h"

namespace bvrun {

namespace {

constexpr UINT kReadMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_BITMAP | MIIM_STRING | MIIM_SUBMENU;
constexpr UINT kWriteMask = MIIM_FTYPE | MIIM_DATA;

// The platform's own menu bitmaps (HBMMENU_CALLBACK to HBMMENU_POPUP_MINIMIZE)
// are drawn for the item's check mark place, not instead of its text.
bool IsOwnBitmap(HBITMAP bitmap) {
  const auto value = reinterpret_cast<LONG_PTR>(bitmap);
  return bitmap && (value > 11 || value < -1);
}

bool IsRecorded(const LibraryState& s, HMENU menu) {
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    if (s.records[i]->hMenu == menu) return true;
  }
  return false;
}

bool GrowRecords(LibraryState& s, std::size_t count) {
  std::size_t bytes = count * sizeof(PopupItemRecord*);
  HLOCAL grown = s.records ? LocalReAlloc(s.records, bytes, LMEM_MOVEABLE | LMEM_ZEROINIT) : LocalAlloc(LPTR, bytes);
  if (!grown) return false;
  s.records = static_cast<PopupItemRecord**>(grown);
  return true;
}

ULONG_PTR TagOf(const PopupItemRecord* record) { return reinterpret_cast<ULONG_PTR>(record); }

bool ReadItem(HMENU menu, UINT position, UINT mask, MENUITEMINFOW* mii) {
  *mii = MENUITEMINFOW{};
  mii->cbSize = sizeof(*mii);
  mii->fMask = mask;
  return GetMenuItemInfoW(menu, position, TRUE, mii) != FALSE;
}

// The position the record's item holds now: where it was, unless the
// application has inserted or removed items since; -1 when it is gone.
int FindItem(const PopupItemRecord& record) {
  MENUITEMINFOW mii;
  if (ReadItem(record.hMenu, record.position, MIIM_DATA, &mii) && mii.dwItemData == TagOf(&record)) {
    return static_cast<int>(record.position);
  }
  const int count = GetMenuItemCount(record.hMenu);
  for (int i = 0; i < count; ++i) {
    if (ReadItem(record.hMenu, static_cast<UINT>(i), MIIM_DATA, &mii) && mii.dwItemData == TagOf(&record)) return i;
  }
  return -1;
}

// Gives one item its own type and data back.
void RestoreItem(const PopupItemRecord& record) {
  MENUITEMINFOW mii;
  int position = FindItem(record);
  ULONG_PTR data = record.appData;
  UINT mask = kWriteMask;
  if (position < 0) {
    // The application has given the item data of its own: it stays, and the
    // item, if still where it was, loses only the owner-drawn flag.
    if (!ReadItem(record.hMenu, record.position, MIIM_ID | MIIM_FTYPE, &mii) || mii.wID != record.wID) return;
    position = static_cast<int>(record.position);
    mask = MIIM_FTYPE;
  }
  if (!ReadItem(record.hMenu, static_cast<UINT>(position), MIIM_FTYPE, &mii) || !(mii.fType & MFT_OWNERDRAW)) return;
  mii.fMask = mask;
  mii.fType &= ~static_cast<UINT>(MFT_OWNERDRAW);
  mii.dwItemData = data;
  SetMenuItemInfoW(record.hMenu, static_cast<UINT>(position), TRUE, &mii);
}

// The popup's margins in the scheme's colour. Only a scheme that sets the
// colour touches the popup's brush: with the default the popup keeps its own,
// as it always did, an application's brush included.
void SetPopupBackground(LibraryState& s, PopupItemRecord& first) {
  if (s.extras.colors.popupBackColor == kDefaultPopupBackColor) return;
  if (!s.popupBack) s.popupBack = CreateSolidBrush(Resolve(s.extras.colors.popupBackColor));
  if (!s.popupBack) return;
  MENUINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = MIM_BACKGROUND;
  if (!GetMenuInfo(first.hMenu, &info)) return;
  const HBRUSH previous = info.hbrBack;
  info.fMask = MIM_BACKGROUND;
  info.hbrBack = s.popupBack;
  if (!SetMenuInfo(first.hMenu, &info)) return;
  first.fBackSet = TRUE;
  first.previousBack = previous;
}

void GiveBackBackground(PopupItemRecord& record) {
  if (!record.fBackSet) return;
  record.fBackSet = FALSE;
  MENUINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = MIM_BACKGROUND;
  info.hbrBack = record.previousBack;
  if (IsMenu(record.hMenu)) SetMenuInfo(record.hMenu, &info);
}

// Gives back the items of one popup and drops their records.
void RestorePopup(HMENU menu) {
  LibraryState& s = State();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    PopupItemRecord* record = s.records[i];
    if (record->hMenu == menu) {
      GiveBackBackground(*record);
      RestoreItem(*record);
      LocalFree(record);
    } else {
      s.records[kept++] = record;
    }
  }
  s.recordCount = kept;
}

// A new record for the item read into `mii`, its text read whole.
PopupItemRecord* NewRecord(HMENU menu, UINT position, const MENUITEMINFOW& mii) {
  const std::size_t length = mii.cch;
  if (length > 0x100000) return nullptr;  // no menu text is that long
  auto* record = static_cast<PopupItemRecord*>(
      LocalAlloc(LPTR, offsetof(PopupItemRecord, text) + (length + 1) * sizeof(wchar_t)));
  if (!record) return nullptr;
  record->hMenu = menu;
  record->position = position;
  record->wID = mii.wID;
  record->appData = mii.dwItemData;
  record->fSeparator = (mii.fType & MFT_SEPARATOR) != 0;
  record->fRadioCheck = (mii.fType & MFT_RADIOCHECK) != 0;
  record->fSubmenu = mii.hSubMenu != nullptr;
  record->width = -1;
  if (length && !record->fSeparator) {
    MENUITEMINFOW text{};
    text.cbSize = sizeof(text);
    text.fMask = MIIM_STRING;
    text.dwTypeData = record->text;
    text.cch = static_cast<UINT>(length + 1);
    if (GetMenuItemInfoW(menu, position, TRUE, &text)) record->textLength = static_cast<int>(text.cch);
    if (record->textLength > static_cast<int>(length)) record->textLength = static_cast<int>(length);
  }
  record->text[record->textLength] = L'\0';
  record->msaa.dwMSAASignature = static_cast<DWORD>(MSAA_MENU_SIG);
  record->msaa.cchWText = static_cast<DWORD>(record->textLength);
  record->msaa.pszWText = record->text;
  return record;
}

void OnInitMenuPopup(HMENU popup, bool windowMenu) {
  LibraryState& s = State();
  if (!windowMenu || s.fSystemMenu) PreparePopup(popup);
}

bool IsMenuRequest(WPARAM wParam, UINT ctlType) { return wParam == 0 && ctlType == ODT_MENU; }

// WM_SETTINGCHANGE for the system's light or dark theme. The text comes in
// the window's character set.
bool IsColorSetChange(HWND hwnd, LPARAM lParam) {
  if (!lParam) return false;
  return IsWindowUnicode(hwnd) ? lstrcmpiW(reinterpret_cast<LPCWSTR>(lParam), L"ImmersiveColorSet") == 0
                               : lstrcmpiA(reinterpret_cast<LPCSTR>(lParam), "ImmersiveColorSet") == 0;
}

}  // namespace

void PreparePopup(HMENU menu) {
  LibraryState& s = State();
  if (!menu || !IsMenu(menu)) return;
  int count = GetMenuItemCount(menu);
  if (count <= 0) return;
  const std::size_t first = s.recordCount;
  if (!GrowRecords(s, first + static_cast<std::size_t>(count))) return;
  PrepareLook(s.hwnd);

  for (int i = 0; i < count; ++i) {
    const UINT position = static_cast<UINT>(i);
    MENUITEMINFOW mii;
    if (!ReadItem(menu, position, kReadMask, &mii)) continue;
    // The application's own owner-drawn items are drawn by the application;
    // a bitmap item keeps its own look.
    if (mii.fType & (MFT_OWNERDRAW | MFT_BITMAP)) continue;
    if (IsOwnBitmap(mii.hbmpItem)) continue;
    PopupItemRecord* record = NewRecord(menu, position, mii);
    if (!record) continue;

    MENUITEMINFOW mark{};
    mark.cbSize = sizeof(mark);
    mark.fMask = kWriteMask;
    mark.fType = mii.fType | MFT_OWNERDRAW;
    mark.dwItemData = TagOf(record);
    if (!SetMenuItemInfoW(menu, position, TRUE, &mark)) {
      LocalFree(record);
      continue;
    }
    s.records[s.recordCount++] = record;
  }
  if (s.recordCount > first) SetPopupBackground(s, *s.records[first]);
  MeasureRecords(first);
}

void RestorePopups() {
  LibraryState& s = State();
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    GiveBackBackground(*s.records[i]);
    RestoreItem(*s.records[i]);
  }
  FreeRecords();
  // No popup holds the brush any more; the next loop makes it anew, in the
  // colour of its time.
  if (s.popupBack) DeleteObject(s.popupBack);
  s.popupBack = nullptr;
  s.styledCount = 0;
  ReleaseLook();  // the next loop is made for the DPI it opens at
}

void FreeRecords() {
  LibraryState& s = State();
  for (std::size_t i = 0; i < s.recordCount; ++i) LocalFree(s.records[i]);
  if (s.records) LocalFree(s.records);
  s.records = nullptr;
  s.recordCount = 0;
}

PopupItemRecord* FindRecord(ULONG_PTR itemData) {
  const LibraryState& s = State();
  if (!itemData) return nullptr;
  for (std::size_t i = 0; i < s.recordCount; ++i) {
    if (TagOf(s.records[i]) == itemData) return s.records[i];
  }
  return nullptr;
}

win32::WindowSubclass* FindWindowLink(HWND hwnd) {
  LibraryState& s = State();
  if (!hwnd) return nullptr;
  for (win32::WindowSubclass& link : s.windows) {
    if (link.window() == hwnd) return &link;
  }
  return nullptr;
}

void PinLibrary() {
  LibraryState& s = State();
  if (!s.pinned) s.pinned = win32::PinModuleOf(reinterpret_cast<const void*>(&SubclassProc));
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  LibraryState& s = State();
  win32::WindowSubclass* link = FindWindowLink(hwnd);
  if (!link) {
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  if (hwnd != s.hwnd) {
    // A window we let go of while someone's procedure was in front of ours:
    // pass everything on, and leave as soon as ours is the current one again.
    LRESULT result = link->CallPrevious(hwnd, msg, wParam, lParam);
    link = FindWindowLink(hwnd);  // the call may have served the window anew
    if (link && hwnd != s.hwnd) {
      if (msg == WM_NCDESTROY) {
        link->Forget();
      } else {
        link->Remove();
      }
    }
    return result;
  }

  // A procedure in front of ours: from now on we may be unable to leave.
  if (!s.pinned && !link->IsCurrent()) PinLibrary();

  PopupItemRecord* record = nullptr;
  switch (msg) {
    case WM_INITMENUPOPUP: {
      // A popup opened again within the loop: the application's handler sees
      // it as its own, and it is prepared afresh from what the handler left.
      auto popup = reinterpret_cast<HMENU>(wParam);
      if (popup && IsRecorded(s, popup)) RestorePopup(popup);
      break;
    }
    case WM_EXITMENULOOP:
      // Also without records: a popup reopened in the loop may have left
      // none, but the brush and the styled windows are the loop's.
      RestorePopups();
      if (s.themeSwitchPending) FollowTheme();
      break;
    case WM_SETTINGCHANGE:
      if (IsColorSetChange(hwnd, lParam)) FollowTheme();
      break;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (mis && IsMenuRequest(wParam, mis->CtlType) && (record = FindRecord(mis->itemData)) != nullptr) {
        MeasureMenuItem(mis, *record);
        mis->itemData = record->appData;  // the application sees its own data
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (dis && IsMenuRequest(wParam, dis->CtlType) && (record = FindRecord(dis->itemData)) != nullptr) {
        DrawMenuItem(dis, *record);
        dis->itemData = record->appData;
      }
      break;
    }
    default:
      break;
  }

  LRESULT result = link->CallPrevious(hwnd, msg, wParam, lParam);

  if (msg == WM_INITMENUPOPUP && hwnd == s.hwnd) {
    OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
  }
  if (msg == WM_NCDESTROY) {
    // The window is gone: nothing to give a procedure back to any more.
    if (hwnd == s.hwnd) {
      RestorePopups();  // a popup the window did not own outlives it
      s.pfnOldProc = nullptr;
      s.hwnd = nullptr;
    }
    if ((link = FindWindowLink(hwnd)) != nullptr) link->Forget();
  }
  return result;
}

}  // namespace bvrun
