// The one platform version whose features differ for us: version 4.0 (Windows
// NT 4.0, Windows 95) has no gradient fill, no gradient captions and no
// hot-light colour. Header-only, so that the libraries can use it without
// linking anything of ours.
#pragma once

constexpr bool IsVersion40(unsigned major, unsigned minor) { return major == 4 && minor == 0; }
