// The subclass procedures of the Schemes tree, the Menu Items tree and the
// Preview list.
#pragma once

#include <windows.h>

LRESULT CALLBACK SchemesTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK ItemsTreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
LRESULT CALLBACK PreviewListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
