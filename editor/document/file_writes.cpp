#include "editor/document/file_writes.h"

#include <windows.h>

#include <string>

#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/core/save_question.h"

bool ReportedWrite(const FileWriteResult& result) {
  if (result.ok) return true;
  std::string text = result.message;
  if (!result.path.empty()) text += "\n" + result.path;
  if (!result.reason.empty()) text += "\n" + result.reason;
  AskUser(Frame().hwndFrame, text.c_str(), kProgramErrorCaption, MB_OK | MB_ICONERROR);
  return false;
}
