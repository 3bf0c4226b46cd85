/* Colours and items of the test schemes; shared by the resource script and the
   tests, so every pixel the tests expect is written down once. Only #defines:
   the resource compiler reads this file too. */
#ifndef BVRUN_TEST_SCHEMES_H
#define BVRUN_TEST_SCHEMES_H

#define T_MASK 0x00FF00FFL
#define T_MENU 0x00C0D0E0L
#define T_MENUSEL 0x00402010L
#define T_TEXT 0x00000080L
#define T_TEXTSEL 0x0000FF00L
#define T_MENU2 0x00A0B0C0L
#define T_MENUSEL2 0x00804020L
#define T_FRAME 0x000000FFL
#define T_IMGFRAME 0x00FF0000L
#define T_IMGBACK 0x0000C0C0L
#define T_IMGBACK2 0x00008080L
#define T_IMGBACKSEL 0x00906030L
#define T_IMGBACKSEL2 0x00503010L

#define T_COLORS T_MASK, T_MENU, T_MENUSEL, T_TEXT, T_TEXTSEL, T_MENU2, T_MENUSEL2, T_FRAME, \
  T_IMGFRAME, T_IMGBACK, T_IMGBACK2, T_IMGBACKSEL, T_IMGBACKSEL2

/* Commands of the test popup. */
#define T_CMD_IMAGES 101   /* images 1, 2, 3, 4 */
#define T_CMD_CHECKONLY 102 /* images 0, 0, 5, 0 */
#define T_CMD_PAST 104     /* image 7, past the end of a 6-image strip */
#define T_CMD_PLAIN 105    /* no entry */
#define T_CMD_RADIO 106    /* no entry, radio-check */
#define T_CMD_DUP 107      /* two entries: the first (image 2) decides */

#define T_ITEMS 101L, 0x04030201L, 102L, 0x00050000L, 104L, 0x07070707L, 107L, 0x02020202L, \
  107L, 0x03030303L
#define T_ITEM_COUNT 5L

/* The pattern bitmaps: a 2 x 2 corner colour on a ground colour (make_test_patterns.py). */
#define T_PAT_N_CORNER 0x00228811L
#define T_PAT_N_GROUND 0x00664422L
#define T_PAT_S_CORNER 0x00771199L
#define T_PAT_S_GROUND 0x00113355L

/* A dark scheme: its own thirteen colours and, after the item table, the
   extension block: the extra colours (tag "BVXC") and the popup options
   (tag "BVXF": rounded corners and the border colour). */
#define T_D_MENU 0x00302820L
#define T_D_MENUSEL 0x00805030L
#define T_D_TEXT 0x00E0E8F0L
#define T_D_TEXTSEL 0x00FFFFF0L
#define T_D_COLORS T_MASK, T_D_MENU, T_D_MENUSEL, T_D_TEXT, T_D_TEXTSEL, T_D_MENU, T_D_MENUSEL, 0x00A0A0A0L, \
  0x00A0A0A0L, 0x00403830L, 0x00403830L, 0x00906040L, 0x00906040L

#define T_CHECK 0x0022EE44L
#define T_CHECKSEL 0x00EE22AAL
#define T_GRAY 0x00708090L
#define T_SEP 0x00AA4411L
#define T_SEP2 0x0011AA44L
#define T_POPUPBACK 0x00281818L
#define T_BORDER 0x0000AAFFL

#define T_TAG_COLORS 0x43585642L /* "BVXC" */
#define T_TAG_FLAGS 0x46585642L  /* "BVXF" */
#define T_EXTENSION T_TAG_COLORS, 28L, T_CHECK, T_CHECKSEL, T_GRAY, T_SEP, T_SEP2, T_POPUPBACK, T_BORDER, \
  T_TAG_FLAGS, 4L, 3L

#endif
