/*
 * Performs single-key and empty-file writes and turns each outcome into a FileWriteResult. A
 * default result means success; a failed one carries the message, the file and the system's
 * reason. The writers show nothing themselves: their caller hands the result to ReportedWrite,
 * which tells a failure and returns whether to go on.
 */
#include "editor/document/file_writes.h"

#include <windows.h>

#include "base/ini_profile.h"
#include "base/numbers.h"
#include "editor/core/save_question.h"
#include "editor/core/scheme_dialog_checks.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "scheme/file_messages.h"
#include "scheme/scheme_file.h"

namespace {

// A plain file of that name does not count as a folder.
bool FolderExists(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The number is read as signed: 3 gives "3", while 4294967295 would give "-1". Writing and
// deleting share this helper, so both reach the same key.
std::string KeyOfNumber(std::uint32_t number) { return IntToDecimal(static_cast<std::int32_t>(number)); }

}  // namespace

bool ReportedWrite(const FileWriteResult& result) {
  if (result.ok) return true;
  // A folder that is gone (moved, a drive not there) is named as the cause,
  // which the system's reason for the write alone does not make plain.
  const std::string folder = FolderOfPath(result.path);
  // With no path, or a path without a folder part, there is no folder to blame, so it counts as
  // existing and the disk is not asked.
  const bool folderExists = result.path.empty() || folder.empty() || FolderExists(folder);
  const std::string text = FileWriteFailureText(result, folderExists);
  AskUser(Frame().hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}

FileWriteResult WriteSchemeBitmapKey(const std::string& schemeFile, const std::string& bitmap) {
  std::string reason;
  if (ini::WriteString(schemeFile, "Data", "Bitmaps", bitmap, &reason)) return {};
  return FileWriteResult{false, kSchemeWriteErrorText, schemeFile, reason};
}

FileWriteResult WriteProjectSchemeKey(const Project& project, std::uint32_t number, const std::string& stored) {
  std::string reason;
  if (ini::WriteString(project.projectPath, "Schemes", KeyOfNumber(number), stored, &reason))
    return {};
  return FileWriteResult{false, kProjectWriteErrorText, project.projectPath, reason};
}

FileWriteResult DeleteProjectSchemeKey(const Project& project, std::uint32_t number) {
  std::string reason;
  if (ini::DeleteKey(project.projectPath, "Schemes", KeyOfNumber(number), &reason))
    return {};
  return FileWriteResult{false, kProjectWriteErrorText, project.projectPath, reason};
}

FileWriteResult CreateEmptySchemeFile(const std::string& path) {
  // Told without the file's name, as the scheme dialog always said it.
  if (WriteFileSafely(path, "")) return {};
  // The empty path also makes ReportedWrite pass over its folder check.
  return FileWriteResult{false, kCreateSchemeErrorText, "", ""};
}

FileWriteResult WriteProjectInputKey(const Project& project, const std::string& stored) {
  std::string reason;
  if (ini::WriteString(project.projectPath, "Input", "Resource", stored, &reason)) return {};
  return FileWriteResult{false, kProjectWriteErrorText, project.projectPath, reason};
}
