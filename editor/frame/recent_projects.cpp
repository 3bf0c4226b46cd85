/*
 * Keeps the project entries at the end of the File menu in step with the stored list. A change is
 * saved first, then ShowRecentProjects rebuilds the entries from the settings, so menu position
 * and list position agree. A chosen id is turned back into a list index, and both ways of opening
 * check that the file exists before handing it to Open.
 */
#include "editor/frame/recent_projects.h"

#include <windows.h>

#include <vector>

#include "editor/app/settings_file.h"
#include "editor/core/recent_projects.h"
#include "editor/core/save_question.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"

namespace {

// The File menu's own items, counted before any entry was added.
int OwnItemCount(HMENU file) {
  // Counted once, so the first call must come before ShowRecentProjects appends anything; later
  // calls return the stored number.
  static int count = -1;
  if (count < 0) count = GetMenuItemCount(file);
  return count;
}

bool StillThere(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Tells the user the project is gone and takes it off the list.
void DropMissing(const std::vector<std::string>& list, const std::string& path) {
  const std::string text = "The project file no longer exists:\n" + path +
                           "\nIt has been removed from the list of recent projects.";
  AskUser(Frame().hwndFrame, text.c_str(), kBrisvelCaption, MB_OK | MB_ICONWARNING);
  SaveRecentProjects(WithoutRecentProject(list, path));
  ShowRecentProjects();
}

void Open(const std::string& path) {
  FrameState& f = Frame();
  f.projectOpened = 1;
  OpenProject(path);
}

}  // namespace

void ShowRecentProjects() {
  const HMENU file = GetSubMenu(Frame().hMenu, 0);
  if (!file) return;
  // Deleting at this fixed position removes the old separator and entries, since the items below
  // move up each time.
  const int own = OwnItemCount(file);
  while (GetMenuItemCount(file) > own) DeleteMenu(file, static_cast<UINT>(own), MF_BYPOSITION);
  const std::vector<std::string> list = ReadRecentProjects();
  if (list.empty()) return;
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < list.size() && i < kRecentProjectCount; ++i)
    AppendMenuA(file, MF_STRING, static_cast<UINT_PTR>(IDM_RECENT_PROJECT_FIRST + i),
                RecentProjectMenuText(i, list[i]).c_str());
}

void RememberRecentProject(const std::string& path) {
  if (path.empty()) return;
  SaveRecentProjects(WithRecentProject(ReadRecentProjects(), path));
  ShowRecentProjects();
}

bool OnRecentProjectCommand(int id) {
  if (id < IDM_RECENT_PROJECT_FIRST || id >= IDM_RECENT_PROJECT_FIRST + static_cast<int>(kRecentProjectCount))
    return false;
  const std::vector<std::string> list = ReadRecentProjects();
  // The id's offset is the index: 10042 gives 2, the third entry.
  const auto index = static_cast<std::size_t>(id - IDM_RECENT_PROJECT_FIRST);
  // The id is in the reserved range, so it counts as handled even with no entry behind it.
  if (index >= list.size()) return true;
  if (!StillThere(list[index])) {
    DropMissing(list, list[index]);
    return true;
  }
  // As the Open command: the layout of this run is kept first.
  if (Frame().projectOpened) SaveWindowLayout();
  // Open sets projectOpened, so the layout test has to come before it.
  Open(list[index]);
  return true;
}

bool ReopenLastProject() {
  if (!ReopenLastProjectAtStart()) return false;
  const std::vector<std::string> list = ReadRecentProjects();
  if (list.empty()) return false;
  if (!StillThere(list.front())) {
    DropMissing(list, list.front());
    return false;
  }
  Open(list.front());
  return true;
}
