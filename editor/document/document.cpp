/*
 * Keeps the editor's single document record, reached and changed through Document().
 */
#include "editor/document/document.h"

namespace {
DocumentState g_document;
}  // namespace

DocumentState& Document() { return g_document; }
