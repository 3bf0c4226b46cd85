// Resource and control ids of Brisvel.exe. Shared by the resource script, the
// editor's code and its tests; plain #defines so that windres reads it too.
#ifndef BRISVEL_RESOURCE_IDS_H
#define BRISVEL_RESOURCE_IDS_H

/* Icons: the program's own and the About dialog's. */
#define IDI_BRISVEL 1
#define IDI_ABOUT 2

/* Bitmaps. */
#define IDB_TOOLBAR 101           /* 432 x 24: 18 main toolbar images */
#define IDB_TREE_IMAGES 102       /* 96 x 16: 4 Menu Items tree images of 24 x 16 */
#define IDB_NO_IMAGE 103          /* 16 x 16: the Bitmaps toolbar's no-image arrow */
#define IDB_TOOLBAR_DISABLED 104  /* 432 x 24: grey versions of 101 */
#define IDB_MENU_IMAGES 105       /* 368 x 16: 23 images of the editor's own menus */
#define IDB_MENU_IMAGES_DISABLED 106
#define IDB_SHAPES 107            /* 684 x 59: 6 shape samples of 114 x 59 */
#define IDB_FILLS 108             /* 192 x 32: 6 fill images of 32 x 32 */
#define IDB_SCHEME_IMAGES 109     /* 48 x 18: 3 Schemes tree images of 16 x 18 */
#define IDB_DRAG_ARROW 110        /* 32 x 32: the drag cursor's arrow, tip at (5, 13) */

/* Accelerators and the menu bar. */
#define IDR_ACCELERATORS 200
#define IDR_MAINMENU 10000

/* The status bar's control id. */
#define IDC_STATUSBAR 200

/* Menu popups (they carry ids of their own in the extended menu). */
#define IDM_FILE 10001
#define IDM_EDIT 10006
#define IDM_HELP_POPUP 10012
#define IDM_OPTIONS_POPUP 10015
#define IDM_VIEW 10017
#define IDM_ADD_SCHEME 10025
#define IDM_SCHEMES 10027

/* Commands. */
#define IDM_NEW_PROJECT 10002
#define IDM_OPEN_PROJECT 10003
#define IDM_SAVE_PROJECT 10004
#define IDM_EXIT 10005
#define IDM_SET_CURRENT_STATE 10007
#define IDM_REMOVE_CURRENT_STATE 10008
#define IDM_SET_ALL_STATES 10009
#define IDM_REMOVE_ALL_STATES 10010
#define IDM_REMOVE_ALL_BITMAPS 10011
#define IDM_HELP 10013
#define IDM_ABOUT 10014
#define IDM_BV_OPTIONS 10016
#define IDM_VIEW_BITMAPS 10018
#define IDM_VIEW_MENU_ITEMS 10019
#define IDM_VIEW_SETTINGS 10020
#define IDM_VIEW_PREVIEW 10021
#define IDM_VIEW_OUTPUT 10022
#define IDM_VIEW_SCHEMES 10023
#define IDM_RESTORE_DEFAULTS 10024
#define IDM_REMOVE_SCHEME 10026
#define IDM_CHANGE_SCHEME_BITMAP 10028
#define IDM_ADD_SCHEME_NEW 10029
#define IDM_ADD_SCHEME_EXISTING 10030
#define IDM_RESET_COLORS 10031

/* The Bitmaps toolbar: the no-image button, strip image n is 3000 + n. */
#define IDC_NO_IMAGE 3000

/* Strings (the tooltips are stored under their command ids). */
#define IDS_WARN_REMOVE_ALL_BITMAPS 21
#define IDS_WARN_RESTORE_DEFAULTS 22
#define IDS_ASK_ASSOCIATION 23
#define IDS_ABOUT_TITLE 24
#define IDS_ABOUT_DESCRIPTION 25
#define IDS_ABOUT_PERMITTED_USE 26
#define IDS_ABOUT_MAKERS 27
#define IDS_ABOUT_TERMS 28
#define IDS_ABOUT_FEEDBACK 29
#define IDS_WARN_RESET_COLORS 30
/* Colour dialog titles 4001 to 4011 share the colour buttons' ids. */

/* Warning dialog. */
#define IDD_WARNING 1500
#define IDC_WARNING_TEXT 1501
#define IDC_WARNING_YES 1502
#define IDC_WARNING_DONT_SHOW 1503
#define IDC_WARNING_NO 1504
#define IDC_WARNING_GROUP 1505

/* Settings pane. */
#define IDD_SETTINGS 1600
#define IDC_SETTINGS_TABS 1601
#define IDC_SHAPE_TOOLBAR 1602
#define IDC_COLOR_TOOLBAR 1603
#define IDC_FILL_TOOLBAR 1604

/* About dialog. */
#define IDD_ABOUT 1700
#define IDC_ABOUT_BODY 1702
#define IDC_ABOUT_OK 1703
#define IDC_ABOUT_TITLE 1704

/* Options dialog. */
#define IDD_OPTIONS 1800
#define IDC_OPTIONS_CANCEL 1801
#define IDC_OPTIONS_OK 1802
#define IDC_OPTIONS_GROUP 1803
#define IDC_OPTIONS_LIST 1804
#define IDC_OPTIONS_APPLY 1805

/* Scheme dialog. */
#define IDD_SCHEME 1900
#define IDC_SCHEME_CANCEL 1901
#define IDC_SCHEME_OK 1902
#define IDC_SCHEME_BITMAP_BROWSE 1903
#define IDC_SCHEME_BITMAP 1904
#define IDC_SCHEME_FILE_BROWSE 1905
#define IDC_SCHEME_FILE 1906
#define IDC_SCHEME_FILE_LABEL 1907
#define IDC_SCHEME_GROUP 1908
#define IDC_SCHEME_BITMAP_LABEL 1909
/* Added to the New Scheme dialog at run time: the gallery of looks. */
#define IDC_SCHEME_LOOK_LABEL 1910
#define IDC_SCHEME_LOOKS 1911
#define IDC_SCHEME_DARK_PARTNER 1912

/* New Project dialog. */
#define IDD_NEW_PROJECT 2000
#define IDC_NEWPROJ_NAME_LABEL 2001
#define IDC_NEWPROJ_NAME 2002
#define IDC_NEWPROJ_FOLDER 2003
#define IDC_NEWPROJ_FOLDER_LABEL 2004
#define IDC_NEWPROJ_FOLDER_BROWSE 2005
#define IDC_NEWPROJ_SCRIPT_BROWSE 2006
#define IDC_NEWPROJ_SCRIPT 2007
#define IDC_NEWPROJ_SCRIPT_LABEL 2008
#define IDC_NEWPROJ_BITMAP_BROWSE 2009
#define IDC_NEWPROJ_BITMAP 2010
#define IDC_NEWPROJ_BITMAP_LABEL 2011
#define IDC_NEWPROJ_CANCEL 2012
#define IDC_NEWPROJ_OK 2013

/* Settings pane buttons: shapes, colours, fills. */
#define IDC_SHAPE_FIRST 4501
#define IDC_COLOR_FIRST 4001
#define IDC_FILL_NONE 4601
#define IDC_FILL_HORIZONTAL 4602
#define IDC_FILL_VERTICAL 4603
#define IDC_FILL_PATTERN 4604
#define IDC_PATTERN_NORMAL 4605
#define IDC_PATTERN_SELECTED 4606

/* The built-in scheme of the editor's own menus. */
#define BVSCHEME_TORVANE "TORVANE"

#endif
