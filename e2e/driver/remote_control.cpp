/*
 * Asks tree, list, tab and toolbar controls of another process about their items. A message that
 * passes a pointer gets it from a RemoteBlock: the request is written into the control's own
 * process, the message sent through Ask, and the answer read back before the block is freed.
 * AskRect does this for rectangles, while the two TVITEMA queries do it themselves. Questions
 * whose answer fits the message result, such as the next tree item, need no block. A failed step
 * ends in an empty rectangle, an empty text or a zero.
 */
#include "remote_control.h"

#include <cstring>
#include <vector>

namespace e2e {
namespace {

// A block of memory inside the process that owns a window.
class RemoteBlock {
 public:
  RemoteBlock(HWND owner, size_t size) : size_(size) {
    DWORD pid = 0;
    // A window that no longer exists leaves pid at 0, for which OpenProcess fails, so the block
    // ends up not ok().
    GetWindowThreadProcessId(owner, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBlock() {
    // The memory goes first, because VirtualFreeEx still needs the process handle. MEM_RELEASE
    // demands the size 0.
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  // A copy would free the same memory and close the same handle a second time.
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  bool ok() const { return address_ != nullptr; }
  void* address() const { return address_; }
  LPARAM param() const { return reinterpret_cast<LPARAM>(address_); }
  bool Write(const void* data, size_t size, size_t offset = 0) {
    return ok() && WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
  }
  bool Read(void* data, size_t size, size_t offset = 0) const {
    return ok() && ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  size_t size_;
};

// Waits at most 3 seconds, so a hung program cannot block the session. A message that got no
// answer gives 0, the same as an answer of 0.
LRESULT Ask(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(hwnd, msg, wParam, lParam, SMTO_ABORTIFHUNG, 3000, &result);
  return static_cast<LRESULT>(result);
}

// Sends `msg` with a pointer to a RECT that holds `in` and returns what the
// control wrote there; an empty rectangle when it answered 0.
RECT AskRect(HWND hwnd, UINT msg, WPARAM wParam, const RECT& in) {
  RemoteBlock block(hwnd, sizeof(RECT));
  RECT out{};
  if (!block.Write(&in, sizeof in)) return out;
  if (!Ask(hwnd, msg, wParam, block.param())) return out;
  block.Read(&out, sizeof out);
  return out;
}

}  // namespace

RECT TreeItemRect(HWND tree, HTREEITEM item, bool textOnly) {
  // The control reads the item from the rectangle's first bytes.
  RECT in{};
  static_assert(sizeof(HTREEITEM) <= sizeof(RECT), "item handle fits");
  // On 64-bit Windows the 8 bytes of the handle cover left and top.
  std::memcpy(&in, &item, sizeof item);
  return AskRect(tree, TVM_GETITEMRECT, textOnly ? TRUE : FALSE, in);
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
  const size_t textSize = 260;
  // One block holds the record and, right behind it, the text buffer.
  RemoteBlock block(tree, sizeof(TVITEMA) + textSize);
  TVITEMA tv{};
  tv.mask = TVIF_TEXT | TVIF_HANDLE;
  tv.hItem = item;
  // An address in the other process, not to be followed here. If the allocation failed, Write
  // below returns false before the message is sent.
  tv.pszText = static_cast<char*>(block.address()) + sizeof(TVITEMA);
  tv.cchTextMax = static_cast<int>(textSize);
  if (!block.Write(&tv, sizeof tv) || !Ask(tree, TVM_GETITEMA, 0, block.param())) return "";
  // One byte longer than what is read, so the text ends in a zero even when the buffer comes back
  // full.
  std::vector<char> text(textSize + 1, '\0');
  block.Read(text.data(), textSize, sizeof(TVITEMA));
  return text.data();
}

LPARAM TreeItemParam(HWND tree, HTREEITEM item) {
  RemoteBlock block(tree, sizeof(TVITEMA));
  TVITEMA tv{};
  tv.mask = TVIF_PARAM | TVIF_HANDLE;
  tv.hItem = item;
  if (!block.Write(&tv, sizeof tv) || !Ask(tree, TVM_GETITEMA, 0, block.param())) return 0;
  block.Read(&tv, sizeof tv);
  return tv.lParam;
}

HTREEITEM FindTreeItem(HWND tree, const std::string& prefix) {
  std::vector<HTREEITEM> pending;
  if (auto root = reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))) pending.push_back(root);
  // Depth first, siblings in order: a stack of the next siblings still to visit.
  while (!pending.empty()) {
    HTREEITEM item = pending.back();
    pending.pop_back();
    if (TreeItemText(tree, item).compare(0, prefix.size(), prefix) == 0) return item;
    // The sibling is pushed before the child, so the child is popped first. With A holding A1 and
    // followed by B, the order is A, A1, B.
    if (auto next = reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
      pending.push_back(next);
    if (auto child = reinterpret_cast<HTREEITEM>(Ask(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))))
      pending.push_back(child);
  }
  return nullptr;
}

RECT ListItemRect(HWND list, int index, int part) {
  RECT in{};
  // LVM_GETITEMRECT takes the wanted part from the left member of the rectangle it then fills.
  in.left = part;
  return AskRect(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), in);
}

RECT ToolbarButtonRect(HWND toolbar, int commandId) {
  // TB_GETITEMRECT counts buttons by index, so the command id is translated first; an unknown id
  // gives -1.
  const LRESULT index = Ask(toolbar, TB_COMMANDTOINDEX, static_cast<WPARAM>(commandId), 0);
  if (index < 0) return RECT{};
  return AskRect(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index), RECT{});
}

RECT TabItemRect(HWND tab, int index) { return AskRect(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), RECT{}); }

bool ToolbarButtonChecked(HWND toolbar, int commandId) {
  return Ask(toolbar, TB_ISBUTTONCHECKED, static_cast<WPARAM>(commandId), 0) != 0;
}

}  // namespace e2e
