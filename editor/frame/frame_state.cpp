/*
 * Holds the frame's single record and hands it out by reference.
 */
#include "editor/frame/frame_state.h"

namespace {
FrameState g_frame;
}  // namespace

FrameState& Frame() { return g_frame; }
