// Start-up of Brisvel.exe, from process start until its frame's loop waits
// idle, against a minimal MDI frame program measured in the same run; the
// two are started in turn so that both see the same machine.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "launch.h"

namespace {

std::string Beside(const char* name) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path);
  return p.substr(0, p.find_last_of('\\') + 1) + name;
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

double StartOnce(const std::string& program) {
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  std::string copy = program;
  char* argv[] = {&copy[0]};
  QueryPerformanceCounter(&begin);
  probe::Started s = probe::Start(1, argv, 0);
  if (!s.ok) return -1;
  HWND frame = probe::WaitForFrame(s.pi);
  QueryPerformanceCounter(&end);
  probe::CloseAndWait(s, frame);
  if (!frame) return -1;
  return 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main() {
  const std::string editor = Beside("Brisvel.exe");
  const std::string floor = Beside("minimal_mdi_frame.exe");
  RegisterAssociation(editor);
  // One start of each first: the files come into the cache.
  if (StartOnce(editor) < 0 || StartOnce(floor) < 0) {
    std::printf("start-up: cannot start %s or %s\n", editor.c_str(), floor.c_str());
    return 1;
  }
  constexpr int kRuns = 15;
  std::vector<double> editorTimes, floorTimes;
  for (int i = 0; i < kRuns; ++i) {
    floorTimes.push_back(StartOnce(floor));
    editorTimes.push_back(StartOnce(editor));
  }
  const double e = Median(editorTimes), f = Median(floorTimes);
  std::printf("start-up until the loop is idle, median of %d starts:\n", kRuns);
  std::printf("  Brisvel.exe        %7.1f ms (min %.1f, max %.1f)\n", e,
              *std::min_element(editorTimes.begin(), editorTimes.end()),
              *std::max_element(editorTimes.begin(), editorTimes.end()));
  std::printf("  minimal MDI frame  %7.1f ms (min %.1f, max %.1f)\n", f,
              *std::min_element(floorTimes.begin(), floorTimes.end()),
              *std::max_element(floorTimes.begin(), floorTimes.end()));
  const double eMin = *std::min_element(editorTimes.begin(), editorTimes.end());
  const double fMin = *std::min_element(floorTimes.begin(), floorTimes.end());
  std::printf("  ratio %.2f of the medians, %.2f of the fastest starts (goal: at most 1.5)\n", f > 0 ? e / f : 0.0,
              fMin > 0 ? eMin / fMin : 0.0);
  return 0;
}
