/*
 * Bvrun.dll: menus drawn from a Brisvel scheme.
 *
 * Compile the output script that the Brisvel editor wrote into your
 * application's resources and make one call, usually in the main window's
 * WM_CREATE:
 *
 *     BVRInitValues(hwnd, hInstance, hbmImages, hbmDisabled, "Blue", FALSE);
 *
 * From then on every popup menu of that window is owner-drawn from the
 * BVSCHEME resource "Blue" (resource names are case-insensitive) until the
 * menu closes; the window's own procedure still receives every message.
 * A second call, for the same or another window, first gives the previous
 * window its own procedure back. Unloading the library does the same.
 *
 * hbmImages    strip of 16 x 16 images, image n at x = (n - 1) * 16, y = 0
 * hbmDisabled  the same layout for disabled items, or NULL to use hbmImages
 * The bitmaps stay yours: keep them alive while menus can open, delete them
 * afterwards. Call on the thread that owns the window.
 *
 * Result: the window's previous procedure (nonzero) when the scheme was
 * found and the window subclassed; 0 when the resource is missing or
 * malformed (nothing is subclassed then).
 *
 * The same header serves 32-bit and 64-bit programs: the handles and the
 * result (LONG_PTR, a window procedure) are pointer-sized, 8 bytes in a 64-bit
 * program; fSystemMenu is a 32-bit BOOL on both.
 *
 * Link with libBvrun.dll.a (mingw) or Bvrun.lib (Visual Studio): those in
 * the release's lib folder for 32-bit programs, those in its x64 folder for
 * 64-bit ones.
 */
#ifndef BVRUN_H
#define BVRUN_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef BVRUN_API
#define BVRUN_API DECLSPEC_IMPORT
#endif

/* The library never lets an exception out. */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define BVRUN_NOTHROW noexcept
#else
#define BVRUN_NOTHROW
#endif

BVRUN_API LONG_PTR WINAPI BVRInitValues(HWND hwnd, HINSTANCE hInstance, HBITMAP hbmImages,
                                        HBITMAP hbmDisabled, LPCSTR lpszScheme, BOOL fSystemMenu) BVRUN_NOTHROW;

/* For GetProcAddress(hBvrun, "BVRInitValues"). */
typedef LONG_PTR(WINAPI* PFN_BVRINITVALUES)(HWND hwnd, HINSTANCE hInstance, HBITMAP hbmImages,
                                            HBITMAP hbmDisabled, LPCSTR lpszScheme, BOOL fSystemMenu);

#ifdef __cplusplus
}
#endif

#endif /* BVRUN_H */
