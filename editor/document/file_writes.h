// Every project, scheme and output file the editor writes goes through here:
// the write is made and, when it fails, the user is told which file and why.
#pragma once

#include "base/safe_write.h"

// "Program Error" with the message, the file and the reason; true when the
// write went well (nothing is shown then).
bool ReportedWrite(const FileWriteResult& result);
