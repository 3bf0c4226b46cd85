// Opening and closing a project, loading its input script into the Menu
// Items tree, and the current menu item.
#include "editor/document/project_open.h"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <string>

#include "editor/app/settings_file.h"
#include "editor/core/save_question.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/dialogs/dialog_support.h"
#include "editor/document/apply_scheme.h"
#include "editor/document/document.h"
#include "editor/document/file_writes.h"
#include "editor/document/menu_tree.h"
#include "editor/document/output_place.h"
#include "editor/document/save_project.h"
#include "editor/document/scheme_tree.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/recent_projects.h"
#include "editor/panes/pattern_bitmap.h"
#include "editor/panes/strip_pick.h"
#include "editor/panes/text_panes.h"
#include "rcscript/script_load.h"
#include "scheme/file_messages.h"

namespace {

// Window updates of the frame stay locked until the opening is done.
class FrameUpdateLock {
 public:
  explicit FrameUpdateLock(HWND frame) noexcept : locked_(LockWindowUpdate(frame) != FALSE) {}
  FrameUpdateLock(const FrameUpdateLock&) = delete;
  FrameUpdateLock& operator=(const FrameUpdateLock&) = delete;
  ~FrameUpdateLock() {
    if (locked_) LockWindowUpdate(nullptr);
  }

 private:
  bool locked_;
};

// A relative path made absolute against the current folder, so that the
// project's folder stays right when the current folder moves to it. A full
// path is kept exactly as given.
std::string FullPathOf(const std::string& path) {
  if (!PathIsRelativeA(path.c_str())) return path;
  char full[MAX_PATH] = "";
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

void CloseProject() {
  FrameState& f = Frame();
  DocumentState& d = Document();
  d.nodes.clear();
  Strip().stripButtons.clear();
  d.project.schemes.clear();
  EndPick();
  // Nothing is asked about the trees' selections going away.
  d.project.modified = false;
  DeleteAllTreeNodesQuietly(f.itemsTree.hwnd);
  DeleteAllTreeNodesQuietly(f.schemesTree.hwnd);
  d.currentItem = CurrentItem();
  d.project.projectPath.clear();
  d.project.projectFolder.clear();
  d.project.inputPath.clear();
  d.project.outputPath.clear();
  ForgetToldSchemeFaults();
}

void LoadMenuScript() {
  FrameState& f = Frame();
  DocumentState& d = Document();
  d.nodes.clear();
  const FileReadStatus status = LoadMenuScriptFile(d.project.inputPath, d.nodes);
  switch (status) {
    case FileReadStatus::kOk:
      break;
    case FileReadStatus::kTooLarge:
    case FileReadStatus::kOutOfMemory: {
      // Too big to be a resource script: say so rather than show an empty tree.
      const std::string text =
          "The input resource script cannot be read:\n" + d.project.inputPath + "\n" + FileReadStatusText(status);
      AskUser(f.hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
      d.nodes.clear();
      return;
    }
    default: {
      // Missing or unreadable (the script moved, or the project came from
      // elsewhere): say which file, and let the user point at it.
      d.nodes.clear();
      const std::string text = InputScriptFaultText(d.project.inputPath, status);
      if (AskUser(f.hwndFrame, text.c_str(), kBrisvelCaption, MB_YESNO | MB_ICONWARNING) != IDYES) return;
      char chosen[MAX_PATH] = "";
      if (!ChooseFileToOpen(f.hwndFrame, kScriptFilter, kOpenScriptTitle, chosen)) return;
      const std::string stored = StoredPathForProject(d.project.projectFolder, chosen);
      if (!ReportedWrite(WriteProjectInputKey(d.project, stored))) return;
      d.project.inputPath = chosen;
      d.project.relocatedInput.reset();
      LoadMenuScript();
      return;
    }
  }
  if (d.nodes.empty()) {
    AskUser(f.hwndFrame, kNoMenusInInputText, kBrisvelCaption, MB_OK | MB_ICONWARNING);
    return;
  }
  FillMenuTree(f.itemsTree.hwnd, d.nodes);
}

}  // namespace

void OpenProject(const std::string& path) {
  FrameState& f = Frame();
  DocumentState& d = Document();
  if (!GoesOn(AskToSaveProject())) return;

  // A project file that cannot be read, or names no scheme, is refused before
  // anything is closed: the open project stays as it is.
  Project incoming;
  std::string error;
  if (!ReadProjectFile(FullPathOf(path), incoming, &error)) {
    AskUser(f.hwndFrame, error.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  // Nor is one whose output script is a file it reads: the first save would overwrite it.
  if (const std::optional<ProjectReadFile> clash = OutputScriptClash(incoming, nullptr)) {
    AskUser(f.hwndFrame, OutputOverReadFileOpenText(*clash, incoming.projectPath).c_str(), kProgramErrorCaption,
            MB_OK | MB_ICONERROR);
    return;
  }
  // A file name without a folder in the project or its scheme files (the
  // input script, a strip, a pattern) names a file in the project's folder,
  // however the project was opened: the open-file dialog leaves the current
  // folder there, and a drop or the command line now does the same.
  if (!incoming.projectFolder.empty()) SetCurrentDirectoryA(incoming.projectFolder.c_str());

  const FrameUpdateLock lock(f.hwndFrame);
  CloseProject();
  d.project = std::move(incoming);
  FillSchemeTree(f.schemesTree.hwnd, d.project.schemes);
  LoadWindowLayout();
  SetStatusText(d.project.projectPath);
  const std::string title = "Brisvel - " + FileNameOfPath(d.project.projectPath);
  SetWindowTextA(f.hwndFrame, title.c_str());
  LoadMenuScript();

  InstallPatternLoader();
  RegenerateOutput(d.project, d.scheme, d.outputText);
  ShowOutputText();

  // The frame's notification applies the first scheme.
  const HTREEITEM schemesRoot = TreeView_GetRoot(f.schemesTree.hwnd);
  const HTREEITEM firstScheme = schemesRoot ? TreeView_GetChild(f.schemesTree.hwnd, schemesRoot) : nullptr;
  SendMessageA(f.schemesTree.hwnd, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(firstScheme));

  SendMessageA(f.itemsTree.hwnd, TVM_SELECTITEM, TVGN_CARET,
               reinterpret_cast<LPARAM>(FirstCommandOfFirstMenu(f.itemsTree.hwnd)));
  ShowSelectionWithParents(f.itemsTree.hwnd);

  EnableSchemeCommands();
  UpdateCommandStates();
  RememberRecentProject(d.project.projectPath);
}

void SelectMenuItem(std::uint32_t commandId, HTREEITEM item) {
  DocumentState& d = Document();
  const HWND tree = Frame().itemsTree.hwnd;
  CurrentItem& current = d.currentItem;
  current = CurrentItem();
  current.commandId = commandId;
  current.images = FindItemImages(d.scheme.current, commandId);
  if (item && TreeView_GetParent(tree, item)) current.fValid = -1;
  current.szText = TreeItemText(tree, item);
  current.treeItem = item;
}

void InstallPatternLoader() {
  SchemeState& scheme = Document().scheme;
  if (!scheme.loadPattern) scheme.loadPattern = LoadPatternBitmap;
}
