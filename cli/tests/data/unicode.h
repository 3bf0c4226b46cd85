/* Defines four consecutive command ids, the first in hexadecimal: 0x3E9 is 1001. */
#define IDM_NEW   0x3E9
#define IDM_OPEN  1002
#define IDM_CAFE  1003
#define IDM_PREFS 1004
