/* Panelry: docking panes for an MDI frame window.
 *
 * The host creates an ordinary child window (toolbar, tree view, dialog, edit
 * control) and hands it to CreateDW, which wraps it in a dock window of class
 * "KZ_DOCKCLASS". Dock windows are laid out along the four sides of the frame's
 * client area, in creation order, each time the frame is resized; the MDI client
 * gets what is left. The user closes, resizes, floats and drags them with the
 * mouse; the host steers them with the DKM_ messages and learns of changes
 * through the DKN_ notifications posted to its frame.
 *
 * One frame per process: the first CreateDW call fixes the frame and its MDI
 * client (which must already exist) and subclasses the frame, which then no
 * longer sees WM_SIZE. Dock windows live as long as the frame.
 */
#ifndef PANELRY_H
#define PANELRY_H

#include <stddef.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Side codes. */
#define DOCK_NONE 0   /* created undocked: zero size until a placement floats it */
#define DOCK_LEFT 1
#define DOCK_RIGHT 2
#define DOCK_TOP 3
#define DOCK_BOTTOM 4

/* Messages to a dock window (SendMessage, wParam 0; each returns 0). */
#define DKM_HIDE 0x70A         /* hide it; no notification */
#define DKM_SHOW 0x70B         /* show it; posts DKN_SHOWN */
#define DKM_DOCK 0x70C         /* dock a floating window at its last side */
#define DKM_FLOAT 0x70D        /* float a docked window that has a caption */
#define DKM_GETPLACEMENT 0x70E /* lParam: DOCKPLACEMENT* to fill */
#define DKM_SETPLACEMENT 0x70F /* lParam: const DOCKPLACEMENT* to apply */

/* Notifications posted to the frame (wParam: the dock window, lParam 0). */
#define DKN_HIDDEN 0x70A  /* the user closed the window */
#define DKN_SHOWN 0x70B   /* after DKM_SHOW */
#define DKN_DOCKED 0x70C  /* each layout pass, once per docked visible window */
#define DKN_FLOATED 0x70D /* the window was floated */

/* The creation record; CreateDW copies it at once. The window handle and the
 * title are pointer-sized: in a 32-bit program the record is 36 bytes with no
 * gaps; in a 64-bit program both are 8 bytes, the compiler puts 4 bytes of
 * padding before lpszTitle, and the record is 48 bytes (offsets 0, 8, 12, 16,
 * 20, 24, 32, 40, 44). Fill it by field names, never by byte offsets. */
typedef struct tagDOCKINFO {
  HWND hwndClient;   /* content window, or NULL */
  DWORD nSide;       /* DOCK_ code; DOCK_NONE creates the window undocked */
  LONG cxDock;       /* width while docked left or right */
  LONG cyDock;       /* height while docked top or bottom */
  LONG cxFloat;      /* outer size of the floating window */
  LONG cyFloat;
  LPCSTR lpszTitle;  /* caption text, or NULL; at most 127 characters are kept */
  DWORD fCloseBox;   /* nonzero: close box on the docked caption;
                        bit 0: the floating window gets a system menu too */
  BOOL fEtched;      /* etched double line under the docked caption */
} DOCKINFO;

/* The placement record; a stored file format. 36 bytes, no gaps, on both
 * architectures: a placement saved by a 32-bit program reads back in a 64-bit
 * one. */
typedef struct tagDOCKPLACEMENT {
  DWORD nSide;
  LONG cxDock;
  LONG cyDock;
  LONG cxFloat;
  LONG cyFloat;
  BOOL fDocked;  /* 1 docked, 0 floating */
  BOOL fVisible; /* 1 shown, 0 hidden */
  LONG xFloat;   /* floating position, screen pixels */
  LONG yFloat;
} DOCKPLACEMENT;

#if defined(__cplusplus)
#define PANELRY_STATIC_ASSERT(e, m) static_assert(e, m)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define PANELRY_STATIC_ASSERT(e, m) _Static_assert(e, m)
#endif
#ifdef PANELRY_STATIC_ASSERT
#ifdef _WIN64
PANELRY_STATIC_ASSERT(sizeof(DOCKINFO) == 48 && offsetof(DOCKINFO, nSide) == 8 &&
                          offsetof(DOCKINFO, lpszTitle) == 32 && offsetof(DOCKINFO, fEtched) == 44,
                      "DOCKINFO is 48 bytes in a 64-bit program");
#else
PANELRY_STATIC_ASSERT(sizeof(DOCKINFO) == 36 && offsetof(DOCKINFO, nSide) == 4 &&
                          offsetof(DOCKINFO, lpszTitle) == 24 && offsetof(DOCKINFO, fEtched) == 32,
                      "DOCKINFO is 36 bytes in a 32-bit program");
#endif
PANELRY_STATIC_ASSERT(sizeof(DOCKPLACEMENT) == 36 && offsetof(DOCKPLACEMENT, fDocked) == 20 &&
                          offsetof(DOCKPLACEMENT, yFloat) == 32,
                      "DOCKPLACEMENT is 36 bytes on both architectures");
#undef PANELRY_STATIC_ASSERT
#endif

#ifdef __cplusplus
#define PANELRY_NOTHROW noexcept
#else
#define PANELRY_NOTHROW
#endif

/* Wraps di->hwndClient in a new dock window of the MDI frame hwndFrame. The
 * window classes are registered with, and the window created with, hInstance.
 * The new window has zero size until the next layout pass (the frame's next
 * WM_SIZE or a DKM_ message). While the frame is hidden, the passes that DKM_
 * messages ask for wait and run as one when the frame is shown or sized, so a
 * frame that builds its panes before it first appears is laid out once.
 * Returns the dock window, or NULL.
 * A 64-bit program passes its 48-byte DOCKINFO (see above); the arguments are
 * pointer-sized there, as every handle is. */
HWND WINAPI CreateDW(HINSTANCE hInstance, HWND hwndFrame, const DOCKINFO* di) PANELRY_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif /* PANELRY_H */
