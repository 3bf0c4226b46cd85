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

/*
 * Menus at every DPI, with images at several sizes.
 *
 * Bvrun lays out every popup at the DPI of the window it serves (read again
 * each time a popup opens) and scales every size by dpi / 96. Give it your
 * images at several sizes, for example 16, 24 and 32 pixels, each strip with
 * the same images in the same order:
 *
 *     BVRSTRIP strips[3] = { { menu16, gray16 }, { menu24, gray24 }, { menu32, NULL } };
 *     BVRInitValuesEx(hwnd, hInstance, strips, 3, "Blue", FALSE);
 *
 * A strip's images are square, as high as the strip: image n at
 * x = (n - 1) * height. At each DPI the strip whose images are exactly
 * 16 * dpi / 96 pixels serves; else the smallest larger one, shrunk; else the
 * largest, enlarged. Scaling is smooth (never repeated pixels).
 *
 * A 32-bit strip with alpha (straight, not premultiplied, as a BMP file holds
 * it; load it with LoadImage and LR_CREATEDIBSECTION so the alpha is kept) is
 * blended: no colour is transparent. Without a disabled strip its disabled
 * images are its shapes in the gray text colour. A strip without alpha keeps
 * the scheme's mask colour as transparent, and without a disabled strip its
 * disabled items show the normal images.
 *
 * At most BVR_MAX_STRIPS strips; cStrips 0 (pStrips may be NULL) draws no
 * images. More strips, or NULL with a count, give 0 and subclass nothing.
 * Everything else is as for BVRInitValues, which is the same as one strip of
 * 16 x 16 images whatever its height.
 */
#define BVR_MAX_STRIPS 8

typedef struct tagBVRSTRIP {
  HBITMAP hbmImages;   /* images for enabled items */
  HBITMAP hbmDisabled; /* the same layout for disabled items, or NULL */
} BVRSTRIP;

BVRUN_API LONG_PTR WINAPI BVRInitValuesEx(HWND hwnd, HINSTANCE hInstance, const BVRSTRIP* pStrips, UINT cStrips,
                                          LPCSTR lpszScheme, BOOL fSystemMenu) BVRUN_NOTHROW;

/* For GetProcAddress(hBvrun, "BVRInitValuesEx"). */
typedef LONG_PTR(WINAPI* PFN_BVRINITVALUESEX)(HWND hwnd, HINSTANCE hInstance, const BVRSTRIP* pStrips,
                                              UINT cStrips, LPCSTR lpszScheme, BOOL fSystemMenu);

/*
 * Light and dark menus with the system's theme.
 *
 * When the module that holds the scheme also holds one named the scheme's
 * name followed by "Dark" ("BlueDark" for "Blue"), Bvrun draws with that one
 * while the system's apps use the dark theme (HKCU\Software\Microsoft\
 * Windows\CurrentVersion\Themes\Personalize, AppsUseLightTheme 0), and
 * switches back and forth when the window receives WM_SETTINGCHANGE with
 * "ImmersiveColorSet". Nothing to call for it: it is on from the start.
 *
 * BVRFollowSystemTheme(FALSE) turns it off: from then on the scheme named in
 * BVRInitValues or BVRInitValuesEx is the one drawn, whatever the theme
 * (a dark partner in use is replaced by it at once). TRUE turns it on again.
 * The choice is the process's and holds through later BVRInitValues calls;
 * call it before BVRInitValues so that the partner is never loaded.
 * Result: the previous choice (TRUE: followed).
 */
BVRUN_API BOOL WINAPI BVRFollowSystemTheme(BOOL fFollow) BVRUN_NOTHROW;

/* For GetProcAddress(hBvrun, "BVRFollowSystemTheme"). */
typedef BOOL(WINAPI* PFN_BVRFOLLOWSYSTEMTHEME)(BOOL fFollow);

#ifdef __cplusplus
}
#endif

#endif /* BVRUN_H */
