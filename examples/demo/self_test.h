// "demo.exe /selftest PREFIX": opens the File menu under the Blue scheme and
// the View menu under Weave the way a user would (keyboard), takes a
// screenshot of each (PREFIX_blue.bmp, PREFIX_weave.bmp), checks a few
// pixels of the highlighted and a plain item, and quits. The exit code is 0
// when every pixel was as the scheme says.
#pragma once

#include <windows.h>

void StartSelfTest(HWND hwnd, const char* prefix);
int SelfTestResult();
