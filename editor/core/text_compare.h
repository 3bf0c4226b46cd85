// Comparing file names and extensions the way the platform does: ASCII
// letters without regard to case, every other byte as it is.
#pragma once

#include <string_view>

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);
