/*
 * Builds INPUT records for keys, characters and the mouse and injects them with SendInput. Send
 * passes a batch in one call, so no other input comes between its events. The key, text and mouse
 * actions each end with a pause, in which the receiving program can react before the caller goes
 * on.
 */
#include "user_input.h"

#include <vector>

namespace e2e {
namespace {

INPUT KeyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Absolute coordinates of SendInput: 0 to 65535 across the primary screen.
INPUT MouseInput(POINT screen, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Half the width is added to round to the nearest value. Dividing by width - 1 puts the last
  // pixel at the far end: with 1920 pixels, x = 1919 gives 65535.
  in.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
  in.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
  // Button events carry the position too, so a press lands on the given point even if the pointer
  // was moved meanwhile.
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return in;
}

}  // namespace

void Settle(int milliseconds) { Sleep(milliseconds); }

void PressKey(WORD vk) {
  Send({KeyInput(vk, false), KeyInput(vk, true)});
  Settle(120);
}

void Chord(std::initializer_list<WORD> modifiers, WORD vk) {
  std::vector<INPUT> inputs;
  for (WORD m : modifiers) inputs.push_back(KeyInput(m, false));
  inputs.push_back(KeyInput(vk, false));
  inputs.push_back(KeyInput(vk, true));
  // Modifiers are released in reverse order: Ctrl down, Shift down, key, Shift up, Ctrl up.
  for (auto m = modifiers.end(); m != modifiers.begin();) inputs.push_back(KeyInput(*--m, true));
  Send(inputs);
  Settle(150);
}

void TypeText(const std::string& text) {
  for (unsigned char c : text) {
    INPUT down{}, up{};
    down.type = up.type = INPUT_KEYBOARD;
    // Each byte goes out as one UTF-16 unit, so plain ASCII arrives as written.
    down.ki.wScan = up.ki.wScan = c;
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    up.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    Send({down, up});
    Sleep(5);
  }
  Settle(100);
}

void MoveMouse(POINT screen) {
  Send({MouseInput(screen, 0)});
  Settle(60);
}

void Click(POINT screen) {
  MoveMouse(screen);
  Send({MouseInput(screen, MOUSEEVENTF_LEFTDOWN)});
  Sleep(40);
  Send({MouseInput(screen, MOUSEEVENTF_LEFTUP)});
  Settle(200);
}

void DoubleClick(POINT screen) {
  MoveMouse(screen);
  // The two presses come about 60 ms apart, well within the platform's default double-click time
  // of 500 ms.
  for (int i = 0; i < 2; ++i) {
    Send({MouseInput(screen, MOUSEEVENTF_LEFTDOWN)});
    Sleep(20);
    Send({MouseInput(screen, MOUSEEVENTF_LEFTUP)});
    Sleep(40);
  }
  Settle(250);
}

void Drag(POINT from, POINT to) {
  MoveMouse(from);
  Send({MouseInput(from, MOUSEEVENTF_LEFTDOWN)});
  Sleep(80);
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing makes step 12 land exactly on the target: from x = 100 to 220
    // the stops are 110, 120 and so on to 220.
    POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
    Send({MouseInput(p, 0)});
    Sleep(30);
  }
  Send({MouseInput(to, MOUSEEVENTF_LEFTUP)});
  Settle(300);
}

}  // namespace e2e
