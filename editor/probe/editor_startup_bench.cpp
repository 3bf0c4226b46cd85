// Start-up of Brisvel.exe as a user meets it, from process start until its
// frame answers a message sent once it is idle (so that its thread is really
// taking input again), against a minimal MDI frame program measured in the
// same run. Three starts of the editor: every pane hidden (a first start),
// the six panes shown (as a user leaves them), and the six panes shown with
// the demo project on the command line. The four programs are started in
// turn, the order rotated every round, so that all of them see the same
// machine; each figure is the median of the rounds with its range.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "launch.h"

namespace {

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return Folder(path);
}

// The editor asks about the file association at start-up until it is there;
// the benchmark measures the start of a user who answered Yes once.
void RegisterAssociation(const std::string& program) {
  const std::string command = "\"" + program + "\" \"%1\"";
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(key);
  }
}

// The editor in a folder of its own, so that its settings file is the
// benchmark's and no other run's.
std::string CopyEditor(const std::string& from) {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  const std::string to = std::string(temp) + "brisvel-startup-bench\\";
  CreateDirectoryA(to.c_str(), nullptr);
  for (const char* name : {"Brisvel.exe", "Panelry.dll", "Bvrun.dll", "Huebox.dll"}) {
    if (!CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE)) return std::string();
  }
  return to + "Brisvel.exe";
}

// The settings file of a start: empty (every pane hidden), or the six panes
// docked and shown where the editor first puts them. A placement is nine
// 32-bit values: side, docked width and height, floating width and height,
// docked, visible, floating left and top.
void WriteSettings(const std::string& ini, bool shown) {
  DeleteFileA(ini.c_str());
  const HANDLE file = CreateFileA(ini.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!shown) return;
  const struct {
    const char* key;
    DWORD side, size, cxFloat, cyFloat;
  } panes[] = {{"Output", 4, 100, 250, 100},   {"Settings", 4, 120, 250, 100}, {"Schemes", 2, 150, 250, 100},
               {"Items", 2, 300, 250, 100},    {"Bitmaps", 1, 100, 250, 100},  {"Preview", 4, 200, 200, 150}};
  for (const auto& p : panes) {
    DWORD placement[9] = {p.side, p.size, p.size, p.cxFloat, p.cyFloat, 1, 1, 100, 100};
    WritePrivateProfileStructA("Windows", p.key, placement, sizeof placement, ini.c_str());
  }
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, ini.c_str());
}

double StartOnce(const std::string& program, const std::string& argument) {
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  std::string copy = program, arg = argument;
  char* argv[] = {&copy[0], &arg[0]};
  QueryPerformanceCounter(&begin);
  probe::Started s = probe::Start(argument.empty() ? 1 : 2, argv, 0);
  if (!s.ok) return -1;
  HWND frame = probe::WaitForFrame(s.pi);
  DWORD_PTR answer = 0;
  const bool answered =
      frame && SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
  QueryPerformanceCounter(&end);
  probe::CloseAndWait(s, frame);
  if (!answered) return -1;
  return 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figures {
  std::vector<double> times;
  double Median() const {
    std::vector<double> v = times;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
  double Min() const { return *std::min_element(times.begin(), times.end()); }
  double Max() const { return *std::max_element(times.begin(), times.end()); }
};

}  // namespace

int main() {
  const std::string bin = ProgramFolder();
  const std::string floor = bin + "minimal_mdi_frame.exe";
  const std::string editor = CopyEditor(bin);
  // The build tree lies in the source tree: build\win32\bin.
  const std::string demo = bin + "..\\..\\..\\examples\\demo\\Demo.bvp";
  if (editor.empty()) {
    std::printf("start-up: cannot copy the editor out of %s\n", bin.c_str());
    return 1;
  }
  const std::string ini = Folder(editor) + "Brisvel.ini";
  const bool haveDemo = GetFileAttributesA(demo.c_str()) != INVALID_FILE_ATTRIBUTES;
  RegisterAssociation(editor);

  struct Case {
    const char* name;
    bool editor, shown, project;
    Figures figures;
  } cases[] = {{"minimal MDI frame (floor)", false, false, false, {}},
               {"Brisvel.exe, panes hidden", true, false, false, {}},
               {"Brisvel.exe, six panes shown", true, true, false, {}},
               {"Brisvel.exe, shown + demo project", true, true, true, {}}};
  const int caseCount = haveDemo ? 4 : 3;
  auto run = [&](const Case& c) {
    if (c.editor) WriteSettings(ini, c.shown);
    return StartOnce(c.editor ? editor : floor, c.project ? demo : std::string());
  };
  // One start of each first: the files come into the cache.
  for (int k = 0; k < caseCount; ++k) {
    if (run(cases[k]) < 0) {
      std::printf("start-up: \"%s\" did not come up\n", cases[k].name);
      return 1;
    }
  }
  constexpr int kRounds = 9;
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < caseCount; ++i) {
      Case& c = cases[(round + i) % caseCount];
      const double t = run(c);
      if (t >= 0) c.figures.times.push_back(t);
    }
  }
  std::printf("start-up until the frame answers once idle, median of %d rounds [range]:\n", kRounds);
  const double base = cases[0].figures.Median();
  for (int k = 0; k < caseCount; ++k) {
    const Figures& f = cases[k].figures;
    if (f.times.empty()) continue;
    std::printf("  %-36s %7.1f ms [%.1f-%.1f]", cases[k].name, f.Median(), f.Min(), f.Max());
    if (k > 0 && base > 0) std::printf("  ratio %.2f", f.Median() / base);
    std::printf("\n");
  }
  if (!haveDemo) std::printf("  (no demo project at %s)\n", demo.c_str());
  std::printf("  goal: hidden and shown at most 1.5 times the floor\n");
  return 0;
}
