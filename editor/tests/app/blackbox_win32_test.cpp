// Brisvel.exe as a user runs it: started on a copy of the demo project, driven
// from outside with the messages its controls send, through one whole edit.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <gtest/gtest.h>

#include "base/ini_profile.h"
#include "editor/probe/launch.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/") + 1); }

void CopyFolderFiles(const std::string& from, const std::string& to) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((from + "*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE) << from;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      CopyFileA((from + data.cFileName).c_str(), (to + data.cFileName).c_str(), FALSE);
  } while (FindNextFileA(find, &data));
  FindClose(find);
}

struct FindBitmapsToolbar {
  HWND found = nullptr;
};

BOOL CALLBACK FindToolbarWithNoImageButton(HWND hwnd, LPARAM p) {
  char cls[32] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, TOOLBARCLASSNAMEA) == 0 && SendMessageA(hwnd, TB_COMMANDTOINDEX, 3000, 0) >= 0) {
    reinterpret_cast<FindBitmapsToolbar*>(p)->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

TEST(BlackBox, WholeEditOfTheDemoProjectThroughTheRunningProgram) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  const std::string bin = FolderOf(exe);
  TempDir dir;
  // The program and its libraries in the folder too, so its settings file lands there.
  for (const char* file : {"Brisvel.exe", "Panelry.dll", "Huebox.dll", "Bvrun.dll"})
    ASSERT_TRUE(CopyFileA((bin + file).c_str(), dir.File(file).c_str(), FALSE)) << file;
  CopyFolderFiles(std::string(BRISVEL_SOURCE_DIR) + "\\examples\\demo\\", dir.Dir());
  ASSERT_EQ(ini::ReadString(dir.File("Blue.bvs"), "Data", "Items", "").substr(0, 16), "419C000001010101");

  std::string command = "\"" + dir.File("Brisvel.exe") + "\" \"" + dir.File("Demo.bvp") + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  probe::Started s;
  s.ok = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, dir.Dir().c_str(), &si, &s.pi);
  ASSERT_TRUE(s.ok);
  HWND frame = probe::WaitForFrame(s.pi);
  ASSERT_NE(frame, nullptr);
  char title[128] = "";
  GetWindowTextA(frame, title, sizeof title);
  EXPECT_STREQ(title, "Brisvel - Demo.bvp");

  FindBitmapsToolbar search;
  EnumChildWindows(frame, FindToolbarWithNoImageButton, reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.found, nullptr);
  EXPECT_GT(SendMessageA(search.found, TB_BUTTONCOUNT, 0, 0), 5) << "the strip's images are on the toolbar";
  // Pick image 5, give it to every state of the selected command, save.
  SendMessageA(search.found, TB_CHECKBUTTON, 3005, TRUE);
  SendMessageA(frame, WM_COMMAND, 3005, reinterpret_cast<LPARAM>(search.found));
  SendMessageA(frame, WM_COMMAND, 10009, 0);
  SendMessageA(frame, WM_COMMAND, 10004, 0);
  EXPECT_EQ(ini::ReadString(dir.File("Blue.bvs"), "Data", "Items", "").substr(0, 16), "419C000005050505");
  // Nothing is left unsaved, so closing asks nothing.
  probe::CloseAndWait(s, frame);
  EXPECT_EQ(ini::ReadString(dir.File("Brisvel.ini"), "Windows", "Toolbar", "").size(), 74u);
  for (const char* file : {"Brisvel.exe", "Panelry.dll", "Huebox.dll", "Bvrun.dll"}) DeleteFileA(dir.File(file).c_str());
}
