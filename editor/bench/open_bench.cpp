// Opening a project of 200 schemes (255 items each) against a project of one
// such scheme with the same script, the floor, measured in the same run with
// the six panes shown:
//  - from the command line: Brisvel.exe started with the project until its
//    loop waits idle and has answered a message;
//  - after another project: OpenProject in the running editor until every
//    window has painted;
// and the Output pane filled with 1 MB of output script and drawn, against
// the one scheme's output. Each figure is a median over rounds with its range;
// the order of the two cases turns every round. The files are made here.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editor/bench/bench_editor.h"
#include "editor/bench/bench_fixtures.h"
#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/frame_state.h"
#include "editor/panes/text_panes.h"
#include "editor/probe/launch.h"
#include "editor/res/resource_ids.h"

namespace {

using bench::Now;
using bench::Pump;

constexpr int kRounds = 5;
constexpr int kSchemes = 200;
constexpr int kItems = 255;
constexpr int kViewCommands[] = {IDM_VIEW_OUTPUT, IDM_VIEW_SETTINGS, IDM_VIEW_SCHEMES,
                                 IDM_VIEW_MENU_ITEMS, IDM_VIEW_BITMAPS, IDM_VIEW_PREVIEW};

struct Spread {
  double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {};
  return {v[v.size() / 2], v.front(), v.back()};
}

void PrintRow(const char* what, const std::vector<double>& ms) {
  const Spread s = SpreadOf(ms);
  std::printf("  %-34s %9.1f ms  [%.1f-%.1f]\n", what, s.median, s.low, s.high);
}

// Both cases each round, the order turned every round; gives the per-round
// differences (case minus floor).
std::vector<double> Paired(const std::function<double()>& floorCase, const std::function<double()>& bigCase,
                           std::vector<double>& floors, std::vector<double>& bigs) {
  std::vector<double> differences;
  for (int round = 0; round < kRounds; ++round) {
    double f = 0, b = 0;
    if (round % 2 == 0) {
      f = floorCase();
      b = bigCase();
    } else {
      b = bigCase();
      f = floorCase();
    }
    floors.push_back(f);
    bigs.push_back(b);
    differences.push_back(b - f);
  }
  return differences;
}

void PrintPaired(const char* floorName, const char* bigName, const std::vector<double>& floors,
                 const std::vector<double>& bigs, const std::vector<double>& differences) {
  PrintRow(floorName, floors);
  PrintRow(bigName, bigs);
  PrintRow("difference, per round", differences);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < floors.size(); ++i) ratios.push_back(floors[i] > 0 ? bigs[i] / floors[i] : 0);
  const Spread r = SpreadOf(ratios);
  std::printf("  %-34s %9.2f     [%.2f-%.2f]\n", "ratio, per round", r.median, r.low, r.high);
}

std::string Beside(const char* name) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path);
  return p.substr(0, p.find_last_of('\\') + 1) + name;
}

void WriteProject(const std::string& path, const std::string& script, const std::string& output,
                  const std::vector<std::string>& schemes) {
  std::string text = "[Input]\r\nResource=" + script + "\r\n[Output]\r\nResource=" + output + "\r\n[Schemes]\r\n";
  for (std::size_t i = 0; i < schemes.size(); ++i) text += std::to_string(i + 1) + "=" + schemes[i] + "\r\n";
  WriteFileSafely(path, text);
}

// Every window of the frame painted, every posted message handled.
void Settle(HWND frame) {
  Pump();
  RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
}

double OpenAfterAnother(HWND frame, const std::string& other, const std::string& project) {
  OpenProject(other);
  Settle(frame);
  const double t0 = Now();
  OpenProject(project);
  Settle(frame);
  return (Now() - t0) * 1e3;
}

// The pane holding the other text, as after opening another project.
double FillOutput(const std::string& before, const std::string& text) {
  const HWND pane = Frame().hwndOutput;
  Document().outputText = before;
  ShowOutputText();
  RedrawWindow(pane, nullptr, nullptr, RDW_UPDATENOW);
  Document().outputText = text;
  const double t0 = Now();
  ShowOutputText();
  RedrawWindow(pane, nullptr, nullptr, RDW_UPDATENOW);
  const double ms = (Now() - t0) * 1e3;
  if (GetWindowTextLengthA(pane) != static_cast<int>(text.size()))
    std::printf("  (the Output pane holds %d bytes, not %zu)\n", GetWindowTextLengthA(pane), text.size());
  return ms;
}

// The editor's own process: opens after another project, and the Output fill.
void InProcess(const std::string& folder, const std::string& one, const std::string& many, const std::string& other) {
  QuietUi quiet;
  HWND frame = StartBenchEditor(quiet, folder + "Brisvel.ini");
  EditorSettings().helpPath = folder + "Brisvel.chm";
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  Pump();
  for (int command : kViewCommands) SendMessageA(frame, WM_COMMAND, command, 0);
  Settle(frame);

  // The output texts: the one scheme's, and the 200 schemes' cut to 1 MB of whole lines.
  OpenProject(one);
  const std::string small = Document().outputText;
  OpenProject(many);
  std::string large = Document().outputText;
  const std::size_t cut = large.rfind("\r\n", 1u << 20);
  if (large.size() > (1u << 20) && cut != std::string::npos) large.resize(cut + 2);
  Settle(frame);

  std::printf("Output pane filled and drawn (shown, %d rounds):\n", kRounds);
  std::vector<double> smalls, larges;
  const std::vector<double> fillDifferences =
      Paired([&] { return FillOutput(large, small); }, [&] { return FillOutput(small, large); }, smalls, larges);
  const std::string smallName = "1 scheme (" + std::to_string(small.size()) + " bytes)";
  const std::string largeName = "1 MB (" + std::to_string(large.size()) + " bytes)";
  PrintPaired(smallName.c_str(), largeName.c_str(), smalls, larges, fillDifferences);
  std::printf("  (goal: 1 MB in under 50 ms)\n");

  std::printf("open after another project, six panes shown, until painted (%d rounds):\n", kRounds);
  std::vector<double> ones, manys;
  const std::vector<double> openDifferences = Paired([&] { return OpenAfterAnother(frame, other, one); },
                                                     [&] { return OpenAfterAnother(frame, other, many); }, ones, manys);
  PrintPaired("1 scheme of 255 items", "200 schemes of 255 items", ones, manys, openDifferences);
  std::printf("  (goal: a difference of at most 1000 ms)\n");

  Document().project.modified = false;
  DestroyWindow(frame);
  Pump();
  SetUiSeam(nullptr);
}

// The start-up asks about the file association until it is there; measured
// is the start of a user who answered Yes once.
void RegisterAssociation(const std::string& program) {
  const std::string command = "\"" + program + "\" \"%1\"";
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) == ERROR_SUCCESS) {
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(key);
  }
}

struct PaneSearch {
  HWND output = nullptr;
};

BOOL CALLBACK FindOutputDock(HWND hwnd, LPARAM param) {
  char title[32] = "";
  GetWindowTextA(hwnd, title, sizeof title);
  char cls[32] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpA(title, "Output") == 0 && lstrcmpA(cls, "KZ_DOCKCLASS") == 0) {
    reinterpret_cast<PaneSearch*>(param)->output = GetWindow(hwnd, GW_CHILD);
    return FALSE;
  }
  return TRUE;
}

int OutputLength(HWND frame) {
  PaneSearch search;
  EnumChildWindows(frame, FindOutputDock, reinterpret_cast<LPARAM>(&search));
  int longest = -1;
  for (HWND child = search.output; child; child = GetWindow(child, GW_HWNDNEXT)) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutA(child, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 10000, &length))
      longest = std::max(longest, static_cast<int>(length));
  }
  return longest;
}

// Start until the loop waits idle and has answered a message sent after
// that, so the open, the layout and the first painting are done.
double StartWith(const std::string& program, const std::string& project, int* outputLength) {
  std::string a = program, b = project;
  char* argv[] = {&a[0], &b[0]};
  const double t0 = Now();
  probe::Started s = probe::Start(project.empty() ? 1 : 2, argv, 0);
  if (!s.ok) return -1;
  int unexpected = 0;
  HWND frame = probe::WaitForFrame(s.pi, &unexpected);
  DWORD_PTR answer = 0;
  if (frame) SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, 60000, &answer);
  if (frame) WaitForInputIdle(s.pi.hProcess, 60000);
  const double ms = (Now() - t0) * 1e3;
  if (outputLength && frame) *outputLength = OutputLength(frame);
  if (unexpected) std::printf("  (the editor showed %d message(s))\n", unexpected);
  probe::CloseAndWait(s, frame);
  return frame ? ms : -1;
}

bool CopyProgram(const std::string& to) {
  CreateDirectoryA(to.c_str(), nullptr);
  for (const char* file : {"Brisvel.exe", "Bvrun.dll", "Panelry.dll", "Huebox.dll"}) {
    if (!CopyFileA(Beside(file).c_str(), (to + file).c_str(), FALSE)) return false;
  }
  return true;
}

// A copy of Brisvel.exe with a settings file of its own, beside it, that
// shows the six panes.
void FromCommandLine(const std::string& folder, const std::string& one, const std::string& many) {
  const std::string app = folder + "app\\";
  const std::string program = app + "Brisvel.exe";
  if (!CopyProgram(app)) {
    std::printf("open from the command line: cannot copy the program into %s\n", app.c_str());
    return;
  }
  RegisterAssociation(program);
  {
    std::string a = program;
    char* argv[] = {&a[0]};
    probe::Started s = probe::Start(1, argv, 0);
    HWND frame = s.ok ? probe::WaitForFrame(s.pi) : nullptr;
    for (int command : kViewCommands) {
      DWORD_PTR answer = 0;
      if (frame) SendMessageTimeoutA(frame, WM_COMMAND, command, 0, SMTO_BLOCK, 10000, &answer);
    }
    probe::CloseAndWait(s, frame);  // the frame saves the layout as it closes
  }
  char shown[8] = "";
  GetPrivateProfileStringA("Windows", "Output", "", shown, sizeof shown, (app + "Brisvel.ini").c_str());
  if (!shown[0]) std::printf("  (no layout was saved: the panes start hidden)\n");

  StartWith(program, one, nullptr);  // the files come into the cache
  int oneLength = -1, manyLength = -1;
  std::printf("open from the command line, six panes shown, until idle (%d rounds):\n", kRounds);
  std::vector<double> ones, manys;
  const std::vector<double> differences = Paired([&] { return StartWith(program, one, &oneLength); },
                                                 [&] { return StartWith(program, many, &manyLength); }, ones, manys);
  PrintPaired("1 scheme of 255 items", "200 schemes of 255 items", ones, manys, differences);
  std::printf("  (goal: a difference of at most 1000 ms; the Output pane held %d and %d bytes)\n", oneLength,
              manyLength);
  bench::RemoveBenchFolder(app);
}

}  // namespace

int main() {
  const std::string folder = BenchTempFolder() + "brisvel-open-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string strip = folder + "strip.bmp";
  WriteFileSafely(strip, bench::Strip(23));
  const std::string script = folder + "menus.rc";
  WriteFileSafely(script, bench::Script(300));  // 287 commands, ids 1000 on

  bench::WriteScheme(folder + "One.bvs", strip, kItems, 1000);
  bench::WriteScheme(folder + "Other.bvs", strip, kItems, 1000);
  std::vector<std::string> names;
  for (int n = 1; n <= kSchemes; ++n) {
    names.push_back("S" + std::to_string(n) + ".bvs");
    bench::WriteScheme(folder + names.back(), strip, kItems, 1000);
  }
  const std::string one = folder + "One.bvp", many = folder + "Many.bvp", other = folder + "Other.bvp";
  WriteProject(one, script, "OneBV.rc", {"One.bvs"});
  WriteProject(other, script, "OtherBV.rc", {"Other.bvs"});
  WriteProject(many, script, "ManyBV.rc", names);

  InProcess(folder, one, many, other);
  FromCommandLine(folder, one, many);
  bench::RemoveBenchFolder(folder);
  return 0;
}
