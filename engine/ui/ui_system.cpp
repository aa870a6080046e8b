// Pointer hit tests over the overlay canvases, taps, and the driver's clicks and typing.
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// What the ancestors of an object decide about its UI, carried down the tree.
struct Scope {
  bool under_canvas = false;
  bool canvases_enabled = true;
  bool overlay = false;  // the outermost canvas's mode
  bool blocks_rays = true;
};

bool takes_rays(const Component& c) {
  if (!c.enabled()) return false;
  if (auto* image = dynamic_cast<const Image*>(&c)) return image->raycast_target;
  if (auto* text = dynamic_cast<const Text*>(&c)) return text->raycast_target;
  return false;
}

// Pre-order, children in sibling order: the draw order, so the last hit is the topmost.
void hit_test(const Object& o, Scope scope, const Vec2& p, const Object*& hit) {
  // Returning here skips the whole subtree, so an active child of an inactive parent is not hit
  // either.
  if (!o.active_self() || !o.alive()) return;
  // The scope is this call's own copy: what the components change in it reaches the descendants
  // but not the siblings.
  for (const auto& c : o.components()) {
    if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
      // Only ever cleared on the way down, so an enabled canvas nested in a disabled one stays
      // unreachable.
      if (!canvas->enabled()) scope.canvases_enabled = false;
      if (!scope.under_canvas) {
        scope.under_canvas = true;
        scope.overlay = canvas->render_mode == RenderMode::ScreenSpaceOverlay;
      }
    } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      if (group->enabled() && !group->blocks_raycasts) scope.blocks_rays = false;
    }
  }
  const bool usable =
      scope.under_canvas && scope.canvases_enabled && scope.overlay && scope.blocks_rays;
  // Under a canvas, nothing can make rays reach the subtree again: a nested canvas keeps its
  // root's mode, and a group's refusal holds for every descendant.
  if (scope.under_canvas && !usable) return;
  // An object above any canvas cannot be hit itself, but its children are still walked, since a
  // canvas may start further down.
  if (usable) {
    // The rectangle limits this element alone; a child that sticks out of its parent is tested
    // against its own.
    if (const auto* rt = o.get_component<RectTransform>(); rt && rt->rect().contains(p)) {
      for (const auto& c : o.components()) {
        if (takes_rays(*c)) {
          // Overwrites an earlier hit, because whatever is visited later is drawn on top. One
          // component that takes rays is enough.
          hit = &o;
          break;
        }
      }
    }
  }
  for (const Object* child : o.children()) hit_test(*child, scope, p, hit);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine.service<InputSystem>();
  engine.add_phase(Phase::Clicks, "ui clicks", [this] { run_clicks(); });
}

Object* UiSystem::element_at(const Vec2& screen) const {
  const Object* hit = nullptr;
  for (const auto& o : engine_.objects()) {
    // Walks start at root objects only, as children are reached through their parents. All walks
    // share one hit, so a later root's element replaces an earlier one's.
    if (!o->parent() && !o->is_template()) hit_test(*o, Scope{}, screen, hit);
  }
  return const_cast<Object*>(hit);
}

Button* UiSystem::button_at(const Vec2& screen) const {
  Object* element = element_at(screen);
  return element ? element->get_component_in_parent<Button>() : nullptr;
}

bool UiSystem::pointer_over_ui() const {
  return element_at(engine_.service<InputSystem>().pointer_position()) != nullptr;
}

void UiSystem::click(std::string object_name) {
  queued_clicks_.push_back(std::move(object_name));
}

void UiSystem::run_clicks() {
  InputSystem& input = engine_.service<InputSystem>();
  // A press that lands on no button stores null, so its release clicks nothing. The press is
  // handled before the release, so a tap that begins and ends within one frame still counts.
  if (input.pointer_down()) pressed_ = button_at(input.pointer_position());
  if (input.pointer_up()) {
    Button* pressed = pressed_.get();
    pressed_.reset();
    // The release must land on the button that was pressed; sliding off it before letting go
    // cancels the tap.
    if (pressed && button_at(input.pointer_position()) == pressed) pressed->click();
  }
  // Swapping first means a click queued by a button's handler goes into the other list: it waits
  // for the next click step, and the loop below never sees its list grow.
  running_clicks_.swap(queued_clicks_);
  for (const std::string& name : running_clicks_) click_now(name);
  running_clicks_.clear();
}

Object* UiSystem::find_for(const char* action, const std::string& object_name) const {
  if (Object* o = engine_.find(object_name)) return o;
  bool exists = false;
  for (const auto& o : engine_.objects()) {
    // This second search only picks the wording of the warning; the object it finds is not
    // returned.
    if (o->alive() && !o->is_template() && o->name() == object_name) exists = true;
  }
  // The name is the driver's, of any length: quoted bounded.
  Log::warning(std::string(action) + " " + short_quote(object_name) + ": " +
               (exists ? "the object is not active" : "no object of that name"));
  return nullptr;
}

void UiSystem::click_now(const std::string& object_name) {
  Object* o = find_for("click", object_name);
  if (!o) return;
  // Looks at the named object alone, without the ancestors that button_at searches, and makes no
  // hit test, so a button covered by another element can still be clicked by name.
  Button* button = o->get_component<Button>();
  if (!button) {
    Log::warning("click \"" + object_name + "\": the object has no button");
  } else if (!button->click()) {
    Log::warning("click \"" + object_name + "\": the button is not interactable");
  }
}

void UiSystem::type(const std::string& object_name, std::string text) {
  Object* o = find_for("type", object_name);
  if (!o) return;
  InputField* field = o->get_component<InputField>();
  if (!field) {
    Log::warning("type \"" + object_name + "\": the object has no input field");
  } else if (!field->accepts_input()) {
    Log::warning("type \"" + object_name + "\": the input field is not interactable");
  } else {
    field->set_text(std::move(text));
  }
}

bool pointer_over_ui() {
  return Engine::current().service<UiSystem>().pointer_over_ui();
}

}  // namespace engine
