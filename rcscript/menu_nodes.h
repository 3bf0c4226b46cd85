// The menus of a resource script as a flat list of entries in script order:
// one per MENU or MENUEX resource (its header), one per popup and one per
// command item. The Menu Items tree is built from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The id of a menu header and of a popup that has no id of its own.
constexpr std::uint32_t POPUP_ID = 0xFFFFFFu;

struct MenuTreeNode {
  std::uint32_t id = 0;     // command id, or POPUP_ID; never 0
  std::int32_t level = 0;   // 0 menu header, 1 menu bar, 2 a top-level popup's entries, ...
  std::int32_t isPopup = 0; // 1 for a header or a popup, 0 for a command item
  std::string text;         // cleaned menu text; the resource name for a header
};

class NodeList {
 public:
  // Appends a zero-filled entry and returns it. Appending is amortised
  // constant time; references are valid only until the next append.
  MenuTreeNode& Append();

  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  const MenuTreeNode& operator[](std::size_t i) const { return nodes_[i]; }
  std::vector<MenuTreeNode>::const_iterator begin() const { return nodes_.begin(); }
  std::vector<MenuTreeNode>::const_iterator end() const { return nodes_.end(); }
  void clear();
  void reserve(std::size_t count) { nodes_.reserve(count); }
  // Drops the entries from index `count` on.
  void Truncate(std::size_t count);

  // For loaders that learn an entry's id after appending it.
  void SetId(std::size_t i, std::uint32_t id);
  // Drops the entries from index `from` on whose id is 0, keeping the order.
  void RemoveZeroIds(std::size_t from);

  // Index of the first entry with this id, or -1.
  std::ptrdiff_t FirstWithId(std::uint32_t id) const;

 private:
  std::vector<MenuTreeNode> nodes_;
  // Built on the first look-up after a change, so that asking about every
  // entry of a large list stays linear.
  mutable std::unordered_map<std::uint32_t, std::uint32_t> firstById_;
  mutable std::size_t indexed_ = 0;
};

// Appends an entry; the text goes through CleanMenuText.
void AddMenuNode(NodeList& nodes, std::string_view text, std::uint32_t id, std::int32_t level, bool isPopup);

// True when the menu entry with this id can take images: the first entry with
// the id stands at level 2 or deeper and is not an id-less popup. Commands on
// the menu bar, headers, and ids with no entry cannot.
bool IsAssignableItem(const NodeList& nodes, std::uint32_t id);

// Where each entry goes in the Menu Items tree, whose root is "Menu Items".
struct MenuTreePlace {
  std::ptrdiff_t parent;  // index of the parent entry, -1 for the root
  int image;              // 0 menu header, 1 menu bar entry or id-less popup, 2 anything else
  int depth;              // 1 for a child of the root, 2 below that, ...
};

// The tree's rule: a header hangs under the root; an entry of level n under
// the most recent header or popup of level n - 1, or under the root when
// there is none (as for levels that unbalanced BEGIN/END leave out of range).
std::vector<MenuTreePlace> PlaceMenuTree(const NodeList& nodes);

constexpr const char* kMenuTreeRootText = "Menu Items";
