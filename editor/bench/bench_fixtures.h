// The files the editor benchmarks open, made at bench time: a resource
// script, a bitmap strip and scheme files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/ini_profile.h"
#include "base/safe_write.h"
#include "scheme/scheme_record.h"

namespace bench {

inline double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// A script of `entries` menu entries: menus of 20 popups with 24 commands
// each; the commands have the ids 1000, 1001 and so on.
inline std::string Script(int entries) {
  std::string s;
  int count = 0, id = 1000;
  while (count < entries) {
    s += "IDR_MENU" + std::to_string(count) + " MENU\r\nBEGIN\r\n";
    ++count;
    for (int popup = 0; popup < 20 && count < entries; ++popup) {
      s += "  POPUP \"&Popup " + std::to_string(popup) + "\"\r\n  BEGIN\r\n";
      ++count;
      for (int item = 0; item < 24 && count < entries; ++item, ++count) {
        s += "    MENUITEM \"Command number " + std::to_string(id) + "\\tCtrl+K\", " + std::to_string(id) + "\r\n";
        ++id;
      }
      s += "  END\r\n";
    }
    s += "END\r\n\r\n";
  }
  return s;
}

// A 24-bit strip of `images` 16 x 16 images.
inline std::string Strip(int images) {
  const int width = 16 * images, stride = (width * 3 + 3) & ~3;
  std::string b = "BM";
  auto u32 = [&b](std::uint32_t v) { for (int k = 0; k < 4; ++k) b += static_cast<char>((v >> (8 * k)) & 255); };
  auto u16 = [&b](std::uint32_t v) { b += static_cast<char>(v & 255); b += static_cast<char>((v >> 8) & 255); };
  u32(54 + stride * 16); u32(0); u32(54); u32(40); u32(width); u32(16); u16(1); u16(24);
  u32(0); u32(stride * 16); u32(2835); u32(2835); u32(0); u32(0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < width; ++x) { b += static_cast<char>(x * 7); b += static_cast<char>(y * 9); b += '\x40'; }
    b.append(static_cast<std::size_t>(stride - width * 3), '\0');
  }
  return b;
}

// A scheme file of `items` items, commands firstId on, images 1 to 4.
inline void WriteScheme(const std::string& path, const std::string& strip, int items, std::uint32_t firstId) {
  IniDocument doc;
  std::vector<SchemeItem> table(static_cast<std::size_t>(items));
  for (int i = 0; i < items; ++i) table[i] = SchemeItem{firstId + static_cast<std::uint32_t>(i), {1, 2, 3, 4}};
  unsigned char header[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  header[0] = static_cast<unsigned char>(items & 255);
  header[1] = static_cast<unsigned char>(items >> 8);
  doc.WriteStruct("Data", "Headers", header, sizeof header);
  if (items) doc.WriteStruct("Data", "Items", table.data(), 8u * table.size());
  doc.WriteString("Data", "Bitmaps", strip);
  WriteFileSafely(path, doc.Text());
}

// Deletes the files of a folder of the bench's own, then the folder.
inline void RemoveBenchFolder(const std::string& folder) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + data.cFileName).c_str());
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  RemoveDirectoryA(folder.c_str());
}

}  // namespace bench
