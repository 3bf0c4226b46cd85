#include "editor/core/recent_projects.h"

#include "editor/core/text_compare.h"

std::vector<std::string> WithoutRecentProject(const std::vector<std::string>& list, const std::string& path) {
  std::vector<std::string> rest;
  for (const std::string& entry : list)
    if (!entry.empty() && !EqualsIgnoringCase(entry, path)) rest.push_back(entry);
  return rest;
}

std::vector<std::string> WithRecentProject(const std::vector<std::string>& list, const std::string& path) {
  std::vector<std::string> result{path};
  for (const std::string& entry : WithoutRecentProject(list, path)) {
    if (result.size() == kRecentProjectCount) break;
    result.push_back(entry);
  }
  return result;
}

std::string RecentProjectMenuText(std::size_t index, const std::string& path) {
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}
