// The Output pane and the status bar. The Output pane is read-only: only
// ShowOutputText changes it.
#include "editor/panes/text_panes.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "editor/document/document.h"
#include "editor/frame/frame_state.h"

namespace {

// What the Output pane holds: it is read-only, only ShowOutputText changes it.
std::string g_shownOutput;
HWND g_shownIn = nullptr;

}  // namespace

void ShowOutputText() {
  const HWND output = Frame().hwndOutput;
  const std::string& text = Document().outputText;
  // An edit control keeps 32767 characters unless told otherwise; the output
  // of a large project is longer than that.
  SendMessageA(output, EM_SETLIMITTEXT, 0, 0);
  if (output != g_shownIn || GetWindowTextLengthA(output) != static_cast<int>(g_shownOutput.size())) {
    SetWindowTextA(output, text.c_str());
  } else {
    // Only the part that changed is replaced: laying out a whole long text
    // again takes the edit control far longer than the save itself.
    std::size_t head = 0;
    const std::size_t common = std::min(text.size(), g_shownOutput.size());
    while (head < common && text[head] == g_shownOutput[head]) ++head;
    std::size_t tail = 0;
    while (tail < common - head && text[text.size() - 1 - tail] == g_shownOutput[g_shownOutput.size() - 1 - tail])
      ++tail;
    if (head == text.size() && head == g_shownOutput.size()) return;
    // Never split a CR LF pair, which the control keeps as one line break.
    while (head > 0 && (text[head - 1] == '\r')) --head;
    const std::string middle = text.substr(head, text.size() - head - tail);
    SendMessageA(output, EM_SETSEL, head, g_shownOutput.size() - tail);
    SendMessageA(output, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(middle.c_str()));
  }
  g_shownOutput = text;
  g_shownIn = output;
}

void SetStatusText(const std::string& text) {
  SendMessageA(Frame().hwndStatus, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(text.c_str()));
}
