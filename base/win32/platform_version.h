// Whether the running platform reports version 4.0 (base/platform_version.h).
#pragma once

#include <windows.h>

#include "base/platform_version.h"

// GetVersionExA is the platform's own word (a program without a manifest that
// names newer systems hears 6.2 on them, which is just as good here). When the
// call fails the platform is taken to be newer.
inline bool PlatformReportsVersion40() noexcept {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL known = GetVersionExA(&info);
#pragma GCC diagnostic pop
  return known && IsVersion40(info.dwMajorVersion, info.dwMinorVersion);
}
