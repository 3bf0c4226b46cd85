#include "editor/dialogs/look_gallery.h"

#include <commctrl.h>

#include "base/win32/gdi_handles.h"
#include "editor/core/preview_layout.h"
#include "editor/frame/resources.h"
#include "editor/panes/preview_draw.h"
#include "editor/res/resource_ids.h"
#include "scheme/looks.h"

namespace {

constexpr int kMargin = 9;         // the dialog's own left margin, in pixels
constexpr int kSpacingX = kLookPictureWidth + 8;
constexpr int kSpacingY = kLookPictureHeight + 26;  // room for the name below the picture
constexpr int kCheckHeight = 18;

void FillWith(HDC hdc, const RECT& area, COLORREF color) {
  gdi::DcBrushColor keep(hdc, color);
  FillRect(hdc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The separator as the run-time library draws it between items: its upper
// line in the separator colour, the lower one in the second.
void DrawSeparator(HDC hdc, int left, int right, int top, const SchemeExtraColors& extra) {
  FillWith(hdc, RECT{left, top + 3, right, top + 4}, ResolveOnScreen(extra.separatorColor));
  FillWith(hdc, RECT{left, top + 4, right, top + 5}, ResolveOnScreen(extra.separator2Color));
}

HWND AddControl(HWND dialog, const char* cls, const char* text, DWORD style, DWORD exStyle, int id, const RECT& at) {
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                                 at.right - at.left, at.bottom - at.top, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (control) SendMessageA(control, WM_SETFONT, SendMessageA(dialog, WM_GETFONT, 0, 0), FALSE);
  return control;
}

RECT ClientRectOf(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveDown(HWND dialog, int id, int by) {
  HWND control = GetDlgItem(dialog, id);
  const RECT r = ClientRectOf(dialog, control);
  SetWindowPos(control, nullptr, r.left, r.top + by, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

HBITMAP MakeLookPicture(const Look& look, HFONT font) {
  gdi::WindowDC screen;
  gdi::MemoryDC memory(screen.get());
  if (!memory) return nullptr;
  gdi::Bitmap picture(CreateCompatibleBitmap(screen.get(), kLookPictureWidth, kLookPictureHeight));
  if (!picture) return nullptr;
  {
    gdi::SelectedObject selectBitmap(memory.get(), picture.get());
    if (!selectBitmap.ok()) return nullptr;
    gdi::SelectedObject selectFont(memory.get(), font);
    HDC hdc = memory.get();
    const SchemeExtraColors& extra = look.extras.colors;
    // The margins, then the border: the platform's flat menu border unless
    // the look asks for its own colour.
    const RECT all{0, 0, kLookPictureWidth, kLookPictureHeight};
    FillWith(hdc, all, ResolveOnScreen(extra.popupBackColor));
    const ColorValue border = look.extras.popupFlags & kPopupBorderColor ? extra.popupBorderColor
                                                                         : kDefaultPopupBorderColor;
    {
      gdi::DcBrushColor keep(hdc, ResolveOnScreen(border));
      FrameRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    PreviewSource source;
    source.header = &look.header;
    source.colors = &look.colors;
    source.extra = &extra;
    const int x = 3, w = kLookPictureWidth - 6;
    struct Row {
      int state;
      const char* text;
      int top;
    };
    const Row rows[] = {{1, "Open", 3}, {2, "Save", 25}, {3, "Grid", 55}};
    for (const Row& row : rows) {
      source.text = row.text;
      POINT old{};
      SetViewportOrgEx(hdc, 0, row.top, &old);
      DrawPreviewSample(hdc, x, w, row.state, source);
      SetViewportOrgEx(hdc, old.x, old.y, nullptr);
    }
    DrawSeparator(hdc, x + preview::kTextLeft - 4, x + w - 2, 47, extra);
  }
  return static_cast<HBITMAP>(picture.release());
}

void AddLookGallery(HWND dialog) {
  const HWND ok = GetDlgItem(dialog, IDC_SCHEME_OK);
  RECT client{};
  GetClientRect(dialog, &client);
  const int top = ClientRectOf(dialog, ok).top;
  const int width = client.right - 2 * kMargin;
  const std::vector<Look>& looks = Looks();
  const int perRow = width / kSpacingX > 0 ? width / kSpacingX : 1;
  const int rows = (static_cast<int>(looks.size()) + perRow - 1) / perRow;
  const int listHeight = rows * kSpacingY + 6;

  AddControl(dialog, "STATIC", "Look", SS_LEFT, 0, IDC_SCHEME_LOOK_LABEL,
             RECT{kMargin, top, kMargin + width, top + 14});
  const int listTop = top + 16;
  HWND list = AddControl(dialog, WC_LISTVIEWA, "",
                         WS_TABSTOP | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE,
                         WS_EX_CLIENTEDGE, IDC_SCHEME_LOOKS,
                         RECT{kMargin, listTop, kMargin + width, listTop + listHeight});
  const int checkTop = listTop + listHeight + 4;
  AddControl(dialog, "BUTTON", "Add a dark partner (NAMEDark, the Dark look)", BS_AUTOCHECKBOX | WS_TABSTOP, 0,
             IDC_SCHEME_DARK_PARTNER, RECT{kMargin, checkTop, kMargin + width, checkTop + kCheckHeight});
  // In the order of the tab key: after the fields, before OK and Cancel.
  const HWND bitmapBrowse = GetDlgItem(dialog, IDC_SCHEME_BITMAP_BROWSE);
  SetWindowPos(list, bitmapBrowse, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(GetDlgItem(dialog, IDC_SCHEME_DARK_PARTNER), list, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  if (list) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    HIMAGELIST pictures = ImageList_Create(kLookPictureWidth, kLookPictureHeight, ILC_COLOR24,
                                           static_cast<int>(looks.size()), 0);
    for (const Look& look : looks) {
      HBITMAP picture = MakeLookPicture(look, font);
      ImageList_Add(pictures, picture, nullptr);
      if (picture) DeleteObject(picture);
    }
    // The list view destroys its image list with itself.
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(pictures));
    SendMessageA(list, LVM_SETICONSPACING, 0, MAKELPARAM(kSpacingX, kSpacingY));
    for (std::size_t i = 0; i < looks.size(); ++i) {
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
      item.iItem = static_cast<int>(i);
      item.iImage = static_cast<int>(i);
      item.pszText = const_cast<char*>(looks[i].name);
      item.lParam = static_cast<LPARAM>(i);
      SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    LVITEMA chosen{};
    chosen.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    chosen.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&chosen));
  }

  const int added = checkTop + kCheckHeight + 6 - top;
  MoveDown(dialog, IDC_SCHEME_OK, added);
  MoveDown(dialog, IDC_SCHEME_CANCEL, added);
  RECT frame{};
  GetWindowRect(dialog, &frame);
  SetWindowPos(dialog, nullptr, frame.left, frame.top - added / 2, frame.right - frame.left,
               frame.bottom - frame.top + added, SWP_NOZORDER | SWP_NOACTIVATE);
}

const Look* ChosenLook(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SCHEME_LOOKS);
  if (!list) return nullptr;
  const std::vector<Look>& looks = Looks();
  const int selected = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = selected;
  if (selected < 0 || !SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) || item.lParam < 0 ||
      static_cast<std::size_t>(item.lParam) >= looks.size())
    return &looks.front();
  return &looks[static_cast<std::size_t>(item.lParam)];
}

bool DarkPartnerChosen(HWND dialog) {
  HWND box = GetDlgItem(dialog, IDC_SCHEME_DARK_PARTNER);
  return box && SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
