// Steps of a session and their checks. A check that fails is reported and
// counted; a step that cannot go on (a window that never came) ends the
// session at once, since every later step builds on it.
#pragma once

#include <stdexcept>
#include <string>

namespace e2e {

struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Steps {
 public:
  void Begin(const std::string& name);
  // Reports a failed check; the step goes on.
  void Check(bool ok, const std::string& what);
  // A check the rest of the session depends on: throws StepFailed.
  void Require(bool ok, const std::string& what);
  int failures() const { return failures_; }

 private:
  std::string step_;
  int failures_ = 0;
};

}  // namespace e2e
