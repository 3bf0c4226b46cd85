// Takes the help file's pictures of the running editor, from outside, as a
// user would see it:
//
//   help_shots OUTDIR PROGRAM [PROJECT]
//
// copies PROGRAM's folder to C:\Program Files\Brisvel and PROJECT's folder to
// C:\Projects\<name> (the run's own drive C, thrown away afterwards, so the
// pictures show the paths a user has and nothing outside is written), starts
// the copied Brisvel.exe on the copied PROJECT, answers the file association
// question No, gives the frame a fixed size, shows every pane from the View
// menu, and saves as bitmaps in OUTDIR: the whole window (editor.bmp), the main
// toolbar (toolbar.bmp), each pane (pane_<name>.bmp), the File and Edit popups
// (menu_file.bmp, menu_edit.bmp, menu_view.bmp), the About dialog (about.bmp),
// the New Scheme dialog with its gallery of looks (new_scheme_gallery.bmp,
// cancelled) and the help viewer that Help opens (help_viewer.bmp). Then it closes the
// editor, answering No to the save question. Exit status: 0 all done, 1 no
// frame or no picture, 3 Help opened no viewer. tools/help-screenshots runs it
// and turns the bitmaps into the pictures in help/images/; the CTest
// help_from_editor runs it on the demo project.
#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "base/win32/screen_capture.h"

namespace {

constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 720;
struct ViewCommand {
  UINT id;
  const char* pane;
};
constexpr ViewCommand kViewCommands[] = {{10018, "Bitmaps"}, {10019, "Menu Items"}, {10020, "Settings"},
                                         {10021, "Preview"}, {10022, "Output"}, {10023, "Schemes"}};
constexpr UINT kAboutCommand = 10014;
constexpr UINT kNewSchemeCommand = 10029;
constexpr UINT kHelpCommand = 10013;
constexpr char kProgramFolder[] = "C:\\Program Files\\Brisvel\\";
constexpr char kProjectsFolder[] = "C:\\Projects\\";
constexpr char kHelpViewerTitle[] = "Brisvel Help";  // the title in Brisvel.hhp

std::string g_outDir;
DWORD g_pid = 0;

std::string Quote(const char* text) { return std::string("\"") + text + "\""; }

// A visible top-level window of the editor's process: its frame or a dialog/box.
struct Search {
  bool wantDialog;
  HWND found;
};

BOOL CALLBACK FindTop(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != g_pid || !IsWindowVisible(hwnd)) return TRUE;
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  const bool dialog = lstrcmpA(cls, "#32770") == 0;
  const bool popup = lstrcmpA(cls, "#32768") == 0;
  if (popup) return TRUE;
  if (dialog == s->wantDialog) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindTopWindow(bool dialog) {
  Search s{dialog, nullptr};
  EnumWindows(FindTop, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

BOOL CALLBACK FindMenuPopup(HWND hwnd, LPARAM param) {
  char cls[16] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, "#32768") == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(param) = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindPopup() {
  HWND found = nullptr;
  EnumWindows(FindMenuPopup, reinterpret_cast<LPARAM>(&found));
  return found;
}

void Settle(HANDLE process, int ms) {
  WaitForInputIdle(process, 2000);
  Sleep(ms);
  WaitForInputIdle(process, 2000);
}

bool SaveRect(const std::string& name, RECT r) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
  const std::string path = g_outDir + "\\" + name;
  const bool ok = win32::SaveScreenArea(path.c_str(), r);
  std::printf("%s %s (%d x %d)\n", ok ? "saved" : "could not save", name.c_str(), width, height);
  return ok;
}

bool SaveWindow(const std::string& name, HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return SaveRect(name, r);
}

struct Panes {
  std::vector<std::pair<std::string, HWND>> docks;  // caption, dock window
  HWND mainToolbar = nullptr;
  HWND settingsTabs = nullptr;
};

BOOL CALLBACK CollectPanes(HWND hwnd, LPARAM param) {
  auto* panes = reinterpret_cast<Panes*>(param);
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(cls, "KZ_DOCKCLASS") == 0) {
    char title[128] = "";
    GetWindowTextA(hwnd, title, sizeof title);
    if (title[0]) panes->docks.emplace_back(title, hwnd);
  } else if (lstrcmpA(cls, "ToolbarWindow32") == 0 && SendMessageA(hwnd, TB_BUTTONCOUNT, 0, 0) == 24) {
    panes->mainToolbar = hwnd;
  } else if (lstrcmpA(cls, "SysTabControl32") == 0) {
    panes->settingsTabs = hwnd;
  }
  return TRUE;
}

std::string FileNameFor(const std::string& caption) {
  std::string name = "pane_";
  for (char c : caption) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name + ".bmp";
}

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> input;
  for (WORD k : keys) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = k;
    input.push_back(i);
  }
  for (auto it = keys.end(); it != keys.begin();) {
    --it;
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = *it;
    i.ki.dwFlags = KEYEVENTF_KEYUP;
    input.push_back(i);
  }
  SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// Opens a menu of the frame by keyboard and saves the menu bar's corner with the popup.
void ShootPopup(HWND frame, HANDLE process, WORD letter, const std::string& name) {
  SetForegroundWindow(frame);
  Settle(process, 200);
  PressKeys({VK_MENU, letter});
  HWND popup = nullptr;
  for (int i = 0; i < 50 && !popup; ++i) {
    Sleep(100);
    popup = FindPopup();
  }
  if (!popup) {
    std::printf("no popup for %s\n", name.c_str());
    return;
  }
  Settle(process, 400);
  RECT p, f;
  GetWindowRect(popup, &p);
  GetWindowRect(frame, &f);
  RECT shot{p.left - 8, p.top - GetSystemMetrics(SM_CYMENU) - 4, p.right + 8, p.bottom + 8};
  if (shot.left < f.left) shot.left = f.left;
  SaveRect(name, shot);
  PressKeys({VK_ESCAPE});
  Sleep(100);
  PressKeys({VK_ESCAPE});
  Settle(process, 200);
}

// Answers a question No; a message with OK only is reported and closed.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/") + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }
std::string StemOf(const std::string& path) {
  const std::string name = NameOf(path);
  return name.substr(0, name.find_last_of('.'));
}

// Copies the files (not folders) of `from` into `to` (made with its parents); returns `to`.
std::string InstallCopy(const std::string& from, const std::string& to) {
  for (size_t i = 3; i <= to.size(); ++i) {
    if (i == to.size() || to[i] == '\\') CreateDirectoryA(to.substr(0, i).c_str(), nullptr);
  }
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((from + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return to;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      CopyFileA((from + found.cFileName).c_str(), (to + found.cFileName).c_str(), FALSE);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return to;
}

void AnswerNo(HWND box) {
  if (HWND no = GetDlgItem(box, IDNO)) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(no));
    return;
  }
  char text[512] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  std::printf("help_shots: the editor said: %s\n", text);
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: help_shots OUTDIR PROGRAM [PROJECT]\n");
    return 2;
  }
  g_outDir = argv[1];
  CreateDirectoryA(g_outDir.c_str(), nullptr);
  // The pictures show the paths a user would have: the program and the project
  // are copied to where a user would keep them, on the run's own drive C.
  const std::string program = InstallCopy(FolderOf(argv[2]), kProgramFolder) + NameOf(argv[2]);
  std::string command = Quote(program.c_str());
  // The editor runs in the project's folder, as when a project file is opened
  // from Explorer.
  std::string folder;
  if (argc > 3) {
    folder = InstallCopy(FolderOf(argv[3]), std::string(kProjectsFolder) + StemOf(argv[3]) + "\\");
    command += " " + Quote((folder + NameOf(argv[3])).c_str());
  }
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
    std::fprintf(stderr, "help_shots: cannot start %s\n", argv[2]);
    return 2;
  }
  g_pid = pi.dwProcessId;
  std::printf("started %s in %s\n", command.c_str(), folder.empty() ? "the current folder" : folder.c_str());

  HWND frame = nullptr;
  for (int i = 0; i < 600 && !frame; ++i) {
    WaitForInputIdle(pi.hProcess, 100);
    if (HWND box = FindTopWindow(true)) {
      AnswerNo(box);  // the file association question
      Sleep(100);
      continue;
    }
    frame = FindTopWindow(false);
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
  }
  if (!frame) {
    std::fprintf(stderr, "help_shots: the editor showed no frame\n");
    TerminateProcess(pi.hProcess, 1);
    return 1;
  }
  Settle(pi.hProcess, 500);
  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, HWND_TOP, 0, 0, kFrameWidth, kFrameHeight, SWP_SHOWWINDOW);
  Settle(pi.hProcess, 300);

  // Each hidden pane is shown by its View command.
  Panes before;
  EnumChildWindows(frame, CollectPanes, reinterpret_cast<LPARAM>(&before));
  for (const ViewCommand& v : kViewCommands) {
    for (const auto& [caption, dock] : before.docks) {
      if (caption == v.pane && !IsWindowVisible(dock)) SendMessageA(frame, WM_COMMAND, v.id, 0);
    }
  }
  Settle(pi.hProcess, 1000);
  RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Settle(pi.hProcess, 500);

  int saved = 0;
  saved += SaveWindow("editor.bmp", frame);
  Panes panes;
  EnumChildWindows(frame, CollectPanes, reinterpret_cast<LPARAM>(&panes));
  for (const auto& [caption, dock] : panes.docks) {
    if (IsWindowVisible(dock)) saved += SaveWindow(FileNameFor(caption), dock);
  }
  if (panes.mainToolbar) saved += SaveWindow("toolbar.bmp", panes.mainToolbar);
  // The Settings pane's other two pages: focusing a tab selects it, with the
  // notifications a click sends.
  for (const auto& [caption, dock] : panes.docks) {
    if (caption != "Settings" || !panes.settingsTabs || !IsWindowVisible(dock)) continue;
    const char* pages[] = {nullptr, "pane_settings_colors.bmp", "pane_settings_fill.bmp"};
    for (int tab = 1; tab <= 2; ++tab) {
      SendMessageA(panes.settingsTabs, TCM_SETCURFOCUS, tab, 0);
      Settle(pi.hProcess, 300);
      saved += SaveWindow(pages[tab], dock);
    }
    SendMessageA(panes.settingsTabs, TCM_SETCURFOCUS, 0, 0);
    Settle(pi.hProcess, 200);
  }

  ShootPopup(frame, pi.hProcess, 'F', "menu_file.bmp");
  ShootPopup(frame, pi.hProcess, 'E', "menu_edit.bmp");
  ShootPopup(frame, pi.hProcess, 'V', "menu_view.bmp");

  PostMessageA(frame, WM_COMMAND, kAboutCommand, 0);
  HWND about = nullptr;
  for (int i = 0; i < 50 && !about; ++i) {
    Sleep(100);
    about = FindTopWindow(true);
  }
  if (about) {
    Settle(pi.hProcess, 400);
    saved += SaveWindow("about.bmp", about);
    PostMessageA(about, WM_CLOSE, 0, 0);
    Settle(pi.hProcess, 300);
  }

  PostMessageA(frame, WM_COMMAND, kNewSchemeCommand, 0);
  HWND newScheme = nullptr;
  for (int i = 0; i < 50 && !newScheme; ++i) {
    Sleep(100);
    newScheme = FindTopWindow(true);
  }
  if (newScheme) {
    Settle(pi.hProcess, 400);
    saved += SaveWindow("new_scheme_gallery.bmp", newScheme);
    PostMessageA(newScheme, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Settle(pi.hProcess, 300);
  }

  // Help opens Brisvel.chm in the platform's viewer, another process.
  PostMessageA(frame, WM_COMMAND, kHelpCommand, 0);
  HWND viewer = nullptr;
  for (int i = 0; i < 150 && !viewer; ++i) {
    Sleep(100);
    viewer = FindWindowA(nullptr, kHelpViewerTitle);
  }
  if (viewer) {
    Sleep(1000);
    saved += SaveWindow("help_viewer.bmp", viewer);
    std::printf("the help viewer opened: \"%s\"\n", kHelpViewerTitle);
    PostMessageA(viewer, WM_CLOSE, 0, 0);
  } else {
    std::printf("help_shots: Help opened no window \"%s\"\n", kHelpViewerTitle);
  }

  PostMessageA(frame, WM_CLOSE, 0, 0);
  for (int i = 0; i < 100; ++i) {
    if (WaitForSingleObject(pi.hProcess, 100) == WAIT_OBJECT_0) break;
    if (HWND box = FindTopWindow(true)) AnswerNo(box);  // do not save the copied project
  }
  if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  std::printf("%d pictures\n", saved);
  if (saved == 0) return 1;
  return viewer ? 0 : 3;
}
