// A real MDI frame with its MDI client, hosting Panelry.dll for one test. The
// library serves one frame per process, so every host loads a fresh copy of the
// DLL and unloads it again when it is done.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "panelry.h"

namespace dockhost {

struct Notification {
  UINT code;
  HWND dock;
};

class DockHost {
 public:
  // Creates the frame with a client area of the given size and loads the DLL.
  // The MDI client gets the extra styles given.
  DockHost(int clientWidth, int clientHeight, DWORD mdiStyle = 0, DWORD mdiExStyle = 0);
  ~DockHost();
  DockHost(const DockHost&) = delete;
  DockHost& operator=(const DockHost&) = delete;

  bool ok() const { return frame_ && mdiClient_ && createDW_; }
  HWND frame() const { return frame_; }
  HWND mdiClient() const { return mdiClient_; }
  HMODULE library() const { return library_; }

  // A content window (a static control) and a dock window around it.
  HWND MakeContent(const char* text);
  HWND Create(HWND content, DWORD side, LONG cxDock, LONG cyDock, const char* title,
              DWORD closeBox = 1, BOOL etched = 0, LONG cxFloat = 250, LONG cyFloat = 100);
  HWND Create(const DOCKINFO& info);

  // Runs a layout pass the way the system does, through the frame's WM_SIZE.
  void Layout();
  // Delivers posted messages (the notifications) to the frame.
  void Pump();

  // What reached the host's own frame procedure.
  int sizeMessages() const;
  std::vector<Notification> TakeNotifications();

  // A window's rectangle in frame client coordinates.
  RECT InFrame(HWND hwnd) const;

  // Whether the window classes were still registered after the last host unloaded
  // the library (they are then unregistered by the host, for the next test).
  static bool ClassesOutlivedTheLibrary();

 private:
  HMODULE library_ = nullptr;
  HWND frame_ = nullptr;
  HWND mdiClient_ = nullptr;
  using CreateDWProc = HWND(WINAPI*)(HINSTANCE, HWND, const DOCKINFO*);
  CreateDWProc createDW_ = nullptr;
  std::vector<HWND> docks_;
};

int Count(const std::vector<Notification>& list, UINT code, HWND dock);

}  // namespace dockhost
