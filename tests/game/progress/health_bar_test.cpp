/*
 * Runs health bars in a small scene and compares what they show with the integer Health of the
 * gauge they are linked to. A test builds the scene, sets bar data before the hooks run, then
 * changes the gauge or the object and steps frames. In the first frame a bar places a copy of the
 * template under HealthbarRoot on an overlay canvas; later frames update that copy's fill,
 * trailing fill, opacity, size and position. Expected values follow from 0.02 s steps, so a
 * changed step length or default speed changes the numbers below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/progress/healthbar_root.h"
#include "tests/game/progress/bar_scene.h"

namespace {

using bar_test::Placed;

// In front of the camera at the screen's centre.
constexpr engine::Vec3 kAhead{0.0f, 0.0f, 5.0f};

// Shared fixture: load_one makes a scene with a single bar, and root finds the object that holds
// the placed copies.
class HealthBars : public bar_test::BarTest {
 public:
  // One bar over kAhead; `tweak` sets scene data before any hook runs.
  Placed load_one(std::int32_t value, std::function<void(Placed&)> tweak = {}) {
    // The scene lambda fills p by reference, so its pointers are valid once load_scene returns. No
    // hook has run yet, which lets a test still set fields such as defaultHealth before its first
    // step.
    Placed p;
    load_scene([&] {
      stage.build();
      p = stage.add_bar("Bar", kAhead, value);
      if (tweak) tweak(p);
    });
    return p;
  }
  // Null both when the canvas is gone and when no bar has created the root under it.
  engine::Object* root() const {
    return stage.canvas ? stage.canvas->find_child("HealthbarRoot") : nullptr;
  }
};

TEST_F(HealthBars, PlacementPutsACopyUnderTheRootOverItsObject) {
  Placed p = load_one(40);
  engine::Object& original = stage.bar_template->object();
  step();
  ASSERT_NE(root(), nullptr);
  engine::Object& copy = copy_of(*p.bar);
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.name(), "HealthBar");
  EXPECT_EQ(copy.parent(), root());
  EXPECT_EQ(p.bar->target.get(), p.object);
  EXPECT_EQ(p.bar->publicObject.get(), stage.holder);
  // The copy is drawn at the followed point's projection and takes no input.
  const engine::Vec3 at = copy.position();
  // A point straight ahead lands at the screen's centre, and z keeps its distance of 5 from the
  // camera.
  EXPECT_NEAR(at.x, 540.0f, 1e-3f);
  EXPECT_NEAR(at.y, 960.0f, 1e-3f);
  EXPECT_NEAR(at.z, 5.0f, 1e-4f);
  EXPECT_FALSE(p.bar->canvasGroup->interactable);
  EXPECT_FALSE(p.bar->canvasGroup->blocks_raycasts);
  EXPECT_EQ(p.bar->healthImage->object().parent(), &copy);
  EXPECT_FLOAT_EQ(fill(*p.bar), 0.4f);
  EXPECT_EQ(original.find_child("Health")->get_component<engine::Image>()->fill_amount(), 1.0f)
      << "the template is left as it was";
  EXPECT_TRUE(errors().empty());
}

TEST_F(HealthBars, AFallToEmptyDrainsTheTrailingFillBeforeTheBarFades) {
  Placed p = load_one(200);
  // Raising the maximum to match the value before the first step makes the bar start full. With
  // the default maximum of 100 the first frame would count 200 as a change.
  p.bar->defaultHealth = 200.0f;
  step();
  EXPECT_EQ(fill(*p.bar), 1.0f);
  EXPECT_EQ(trailing(*p.bar), 1.0f);
  EXPECT_EQ(alpha(*p.bar), 1.0f);

  p.gauge->Health = 0;
  step();
  EXPECT_EQ(fill(*p.bar), 0.0f);
  // Cut to a tenth of the bar, then one 0.02 s step at 100 units a second of a 200 bar.
  EXPECT_FLOAT_EQ(trailing(*p.bar), 0.09f);
  int steps = 1;
  // The limit of 20 ends the loop even if the fill stops draining. One step has already been
  // taken, so the first pass expects 0.1 - 0.01 = 0.09.
  while (trailing(*p.bar) > 0.0f && steps < 20) {
    EXPECT_EQ(alpha(*p.bar), 1.0f) << "the empty bar holds its opacity while the fill drains";
    EXPECT_NEAR(trailing(*p.bar), 0.1f - 0.01f * static_cast<float>(steps), 1e-5f);
    step();
    ++steps;
  }
  EXPECT_GE(steps, 10);  // 0.1 of the bar at 0.5 of it a second: about 0.2 s
  // Rounding can leave a tiny rest after ten subtractions of 0.01, which takes an eleventh step to
  // clear.
  EXPECT_LE(steps, 11);
  // The fade starts in the very frame that empties the trailing fill, so 0.9 is expected before
  // another step.
  for (float expected : {0.9f, 0.8f, 0.7f}) {
    EXPECT_NEAR(alpha(*p.bar), expected, 1e-5f);
    step();
  }
  // Opacity is 0.6 here, and ten steps of 0.1 would overshoot to -0.4 if it did not stop at its
  // goal.
  step(10);
  EXPECT_EQ(alpha(*p.bar), 0.0f);  // nullAlpha, never past it
}

TEST_F(HealthBars, TheTrailingFillLagsAFallAndFollowsARiseAtOnce) {
  struct Case {
    const char* what;
    std::int32_t from, to;
    float first;  // the trailing fill after the first step at the new value
  };
  // With a maximum of 200, a fall to 190 leaves the trailing fill at 1.0, less one step of 0.01. A
  // fall to 150 gives a fill of 0.75, so the trailing fill is cut to 0.85 and then drains to 0.84.
  // A rise to 150 puts it at 0.75 directly.
  const Case cases[] = {
      {"a fall within a tenth drains from where it was", 200, 190, 0.99f},
      {"a longer fall is cut to a tenth above the value", 200, 150, 0.84f},
      {"a rise is followed at once", 50, 150, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Placed p = load_one(c.from);
    p.bar->defaultHealth = 200.0f;
    // The trailing fill must be at rest before the change, or the first step would mix two
    // movements.
    step(30);  // settled
    p.gauge->Health = c.to;
    step();
    const float value_fill = static_cast<float>(c.to) / 200.0f;
    EXPECT_FLOAT_EQ(fill(*p.bar), value_fill);
    EXPECT_FLOAT_EQ(trailing(*p.bar), c.first);
    // The largest lead left is 0.09, or nine steps; twelve leave room for a step below the value
    // and the one that corrects it.
    for (int i = 0; i < 12; ++i) {
      step();
      // It may end one step below the value fill, and is set to it on the next step.
      EXPECT_GE(trailing(*p.bar), value_fill - 0.01f - 1e-5f);
    }
    EXPECT_EQ(trailing(*p.bar), fill(*p.bar));
  }
}

TEST_F(HealthBars, OpacityMovesByStateInStepsOfItsSpeed) {
  // The speeds and goals differ from each other so that the resulting opacity shows which setting
  // was applied.
  Placed p = load_one(100, [](Placed& p) {
    AlphaSettings& a = p.bar->alphaSettings;
    a.defaultAlpha = 0.4f;
    a.defaultFadeSpeed = 0.25f;
    a.nullAlpha = 0.05f;
    // 0.99 s is 49.5 frames of 0.02 s, so rounding in the timer cannot move the end of the hold to
    // another frame.
    a.onHit = OnHit{0.1f, 0.9f, 0.99f};  // a hold that ends between two frames
  });
  // One stretch of the run: act changes the scene, then the given number of frames pass before the
  // opacity is compared.
  struct Row {
    const char* what;
    std::function<void()> act;
    int frames;
    float alpha;
  };
  HealthBar& bar = *p.bar;
  // The rows form one continuous run, each starting from the opacity and settings the row before
  // left, so they cannot be reordered. For example, the return to full health gives 0.5 because it
  // adds 0.1 to the 0.4 reached just before, with no hold at onHitAlpha.
  const std::vector<Row> rows = {
      {"full from the start", [] {}, 1, 1.0f},
      {"a change is held at onHitAlpha at once", [&] { p.gauge->Health = 40; }, 1, 0.9f},
      {"the hold lasts onHit.duration", [] {}, 49, 0.9f},
      {"then one fade step a frame", [] {}, 1, 0.8f},
      {"towards defaultAlpha", [] {}, 1, 0.7f},
      {"and never past it", [] {}, 5, 0.4f},
      {"exactly the maximum is full in the same frame", [&] { p.gauge->Health = 100; }, 1, 0.5f},
      {"off screen fades by defaultFadeSpeed",
       [&] {
         // Far to the side at the same depth, the object leaves the view while the bar's health
         // stays full.
         p.object->set_position({50, 0, 5});
       },
       1, 0.25f},
      {"down to 0", [] {}, 3, 0.0f},
      {"beyond drawDistance is hidden too",
       [&] {
         // Back in view at distance 5, the bar can now be hidden only by the limit of 4; raising
         // the limit to 6 shows it again.
         p.object->set_position(kAhead);
         bar.DrawOFFDistance = true;
         bar.drawDistance = 4.0f;
       },
       2, 0.0f},
      {"within it the full bar returns", [&] { bar.drawDistance = 6.0f; }, 3, 0.3f},
      {"a speed of 0 sets the goal at once",
       [&] {
         // The single frame goes from 0.3 straight to nullAlpha, 0.05. The next row uses -1 to
         // show that a negative speed acts like 0.
         bar.alphaSettings.nullFadeSpeed = 0.0f;
         p.gauge->Health = 0;
       },
       1, 0.05f},
      {"also for the full bar",
       [&] {
         bar.alphaSettings.fullFadeSpeed = -1.0f;
         p.gauge->Health = 100;
       },
       1, 1.0f},
  };
  for (const Row& row : rows) {
    row.act();
    step(row.frames);
    EXPECT_NEAR(alpha(bar), row.alpha, 1e-5f) << row.what;
  }
  EXPECT_TRUE(errors().empty());
}

TEST_F(HealthBars, AValueAboveTheMaximumRaisesItAtTheEndOfTheFrame) {
  Placed p = load_one(250, [](Placed& p) {
    p.bar->showHealthInfo = true;
    // This differs from the hit fade speed of 0.1, so the 0.95 in the second frame proves that the
    // full-bar speed moved it from 0.9.
    p.bar->alphaSettings.fullFadeSpeed = 0.05f;
    p.bar->alphaSettings.onHit = OnHit{0.1f, 0.9f, 1.0f};
  });
  step();
  // The first frame compares with the maximum and last value of 100: a change, held.
  EXPECT_EQ(fill(*p.bar), 1.0f);
  // The text is written before the maximum is raised, hence 250 / 100 for one frame. The fill is
  // already capped at 1 instead of 2.5.
  EXPECT_EQ(p.bar->healthInfoText->text, "250 / 100");
  EXPECT_NEAR(alpha(*p.bar), 0.9f, 1e-6f);
  EXPECT_EQ(p.bar->GetDefaultHealth(), 250.0f);
  step();
  EXPECT_EQ(p.bar->healthInfoText->text, "250 / 250");
  EXPECT_NEAR(alpha(*p.bar), 0.95f, 1e-6f) << "full from the next frame";
  // The bar never lowers its maximum.
  p.gauge->Health = 30;
  step();
  EXPECT_EQ(p.bar->GetDefaultHealth(), 250.0f);
  EXPECT_EQ(p.bar->GetCurrentHealth(), 30.0f);
}

TEST_F(HealthBars, ANegativeValueIsWrittenBackAsZeroWhileTheBarRuns) {
  Placed p = load_one(-7);
  step();
  // The bar writes through its link, so showing a negative value changes the game's own counter to
  // 0.
  EXPECT_EQ(p.gauge->Health, 0);
  p.object->set_active(false);
  p.gauge->Health = -3;
  step();
  EXPECT_EQ(p.gauge->Health, -3) << "a hidden bar writes nothing";
  p.object->set_active(true);
  step();
  EXPECT_EQ(p.gauge->Health, 0);
}

TEST_F(HealthBars, AHiddenBarKeepsItsCopyAndResumesFromIt) {
  Placed p = load_one(100);
  step();
  p.gauge->Health = 60;
  // Three frames after the fall from 100 to 60 the bar is away from its starting state, so a copy
  // that was reset while hidden would be noticed.
  step(3);
  engine::Object& copy = copy_of(*p.bar);
  const engine::Vec3 at = copy.position();
  const float f = fill(*p.bar), t = trailing(*p.bar), a = alpha(*p.bar);

  p.object->set_active(false);
  p.object->set_position({1, 1, 5});
  // The value and the position both change while the object is inactive; the copy must show
  // neither until the object is active again.
  p.gauge->Health = 10;
  step(20);
  EXPECT_EQ(copy.position(), at);
  EXPECT_EQ(fill(*p.bar), f);
  EXPECT_EQ(trailing(*p.bar), t);
  EXPECT_EQ(alpha(*p.bar), a);

  p.object->set_active(true);
  step();
  EXPECT_EQ(&copy_of(*p.bar), &copy) << "nothing is placed again";
  EXPECT_EQ(root()->children().size(), 1u);
  EXPECT_NE(copy.position(), at);
  // The first frame after the pause reads the current value, 10 of 100, not the 60 shown before.
  EXPECT_FLOAT_EQ(fill(*p.bar), 0.1f);
}

TEST_F(HealthBars, ABarWhoseCopyIsGoneGoesQuietlyIdle) {
  struct Case {
    const char* what;
    // The fixture is passed in because the table's lambdas capture nothing, and one of them needs
    // the stage's canvas.
    std::function<void(HealthBars&, Placed&)> remove;
  };
  const Case cases[] = {
      {"the copy removed", [](HealthBars&, Placed& p) { engine::destroy(&copy_of(*p.bar)); }},
      {"the canvas removed", [](HealthBars& t, Placed&) { engine::destroy(t.stage.canvas); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    Placed p = load_one(80);
    step();
    c.remove(*this, p);
    step();
    // After placement HealthbarPrefab refers to the copy, so it turns null when the copy goes,
    // whether directly or along with the canvas.
    ASSERT_FALSE(p.bar->HealthbarPrefab);
    p.gauge->Health = 30;
    step(5);
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(p.bar->shown_level_text(), "");
    // An idle bar no longer touches the gauge, and its level text reads as empty instead of
    // failing.
    EXPECT_EQ(p.gauge->Health, 30);
  }
}

TEST_F(HealthBars, ABrokenLinkReadsZeroAndDropsWrites) {
  struct Case {
    const char* what;
    // Each case fills one of the two callbacks. An empty scene callback is skipped by load_one,
    // and an empty broken callback is skipped in the loop below.
    std::function<void(Placed&)> scene;   // before any hook
    std::function<void(Placed&)> broken;  // after the first frame
  };
  const Case cases[] = {
      {"no target", [](Placed& p) { p.bar->healthLink.targetScript = nullptr; }, {}},
      {"no field of that name", [](Placed& p) { p.bar->healthLink.fieldName = "Healt"; }, {}},
      {"the target destroyed", {}, [](Placed& p) { engine::destroy(&p.gauge->object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    Placed p = load_one(80, c.scene);
    step();
    if (c.broken) {
      c.broken(p);
      step();
    }
    step();
    EXPECT_EQ(p.bar->GetCurrentHealth(), 0.0f);
    EXPECT_EQ(fill(*p.bar), 0.0f);
    // The write has no field to go to and is dropped, so the read after it gives 0 and not 5.
    p.bar->healthLink.Value(5);
    EXPECT_EQ(p.bar->healthLink.Value(), 0);
    // The gauge may be read only when it was not destroyed, which is the case that sets broken.
    if (!c.broken) {
      EXPECT_EQ(p.gauge->Health, 80) << "the counter is left alone";
    }
    EXPECT_TRUE(errors().empty());
  }
}

TEST_F(HealthBars, ALinkedFieldOfAnotherTypeIsAnError) {
  // Ratio exists on the gauge but is a float. Unlike a missing field, which reads as 0, a field of
  // the wrong type throws on both reading and writing, and the bar's own update logs the error
  // with the object's name.
  Placed p = load_one(80, [](Placed& p) { p.bar->healthLink.fieldName = "Ratio"; });
  step();
  ASSERT_FALSE(errors().empty());
  EXPECT_EQ(errors().front(), "HealthBar on Bar: field Ratio of Gauge is not a 32-bit integer");
  EXPECT_THROW(p.bar->healthLink.Value(), std::runtime_error);
  EXPECT_THROW(p.bar->healthLink.Value(1), std::runtime_error);
  EXPECT_EQ(p.gauge->Ratio, 0.5f);

  // A link of the field's own type reads and writes it.
  RemoteField<float> ratio{p.gauge, "Ratio"};
  EXPECT_EQ(ratio.Value(), 0.5f);
  ratio.Value(0.25f);
  EXPECT_EQ(p.gauge->Ratio, 0.25f);
}

TEST_F(HealthBars, TheBarNeedsAnEnabledOverlayCanvas) {
  const std::string no_active =
      "HealthBar: the scene has no active canvas; create a canvas or activate one";
  const std::string no_overlay =
      "HealthBar: the scene has no enabled screen-space overlay canvas; create one or enable one";
  using Build = std::function<void()>;
  // Returns the new canvas so that a case can disable it or deactivate its object in the same
  // expression.
  auto canvas = [](const char* name, engine::RenderMode mode) {
    engine::Object* o = engine::Object::create(name);
    auto* c = o->add_component<engine::Canvas>();
    c->render_mode = mode;
    return c;
  };
  struct Case {
    const char* what;
    Build canvases;
    std::string error;           // the creation's error, or none
    const char* used = nullptr;  // the canvas the root goes under
  };
  // An inactive canvas counts as none at all, while an active one of the wrong mode or a disabled
  // one gives the second message. Among several usable canvases, the one created last is taken.
  const Case cases[] = {
      {"no canvas", [] {}, no_active},
      {"an inactive canvas",
       [&] { canvas("Off", engine::RenderMode::ScreenSpaceOverlay)->object().set_active(false); },
       no_active},
      {"only a world-space canvas", [&] { canvas("World", engine::RenderMode::WorldSpace); },
       no_overlay},
      {"a disabled overlay canvas",
       [&] { canvas("Disabled", engine::RenderMode::ScreenSpaceOverlay)->set_enabled(false); },
       no_overlay},
      {"one overlay canvas among others",
       [&] {
         canvas("World", engine::RenderMode::WorldSpace);
         canvas("Overlay", engine::RenderMode::ScreenSpaceOverlay);
         canvas("Disabled", engine::RenderMode::ScreenSpaceOverlay)->set_enabled(false);
       },
       "", "Overlay"},
      {"the last of two overlay canvases",
       [&] {
         canvas("First", engine::RenderMode::ScreenSpaceOverlay);
         canvas("Second", engine::RenderMode::ScreenSpaceOverlay);
       },
       "", "Second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    Placed p;
    load_scene([&] {
      // The stage's own canvas is left out, so the canvases of the case are the only candidates.
      stage.build(/*with_canvas=*/false);
      c.canvases();
      p = stage.add_bar("Bar", kAhead, 50);
    });
    // Several frames are run so that an error repeated in each frame would raise the counts
    // checked below.
    step(3);
    if (c.error.empty()) {
      EXPECT_TRUE(errors().empty());
      ASSERT_TRUE(p.bar->canvas);
      EXPECT_EQ(p.bar->canvas->object().name(), c.used);
      EXPECT_NE(p.bar->canvas->object().find_child("HealthbarRoot"), nullptr);
      EXPECT_EQ(fill(*p.bar), 0.5f);
    } else {
      const std::vector<std::string> logged = errors();
      ASSERT_FALSE(logged.empty());
      EXPECT_EQ(logged.front(), c.error);
      EXPECT_EQ(std::count(logged.begin(), logged.end(), c.error), 1);
      // Without the canvas the placement fails once, and the bar never shows.
      EXPECT_EQ(logged.size(), 2u);
      // Placement did not happen, so HealthbarPrefab still refers to the template and canvasGroup
      // was not set.
      EXPECT_TRUE(copy_of(*p.bar).is_template());
      EXPECT_FALSE(p.bar->canvasGroup);
    }
  }
}

TEST_F(HealthBars, AMissingTemplateWarnsOnceAndTheBarNeverShows) {
  // HealthbarPrefab must be cleared before the hooks run, since placement later replaces it with
  // the copy.
  Placed p = load_one(50, [](Placed& p) { p.bar->HealthbarPrefab = nullptr; });
  step(5);
  EXPECT_EQ(
      warnings(),
      std::vector<std::string>{
          "HealthBar: the bar template HealthbarPrefab is not assigned; this bar is not shown"});
  EXPECT_TRUE(errors().empty());
  // Without a template the bar gives up before a root is created, and it leaves the gauge at its
  // 50.
  EXPECT_EQ(root(), nullptr);
  EXPECT_FALSE(p.bar->canvasGroup);
  EXPECT_EQ(p.gauge->Health, 50);
}

TEST_F(HealthBars, TheNearerOfTwoBarsIsDrawnOverTheOther) {
  Placed near, far;
  load_scene([&] {
    stage.build();
    near = stage.add_bar("Near", {0.5f, 0.0f, 3.0f}, 10);
    far = stage.add_bar("Far", {-0.5f, 0.0f, 8.0f}, 10);
  });
  step(2);
  engine::Object& near_copy = copy_of(*near.bar);
  engine::Object& far_copy = copy_of(*far.bar);
  ASSERT_EQ(root()->get_component<HealthbarRoot>()->healthBars.size(), 2u);
  // Siblings are drawn in index order, so the higher index ends up on top. The distances are 3 and
  // 8 at first.
  EXPECT_GT(near_copy.sibling_index(), far_copy.sibling_index());

  // Depth 9 puts this object behind the other at 8, and one step is enough to swap the two copies.
  near.object->set_position({0.5f, 0.0f, 9.0f});
  step();
  EXPECT_LT(near_copy.sibling_index(), far_copy.sibling_index());
}

TEST_F(HealthBars, SizeAndInfoTextFollowDistanceAndAlignment) {
  struct Case {
    HealthInfoAlignment alignment;
    float info_y;  // the info text's offset from its anchor
  };
  // Bar 600 x 36 at its template size; the info box is 1.5 times that: 54 high.
  const float above = 36.0f + (54.0f - 36.0f) * 0.5f;
  // The offset works out as 36 + (54 - 36) / 2 = 45, up for top and down for bottom. The value 7
  // names no alignment and is placed like bottom.
  const Case cases[] = {
      {HealthInfoAlignment::top, above},
      {HealthInfoAlignment::center, 0.0f},
      {HealthInfoAlignment::bottom, -above},
      {static_cast<HealthInfoAlignment>(7), -above},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Placed p = load_one(40, [&](Placed& p) {
      p.bar->scale = 5.0f;  // keepSize: the divisor is the distance of 5 over 5
      p.bar->healthInfoSize = 15.0f;
      p.bar->healthInfoAlignment = c.alignment;
    });
    step();
    EXPECT_EQ(p.bar->healthInfoText->text, "") << "no info text unless asked for";
    EXPECT_FLOAT_EQ(p.bar->camDistance, 5.0f);
    // dist is the divisor for the template size: camDistance 5 over scale 5 gives 1, which leaves
    // the bar at 600 x 36.
    EXPECT_FLOAT_EQ(p.bar->dist, 1.0f);
    const engine::Vec2 size = p.bar->HealthbarPrefab->size();
    EXPECT_FLOAT_EQ(size.x, 600.0f);
    EXPECT_FLOAT_EQ(size.y, 36.0f);
    const auto* info = p.bar->healthInfoText->object().get_component<engine::RectTransform>();
    EXPECT_FLOAT_EQ(info->size().y, 54.0f);
    EXPECT_FLOAT_EQ(info->anchored_position().x, 0.0f);
    EXPECT_FLOAT_EQ(info->anchored_position().y, c.info_y);
    EXPECT_TRUE(p.bar->healthInfoText->best_fit);
  }

  // Twice the distance halves the bar; a size offset corrects one axis in hundredths.
  Placed p = load_one(40, [](Placed& p) {
    // Distance 10 over scale 5 makes the divisor 2.
    p.object->set_position({0.0f, 0.0f, 10.0f});
    p.bar->scale = 5.0f;
    p.bar->sizeOffsets = {50.0f, 0.0f};
  });
  step();
  // The x offset of 50 takes 0.5 off the divisor, so the width is 600 / 1.5 = 400, while the
  // height stays at 36 / 2 = 18.
  EXPECT_FLOAT_EQ(p.bar->HealthbarPrefab->size().x, 600.0f / 1.5f);
  EXPECT_FLOAT_EQ(p.bar->HealthbarPrefab->size().y, 18.0f);
  // Without keepSize the scale alone divides.
  p.bar->keepSize = false;
  // The divisor is now the scale itself, so the width is 600 / 2 = 300 although the object is
  // still 10 away.
  p.bar->scale = 2.0f;
  p.bar->sizeOffsets = {0.0f, 0.0f};
  step();
  EXPECT_FLOAT_EQ(p.bar->HealthbarPrefab->size().x, 300.0f);
}

}  // namespace
