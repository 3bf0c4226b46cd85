// Resource and command identifiers of the demo application.
#pragma once

#define IDR_MAINMENU 100
#define IDR_ACCEL 101
#define IDB_MENU 102
#define IDB_MENU_GRAY 103
#define IDB_MENU24 104       /* the same images at 24 and 32 pixels, with alpha */
#define IDB_MENU24_GRAY 105
#define IDB_MENU32 106
#define IDB_MENU32_GRAY 107

#define IDM_NEW 40001
#define IDM_OPEN 40002
#define IDM_SAVE 40003
#define IDM_RECENT1 40004
#define IDM_RECENT2 40005
#define IDM_RECENT3 40006
#define IDM_EXIT 40007
#define IDM_UNDO 40010
#define IDM_CUT 40011
#define IDM_COPY 40012
#define IDM_PASTE 40013
#define IDM_WORDWRAP 40014
#define IDM_ALIGNLEFT 40015
#define IDM_ALIGNCENTER 40016
#define IDM_ALIGNRIGHT 40017
#define IDM_TOOLBAR 40020
#define IDM_STATUSBAR 40021
#define IDM_SCHEME_BLUE 40022
#define IDM_SCHEME_WEAVE 40023
#define IDM_HELP 40030
#define IDM_ABOUT 40031
