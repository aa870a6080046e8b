// The bar's creation, placement under the shared root, and its per-step and per-frame work.
#include "game/progress/health_bar.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "game/progress/healthbar_root.h"

// One class serves both bars; awake fills the reference that matches the bar's flag.
engine::Ref<HealthBar> HealthBar::healthbar;
engine::Ref<HealthBar> HealthBar::healthbar_bullet;

namespace {

constexpr const char* kNoActiveCanvas =
    "HealthBar: the scene has no active canvas; create a canvas or activate one";
constexpr const char* kNoOverlayCanvas =
    "HealthBar: the scene has no enabled screen-space overlay canvas; create one or enable one";
constexpr const char* kNoTemplate =
    "HealthBar: the bar template HealthbarPrefab is not assigned; this bar is not shown";

// Far off screen until the first physics step puts the copy over its object.
const engine::Vec3 kParkedPosition{-1000.0f, -1000.0f, 0.0f};

}  // namespace

const engine::TypeInfo& HealthBar::static_type() {
  static const engine::TypeInfo info = [] {
    engine::TypeBuilder<HealthBar> b("HealthBar");
    using Relabel = void (HealthBar::*)();
    // The order matters: entry n - 1 is registered as "setexp_n", so a misplaced row would bind a
    // name to another level's operation.
    const Relabel relabels[] = {
        &HealthBar::setexp_1,  &HealthBar::setexp_2,  &HealthBar::setexp_3,  &HealthBar::setexp_4,
        &HealthBar::setexp_5,  &HealthBar::setexp_6,  &HealthBar::setexp_7,  &HealthBar::setexp_8,
        &HealthBar::setexp_9,  &HealthBar::setexp_10, &HealthBar::setexp_11, &HealthBar::setexp_12,
        &HealthBar::setexp_13, &HealthBar::setexp_14, &HealthBar::setexp_15, &HealthBar::setexp_16,
        &HealthBar::setexp_17, &HealthBar::setexp_18, &HealthBar::setexp_19, &HealthBar::setexp_20};
    for (int n = 1; n <= 20; ++n) b.op("setexp_" + std::to_string(n), relabels[n - 1]);
    // The link's target sits inside healthLink and is not a direct member, so it needs the visitor
    // at the end of this chain.
    b.ref(&HealthBar::HealthbarPrefab)
        .ref(&HealthBar::healthImage)
        .ref(&HealthBar::backgroundImage)
        .ref(&HealthBar::healthInfoText)
        .ref(&HealthBar::levelLeftText)
        .ref(&HealthBar::levelRightText)
        .ref(&HealthBar::canvasGroup)
        .ref(&HealthBar::target)
        .ref(&HealthBar::mainCamera)
        .ref(&HealthBar::healthbarRoot)
        .ref(&HealthBar::canvas)
        .ref(&HealthBar::publicObject)
        .refs([](HealthBar& bar, engine::RefVisitor& v) { v(bar.healthLink.targetScript); });
    return b.build();
  }();
  return info;
}

void HealthBar::awake() {
  if (ishealth) healthbar = this;
  if (isbullet) healthbar_bullet = this;

  const std::vector<engine::Canvas*> found = engine::find_objects_of_type<engine::Canvas>();
  if (found.empty()) engine::Log::error(kNoActiveCanvas);
  // There is no early exit, so with several suitable canvases the last one found is used.
  for (engine::Canvas* c : found) {
    if (c->enabled() && c->object().active_in_hierarchy() &&
        c->render_mode == engine::RenderMode::ScreenSpaceOverlay) {
      canvas = c;
    }
  }
  // An empty scene has already been reported above, so one problem gives one message.
  if (!found.empty() && !canvas) engine::Log::error(kNoOverlayCanvas);

  defaultHealth = 100.0f;
  lastHealth = 100.0f;
}

void HealthBar::start() {
  publicObject = PublicObjectHolder::publicObject;
  // Without a template no copy is made, and the per-step and per-frame work returns early for lack
  // of one.
  if (!HealthbarPrefab) {
    engine::Log::warning(kNoTemplate);
    return;
  }
  target = &object();

  engine::Object& canvas_object = canvas->object();
  // The root is shared: the first bar to start creates it and later bars find it by name, which
  // must therefore match the name given below.
  engine::Object* root = canvas_object.find_child("HealthbarRoot");
  if (!root) {
    root = engine::Object::create("HealthbarRoot");
    root->add_component<engine::RectTransform>();
    root->add_component<HealthbarRoot>();
  }
  root->set_parent(&canvas_object, /*keep_world=*/false);
  healthbarRoot = root;

  engine::Object* copy =
      engine::instantiate(HealthbarPrefab->object(), kParkedPosition, engine::identity_rotation());
  copy->set_name("HealthBar");
  copy->set_parent(root, /*keep_world=*/false);
  // From here on HealthbarPrefab means this bar's own copy and no longer the template, so moving
  // or resizing it leaves the template alone.
  HealthbarPrefab = copy->get_component<engine::RectTransform>();
  placed_ = true;

  canvasGroup = copy->get_component<engine::CanvasGroup>();
  // The parts are found by name, and a template without one of them ends the start with an error
  // that names the child.
  healthImage = child(*copy, "Health").get_component<engine::Image>();
  backgroundImage = child(*copy, "Background").get_component<engine::Image>();
  healthInfoText = child(*copy, "HealthInfo").get_component<engine::Text>();

  // The wide range lets the text grow and shrink with its rectangle, which update resizes every
  // frame.
  healthInfoText->best_fit = true;
  healthInfoText->best_fit_min_size = 1;
  healthInfoText->best_fit_max_size = 500;
  engine::RectTransform& info = rect_of(*healthInfoText);
  info.set_anchored_position({0.0f, 0.0f});
  // Starts at zero; only y is changed later, so the text stays centred across the bar.
  infoPosition = info.anchored_position();

  // Kept as the base for every later size. Scaling the current size instead would add up from
  // frame to frame.
  defaultSize = HealthbarPrefab->size();

  canvasGroup->set_alpha(alphaSettings.fullAplpha);
  // The bar is for display only and must not catch touches meant for what lies under it.
  canvasGroup->interactable = false;
  canvasGroup->blocks_raycasts = false;

  mainCamera = engine::Camera::main();
}

void HealthBar::fixed_update() {
  if (!copy_exists()) return;
  // The height offset is added in the world, before the projection, so on screen it shrinks with
  // distance as the object does.
  const engine::Vec3 at = target->position();
  HealthbarPrefab->object().set_position(
      mainCamera->world_to_screen_point({at.x, at.y + yOffset, at.z}));

  const float value = static_cast<float>(healthLink.Value());
  healthImage->set_fill_amount(value / defaultHealth);
  // Read back, so the trail is compared with what the image really holds. If the fill drops from
  // 0.9 to 0.4, the trail is first cut to 0.5 and then drains to 0.4.
  const float fill = healthImage->fill_amount();
  // The trailing fill lags at most a tenth of the bar and drains at 100 units a second.
  if (backgroundImage->fill_amount() > fill + 0.1f) backgroundImage->set_fill_amount(fill + 0.1f);
  if (backgroundImage->fill_amount() > fill) {
    // Turns units into a share of the bar: with a maximum of 200 and a step of 0.02 seconds this
    // is 0.01, which is 2 units.
    const float drain = static_cast<float>(engine::Time::delta_time()) * 100.0f / defaultHealth;
    backgroundImage->set_fill_amount(backgroundImage->fill_amount() - drain);
  } else {
    // A rising fill takes the trail along at once, and a drain step that went too far is put right
    // here on the next step.
    backgroundImage->set_fill_amount(fill);
  }
}

void HealthBar::update() {
  if (!copy_exists()) return;
  const engine::Object& camera = mainCamera->object();
  // Depth along the view direction, not the straight distance, so it is negative for a target
  // behind the camera.
  camDistance = glm::dot(target->position() - camera.position(), camera.forward());

  healthInfoText->text = showHealthInfo ? std::to_string(healthLink.Value()) + " / " +
                                              engine::format_float(defaultHealth)
                                        : std::string();

  const float now = static_cast<float>(engine::Time::time());
  // A change in either direction counts as a hit. rate is the moment until which the hit opacity
  // holds: a change at 10 seconds with a duration of 2 gives 12.
  if (lastHealth != static_cast<float>(healthLink.Value())) {
    rate = now + alphaSettings.on_hit().duration;
    lastHealth = static_cast<float>(healthLink.Value());
  }

  // The order of the cases is their priority: out of sight comes before empty, empty before
  // recently changed, and the full bar is what remains.
  if ((DrawOFFDistance && camDistance > drawDistance) || !IsOnScreen()) {
    fade_towards(0.0f, alphaSettings.defaultFadeSpeed);
  } else if (healthLink.Value() <= 0) {
    // The empty bar keeps its opacity until the trailing fill has drained.
    if (alphaSettings.nullFadeSpeed <= 0.0f) {
      canvasGroup->set_alpha(alphaSettings.nullAlpha);
    } else if (backgroundImage->fill_amount() <= 0.0f) {
      fade_towards(alphaSettings.nullAlpha, alphaSettings.nullFadeSpeed);
    }
  } else if (static_cast<float>(healthLink.Value()) != defaultHealth) {
    const OnHit& hit = alphaSettings.on_hit();
    if (now < rate) {
      canvasGroup->set_alpha(hit.onHitAlpha);
    } else {
      fade_towards(alphaSettings.defaultAlpha, hit.fadeSpeed);
    }
  } else {
    fade_towards(alphaSettings.fullAplpha, alphaSettings.fullFadeSpeed);
  }

  // Written back to the linked counter, so one that was overdrawn to -3 reads 0 from here on. It
  // comes after the opacity cases, which treat both alike.
  if (healthLink.Value() <= 0) healthLink.Value(0);

  // The size is divided by dist. With scale 2 and a depth of 10, keepSize gives 5, so a width of
  // 100 becomes 20; without it dist stays 2 and the width is 50 at any depth. An offset of 50
  // takes 0.5 off the divisor.
  dist = keepSize ? camDistance / scale : scale;
  const engine::Vec2 size{defaultSize.x / (dist - sizeOffsets.x / 100.0f),
                          defaultSize.y / (dist - sizeOffsets.y / 100.0f)};
  HealthbarPrefab->set_size(size);

  engine::RectTransform& info = rect_of(*healthInfoText);
  // A healthInfoSize of 10 makes the text area as large as the bar.
  info.set_size(size * healthInfoSize / 10.0f);
  // Half the bar plus half the text, so that the two just touch when both are centred on their
  // positions: heights of 20 and 30 give 20 + 5 = 25.
  infoPosition.y = size.y + (info.size().y - size.y) * 0.5f;
  switch (healthInfoAlignment) {
    case HealthInfoAlignment::top:
      info.set_anchored_position(infoPosition);
      break;
    case HealthInfoAlignment::center:
      info.set_anchored_position({0.0f, 0.0f});
      break;
    // Any other alignment puts the text below the bar, at the mirrored position.
    default:
      info.set_anchored_position(-infoPosition);
      break;
  }

  // A value above the maximum raises the maximum, so 150 on a bar of 100 reads as full. The two
  // are then equal, which the level counter's check still takes as a full bar.
  if (defaultHealth < static_cast<float>(healthLink.Value())) {
    defaultHealth = static_cast<float>(healthLink.Value());
  }
}

bool HealthBar::IsOnScreen() const {
  // On an overlay canvas positions are screen pixels, so the point can be tested against the
  // canvas rectangle directly. It is the place set by the last physics step.
  const engine::Vec3 at = HealthbarPrefab->object().position();
  return canvas->pixel_rect().contains({at.x, at.y});
}

void HealthBar::fade_towards(float goal, float speed) {
  float alpha = canvasGroup->alpha();
  // A speed of zero or less means an immediate jump. Otherwise the speed is the change per call,
  // not per second, and the last step stops at the goal: 0.95 with speed 0.1 towards 1 gives 1.
  if (speed <= 0.0f) {
    alpha = goal;
  } else if (alpha < goal) {
    alpha = alpha + speed < goal ? alpha + speed : goal;
  } else {
    alpha = alpha - speed > goal ? alpha - speed : goal;
  }
  canvasGroup->set_alpha(alpha);
}

engine::Object& HealthBar::child(const engine::Object& parent, std::string_view name) {
  engine::Object* found = parent.find_child(name);
  // Throws instead of returning null, so callers can use the result without a test.
  if (!found) {
    throw engine::MissingReference("no child " + std::string(name) + " under " + parent.name());
  }
  return *found;
}

engine::RectTransform& HealthBar::rect_of(const engine::Component& c) {
  engine::RectTransform* rect = c.object().get_component<engine::RectTransform>();
  if (!rect) throw engine::MissingReference(c.object().name() + " has no RectTransform");
  return *rect;
}
