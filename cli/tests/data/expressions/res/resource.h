// Command ids of a larger program: one base per menu, every id an offset
// from it, the way big projects keep their headers.
#ifndef BRISVEL_FIXTURE_RESOURCE_H
#define BRISVEL_FIXTURE_RESOURCE_H

#define IDM                     40000
#define IDM_FILE                (IDM + 1000)
    #define IDM_FILE_NEW        (IDM_FILE + 1)
    #define IDM_FILE_OPEN       (IDM_FILE + 2)
    #define IDM_FILE_SAVE       (IDM_FILE + 3)
    #define IDM_FILE_RECENT     (IDM_FILE + 10)
    #define IDM_FILE_EXIT       (IDM_FILE + 99)
#define IDM_VIEW                (IDM + 2000)
	#define IDM_VIEW_ZOOM_FIRST (IDM_VIEW + 100)
	#define IDM_VIEW_ZOOMIN     IDM_VIEW_ZOOM_FIRST
	#define IDM_VIEW_ZOOMOUT    (IDM_VIEW_ZOOM_FIRST + 1)
	#define IDM_VIEW_ZOOM_LAST  (IDM_VIEW_ZOOMOUT)
	#define IDM_VIEW_GRID       (IDM_VIEW + 7 * 3 - 1)
/* Dialog ids, defined after the menus use some of them. */
#define IDD_RUN_DLG             300
#define IDC_BUTTON_SAVE         (IDD_RUN_DLG + 4)
#define IDC_BUTTON_RUN          (IDD_RUN_DLG + \
                                 5)
#define IDM_TOOLS               (IDM | 0x0C00)
#define IDM_TOOLS_OPTIONS       (IDM_TOOLS + 010)
#define IDM_Tools_Macro         (IDM_TOOLS + 9)
#define IDM_TOOLS_MACRO         (IDM_TOOLS + 10)
#define IDM_HELP_ABOUT          ((IDM + 3000) - (2 * 2) + ~0 + 1)

#endif
