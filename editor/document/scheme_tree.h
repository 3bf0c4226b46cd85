// The Schemes tree: the root "Schemes" and one node per scheme of the
// project, in list order, each carrying the scheme's number.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "scheme/project_file.h"

enum SchemeTreeImage { kImageScheme = 0, kImageSchemesRoot = 1 };

// Inserts the root and the schemes' nodes; gives the last node inserted.
HTREEITEM FillSchemeTree(HWND tree, const std::vector<SchemeListEntry>& schemes);

// The node of the scheme with this number; nullptr when there is none.
HTREEITEM FindSchemeNode(HWND tree, std::uint32_t number);

// The current scheme's node is bold, every other node plain.
void ShowCurrentScheme(HWND tree, std::uint32_t number);

// Selects a node of the Schemes tree (nullptr: none) without the frame
// reacting to it.
void SelectSchemeNodeQuietly(HTREEITEM item);
// Deletes every node of a tree without the frame reacting to the selection
// going away.
void DeleteAllTreeNodesQuietly(HWND tree);
