/*
 * Prints steps and checks to standard output, flushing each line so it is out even if the run
 * dies, and counts failures, including those that throw.
 */
#include "steps.h"

#include <cstdio>

namespace e2e {

void Steps::Begin(const std::string& name) {
  step_ = name;
  std::printf("== %s\n", name.c_str());
  std::fflush(stdout);
}

void Steps::Check(bool ok, const std::string& what) {
  std::printf("   %s: %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++failures_;
}

void Steps::Require(bool ok, const std::string& what) {
  Check(ok, what);
  if (!ok) throw StepFailed(step_ + ": " + what);
}

}  // namespace e2e
