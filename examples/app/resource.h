//{{NO_DEPENDENCIES}}
// Command and resource ids of Quillpad, the example application.
// Used by app.rc and by the program's sources.
//
#define IDR_MAINFRAME                   128
#define IDR_CONTEXT                     129
#define IDR_ACCEL                       130
#define IDR_TOOLS                       131
#define IDD_ABOUTBOX                    100
#define IDD_GOTO                        101
#define IDS_APP_TITLE                   102
#define IDS_READY                       103
#define IDC_LINE                        1000
#define IDC_STATIC_LINE                 1001
#ifndef IDC_STATIC
#define IDC_STATIC                      (-1)
#endif

// File
#define IDM_FILE_NEW                    40001
#define IDM_FILE_OPEN                   40002
#define IDM_FILE_SAVE                   40003
#define IDM_FILE_SAVEAS                 40004
#define IDM_FILE_PRINT                  40005
#define IDM_FILE_MRU1                   40011
#define IDM_FILE_MRU2                   40012
#define IDM_FILE_MRU3                   40013
#define IDM_FILE_EXIT                   40019L

// Edit: the block the tools window shares, kept in hexadecimal as in the old sources
#define IDM_EDIT_UNDO                   0x9E00
#define IDM_EDIT_REDO                   0x9E01
#define IDM_EDIT_CUT                    0x9E02
#define IDM_EDIT_COPY                   0x9E03
#define IDM_EDIT_PASTE                  0x9E04
#define IDM_EDIT_FIND                   0x9E05
#define IDM_EDIT_REPLACE                0x9E06
#define IDM_EDIT_GOTO                   0x9E07
#define IDM_EDIT_SELECTALL              0x9E08

// View
#define IDM_VIEW_TOOLBAR                40201
#define IDM_VIEW_STATUSBAR              40202
#define IDM_VIEW_WORDWRAP               40203
#define IDM_VIEW_ZOOMIN                 40211
#define IDM_VIEW_ZOOMOUT                40212
#define IDM_VIEW_ZOOMRESET              40213

// Tools (MENUEX)
#define IDM_TOOLS_POPUP                 40300
#define IDM_TOOLS_SPELL                 40301
#define IDM_TOOLS_WORDCOUNT             40302
#define IDM_TOOLS_MACROS                40310
#define IDM_TOOLS_RECORD                40311
#define IDM_TOOLS_PLAY                  40312
#define IDM_TOOLS_OPTIONS               40320

// Help
#define IDM_HELP_CONTENTS               40401
#define IDM_HELP_ABOUT                  40402

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        132
#define _APS_NEXT_COMMAND_VALUE         40403
#define _APS_NEXT_CONTROL_VALUE         1002
#define _APS_NEXT_SYMED_VALUE           104
#endif
#endif
