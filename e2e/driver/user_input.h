// Real input, as a user gives it: keys, typed text, mouse clicks and drags,
// all through SendInput, so they reach whatever window has the focus or lies
// under the pointer, exactly as the keyboard and the mouse would.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

void PressKey(WORD vk);
// A key with modifiers held, e.g. Chord({VK_CONTROL}, 'S').
void Chord(std::initializer_list<WORD> modifiers, WORD vk);
// Types text character by character (Unicode key events).
void TypeText(const std::string& text);

void MoveMouse(POINT screen);
void Click(POINT screen);
void DoubleClick(POINT screen);
// Presses the left button at `from`, moves in steps to `to` and lets go there.
void Drag(POINT from, POINT to);

// Gives the program time to handle what it was sent.
void Settle(int milliseconds = 250);

}  // namespace e2e
