/*
 * Plays the device's part for the bridge: call() logs a request and, when automatic answers are
 * on, answer() turns its code into delayed messages. These wait in pending_, sorted by due time,
 * until end_of_frame() posts the due ones to "ZibReceive". Flag queries skip the queue and return
 * at once. Archives, order numbers and settings sit in the shared SimulatedSdk and outlast this
 * object, while pending_ and started_ end with it.
 */
#include "sdk_bridge/simulated_activity.h"

#include <algorithm>

#include "nlohmann/json.hpp"

namespace {

// Without the margin, an engine time that rounding leaves a hair below the due time would hold the
// answer back one more frame.
constexpr double kTimeEpsilon = 1e-9;  // as the engine's timers: a due time reached within it
const char* const kAccount = "100000000001";
// The cloud keeps no clock of its own in a headless run.
const char* const kArchiveTime = "2024-01-01 00:00:00";

// The payload travels as text inside JSON, so a JSON payload is escaped here and has to be parsed
// a second time by the receiver. dump() throws on text that is not valid UTF-8.
std::string envelope(std::int32_t type, const std::string& msg) {
  nlohmann::ordered_json m;
  m["type"] = type;
  m["msg"] = msg;
  return m.dump();
}

// A multi-line text would read as several entries; continuation lines are indented as in the
// runner's own log.
std::string one_entry(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\n') out += "  ";
  }
  return out;
}

}  // namespace

SimulatedActivity::SimulatedActivity(engine::Engine& engine, std::shared_ptr<SimulatedSdk> sdk)
    : engine_(engine), sdk_(std::move(sdk)) {}

void SimulatedActivity::call(std::string_view method, std::int32_t value, const std::string& text) {
  if (method != "ReciveMessageFromTandril") {
    throw engine::android::JavaException("no Java method " + std::string(method) + "(int, String)");
  }
  // Logged before the answer and even when answers are off, so the log shows every accepted
  // request.
  write_line("request " + std::to_string(value) + (text.empty() ? "" : " " + text));
  if (sdk_->auto_answers) answer(value, text);
}

bool SimulatedActivity::call_bool(std::string_view method) {
  const auto it = sdk_->flags.find(method);
  if (it == sdk_->flags.end()) {
    throw engine::android::JavaException("no Java method " + std::string(method) + "()");
  }
  write_line("flag " + it->first + (it->second ? " true" : " false"));
  return it->second;
}

void SimulatedActivity::answer(std::int32_t code, const std::string& text) {
  switch (code) {
    case 1:
    case 22:
      result_after(0.5, 2, kAccount);
      break;
    case 5:
      // A video that earned its reward runs the pending callbacks before its result arrives.
      answer_after(1.0, "result");
      // Due at the same moment as "result" above; answer_after() keeps insertion order for equal
      // times, which is what puts the callbacks first.
      result_after(1.0, 7, "1");
      break;
    case 2: {
      // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object()
      // test below.
      const nlohmann::json order = nlohmann::json::parse(text, nullptr, false);
      // Only the bridge's own payment text is answered; anything else is not an order.
      if (!order.is_object() || !order.contains("ProductId") || !order["ProductId"].is_string()) {
        break;
      }
      nlohmann::ordered_json paid;
      paid["payResult"] = 0;
      paid["productId"] = order["ProductId"];
      // The counter lives in the shared state, so numbering runs on after a restart: "order-1",
      // then "order-2" from the next activity.
      paid["orderId"] = "order-" + std::to_string(++sdk_->orders);
      result_after(0.5, 5, paid.dump());
      break;
    }
    case 6: {
      nlohmann::ordered_json gift;
      gift["propNumber"] = text.empty() ? 0 : 1;
      gift["propType"] = "coin";
      gift["msg"] = "ok";
      result_after(0.5, 6, gift.dump());
      break;
    }
    case 12: {
      nlohmann::ordered_json file;
      file["fileUrl"] = "https://downloads.invalid/scrapyard-" + text + ".apk";
      nlohmann::ordered_json data;
      data["data"] = nlohmann::ordered_json::array({file});
      result_after(0.5, 8, data.dump());
      break;
    }
    case 25:
      sdk_->archives.push_back(text);
      break;
    case 26: {
      // The saved text is slot "_" data; the slot asked for tells where the data begins.
      const std::string prefix = text + "_";
      std::string archive;
      bool found = false;
      std::int32_t saves = 0;
      // Newest save first: the first match supplies the data, and the loop goes on only to count.
      // After saves "1_a", "2_b", "1_c", slot "1" yields "c" with serialNumber 2; a slot with no
      // save still gets an answer, with 0 and an empty archive.
      for (auto it = sdk_->archives.rbegin(); it != sdk_->archives.rend(); ++it) {
        if (it->compare(0, prefix.size(), prefix) != 0) continue;
        ++saves;
        if (!found) archive = it->substr(prefix.size());
        found = true;
      }
      nlohmann::ordered_json record;
      record["userId"] = kAccount;
      record["serialNumber"] = saves;
      record["gameArchive"] = archive;
      record["createTime"] = kArchiveTime;
      record["updateTime"] = kArchiveTime;
      result_after(0.5, 11, record.dump());
      break;
    }
    default:
      break;
  }
}

void SimulatedActivity::result_after(double delay, std::int32_t type, const std::string& msg) {
  answer_after(delay, "recieveMessageFromAndroid", envelope(type, msg));
}

void SimulatedActivity::answer_after(double delay, std::string operation,
                                     std::optional<std::string> text) {
  Answer a{engine_.time() + delay, std::move(operation), std::move(text)};
  // upper_bound finds the place after equal due times: with 1.0 and 1.5 waiting, a new 1.0 goes
  // between them. end_of_frame() relies on this sorting.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), a.due,
                                   [](double due, const Answer& b) { return due < b.due; });
  pending_.insert(at, std::move(a));
}

void SimulatedActivity::end_of_frame() {
  if (!started_) {
    // Set even when answers are off, so turning them on later does not bring a late start-up
    // message.
    started_ = true;
    if (sdk_->auto_answers) {
      engine_.send_message("ZibReceive", "recieveMessageFromAndroid", envelope(0, ""));
    }
  }
  if (pending_.empty()) return;
  // The list is sorted, so the first answer not yet due ends the search.
  auto due_end = pending_.begin();
  while (due_end != pending_.end() && due_end->due <= engine_.time() + kTimeEpsilon) ++due_end;
  for (auto it = pending_.begin(); it != due_end; ++it) {
    engine_.send_message("ZibReceive", std::move(it->operation), std::move(it->text));
  }
  pending_.erase(pending_.begin(), due_end);
}

void SimulatedActivity::write_line(const std::string& line) {
  if (sdk_->log) *sdk_->log << one_entry(line) << '\n' << std::flush;
}
