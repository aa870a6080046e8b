// The Java activity the game runs in, as the engine's Android side presents it: a void method
// taking an int and a String, and no-argument boolean methods, all called by name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::android {

// A failed Java call: no activity, no such method, or an exception on the Java side.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaActivity {
 public:
  virtual ~JavaActivity() = default;
  // Throws JavaException for a method the activity lacks or a call that fails.
  virtual void call(std::string_view method, std::int32_t value, const std::string& text) = 0;
  virtual bool call_bool(std::string_view method) = 0;
};

}  // namespace engine::android
