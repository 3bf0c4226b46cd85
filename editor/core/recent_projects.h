// The recent-projects list of the File menu: the most recent first, each
// project once (file names compared as the platform does), at most four.
#pragma once

#include <string>
#include <vector>

constexpr std::size_t kRecentProjectCount = 4;

// The list after the project at path was opened.
std::vector<std::string> WithRecentProject(const std::vector<std::string>& list, const std::string& path);
// The list without path.
std::vector<std::string> WithoutRecentProject(const std::vector<std::string>& list, const std::string& path);
// A menu item's text: "&1 " and the path, with every & doubled so that a
// path shows as it is rather than underlining a letter.
std::string RecentProjectMenuText(std::size_t index, const std::string& path);
