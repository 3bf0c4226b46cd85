/* The public header as a C program sees it: it compiles as C, and the record has the same layout. */
#include <stddef.h>

#include "huebox.h"

size_t HueboxCRecordSize(void) { return sizeof(COLORRESULT); }
size_t HueboxCIndexOffset(void) { return offsetof(COLORRESULT, nSysIndex); }
size_t HueboxCColorOffset(void) { return offsetof(COLORRESULT, rgbColor); }

/* A C caller going through the import library. */
BOOL HueboxCShowColors(void) { return ShowColors(NULL, RGB(4, 5, 6), "C caller", 0xFFFFFF); }
