/* Huebox: the platform's colour dialog, enlarged by a list of named system colours and a field
 * that shows the current colour in hexadecimal.
 *
 * Link against the import library (or load Huebox.dll and look the functions up by these plain
 * names). Both functions return nonzero when the user pressed OK, 0 on Cancel or failure.
 *
 * The same header serves 32-bit and 64-bit programs: the handles, the pointers and sysIndex (an
 * LPARAM) are pointer-sized, 8 bytes in a 64-bit program; COLORREF, BOOL and COLORRESULT are the
 * same on both (COLORRESULT is 11 bytes, packed). */
#ifndef HUEBOX_H
#define HUEBOX_H

#include <stddef.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#define HUEBOX_NOEXCEPT noexcept
#else
#define HUEBOX_NOEXCEPT
#endif

#pragma pack(push, 1)
/* What GetColor reports. Fill it with zeros before the call: only OK writes it, and the byte at
 * offset 4 is never written. */
typedef struct COLORRESULT {
  DWORD fSystem;     /* 1: a system colour was chosen (nSysIndex); 0: a plain colour */
  BYTE bUnused;      /* left as the caller set it */
  WORD nSysIndex;    /* GetSysColor index when fSystem is 1; otherwise 0 (no swatch was chosen)
                        or 0xFFFF (a swatch was chosen and then given up) */
  COLORREF rgbColor; /* the colour current when OK was pressed, 0x00BBGGRR */
} COLORRESULT;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(COLORRESULT) == 11, "COLORRESULT crosses module boundaries: 11 bytes");
static_assert(offsetof(COLORRESULT, fSystem) == 0, "COLORRESULT layout");
static_assert(offsetof(COLORRESULT, nSysIndex) == 5, "COLORRESULT layout");
static_assert(offsetof(COLORRESULT, rgbColor) == 7, "COLORRESULT layout");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(COLORRESULT) == 11, "COLORRESULT crosses module boundaries: 11 bytes");
#endif

/* Runs the dialog with `initial` as the current colour. `title` 0 gives "Huebox". `sysIndex`
 * preselects the swatch of that system colour index as if the user had clicked it; any value that
 * names no swatch (0xFFFFFF, say) preselects nothing. */
BOOL WINAPI GetColor(HWND owner, COLORREF initial, COLORRESULT* result, LPCSTR title,
                     LPARAM sysIndex) HUEBOX_NOEXCEPT;

/* The same dialog; only tells whether the user pressed OK. */
BOOL WINAPI ShowColors(HWND owner, COLORREF initial, LPCSTR title,
                       LPARAM sysIndex) HUEBOX_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* HUEBOX_H */
