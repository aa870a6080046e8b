// A bar on the overlay canvas that floats over its own scene object and shows a linked integer
// against a maximum: the experience bar and the ammunition bar. It also carries the experience
// bar's level labels and the game's one language test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/remote_field.h"
#include "game/scene/public_object_holder.h"

enum class HealthInfoAlignment : std::int32_t { top = 0, center = 1, bottom = 2 };

// The highlight after a change of the value.
struct OnHit {
  float fadeSpeed = 0.1f;
  float onHitAlpha = 1.0f;
  float duration = 1.0f;
};

// Opacity goals and steps per frame; a step of 0 or less reaches its goal at once.
struct AlphaSettings {
  float defaultAlpha = 0.7f;
  float defaultFadeSpeed = 0.1f;
  float fullAplpha = 1.0f;
  float fullFadeSpeed = 0.1f;
  float nullAlpha = 0.0f;
  float nullFadeSpeed = 0.1f;
  // Scene data supplies it; a bar without it fails only the steps that need it.
  std::optional<OnHit> onHit;

  const OnHit& on_hit() const {
    if (!onHit) throw engine::MissingReference("alphaSettings.onHit is not set");
    return *onHit;
  }
};

class HealthBar : public engine::Component {
  ENGINE_COMPONENT(HealthBar)

 public:
  // Placement must precede the level counter's rebuild in the first frame: the rebuild relabels
  // the placed copy and reads the holder cached here.
  static constexpr int execution_order = -100;

  static engine::Ref<HealthBar> healthbar;
  static engine::Ref<HealthBar> healthbar_bullet;

  void awake() override;
  void start() override;
  void fixed_update() override;
  void update() override;

  float GetDefaultHealth() const { return defaultHealth; }
  float GetCurrentHealth() const { return static_cast<float>(healthLink.Value()); }

  // Whether the device's system language is Chinese; asked afresh on every call.
  static bool IsChinese();
  // The text of the left level label that is shown, or an empty text when none is.
  std::string shown_level_text() const;

  // Level N's labels (N and N + 1) and maximum (the span of level N).
  void setexp_1();
  void setexp_2();
  void setexp_3();
  void setexp_4();
  void setexp_5();
  void setexp_6();
  void setexp_7();
  void setexp_8();
  void setexp_9();
  void setexp_10();
  void setexp_11();
  void setexp_12();
  void setexp_13();
  void setexp_14();
  void setexp_15();
  void setexp_16();
  void setexp_17();
  void setexp_18();
  void setexp_19();
  void setexp_20();

  bool isbullet = false;
  bool ishealth = false;
  RemoteIntHealth healthLink;
  // The template until placement, the placed copy from then on.
  engine::Ref<engine::RectTransform> HealthbarPrefab;
  float yOffset = 0.0f;
  bool keepSize = true;
  float scale = 1.0f;
  engine::Vec2 sizeOffsets{0.0f, 0.0f};
  bool DrawOFFDistance = false;
  float drawDistance = 10.0f;
  bool showHealthInfo = false;
  HealthInfoAlignment healthInfoAlignment = HealthInfoAlignment::center;
  float healthInfoSize = 10.0f;
  AlphaSettings alphaSettings;
  engine::Ref<engine::Image> healthImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Text> healthInfoText;
  engine::Ref<engine::Text> levelLeftText;
  engine::Ref<engine::Text> levelRightText;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Vec2 defaultSize{0.0f, 0.0f};
  engine::Vec2 infoPosition{0.0f, 0.0f};
  engine::Ref<engine::Object> target;
  float defaultHealth = 0.0f;
  float lastHealth = 0.0f;
  float camDistance = 0.0f;
  float dist = 0.0f;
  float rate = 0.0f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Object> healthbarRoot;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<PublicObjectHolder> publicObject;

 private:
  bool IsOnScreen() const;
  // Moves the opacity towards goal by at most speed; a speed of 0 or less reaches it at once.
  void fade_towards(float goal, float speed);
  void relabel(int level);

  // Steps 3 and 4 need the copy; a bar whose placement failed or never ran, or whose copy has
  // been removed since, stays idle.
  bool copy_exists() const { return placed_ && HealthbarPrefab; }
  bool placed_ = false;
  // A direct child by name; a missing one throws, as any missing reference does.
  static engine::Object& child(const engine::Object& parent, std::string_view name);
  static engine::RectTransform& rect_of(const engine::Component& c);
};
