// A Java activity for tests: it records every call in order and answers each flag query with the
// value set for that method. A flag with no value set is a method the activity lacks, so its
// query throws, as a real activity's would; a method can also be made to throw.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_activity.h"

namespace test_support {

class RecordingActivity : public engine::android::JavaActivity {
 public:
  struct Call {
    std::string method;
    bool flag = false;  // a boolean query rather than a void call
    std::int32_t value = 0;
    std::string text;
    friend bool operator==(const Call&, const Call&) = default;
  };

  void call(std::string_view method, std::int32_t value, const std::string& text) override {
    calls_.push_back({std::string(method), false, value, text});
    fail_if_asked(method);
  }

  bool call_bool(std::string_view method) override {
    calls_.push_back({std::string(method), true, 0, {}});
    fail_if_asked(method);
    auto it = flags_.find(method);
    if (it == flags_.end()) {
      throw engine::android::JavaException("no Java method " + std::string(method));
    }
    return it->second;
  }

  void set_flag(std::string method, bool answer) { flags_[std::move(method)] = answer; }
  // Every later call of that method is recorded and then throws.
  void throw_on(std::string method) { throwing_.insert(std::move(method)); }
  void stop_throwing() { throwing_.clear(); }

  // Every call, void and boolean, in order.
  const std::vector<Call>& calls() const { return calls_; }
  // The void calls only.
  std::vector<Call> requests() const {
    std::vector<Call> out;
    for (const Call& c : calls_) {
      if (!c.flag) out.push_back(c);
    }
    return out;
  }
  void clear() { calls_.clear(); }

 private:
  void fail_if_asked(std::string_view method) const {
    if (throwing_.count(method)) {
      throw engine::android::JavaException("Java exception in " + std::string(method));
    }
  }

  std::vector<Call> calls_;
  std::map<std::string, bool, std::less<>> flags_;
  std::set<std::string, std::less<>> throwing_;
};

}  // namespace test_support
