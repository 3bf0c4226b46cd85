// The few calls of the shell library the editor makes: opening the help file,
// the dropped files and the folder browser. Each is looked up the first time it
// is needed, so the shell library is not loaded at every start of the editor.
#pragma once

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "base/win32/system_function.h"

namespace shell {

template <typename Function>
Function Find(const char* name) noexcept {
  return win32::SystemFunctionOf<Function>("shell32.dll", name);
}

inline HINSTANCE Execute(HWND owner, const char* verb, const char* file, int show) noexcept {
  using Proc = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  static const Proc proc = Find<Proc>("ShellExecuteA");
  return proc ? proc(owner, verb, file, nullptr, nullptr, show) : nullptr;
}

inline UINT DropQueryFile(HDROP drop, UINT index, char* path, UINT size) noexcept {
  using Proc = UINT(WINAPI*)(HDROP, UINT, LPSTR, UINT);
  static const Proc proc = Find<Proc>("DragQueryFileA");
  return proc ? proc(drop, index, path, size) : 0;
}

inline void DropFinish(HDROP drop) noexcept {
  using Proc = void(WINAPI*)(HDROP);
  static const Proc proc = Find<Proc>("DragFinish");
  if (proc) proc(drop);
}

inline LPITEMIDLIST BrowseForFolder(BROWSEINFOA* info) noexcept {
  using Proc = LPITEMIDLIST(WINAPI*)(BROWSEINFOA*);
  static const Proc proc = Find<Proc>("SHBrowseForFolderA");
  return proc ? proc(info) : nullptr;
}

inline BOOL PathFromIDList(LPCITEMIDLIST list, char* path) noexcept {
  using Proc = BOOL(WINAPI*)(LPCITEMIDLIST, LPSTR);
  static const Proc proc = Find<Proc>("SHGetPathFromIDListA");
  return proc ? proc(list, path) : FALSE;
}

inline HRESULT Malloc(IMalloc** result) noexcept {
  using Proc = HRESULT(WINAPI*)(IMalloc**);
  static const Proc proc = Find<Proc>("SHGetMalloc");
  return proc ? proc(result) : E_FAIL;
}

}  // namespace shell
