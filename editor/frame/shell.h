// The editor shell's operations: start-up, the frame and its message loop,
// the panes, the commands, the settings file and the small dialogs. Other
// parts of the editor call these; each is defined in the file named beside it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

// editor_startup.cpp: the start-up in its order, the frame class, the loop.
void RunStartup(HINSTANCE instance, const char* commandLine);
void RegisterFrameClass();
HWND CreateFrameWindow();  // creates, shows maximised, loads the accelerators
int RunMessageLoop();
int EditorMain(HINSTANCE instance);

// frame_window.cpp
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
// mdi_client.cpp
LRESULT CALLBACK MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
void CreateFrameFonts();

// save_project.cpp: the pattern check, then the scheme file and the output
// script; false (after telling the user) when any of them fails.
bool SaveProject();

// panes.cpp
void CreatePanes();
// The 31-row button table: rows 0 to 5 the shape buttons, row 6 the no-image
// button, rows 7 to 30 the main toolbar.
const TBBUTTON* ButtonTable();
constexpr int kShapeButtonRow = 0;
constexpr int kShapeButtonCount = 6;
constexpr int kNoImageButtonRow = 6;
constexpr int kMainToolbarRow = 7;
constexpr int kMainToolbarButtonCount = 24;

// strip_pick.cpp: the Bitmaps toolbar's strip buttons and the drag cursor.
void AddStripButtons();
int GetPickedImage();
HICON MakeDragCursor(int index);
void ReleasePickedImage(HWND control, HCURSOR savedCursor);

// pane_subclass.cpp
LRESULT CALLBACK SchemesTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK ItemsTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK PreviewListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// commands.cpp
// False for an id that is neither a command nor an image pick.
bool OnFrameCommand(HWND frame, int id);
void ToggleView(HWND dock, int viewCommand);
bool RunWarningGate(int stringId);  // true: go on
bool ChooseFileToOpen(HWND owner, const char* filter, const char* title, char* path, DWORD extraFlags = 0);

// command_states_win32.cpp
void UpdateCommandStates();
void EnableCommand(int id, bool enable);
void SetViewCheck(bool shown, int viewCommand);

// settings_file.cpp
void BuildIniPath();
void BuildHelpPath();
void ReadAreaColors();
void SaveWindowLayout();
int LoadWindowLayout();

// file_association.cpp
void CheckFileAssociation();
void CheckGradientSupport();

// warning_dialog.cpp, about_dialog.cpp
INT_PTR CALLBACK WarningDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
INT_PTR CALLBACK AboutDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// The screen colour of a ColorValue, system colours looked up now.
COLORREF ResolveOnScreen(std::uint32_t colorValue);

// Loads a string-table entry (empty when there is none).
void LoadStringText(int id, char* buffer, int size);
