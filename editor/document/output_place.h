// The output script is written only where it replaces no file the project
// reads.
#pragma once

#include <optional>
#include <string>

#include "base/safe_write.h"
#include "editor/core/output_place.h"
#include "scheme/project_file.h"
#include "scheme/scheme_record.h"

// The file the project's output script would replace among the files the
// project reads: its project file, input script, scheme files and each
// scheme's strip and pattern bitmaps, read from the scheme files (and, for
// the current scheme when given, from memory as well).
std::optional<ProjectReadFile> OutputScriptClash(const Project& project, const Scheme* current);

// A failed write naming the file when the project's output script would
// replace a file the project reads; success otherwise.
FileWriteResult CheckOutputPlace(const Project& project, const Scheme* current);
// The open document's output text written to its output script, unless that
// would replace a file the project reads.
FileWriteResult WriteDocumentOutput();
