// The experience bar's level labels and maximum, one operation per level, and the language test
// that decides which labels are written.
#include <string>

#include "engine/device/device.h"
#include "game/progress/health_bar.h"

bool HealthBar::IsChinese() {
  const std::string& language = engine::Device::system_language();
  for (const char* chinese : {"ChineseSimplified", "ChineseTraditional", "Chinese"}) {
    if (language == chinese) return true;
  }
  return false;
}

// Both languages' labels are written, and the pair of the device's language is the one shown,
// so a language changed during play shows at the next relabel. The label fields end on the
// shown pair.
void HealthBar::relabel(int level) {
  engine::Object& bar = HealthbarPrefab->object();
  const bool chinese = IsChinese();
  engine::Object& left = child(bar, "LVL LEFT");
  engine::Object& right = child(bar, "LVL RIGHT");
  levelLeftText = left.get_component<engine::Text>();
  levelRightText = right.get_component<engine::Text>();
  levelLeftText->text = "LVL " + std::to_string(level);
  levelRightText->text = "LVL " + std::to_string(level + 1);
  left.set_active(!chinese);
  right.set_active(!chinese);
  engine::Object& left_ch = child(bar, "LVL LEFT ch");
  engine::Object& right_ch = child(bar, "LVL RIGHT ch");
  left_ch.set_active(chinese);
  right_ch.set_active(chinese);
  if (chinese) {
    levelLeftText = left_ch.get_component<engine::Text>();
    levelRightText = right_ch.get_component<engine::Text>();
    levelLeftText->text = "等级" + std::to_string(level);
    levelRightText->text = "等级" + std::to_string(level + 1);
  }
  defaultHealth = static_cast<float>(publicObject->level_span(level));
}

std::string HealthBar::shown_level_text() const {
  if (!copy_exists()) return {};
  const engine::Object& bar = HealthbarPrefab->object();
  for (const char* name : {"LVL LEFT", "LVL LEFT ch"}) {
    const engine::Object* label = bar.find_child(name);
    if (!label || !label->active_self()) continue;
    if (const engine::Text* text = label->get_component<engine::Text>()) return text->text;
  }
  return {};
}

void HealthBar::setexp_1() {
  relabel(1);
}
void HealthBar::setexp_2() {
  relabel(2);
}
void HealthBar::setexp_3() {
  relabel(3);
}
void HealthBar::setexp_4() {
  relabel(4);
}
void HealthBar::setexp_5() {
  relabel(5);
}
void HealthBar::setexp_6() {
  relabel(6);
}
void HealthBar::setexp_7() {
  relabel(7);
}
void HealthBar::setexp_8() {
  relabel(8);
}
void HealthBar::setexp_9() {
  relabel(9);
}
void HealthBar::setexp_10() {
  relabel(10);
}
void HealthBar::setexp_11() {
  relabel(11);
}
void HealthBar::setexp_12() {
  relabel(12);
}
void HealthBar::setexp_13() {
  relabel(13);
}
void HealthBar::setexp_14() {
  relabel(14);
}
void HealthBar::setexp_15() {
  relabel(15);
}
void HealthBar::setexp_16() {
  relabel(16);
}
void HealthBar::setexp_17() {
  relabel(17);
}
void HealthBar::setexp_18() {
  relabel(18);
}
void HealthBar::setexp_19() {
  relabel(19);
}
void HealthBar::setexp_20() {
  relabel(20);
}
