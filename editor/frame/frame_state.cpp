#include "editor/frame/frame_state.h"

namespace {
FrameState g_frame;
DocumentState g_document;
}  // namespace

FrameState& Frame() { return g_frame; }
DocumentState& Document() { return g_document; }

void ResetEditorStateForTesting() {
  g_frame = FrameState{};
  g_document = DocumentState{};
}
