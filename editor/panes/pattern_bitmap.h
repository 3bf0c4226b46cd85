// A pattern bitmap loaded from a file for the current scheme: the GDI bitmap
// in a LoadedBitmap that deletes it when its last holder lets go.
#pragma once

#include <string>

#include "scheme/scheme_record.h"

// The file as a bitmap at its own size; empty when it cannot be loaded.
LoadedBitmap LoadPatternBitmap(const std::string& path);
