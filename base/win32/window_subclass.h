// Putting a window procedure in front of a window's own, inside a program that
// is not ours. Others may subclass the same window before or after us, and the
// window may be a Unicode one:
//
// - A Unicode window stays Unicode: the procedure goes in with the W functions
//   and messages go on with CallWindowProcW (an ANSI window: the A functions).
//   The A functions would turn the window into an ANSI one, and the host would
//   get "?" for every character outside its code page.
// - The previous procedure is put back only while ours is the window's current
//   one. When someone has put a procedure in front of ours since, putting ours'
//   predecessor back would cut theirs out of the chain; ours must then stay, as
//   a procedure that passes every message on, until the window goes or ours is
//   current again.
// - Code that stays in someone else's chain must not be unloaded: PinModuleOf.
//
// Header only, so that each library compiles its own copy and none of them
// links another.
#pragma once

#include <windows.h>

namespace win32 {

class WindowSubclass {
 public:
  // Puts `proc` in front of the window's procedure. False when the window is
  // none, or this object already holds one.
  bool Install(HWND hwnd, WNDPROC proc) noexcept {
    if (!hwnd || !proc || hwnd_) return false;
    const bool unicode = IsWindowUnicode(hwnd) != FALSE;
    const LONG_PTR value = reinterpret_cast<LONG_PTR>(proc);
    const LONG_PTR previous =
        unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, value) : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, value);
    if (!previous) return false;
    hwnd_ = hwnd;
    proc_ = proc;
    previous_ = reinterpret_cast<WNDPROC>(previous);
    unicode_ = unicode;
    return true;
  }

  // Passes a message on to the procedure that was there before ours, in the
  // character set the window had when ours went in.
  LRESULT CallPrevious(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) const noexcept {
    if (!previous_) return unicode_ ? DefWindowProcW(hwnd, msg, wParam, lParam) : DefWindowProcA(hwnd, msg, wParam, lParam);
    return unicode_ ? CallWindowProcW(previous_, hwnd, msg, wParam, lParam)
                    : CallWindowProcA(previous_, hwnd, msg, wParam, lParam);
  }

  // Ours is the window's current procedure.
  bool IsCurrent() const noexcept {
    if (!hwnd_) return false;
    const LONG_PTR current =
        unicode_ ? GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) : GetWindowLongPtrA(hwnd_, GWLP_WNDPROC);
    return current == reinterpret_cast<LONG_PTR>(proc_);
  }

  // Gives the window its previous procedure back if ours is still the current
  // one. True when the window is let go (or is gone, or none was held); false
  // when a procedure sits in front of ours: ours then stays in the chain and
  // must go on passing every message on (CallPrevious) until the window is
  // destroyed (Forget at WM_NCDESTROY) or Remove succeeds later.
  bool Remove() noexcept {
    if (!hwnd_) return true;
    if (!IsWindow(hwnd_)) {
      Forget();
      return true;
    }
    if (!IsCurrent()) return false;
    const LONG_PTR previous = reinterpret_cast<LONG_PTR>(previous_);
    if (unicode_) {
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, previous);
    } else {
      SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, previous);
    }
    Forget();
    return true;
  }

  // The window is gone (WM_NCDESTROY): nothing to give back any more.
  void Forget() noexcept { *this = WindowSubclass{}; }

  HWND window() const noexcept { return hwnd_; }
  WNDPROC previous() const noexcept { return previous_; }
  bool unicode() const noexcept { return unicode_; }

 private:
  HWND hwnd_ = nullptr;
  WNDPROC proc_ = nullptr;
  WNDPROC previous_ = nullptr;
  bool unicode_ = false;
};

// Keeps the module that holds `address` loaded until the process ends. For a
// library whose window procedure sits in a chain it cannot leave: after an
// unload the window would call freed code.
inline bool PinModuleOf(const void* address) noexcept {
  HMODULE module = nullptr;
  return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                            static_cast<LPCWSTR>(address), &module) != FALSE;
}

}  // namespace win32
