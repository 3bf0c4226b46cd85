// Panelry in a Unicode host: the frame stays a Unicode window under the
// library's subclass, and the host's own procedure gets its texts unchanged.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "panelry.h"

namespace {

// The test builds a wide-character MDI frame, has the DLL's CreateDW attach a pane to it, then
// sends the frame messages and reads back what arrived. WideFrameProc records in these globals
// what still reaches the host's procedure, and needs g_mdiClient for default MDI handling. The
// handle is null while the frame itself is being created, since the client is its child.
HWND g_mdiClient;
std::wstring g_frameText;
int g_frameSizes;

LRESULT CALLBACK WideFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT && lParam) g_frameText = reinterpret_cast<const wchar_t*>(lParam);
  if (msg == WM_SIZE) ++g_frameSizes;
  return DefFrameProcW(hwnd, g_mdiClient, msg, wParam, lParam);
}

TEST(UnicodeHost, FrameStaysUnicodeUnderTheSubclass) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = WideFrameProc;
  wc.hInstance = instance;
  wc.lpszClassName = L"PanelryWideFrame";
  ASSERT_NE(RegisterClassW(&wc), 0);
  HWND frame = CreateWindowW(L"PanelryWideFrame", L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 500, 400,
                             nullptr, nullptr, instance, nullptr);
  ASSERT_NE(frame, nullptr);
  CLIENTCREATESTRUCT ccs{nullptr, 1000};
  g_mdiClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 10, 10,
                                frame, nullptr, instance, &ccs);
  ASSERT_NE(g_mdiClient, nullptr);
  ASSERT_TRUE(IsWindowUnicode(frame));

  HMODULE library = LoadLibraryA("Panelry.dll");
  ASSERT_NE(library, nullptr);
  using CreateDWProc = HWND(WINAPI*)(HINSTANCE, HWND, const DOCKINFO*);
  auto createDW = reinterpret_cast<CreateDWProc>(reinterpret_cast<void*>(GetProcAddress(library, "CreateDW")));
  ASSERT_NE(createDW, nullptr);
  HWND content = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, frame, nullptr, instance, nullptr);
  DOCKINFO info{content, DOCK_LEFT, 120, 0, 200, 100, "Pane", 1, 0};
  HWND dock = createDW(instance, frame, &info);
  ASSERT_NE(dock, nullptr);

  // A window counts as Unicode by how its procedure was last set; an ANSI subclass would make the
  // system convert message texts through the code page.
  EXPECT_TRUE(IsWindowUnicode(frame));
  const wchar_t* cjk = L"\u6f22\u5b57\u30c6\u30ad\u30b9\u30c8";  // kanji, katakana
  SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(cjk));
  EXPECT_TRUE(g_frameText == cjk) << "the text the host received was changed";
  wchar_t title[16] = L"";
  GetWindowTextW(frame, title, 16);
  EXPECT_TRUE(std::wstring(title) == cjk);

  // The frame's layout is still the library's: the pane's band is cut.
  g_frameSizes = 0;
  // The size in lParam is zero, so the expected band can only come from the frame's real client
  // area. The count stays 0 because the library keeps WM_SIZE from the host.
  SendMessageW(frame, WM_SIZE, SIZE_RESTORED, 0);
  EXPECT_EQ(g_frameSizes, 0);
  RECT client{};
  GetWindowRect(g_mdiClient, &client);
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_EQ(client.left, 120);

  // The frame must go first: its subclass procedure lies in the DLL, and a class cannot be
  // unregistered while a window uses it.
  DestroyWindow(frame);
  FreeLibrary(library);
  UnregisterClassW(L"PanelryWideFrame", instance);
}

}  // namespace
