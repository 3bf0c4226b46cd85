// Project folders for the editor's tests: scripts, strips, scheme and project
// files written as a user's disk would hold them, and reading them back.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "cli/strip_image.h"
#include "editor/document/document.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/strip_pick.h"
#include "editor/tests/strip_bmp.h"
#include "scheme/scheme_record.h"

namespace editor_test {

inline void WriteText(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  if (h == INVALID_HANDLE_VALUE) return;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

inline std::string ReadText(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes(GetFileSize(h, nullptr), '\0');
  DWORD read = 0;
  if (!bytes.empty()) ReadFile(h, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(h);
  bytes.resize(read);
  return bytes;
}

inline bool IsFile(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The menus most tests use: the Part's first example, a second menu that uses
// command 101 again, a command on the menu bar and a MENUEX popup with an id.
constexpr const char* kTestScript =
    "IDR_MAIN MENU DISCARDABLE\r\nBEGIN\r\n  POPUP \"&File\"\r\n  BEGIN\r\n"
    "    MENUITEM \"&Open\\tCtrl+O\", 101\r\n    MENUITEM SEPARATOR\r\n    MENUITEM \"E&xit\", 102\r\n  END\r\n"
    "  MENUITEM \"&About\", 200\r\nEND\r\n"
    "IDR_CONTEXT MENUEX\r\nBEGIN\r\n  POPUP \"Context\", 300\r\n  BEGIN\r\n    MENUITEM \"Open again\", 101\r\n"
    "    POPUP \"More\", 400\r\n    BEGIN\r\n      MENUITEM \"Deep\", 401\r\n    END\r\n  END\r\nEND\r\n";

// A strip of n images: image k (from 1) is a distinct colour on a magenta edge.
inline std::string TestStrip(int images) {
  return testing_files::StripBmp(16 * images, 16, [](int x, int y) -> std::uint32_t {
    if (x % 16 == 0 || y == 15) return 0xFF00FF;
    return 0x010000u * static_cast<std::uint32_t>((x / 16 * 37) % 200 + 20) + 0x60;
  });
}

// A strip as `brisvel-cli strip` writes it (32 bits, straight alpha): n
// images whose left column is fully transparent (magenta underneath, which
// must not show), the next kSoftRed, the rest opaque: kAlphaFirst in image 1,
// kAlphaOthers in the others.
constexpr std::uint32_t kSoftRed = 0x80FF0000u;  // red at half alpha
constexpr COLORREF kAlphaFirst = RGB(0, 0xC0, 0);
constexpr COLORREF kAlphaOthers = RGB(0, 0, 0xC0);
inline std::string AlphaTestStrip(int images) {
  std::vector<strip::Image> columns(static_cast<std::size_t>(images));
  for (int i = 0; i < images; ++i) {
    columns[i] = strip::Image{16, 16, std::vector<std::uint32_t>(256)};
    for (int p = 0; p < 256; ++p)
      columns[i].pixels[p] = p % 16 == 0 ? 0x00FF00FFu : p % 16 == 1 ? kSoftRed : i ? 0xFF0000C0u : 0xFF00C000u;
  }
  const std::vector<std::uint8_t> bmp = strip::StripBmp(columns, 16);
  return std::string(bmp.begin(), bmp.end());
}

// A scheme file with the default scheme, this strip and these items.

inline void WriteSchemeFileText(const std::string& path, const std::string& strip,
                                const std::vector<SchemeItem>& items = {}) {
  IniDocument doc;
  unsigned char header[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  for (int k = 0; k < 4; ++k) header[k] = static_cast<unsigned char>(items.size() >> (8 * k));
  doc.WriteStruct("Data", "Headers", header, sizeof header);
  // The default colours, as the editor writes them into every scheme.
  Scheme defaults;
  SetDefaultScheme(defaults);
  const std::vector<std::uint8_t> bytes = SerializeScheme(defaults.header, defaults.colors, {});
  doc.WriteStruct("Data", "Brushes", bytes.data() + 12, 52);
  if (!items.empty()) doc.WriteStruct("Data", "Items", items.data(), 8 * items.size());
  doc.WriteString("Data", "Bitmaps", strip);
  WriteText(path, doc.Text());
}

// A project folder: app.rc, strip.bmp (23 images), and a project file whose
// "Schemes" section is given as it stands.
struct ProjectFolder {
  std::string folder;  // with a trailing backslash
  std::string projectFile;
  std::string strip;
};

inline ProjectFolder MakeProjectFolder(const std::string& folder, const std::string& schemesSection,
                                       const std::string& script = kTestScript, int stripImages = 23) {
  ProjectFolder p{folder, folder + "P.bvp", folder + "strip.bmp"};
  WriteText(folder + "app.rc", script);
  WriteText(p.strip, TestStrip(stripImages));
  WriteText(p.projectFile, "[Input]\r\nResource=" + folder + "app.rc\r\n[Output]\r\nResource=PBV.rc\r\n[Schemes]\r\n" +
                               schemesSection);
  return p;
}

// The current folder as it was, given back when this goes (declare it after
// the TempDirs it may leave, so that they can be removed).
class CurrentFolderKept {
 public:
  CurrentFolderKept() { GetCurrentDirectoryA(MAX_PATH, folder_); }
  ~CurrentFolderKept() { SetCurrentDirectoryA(folder_); }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  char folder_[MAX_PATH] = "";
};

// The text of each node of a tree view, depth by indentation.
inline void DumpTree(HWND tree, HTREEITEM item, int depth, std::string& out) {
  for (; item; item = TreeView_GetNextSibling(tree, item)) {
    char text[128] = "";
    TVITEMA tvi{};
    tvi.mask = TVIF_TEXT | TVIF_PARAM;
    tvi.hItem = item;
    tvi.pszText = text;
    tvi.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
    out += std::string(2 * depth, ' ') + text + " " + std::to_string(tvi.lParam) + "\n";
    DumpTree(tree, TreeView_GetChild(tree, item), depth + 1, out);
  }
}

inline std::string DumpTree(HWND tree) {
  std::string out;
  DumpTree(tree, TreeView_GetRoot(tree), 0, out);
  return out;
}

inline std::string SelectedText(HWND tree) {
  char text[128] = "";
  TVITEMA tvi{};
  tvi.mask = TVIF_TEXT;
  tvi.hItem = TreeView_GetSelection(tree);
  tvi.pszText = text;
  tvi.cchTextMax = sizeof text;
  if (!tvi.hItem) return "(none)";
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tvi));
  return text;
}

inline bool MenuGrayed(int id) { return GetMenuState(Frame().hMenu, id, MF_BYCOMMAND) & MF_GRAYED; }

inline std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, &text[0], static_cast<int>(text.size()))));
  return text;
}

// The frame with a project opened by the test: the project is closed again
// afterwards, so that later tests start without one.
class ProjectTest : public EditorFrameTest {
 protected:
  void TearDown() override {
    FrameState& f = Frame();
    DocumentState& d = Document();
    f.schemeSelectGuard = 1;
    TreeView_DeleteAllItems(f.schemesTree.hwnd);
    TreeView_DeleteAllItems(f.itemsTree.hwnd);
    f.schemeSelectGuard = 0;
    ClearStripButtons();
    d.project = Project{};
    d.nodes.clear();
    d.outputText.clear();
    d.currentItem = CurrentItem{};
    SetDefaultScheme(d.scheme.current);
    SetWindowTextA(f.hwndFrame, "Brisvel");
    EditorFrameTest::TearDown();
  }
};

}  // namespace editor_test
