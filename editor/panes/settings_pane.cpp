// The Settings pane (template 1600): a tab control over three toolbars, the
// styles, the colours (the thirteen and the extra ones) and the fills of the
// current scheme. A button
// changes the current scheme at once, marks the project modified, rebuilds the
// preview and updates the command states; the pane itself keeps nothing but
// its buttons' checked states and the swatch pictures.
#include "editor/panes/settings_pane.h"

#include <commctrl.h>

#include "editor/core/color_choice.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/pane_creation.h"
#include "editor/frame/resources.h"
#include "editor/panes/color_swatches.h"
#include "editor/panes/fill_images.h"
#include "editor/panes/pattern_bitmap.h"
#include "editor/panes/preview_pane.h"

namespace {

SettingsPaneState g_pane;

constexpr int kTabCount = 3;
const char* const kTabTexts[kTabCount] = {"Shapes/Selections", "Colors", "Gradient/Pattern"};

constexpr int kShapeWidth = 114;
constexpr int kShapeHeight = 59;

const char* const kColorLabels[kColorCount] = {"Mask",      "Menu",       "Menu Sel",   "Text",         "Text Sel",
                                               "Menu 2",    "Menu Sel 2", "Frame",      "Img Frame",    "Img Back",
                                               "Img Back 2", "Img Back Sel", "Img Back Sel 2"};

// The extra colours, in stored order: what the platform used to paint in its
// own colours (check marks, grayed text, separators, the popup's margins and
// border). Short, so that all of them stay in one row with the thirteen.
const char* const kExtraColorLabels[kExtraColorCount] = {"Check", "Check Sel", "Gray Text", "Line",
                                                         "Line 2", "Margins", "Border"};
constexpr int kExtraColorFirst = IDC_COLOR_FIRST + kColorCount;
constexpr int kPopupBorderButton = kExtraColorFirst + 6;

// The second colour of a gradient pair: nothing to choose without gradients.
bool IsSecondColor(int index) {
  return index == 5 || index == 6 || index == 10 || index == 12;  // Menu 2, Menu Sel 2, Img Back 2, Img Back Sel 2
}

Scheme& CurrentScheme() { return Document().scheme.current; }

void DeleteAllButtons(HWND toolbar) {
  if (!toolbar) return;
  for (int i = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0)) - 1; i >= 0; --i)
    SendMessageA(toolbar, TB_DELETEBUTTON, static_cast<WPARAM>(i), 0);
}

// Gives the toolbar a list (0: none). The list stays the caller's.
void SetToolbarImages(HWND toolbar, HIMAGELIST list) {
  if (!toolbar) return;
  SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list));
  InvalidateRect(toolbar, nullptr, TRUE);
}

// A button whose label is a text of ours (the toolbar copies it), so labels
// never pile up in the toolbar's own string list however often it is refilled.
TBBUTTON LabelledButton(int image, int id, BYTE state, BYTE style, const char* label) {
  TBBUTTON b{};
  b.iBitmap = image;
  b.idCommand = id;
  b.fsState = state;
  b.fsStyle = style;
  b.iString = reinterpret_cast<INT_PTR>(label);
  return b;
}


// After every change of the scheme: the preview, the modified flag, the commands.
void SchemeChanged() {
  Document().project.modified = true;
  RebuildPreview();
  UpdateCommandStates();
}

void ShowSelectedPage(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}


void OnColorButton(HWND hwnd, int id) {
  const int index = id - IDC_COLOR_FIRST;
  Scheme& scheme = CurrentScheme();
  ColorValue& color = index < kColorCount ? ColorAt(scheme.colors, index)
                                          : ExtraColorAt(scheme.extras.colors, index - kColorCount);
  char title[256] = "";
  LoadStringText(id, title, sizeof title);  // the two last buttons have no title
  COLORRESULT result{};
  if (!AskForColor(hwnd, ResolveOnScreen(color), &result, title, GetColorSysIndex(color))) return;
  const ColorChoice choice{result.fSystem != 0, result.nSysIndex, result.rgbColor};
  if (!ColorChoiceChanges(color, choice, &SystemColorOnScreen)) return;
  color = ColorValueOf(choice);
  // A border colour chosen is a border colour wanted: without the option the
  // popup keeps the platform's border.
  if (id == kPopupBorderButton) scheme.extras.popupFlags |= kPopupBorderColor;
  if (index == 0) ReloadBitmapStrip();
  BuildColorSwatches();
  SchemeChanged();
}

void OnStyleButton(int id) {
  const std::uint32_t style = static_cast<std::uint32_t>(id - (IDC_SHAPE_FIRST - 1));
  Scheme& scheme = CurrentScheme();
  if (scheme.header.shapeSelection == style) return;
  scheme.header.shapeSelection = style;
  // A click checked it already; a command from elsewhere shows it too.
  SendMessageA(g_pane.hwndShapeToolbar, TB_CHECKBUTTON, static_cast<WPARAM>(id), TRUE);
  SchemeChanged();
}

void OnFillButton(int id) {
  std::uint32_t fill = kFillNone;
  switch (id) {
    case IDC_FILL_HORIZONTAL: fill = kFillHorizontal; break;
    case IDC_FILL_VERTICAL: fill = kFillVertical; break;
    case IDC_FILL_PATTERN: fill = kFillPattern; break;
    default: break;
  }
  CurrentScheme().header.fillType = fill;
  const HWND toolbar = g_pane.hwndFillToolbar;
  SendMessageA(toolbar, TB_CHECKBUTTON, static_cast<WPARAM>(id), TRUE);
  const BOOL pattern = fill == kFillPattern;
  SendMessageA(toolbar, TB_ENABLEBUTTON, IDC_PATTERN_NORMAL, MAKELONG(pattern, 0));
  SendMessageA(toolbar, TB_ENABLEBUTTON, IDC_PATTERN_SELECTED, MAKELONG(pattern, 0));
  // Pressing the fill already chosen counts as a change too.
  SchemeChanged();
}

void OnPatternButton(int id) {
  FrameState& f = Frame();
  char path[MAX_PATH] = "";
  if (!ChooseFileToOpen(f.hwndFrame, "Bitmap Files (*.bmp)\0*.bmp\0", "Get pattern bitmap", path)) return;
  LoadedBitmap bitmap = LoadPatternBitmap(path);
  if (!bitmap) {
    AskUser(f.hwndFrame, "Error loading bitmap!", "Program Error", MB_OK | MB_ICONERROR);
    return;
  }
  Scheme& scheme = CurrentScheme();
  if (id == IDC_PATTERN_NORMAL) {
    scheme.patternBitmapN = std::move(bitmap);
    scheme.patternPathN = path;
  } else {
    scheme.patternBitmapS = std::move(bitmap);
    scheme.patternPathS = path;
  }
  BuildFillImages();
  SchemeChanged();
}

BOOL OnInitDialog(HWND hwnd) {
  g_pane.hwndSettingsTabs = GetDlgItem(hwnd, IDC_SETTINGS_TABS);
  g_pane.hwndShapeToolbar = GetDlgItem(hwnd, IDC_SHAPE_TOOLBAR);
  g_pane.hwndColorToolbar = GetDlgItem(hwnd, IDC_COLOR_TOOLBAR);
  g_pane.hwndFillToolbar = GetDlgItem(hwnd, IDC_FILL_TOOLBAR);
  for (HWND toolbar : {g_pane.hwndShapeToolbar, g_pane.hwndColorToolbar, g_pane.hwndFillToolbar})
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  for (int i = 0; i < kTabCount; ++i) {
    TCITEMA tab{};
    tab.mask = TCIF_TEXT | TCIF_PARAM;
    tab.pszText = const_cast<char*>(kTabTexts[i]);
    tab.lParam = i;
    SendMessageA(g_pane.hwndSettingsTabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
  }
  // The pane starts hidden: the keyboard focus stays where it is rather than
  // going to the tab control, where arrow keys would switch tabs unseen.
  return FALSE;
}

void OnSize(int width, int height) {
  MoveWindow(g_pane.hwndSettingsTabs, 0, 0, width, height, TRUE);
  RECT page{0, 0, width, height};
  SendMessageA(g_pane.hwndSettingsTabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  const int selected = static_cast<int>(SendMessageA(g_pane.hwndSettingsTabs, TCM_GETCURSEL, 0, 0));
  const HWND pages[kTabCount] = {g_pane.hwndShapeToolbar, g_pane.hwndColorToolbar, g_pane.hwndFillToolbar};
  for (int i = 0; i < kTabCount; ++i) {
    // Above the tab control in the order of painting, so the page shows on it.
    SetWindowPos(pages[i], HWND_TOP, page.left, page.top, page.right - page.left, page.bottom - page.top,
                 SWP_NOACTIVATE | (i == selected ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
}

BOOL OnCommand(HWND hwnd, int id) {
  if (id >= IDC_COLOR_FIRST && id < kExtraColorFirst + kExtraColorCount) {
    OnColorButton(hwnd, id);
  } else if (id >= IDC_SHAPE_FIRST && id < IDC_SHAPE_FIRST + kShapeButtonCount) {
    OnStyleButton(id);
  } else if (id >= IDC_FILL_NONE && id <= IDC_FILL_PATTERN) {
    OnFillButton(id);
  } else if (id == IDC_PATTERN_NORMAL || id == IDC_PATTERN_SELECTED) {
    OnPatternButton(id);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK SettingsPaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
  return NothingEscapes([&]() -> INT_PTR {
    switch (msg) {
      case WM_INITDIALOG:
        return OnInitDialog(hwnd);
      case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return TRUE;
      case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && header->hwndFrom == g_pane.hwndSettingsTabs && header->code == static_cast<UINT>(TCN_SELCHANGE)) {
          ShowSelectedPage(hwnd);
          return TRUE;
        }
        // The toolbars' tooltips ask their parent, this pane; the frame has the texts.
        if (header && header->code == TTN_GETDISPINFOA) {
          SendMessageA(Frame().hwndFrame, WM_NOTIFY, wParam, lParam);
          return TRUE;
        }
        return FALSE;
      }
      case WM_CLOSE:
        EndDialog(hwnd, 0);
        return TRUE;
      case WM_COMMAND:
        return OnCommand(hwnd, LOWORD(wParam));
      default:
        return FALSE;
    }
  });
}

void AddShapeButtons() {
  DeleteAllButtons(g_pane.hwndShapeToolbar);
  SetToolbarImages(g_pane.hwndShapeToolbar, nullptr);
  g_pane.shapeImages.Reset(ImageList_Create(kShapeWidth, kShapeHeight, ILC_MASK | ILC_COLOR24, kShapeButtonCount, 0));
  if (HBITMAP shapes = LoadProgramBitmap(IDB_SHAPES)) {
    ImageList_AddMasked(g_pane.shapeImages.get(), shapes, RGB(255, 0, 255));
    DeleteObject(shapes);
  }
  SetToolbarImages(g_pane.hwndShapeToolbar, g_pane.shapeImages.get());
  SendMessageA(g_pane.hwndShapeToolbar, TB_ADDBUTTONSA, kShapeButtonCount,
               reinterpret_cast<LPARAM>(ButtonTable() + kShapeButtonRow));
  SendMessageA(g_pane.hwndShapeToolbar, TB_CHECKBUTTON, IDC_SHAPE_FIRST, TRUE);
}

void AddFillButtons() {
  const FrameState& f = Frame();
  DeleteAllButtons(g_pane.hwndFillToolbar);
  const BYTE gradient = f.gradientSupported ? TBSTATE_ENABLED : 0;
  const BYTE pattern = CurrentScheme().header.fillType == kFillPattern ? TBSTATE_ENABLED : 0;
  const TBBUTTON buttons[7] = {
      LabelledButton(0, IDC_FILL_NONE, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECKGROUP, "No Gradient"),
      LabelledButton(1, IDC_FILL_HORIZONTAL, gradient, BTNS_CHECKGROUP, "Horizontal"),
      LabelledButton(2, IDC_FILL_VERTICAL, gradient, BTNS_CHECKGROUP, "Vertical"),
      LabelledButton(3, IDC_FILL_PATTERN, TBSTATE_ENABLED, BTNS_CHECKGROUP, "Pattern"),
      TBBUTTON{0, 0, 0, BTNS_SEP, {0, 0}, 0, 0},
      LabelledButton(kPatternNormalImage, IDC_PATTERN_NORMAL, pattern, BTNS_BUTTON, "Pattern Normal"),
      LabelledButton(kPatternSelectedImage, IDC_PATTERN_SELECTED, pattern, BTNS_BUTTON, "Pattern Selected"),
  };
  SendMessageA(g_pane.hwndFillToolbar, TB_ADDBUTTONSA, 7, reinterpret_cast<LPARAM>(buttons));
  BuildFillImages();
}

void BuildFillImages() {
  SetToolbarImages(g_pane.hwndFillToolbar, nullptr);
  g_pane.fillImages.Reset();
  const Scheme& scheme = CurrentScheme();
  // Adding masked turns the picture's magenta black: a fresh copy every time.
  HBITMAP pictures = LoadProgramBitmap(IDB_FILLS);
  g_pane.fillImages.Reset(MakeFillImages(pictures, static_cast<HBITMAP>(scheme.patternBitmapN.get()),
                                    static_cast<HBITMAP>(scheme.patternBitmapS.get())));
  if (pictures) DeleteObject(pictures);
  SetToolbarImages(g_pane.hwndFillToolbar, g_pane.fillImages.get());
}

void BuildColorSwatches() {
  SetToolbarImages(g_pane.hwndColorToolbar, nullptr);
  g_pane.colorSwatches.Reset(MakeColorSwatches(CurrentScheme().colors, CurrentScheme().extras.colors));
  SetToolbarImages(g_pane.hwndColorToolbar, g_pane.colorSwatches.get());
}

void AddColorButtons() {
  const FrameState& f = Frame();
  DeleteAllButtons(g_pane.hwndColorToolbar);
  constexpr int kButtonCount = kColorCount + 1 + kExtraColorCount;
  TBBUTTON buttons[kButtonCount];
  for (int i = 0; i < kColorCount; ++i) {
    const BYTE state = IsSecondColor(i) && !f.gradientSupported ? 0 : TBSTATE_ENABLED;
    // Each as wide as its own label: at the width of the longest one the
    // thirteen need more than a screen 1024 pixels wide.
    buttons[i] = LabelledButton(i, IDC_COLOR_FIRST + i, state, BTNS_BUTTON | BTNS_AUTOSIZE, kColorLabels[i]);
  }
  // The extra colours after a gap, so the thirteen keep their places.
  buttons[kColorCount] = TBBUTTON{0, 0, 0, BTNS_SEP, {0, 0}, 0, 0};
  for (int i = 0; i < kExtraColorCount; ++i)
    buttons[kColorCount + 1 + i] = LabelledButton(kColorCount + i, kExtraColorFirst + i, TBSTATE_ENABLED,
                                                  BTNS_BUTTON | BTNS_AUTOSIZE, kExtraColorLabels[i]);
  SendMessageA(g_pane.hwndColorToolbar, TB_ADDBUTTONSA, kButtonCount, reinterpret_cast<LPARAM>(buttons));
  // The toolbar wraps its rows by its common button width, not by each
  // button's own: kept below the longest label's so that the twenty stay in
  // one row on a screen 1024 pixels wide.
  SendMessageA(g_pane.hwndColorToolbar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(0, 46));
  SetToolbarImages(g_pane.hwndColorToolbar, g_pane.colorSwatches.get());
}

void CheckSchemeButtons() {
  const SchemeHeader& header = CurrentScheme().header;
  int fill = IDC_FILL_NONE;
  switch (header.fillType) {
    case kFillHorizontal: fill = IDC_FILL_HORIZONTAL; break;
    case kFillVertical: fill = IDC_FILL_VERTICAL; break;
    case kFillPattern: fill = IDC_FILL_PATTERN; break;
    default: break;
  }
  SendMessageA(g_pane.hwndFillToolbar, TB_CHECKBUTTON, static_cast<WPARAM>(fill), TRUE);
  if (header.shapeSelection >= 1 && header.shapeSelection <= kShapeButtonCount)
    SendMessageA(g_pane.hwndShapeToolbar, TB_CHECKBUTTON, IDC_SHAPE_FIRST - 1 + header.shapeSelection, TRUE);
}

void ClearSettingsPane() {
  FrameState& f = Frame();
  SetToolbarImages(g_pane.hwndColorToolbar, nullptr);
  DeleteAllButtons(g_pane.hwndColorToolbar);
  g_pane.colorSwatches.Reset();
  DeleteAllButtons(g_pane.hwndShapeToolbar);
  DeleteAllButtons(g_pane.hwndFillToolbar);
  SetToolbarImages(g_pane.hwndShapeToolbar, nullptr);
  SetToolbarImages(g_pane.hwndFillToolbar, nullptr);
  g_pane.shapeImages.Reset();
  g_pane.fillImages.Reset();
  SendMessageA(g_pane.hwndSettingsTabs, TCM_SETCURSEL, 0, 0);
  if (f.hwndSettings) ShowSelectedPage(f.hwndSettings);
}

void RebuildColorButtons() {
  SettingsPaneState& pane = SettingsControls();
  if (pane.hwndColorToolbar) {
    DeleteAllButtons(pane.hwndColorToolbar);
    SendMessageA(pane.hwndColorToolbar, TB_SETIMAGELIST, 0, 0);
  }
  pane.colorSwatches.Reset();
  BuildColorSwatches();
  AddColorButtons();
  RebuildPreview();
}

void CheckDefaultButtons() {
  const SettingsPaneState& pane = SettingsControls();
  if (pane.hwndFillToolbar) SendMessageA(pane.hwndFillToolbar, TB_CHECKBUTTON, IDC_FILL_NONE, TRUE);
  if (pane.hwndShapeToolbar) SendMessageA(pane.hwndShapeToolbar, TB_CHECKBUTTON, IDC_SHAPE_FIRST, TRUE);
}

SettingsPaneState& SettingsControls() { return g_pane; }
