// A function of a system library looked up the first time it is called, for a
// library that a program needs only now and then (the common dialogs): linked
// at load time it would be loaded, with everything it depends on, at every
// start. The library is taken from the system folder only, never from the
// program's folder or the current one, and stays loaded for the process.
#pragma once

#include <windows.h>

namespace win32 {

// The address of `function` in the system library `library` ("comdlg32.dll"),
// or nullptr when either cannot be found.
inline FARPROC SystemFunction(const char* library, const char* function) noexcept {
  // A fixed buffer rather than a string: the libraries that ship inside other
  // programs use this and carry no C++ run-time. LoadLibraryA takes no longer
  // path than MAX_PATH anyway.
  char path[MAX_PATH] = "";
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  UINT end = length;
  if (path[end - 1] != '\\') path[end++] = '\\';
  if (end + static_cast<UINT>(lstrlenA(library)) >= MAX_PATH) return nullptr;
  lstrcpyA(path + end, library);
  HMODULE module = LoadLibraryA(path);
  return module ? GetProcAddress(module, function) : nullptr;
}

// The same, typed, and looked up once: `static const auto f = SystemFunctionOf<...>`.
template <typename Function>
Function SystemFunctionOf(const char* library, const char* function) noexcept {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemFunction(library, function)));
}

}  // namespace win32
