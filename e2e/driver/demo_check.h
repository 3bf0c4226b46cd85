// The customised application, built from the editor's output script, run as
// a user runs it: its menu opened by keyboard, the popup compared with what
// the editor's Preview showed.
#pragma once

#include <string>

#include "steps.h"

namespace e2e {

struct DemoPaths {
  std::string demo;          // the demo application built with the output script
  std::string strip;         // the strip it hands to Bvrun (the project's strip)
  std::string previewFacts;  // what the editor's Preview showed, written by the editor session
  std::string shots;
};

void RunDemoCheck(const DemoPaths& paths, Steps& steps);

}  // namespace e2e
