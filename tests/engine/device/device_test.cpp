#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(DeviceLanguage, LangValuesMapToLanguageNames) {
  const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh_SG", "ChineseSimplified"},
                                                       {"zh_TW.Big5", "ChineseTraditional"},
                                                       {"zh_HK@x", "ChineseTraditional"},
                                                       {"ja", "Japanese"},
                                                       {"ja_JP.UTF-8", "Japanese"},
                                                       {"en_US.UTF-8", "English"},
                                                       {"", "English"},
                                                       {"zh", "English"},
                                                       {"jaxx", "English"}};
  for (const auto& [lang, name] : cases) {
    EXPECT_EQ(engine::Device::language_from_locale(lang), name) << lang;
  }
}

class DeviceUrl : public test_support::EngineTest {};

TEST_F(DeviceUrl, OpenUrlIsLoggedAndGoesToTheOpener) {
  std::vector<std::string> opened;
  engine::Device::set_opener([&](const std::string& url) { opened.push_back(url); });
  engine::Device::open_url("https://example.invalid/a b;rm -rf");
  engine::Device::set_opener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/a b;rm -rf"});
  EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "https://example.invalid/a b;rm -rf"));
}

}  // namespace
