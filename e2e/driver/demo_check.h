// The customised application, built from an output script, run as a user
// runs it: its menu opened by keyboard, the popup compared with the expected
// look (what the editor's Preview showed, or the values given on the command
// line).
#pragma once

#include <string>
#include <vector>

#include "steps.h"

namespace e2e {

// A scheme the demo application carries besides those it shows.
struct ExpectedScheme {
  std::string name;
  unsigned long style = 0, fill = 0;
};

struct DemoPaths {
  std::string demo;          // the demo application built with the output script
  std::string strip;         // the strip it hands to Bvrun (the project's strip)
  std::string previewFacts;  // the expected look: what the editor's Preview showed, or what was set
  std::string shots;
  std::vector<ExpectedScheme> otherSchemes;
};

void RunDemoCheck(const DemoPaths& paths, Steps& steps);

}  // namespace e2e
