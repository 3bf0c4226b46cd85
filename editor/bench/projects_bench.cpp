// Opening a project whose script has 10,000 and 20,000 menu entries (loading
// and parsing the script, filling the Menu Items tree, applying the scheme)
// against the floor of inserting the same nodes into the same tree view with
// TVM_INSERTITEM, measured in the same run; and saving a project of 50
// schemes of 255 items.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "base/safe_write.h"
#include "editor/app/settings_file.h"
#include "editor/bench/bench_editor.h"
#include "editor/bench/bench_fixtures.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/document/save_project.h"
#include "editor/frame/frame_state.h"
#include "editor/res/resource_ids.h"
#include "panelry.h"
#include "rcscript/script_load.h"
#include "scheme/output_script.h"

namespace {

using bench::Now;
using bench::Pump;
using bench::Script;
using bench::Strip;
using bench::WriteScheme;

// The floor: the same nodes, texts, pictures, values and expanded state, one
// TVM_INSERTITEM each into the same tree view, drawn once at the end.
double InsertFloor(HWND tree, const NodeList& nodes, const std::vector<MenuTreePlace>& places, bool expanded) {
  // Handles by node index. A child looks its parent up here, so a parent has to stand before its
  // children in the list; a slot not yet filled is null, which the tree view takes as the top
  // level.
  std::vector<HTREEITEM> inserted(nodes.size());
  const double t0 = Now();
  SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
  TVINSERTSTRUCTA insert{};
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | (expanded ? TVIF_STATE : 0);
  insert.item.state = insert.item.stateMask = expanded ? TVIS_EXPANDED : 0;
  // The root is extra to the list, which is why a filled tree counts nodes.size() + 1.
  insert.hParent = TVI_ROOT;
  insert.item.pszText = const_cast<char*>("Menu Items");
  const HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    insert.hParent = places[i].parent < 0 ? root : inserted[static_cast<std::size_t>(places[i].parent)];
    insert.item.pszText = const_cast<char*>(nodes[i].text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = places[i].image;
    insert.item.lParam = static_cast<LPARAM>(nodes[i].id);
    inserted[i] = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  }
  SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
  // UpdateWindow paints at once instead of leaving it to the message loop, so the single drawing
  // falls before t1.
  InvalidateRect(tree, nullptr, TRUE);
  UpdateWindow(tree);
  const double t1 = Now();
  // Emptied after t1: the deletion is not timed, and the next fill starts from an empty tree.
  TreeView_DeleteAllItems(tree);
  return t1 - t0;
}

// Best times in seconds, started at 1e9 so that the first round replaces them; bareFloor is the
// floor with the nodes left collapsed.
struct OpenFigures {
  double open = 1e9, floor = 1e9, bareFloor = 1e9;
};

// Keeps the lowest of three rounds for each figure, as other load on the machine lengthens a
// round. The script stays in the folder, and MeasureSave opens big10000.rc, so the call with 10000
// has to come before it.
OpenFigures MeasureOpen(const std::string& folder, int entries) {
  const std::string script = folder + "big" + std::to_string(entries) + ".rc";
  WriteFileSafely(script, Script(entries));
  const std::string project = folder + "Big" + std::to_string(entries) + ".bvp";
  WriteFileSafely(project, "[Input]\r\nResource=" + script + "\r\n[Output]\r\nResource=BigBV.rc\r\n[Schemes]\r\n1=Big.bvs\r\n");
  NodeList nodes;
  // Loaded again outside the clock, so the floor inserts the nodes of the same script that
  // OpenProject is given.
  LoadMenuScriptFile(script, nodes);
  const std::vector<MenuTreePlace> places = PlaceMenuTree(nodes);
  const HWND tree = Frame().itemsTree.hwnd;
  OpenFigures best;
  for (int round = 0; round < 3; ++round) {
    const double t0 = Now();
    OpenProject(project);
    UpdateWindow(Frame().hwndFrame);
    UpdateWindow(tree);
    const double t1 = Now();
    if (t1 - t0 < best.open) best.open = t1 - t0;
    if (TreeView_GetCount(tree) != nodes.size() + 1) std::printf("  (the tree holds %u nodes)\n", TreeView_GetCount(tree));
    // Raised for this deletion alone: it is back at 0 before messages are pumped and before the
    // next round opens the project.
    Frame().schemeSelectGuard = 1;
    TreeView_DeleteAllItems(tree);
    Frame().schemeSelectGuard = 0;
    Pump();
    const double floor = InsertFloor(tree, nodes, places, true);
    if (floor < best.floor) best.floor = floor;
    const double bare = InsertFloor(tree, nodes, places, false);
    if (bare < best.bareFloor) best.bareFloor = bare;
    Pump();
  }
  std::printf("open, %6d entries: %8.1f ms   floor (same nodes, expanded) %8.1f ms   ratio %.2f"
              "   (collapsed inserts %.1f ms)\n",
              static_cast<int>(nodes.size()), best.open * 1e3, best.floor * 1e3, best.open / best.floor,
              best.bareFloor * 1e3);
  return best;
}

void MeasureSave(const std::string& folder, const std::string& strip) {
  std::string section;
  for (int n = 1; n <= 50; ++n) {
    const std::string name = "S" + std::to_string(n) + ".bvs";
    // Steps of 300 keep the ids of 255 items apart: scheme 1 has 1300 to 1554, scheme 2 has 1600
    // to 1854, scheme 50 has 16000 to 16254.
    WriteScheme(folder + name, strip, 255, 1000 + 300 * static_cast<std::uint32_t>(n));
    section += std::to_string(n) + "=" + name + "\r\n";
  }
  const std::string project = folder + "Fifty.bvp";
  WriteFileSafely(project, "[Input]\r\nResource=" + folder + "big10000.rc\r\n[Output]\r\nResource=FiftyBV.rc\r\n[Schemes]\r\n" + section);
  OpenProject(project);
  double best = 1e9, floor = 1e9;
  for (int round = 0; round < 5; ++round) {
    // One image changed, as a user's edit before saving.
    std::uint32_t word = 0;
    // 1300 is the first command of S1.bvs (1000 + 300 * 1). The third argument runs from 1 to 5
    // over the five rounds, so no round repeats the edit of the one before.
    SetItemImage(Document().scheme.current, 1300, 1 + round % 7, 1, word);
    Document().project.modified = true;
    const double t0 = Now();
    SaveProject();
    const double t1 = Now();
    if (t1 - t0 < best) best = t1 - t0;
    // Floor: writing the same output text once, crash-safely.
    const double t2 = Now();
    WriteOutputScript(Document().project.outputPath, Document().outputText);
    const double t3 = Now();
    if (t3 - t2 < floor) floor = t3 - t2;
  }
  std::printf("save, 50 schemes of 255 items, one image changed: %.1f ms (output script %zu bytes; writing it alone %.1f ms)\n",
              best * 1e3, Document().outputText.size(), floor * 1e3);
}

}  // namespace

int main() {
  QuietUi quiet;
  // The process id keeps two runs at once out of each other's files. The closing backslash is
  // needed, as file names are simply appended.
  const std::string folder = BenchTempFolder() + "brisvel-projects-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  HWND frame = StartBenchEditor(quiet, folder + "Brisvel.ini");
  EditorSettings().helpPath = folder + "Brisvel.chm";
  Pump();
  // The tree is on screen, as a user who opens a project sees it.
  SendMessageA(frame, WM_COMMAND, IDM_VIEW_MENU_ITEMS, 0);
  Pump();

  const std::string strip = folder + "strip.bmp";
  WriteFileSafely(strip, Strip(23));
  // Both script sizes use this one scheme, commands 1000 to 1199, so between the two measurements
  // only the number of entries changes.
  WriteScheme(folder + "Big.bvs", strip, 200, 1000);

  const OpenFigures ten = MeasureOpen(folder, 10000);
  const OpenFigures twenty = MeasureOpen(folder, 20000);
  // About 2 means the time grows in step with the entries; well above 2, it grows faster than they
  // do.
  std::printf("open, 20,000 against 10,000 entries: ratio %.2f\n", twenty.open / ten.open);
  MeasureSave(folder, strip);

  Document().project.modified = false;
  // The layout saved at exit goes into the bench's folder, so the frame has to be gone before the
  // folder is removed. The seam is reset after that, while quiet still exists.
  DestroyWindow(frame);
  Pump();
  SetUiSeam(nullptr);
  // The bench's files go with it.
  bench::RemoveBenchFolder(folder);
  return 0;
}
