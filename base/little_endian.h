// Little-endian values in byte buffers: the BVSCHEME resource, the struct form
// of the profile files, bitmap file headers. Header-only, so that the libraries
// can use it without linking anything of ours.
#pragma once

#include <cstdint>

inline std::uint16_t ReadLe16(const void* at) {
  const auto* b = static_cast<const unsigned char*>(at);
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

inline std::uint32_t ReadLe32(const void* at) {
  const auto* b = static_cast<const unsigned char*>(at);
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

inline void WriteLe32(void* at, std::uint32_t value) {
  auto* b = static_cast<unsigned char*>(at);
  for (int k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(value >> (8 * k));
}
