#include "editor/frame/frame_state.h"

#include "editor/app/settings_file.h"
#include "editor/dialogs/warning_dialog.h"
#include "editor/document/document.h"
#include "editor/panes/preview_pane.h"
#include "editor/panes/settings_pane.h"
#include "editor/panes/strip_pick.h"

namespace {
FrameState g_frame;
}  // namespace

FrameState& Frame() { return g_frame; }

void ResetEditorStateForTesting() {
  g_frame = FrameState{};
  Document() = DocumentState{};
  Strip() = StripState{};
  SettingsControls() = SettingsPaneState{};
  PreviewImages().Reset();
  EditorSettings() = AppSettings{};
  WarningAnswer() = kWarnNo;
}
