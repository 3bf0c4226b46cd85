// The recent projects at the foot of the File menu, kept in Brisvel.ini, and
// reopening the last project at start-up when the settings file asks for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/recent_projects.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"

namespace editor_test {
namespace {

using RecentProjects = ProjectTest;

// The File menu's items from the first recent entry's separator on.
std::vector<std::string> RecentEntries() {
  const HMENU file = GetSubMenu(Frame().hMenu, 0);
  std::vector<std::string> entries;
  for (int i = 0, n = GetMenuItemCount(file); i < n; ++i) {
    const UINT id = GetMenuItemID(file, i);
    if (id < IDM_RECENT_PROJECT_FIRST || id >= IDM_RECENT_PROJECT_FIRST + 4) continue;
    char text[MAX_PATH + 8] = "";
    GetMenuStringA(file, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    entries.push_back(text);
  }
  return entries;
}

// A project in a folder of its own.
struct Folder {
  TempDir dir;
  ProjectFolder project;
  Folder() {
    WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
    project = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n");
  }
};

TEST_F(RecentProjects, TheFourLastOpenedBelowTheFileMenusOwnItems) {
  const HMENU file = GetSubMenu(Frame().hMenu, 0);
  ShowRecentProjects();  // the settings file of this test is empty
  const int own = GetMenuItemCount(file);
  ASSERT_EQ(GetMenuItemID(file, own - 1), static_cast<UINT>(IDM_EXIT));
  std::vector<std::unique_ptr<Folder>> folders;
  for (int i = 0; i < 5; ++i) {
    folders.push_back(std::make_unique<Folder>());
    OpenProject(folders.back()->project.projectFile);
  }
  auto path = [&](int i) { return folders[static_cast<std::size_t>(i)]->project.projectFile; };
  EXPECT_EQ(RecentEntries(), (std::vector<std::string>{"&1 " + path(4), "&2 " + path(3), "&3 " + path(2),
                                                        "&4 " + path(1)}));
  // The menu's own items stay as they are, the list comes after a separator.
  EXPECT_EQ(GetMenuItemCount(file), own + 5);
  EXPECT_EQ(GetMenuItemID(file, own - 1), static_cast<UINT>(IDM_EXIT));
  EXPECT_EQ(GetMenuState(file, own, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(ini::ReadString(settingsPath(), "Recent Projects", "1", ""), path(4));
  EXPECT_EQ(ini::ReadString(settingsPath(), "Recent Projects", "4", ""), path(1));

  // The third entry opens its project, which goes to the top.
  SendMessageA(frame(), WM_COMMAND, IDM_RECENT_PROJECT_FIRST + 2, 0);
  EXPECT_EQ(Document().project.projectPath, path(2));
  EXPECT_EQ(RecentEntries().front(), "&1 " + path(2));

  // A project that is gone: the user is told, and it leaves the list.
  DeleteFileA(path(3).c_str());
  ui.AnswerMessage(IDOK);
  SendMessageA(frame(), WM_COMMAND, IDM_RECENT_PROJECT_FIRST + 2, 0);  // now third: path(3)
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find(path(3)), std::string::npos) << ui.messages.back().text;
  EXPECT_EQ(ui.messages.back().caption, "Brisvel");
  EXPECT_EQ(Document().project.projectPath, path(2));  // the open project stays
  EXPECT_EQ(RecentEntries(), (std::vector<std::string>{"&1 " + path(2), "&2 " + path(4), "&3 " + path(1)}));
  EXPECT_EQ(ini::ReadString(settingsPath(), "Recent Projects", "4", "(none)"), "(none)");
  DeleteFileA(settingsPath().c_str());
  ShowRecentProjects();
  EXPECT_EQ(GetMenuItemCount(file), own);
}

// The settings file's key, and the start-up that follows from it.
TEST(RecentProjectsAtStart, ReopenLastProjectOnlyWhenTheKeySaysSo) {
  RUN_IN_FRESH_PROCESS();
  const std::string mode = EnvironmentValue("BRISVEL_REOPEN_CASE");
  if (mode.empty()) {
    for (const char* c : {"off", "on", "gone"})
      EXPECT_EQ(RunInFreshProcess({{"BRISVEL_REOPEN_CASE", c}}), 0) << c;
    return;
  }
  ScriptedUi ui;
  ui.AlwaysAnswer("Brisvel - Project File Association", IDNO);
  TempDir settings;
  Folder folder;
  const std::string key = mode == "off" ? "" : "[Start]\r\nReopenLastProject=1\r\n";
  const std::string last = mode == "gone" ? folder.dir.File("Gone.bvp") : folder.project.projectFile;
  WriteText(settings.File("Brisvel.ini"), key + "[Recent Projects]\r\n1=" + last + "\r\n");
  if (mode == "gone") ui.AlwaysAnswer("Brisvel", IDOK);
  HWND frame = StartEditor(settings.Dir());
  if (mode == "on") {
    EXPECT_EQ(Document().project.projectPath, folder.project.projectFile);
    EXPECT_EQ(Frame().projectOpened, 1u);
  } else {
    EXPECT_TRUE(Document().project.projectPath.empty());
  }
  if (mode == "gone") {
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find("Gone.bvp"), std::string::npos);
    EXPECT_EQ(ini::ReadString(settings.File("Brisvel.ini"), "Recent Projects", "1", "(none)"), "(none)");
  }
  ui.ExpectAllAnswersUsed();
  DestroyWindow(frame);
}

}  // namespace
}  // namespace editor_test
