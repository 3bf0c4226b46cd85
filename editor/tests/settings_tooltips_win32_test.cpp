// The Settings pane's toolbars show tooltips: a colour button names its colour
// in full, as the colour dialog's title does. The toolbar is asked for the text
// through its tooltip window, as a hovering mouse does.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "editor/frame_state.h"
#include "editor/settings_pane.h"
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
  const HWND colors = Frame().hwndColorToolbar;
  ASSERT_EQ(SendMessageA(colors, TB_BUTTONCOUNT, 0, 0), 13);
  EXPECT_EQ(TooltipOf(colors, 4001), "Mask Color");
  EXPECT_EQ(TooltipOf(colors, 4003), "Selected Menu Color");
  EXPECT_EQ(TooltipOf(colors, 4011), "Image Back Color 2 (for gradient fill)");
  // The main toolbar's tooltips still come from the frame.
  EXPECT_EQ(TooltipOf(Frame().hwndToolbar, 10004), "Save Project");
  ClearSettingsPane();
}
