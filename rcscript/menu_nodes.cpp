/*
 * Stores the menu entries in script order, finds them by id and works out their places in the
 * tree. The id index is filled lazily: firstById_ covers the first indexed_ entries, and a look-up
 * extends it over those appended since. Changing an id or dropping entries empties the index,
 * because its positions may no longer hold.
 */
#include "rcscript/menu_nodes.h"

#include "rcscript/tokens.h"

MenuTreeNode& NodeList::Append() {
  nodes_.emplace_back();
  return nodes_.back();
}

void NodeList::clear() {
  nodes_.clear();
  firstById_.clear();
  indexed_ = 0;
}

void NodeList::Truncate(std::size_t count) {
  if (count >= nodes_.size()) return;
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(count), nodes_.end());
  firstById_.clear();
  indexed_ = 0;
}

void NodeList::SetId(std::size_t i, std::uint32_t id) {
  nodes_[i].id = id;
  // With nothing indexed yet there is nothing to discard, so setting many ids before the first
  // look-up stays cheap.
  if (indexed_ > 0) {  // the look-up index saw the old id
    firstById_.clear();
    indexed_ = 0;
  }
}

void NodeList::RemoveZeroIds(std::size_t from) {
  std::size_t out = from;
  for (std::size_t i = from; i < nodes_.size(); ++i) {
    if (nodes_[i].id == 0) continue;
    // Survivors slide down in place: ids 5, 0, 7 become 5, 7. The test avoids moving an entry onto
    // itself, which could lose its text.
    if (out != i) nodes_[out] = std::move(nodes_[i]);
    ++out;
  }
  nodes_.resize(out);
  if (indexed_ > 0) {
    firstById_.clear();
    indexed_ = 0;
  }
}

std::ptrdiff_t NodeList::FirstWithId(std::uint32_t id) const {
  for (; indexed_ < nodes_.size(); ++indexed_) {
    // emplace leaves an existing key alone, so the first entry wins: with ids 7, 9, 7, id 7 gives
    // index 0.
    firstById_.emplace(nodes_[indexed_].id, static_cast<std::uint32_t>(indexed_));
  }
  auto it = firstById_.find(id);
  return it == firstById_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

void AddMenuNode(NodeList& nodes, std::string_view text, std::uint32_t id, std::int32_t level, bool isPopup) {
  MenuTreeNode& node = nodes.Append();
  node.id = id;
  node.level = level;
  node.isPopup = isPopup ? 1 : 0;
  node.text = CleanMenuText(text);
}

bool IsAssignableItem(const NodeList& nodes, std::uint32_t id) {
  std::ptrdiff_t i = nodes.FirstWithId(id);
  if (i < 0) return false;
  const MenuTreeNode& node = nodes[static_cast<std::size_t>(i)];
  return node.level >= 2 && node.id != POPUP_ID;
}

std::vector<MenuTreePlace> PlaceMenuTree(const NodeList& nodes) {
  std::vector<MenuTreePlace> places;
  places.reserve(nodes.size());
  // The most recent header or popup of each level 0..255.
  std::vector<std::ptrdiff_t> parentOfLevel(256, -1);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const MenuTreeNode& node = nodes[i];
    MenuTreePlace place{-1, 2, 1};
    if (node.level == 0) {
      place.image = 0;
    } else if (node.level == 1 || node.id == POPUP_ID) {
      place.image = 1;
    }
    // Level 256 still has a parent slot, 255; negative or deeper levels stay under the root.
    if (node.level >= 1 && node.level <= 256) place.parent = parentOfLevel[node.level - 1];
    // A parent always has a smaller index, so its depth is already known.
    if (place.parent >= 0) place.depth = places[place.parent].depth + 1;
    if (node.isPopup == 1 && node.level >= 0 && node.level <= 255) {
      parentOfLevel[node.level] = static_cast<std::ptrdiff_t>(i);
    }
    places.push_back(place);
  }
  return places;
}
