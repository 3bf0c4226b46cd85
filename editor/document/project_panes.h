// Small steps that opening, creating and changing projects and schemes share:
// the Output pane's text, the Schemes menu's states, the end of a pick, the
// save question, selections made by the program itself, and reporting a
// failed write.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "base/safe_write.h"
#include "editor/core/save_question.h"

// Shows the document's output text whole in the Output pane.
void ShowOutputText();

// "Add Scheme" and "Change Scheme Bitmap" enabled; "Remove Scheme" while the
// project holds more than one scheme.
void EnableSchemeCommands();
void UpdateRemoveSchemeState();

// Ends a pick: the drag cursor goes, the two drop targets get their own
// cursors back, nothing stays picked.
void EndPick();

// The save question about the open project, owned by the frame.
SaveQuestionOutcome AskToSaveProject();

// Selects a node of the Schemes tree (nullptr: none) without the frame
// reacting to it.
void SelectSchemeNodeQuietly(HTREEITEM item);
// Deletes every node of a tree without the frame reacting to the selection
// going away.
void DeleteAllTreeNodesQuietly(HWND tree);

// Scheme data goes only into ".bvs" files, whatever a project file names:
// false, after telling the user which file, for any other current scheme file.
bool CurrentSchemeFileWritable();

// "Program Error" with the message, the file and the reason.
void ReportFileWriteFailure(const FileWriteResult& result);

// The first part of the status bar.
void SetStatusText(const std::string& text);

// Scheme files are read with the pattern bitmaps loaded as the editor loads
// them (LoadPatternBitmap).
void InstallPatternLoader();
