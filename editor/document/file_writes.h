// Every project, scheme and output file the editor writes is written in
// document/, and every failure is told through ReportedWrite: the message,
// the file and the reason, owned by the frame. The single-key writes below
// give their outcome in the same form as the whole-file writes of scheme/.
#pragma once

#include <cstdint>
#include <string>

#include "base/safe_write.h"
#include "scheme/project_file.h"

// "Program Error" with the message, the file and the reason (or that the
// file's folder does not exist); true when the write went well (nothing is
// shown then).
bool ReportedWrite(const FileWriteResult& result);

// [Data] Bitmaps of a scheme file.
FileWriteResult WriteSchemeBitmapKey(const std::string& schemeFile, const std::string& bitmap);
// [Schemes] <number> of the project file: written with the stored path, or deleted.
FileWriteResult WriteProjectSchemeKey(const Project& project, std::uint32_t number, const std::string& stored);
FileWriteResult DeleteProjectSchemeKey(const Project& project, std::uint32_t number);
// [Input] Resource of the project file: the input script's stored path.
FileWriteResult WriteProjectInputKey(const Project& project, const std::string& stored);
// A new, empty scheme file.
FileWriteResult CreateEmptySchemeFile(const std::string& path);
