// Not a test: the cost of Panelry's layout passes in a real MDI frame with
// the editor's eight bands (toolbar, status bar, six captioned panes), under
// Wine. Prints the median time per pass for a frame whose size changes at
// every pass (against the same frame sized with no bands), for passes that
// find everything in place, and the time and the number of passes of a
// maximised show of the hidden frame.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dock_host.h"

using dockhost::DockHost;

namespace {

double Now() {
  static LARGE_INTEGER frequency{};
  if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::vector<HWND> EditorBands(DockHost& host) {
  HWND edit = CreateWindowA("EDIT", "output", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 0, 0, 10, 10,
                            host.frame(), nullptr, GetModuleHandleA(nullptr), nullptr);
  return {host.Create(host.MakeContent("toolbar"), DOCK_TOP, 35, 35, nullptr, 0),
          host.Create(host.MakeContent("status"), DOCK_BOTTOM, 20, 20, nullptr, 0),
          host.Create(edit, DOCK_BOTTOM, 100, 100, "Output", 0),
          host.Create(host.MakeContent("settings"), DOCK_BOTTOM, 120, 120, "Settings", 0),
          host.Create(host.MakeContent("schemes"), DOCK_RIGHT, 150, 150, "Schemes", 0),
          host.Create(host.MakeContent("items"), DOCK_RIGHT, 300, 300, "Menu Items", 0),
          host.Create(host.MakeContent("bitmaps"), DOCK_LEFT, 100, 100, "Bitmaps", 1),
          host.Create(host.MakeContent("preview"), DOCK_BOTTOM, 200, 200, "Preview", 0)};
}

}  // namespace

int main() {
  constexpr int kRounds = 7, kPasses = 20;
  std::vector<double> floor, changing, unchanged, maximised;
  int passesPerShow = 0;
  for (int round = 0; round < kRounds; ++round) {
    {
      // The floor: the same frame sized the same way, with no band to lay out.
      DockHost bare(1000, 700);
      const double t0 = Now();
      for (int i = 0; i < kPasses; ++i) {
        SetWindowPos(bare.frame(), nullptr, 0, 0, 1000 + (i % 2) * 40, 760 + (i % 2) * 30,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      floor.push_back((Now() - t0) / kPasses);
    }
    DockHost host(1000, 700);
    if (!host.ok()) {
      std::printf("layout bench: no frame or no Panelry.dll\n");
      return 1;
    }
    const std::vector<HWND> bands = EditorBands(host);
    host.Layout();
    host.Pump();

    double t0 = Now();
    for (int i = 0; i < kPasses; ++i) {
      SetWindowPos(host.frame(), nullptr, 0, 0, 1000 + (i % 2) * 40, 760 + (i % 2) * 30,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    changing.push_back((Now() - t0) / kPasses);
    host.Pump();

    t0 = Now();
    for (int i = 0; i < kPasses; ++i) host.Layout();
    unchanged.push_back((Now() - t0) / kPasses);
    host.Pump();

    ShowWindow(host.frame(), SW_HIDE);
    SetWindowPos(host.frame(), nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // As a host builds its panes while the frame is hidden: the pass waits
    // for the show.
    SendMessageA(bands[7], DKM_HIDE, 0, 0);
    SendMessageA(bands[7], DKM_SHOW, 0, 0);
    host.Pump();
    host.TakeNotifications();
    t0 = Now();
    ShowWindow(host.frame(), SW_SHOWMAXIMIZED);
    maximised.push_back(Now() - t0);
    host.Pump();
    passesPerShow = dockhost::Count(host.TakeNotifications(), DKN_DOCKED, bands[0]);
  }
  std::printf("layout, 8 bands, median of %d rounds:\n", kRounds);
  std::printf("  the frame sized, no bands      %7.2f ms (floor)\n", Median(floor));
  std::printf("  the frame sized, a pass        %7.2f ms, ratio %.2f\n", Median(changing),
              Median(changing) / Median(floor));
  std::printf("  a pass with nothing to move    %7.2f ms\n", Median(unchanged));
  std::printf("  maximised show of the hidden frame %7.2f ms, %d layout pass(es)\n", Median(maximised),
              passesPerShow);
  return 0;
}
