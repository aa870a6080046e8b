// The exceptions the engine throws into game code; the engine's call wrapper logs them.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// `->` on a reference that is unset or whose target is gone.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number of the kind asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number outside the range of the type asked for.
class OverflowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
