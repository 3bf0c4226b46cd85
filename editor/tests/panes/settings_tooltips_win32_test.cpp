// The Settings pane's colour buttons as a user meets them: each one names its
// colour in full in a tooltip, as the colour dialog's title does (the toolbar
// is asked through its tooltip window, as a hovering mouse does), and all
// of them, the thirteen and the extra colours, show in one row on a screen
// 1024 pixels wide.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "editor/frame/frame_state.h"
#include "editor/panes/settings_pane.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// What the toolbar's tooltip shows for the button with this command id: the
// tooltip window asks the toolbar, which asks its parent.
std::string TooltipOf(HWND toolbar, int id) {
  const HWND tips = reinterpret_cast<HWND>(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
  EXPECT_TRUE(tips != nullptr) << "the toolbar has no tooltip window";
  wchar_t text[256] = L"";
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = toolbar;
  tool.uId = static_cast<UINT_PTR>(id);
  tool.lpszText = text;
  SendMessageW(tips, TTM_GETTEXTW, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(&tool));
  char narrow[256] = "";
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

}  // namespace

using SettingsTooltips = EditorFrameTest;

TEST_F(SettingsTooltips, ColourButtonsNameTheirColourInFull) {
  ClearSettingsPane();
  AddShapeButtons();
  AddFillButtons();
  BuildColorSwatches();
  AddColorButtons();
  const HWND colors = SettingsControls().hwndColorToolbar;
  ASSERT_EQ(SendMessageA(colors, TB_BUTTONCOUNT, 0, 0), 21);
  EXPECT_EQ(TooltipOf(colors, 4001), "Mask Color");
  EXPECT_EQ(TooltipOf(colors, 4003), "Selected Menu Color");
  EXPECT_EQ(TooltipOf(colors, 4011), "Image Back Color 2 (for gradient fill)");
  EXPECT_EQ(TooltipOf(colors, 4014), "Check Mark Color");
  EXPECT_EQ(TooltipOf(colors, 4019), "Popup Background Color (margins)");
  // The main toolbar's tooltips still come from the frame.
  EXPECT_EQ(TooltipOf(Frame().hwndToolbar, 10004), "Save Project");
  ClearSettingsPane();
}

TEST_F(SettingsTooltips, AllColourButtonsShowInOneRowOnA1024PixelScreen) {
  ClearSettingsPane();
  AddShapeButtons();
  AddFillButtons();
  BuildColorSwatches();
  AddColorButtons();
  const FrameState& f = Frame();
  RECT before{};
  GetWindowRect(f.hwndSettings, &before);
  // The pane's width when docked at the bottom of a maximised frame on such a screen.
  const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(f.hwndSettings, nullptr, 0, 0, 1016, 96, flags);
  SendMessageA(SettingsControls().hwndSettingsTabs, TCM_SETCURSEL, 1, 0);
  RECT client{};
  GetClientRect(f.hwndSettings, &client);
  SendMessageA(f.hwndSettings, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  RECT page{};
  GetClientRect(SettingsControls().hwndColorToolbar, &page);
  RECT first{};
  SendMessageA(SettingsControls().hwndColorToolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  const int count = static_cast<int>(SendMessageA(SettingsControls().hwndColorToolbar, TB_BUTTONCOUNT, 0, 0));
  ASSERT_EQ(count, 21);
  for (int i = 0; i < count; ++i) {
    RECT button{};
    SendMessageA(SettingsControls().hwndColorToolbar, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
    EXPECT_LE(button.right, page.right) << "button " << i << " is cut off";
    EXPECT_EQ(button.top, first.top) << "button " << i << " wrapped to another row";
  }
  SendMessageA(SettingsControls().hwndSettingsTabs, TCM_SETCURSEL, 0, 0);
  SetWindowPos(f.hwndSettings, nullptr, 0, 0, before.right - before.left, before.bottom - before.top, flags);
  ClearSettingsPane();
}
