/*
 * Runs move and fade tweens on a live engine in fixed time steps and checks the values they set,
 * when they end and whether their completion steps run. The fixture supplies an object to move and
 * a canvas group to fade, and two small components receive completions: one counts calls, the
 * other starts its own tween from inside an update. A tween advances only while frames are played,
 * so each test sets up its tweens, plays a known number of frames and then looks at the result.
 * Several expectations depend on the exact sum of those steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::CanvasGroup;
using engine::Ease;
using engine::Object;

// Receives completions bound to a component, so tests can destroy the receiver or the tween's
// target separately and see whether the call still comes.
class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter)
  void hit() { ++count; }
  int count = 0;
};

const engine::TypeInfo& Counter::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Counter>("Counter").build();
  return info;
}

// Starts a tween from its update, as game code does, and notes the time its completion ran.
class Opener : public engine::Component {
  ENGINE_COMPONENT(Opener)
  void update() override {
    // Update runs every frame, so without this guard each frame would start another move and
    // completions would rise above one.
    if (started) return;
    started = true;
    engine::tween::move_local_y(object(), 0.0f, 0.5)
        .set_ease(Ease::OutExpo)
        .on_complete(*this, [](Opener& o) {
          ++o.completions;
          o.completed_at = engine::Engine::current().time();
        });
  }
  bool started = false;
  int completions = 0;
  // Negative until the completion runs, which no engine time in these tests can be mistaken for.
  double completed_at = -1.0;
};

const engine::TypeInfo& Opener::static_type() {
  static const engine::TypeInfo info = engine::TypeBuilder<Opener>("Opener").build();
  return info;
}

class Tweens : public test_support::EngineTest {
 public:
  void SetUp() override {
    box = Object::create("box");
    group = Object::create("background")->add_component<CanvasGroup>();
  }
  float y() const { return box->local_position().y; }
  engine::TweenSystem& tweens() { return engine->service<engine::TweenSystem>(); }

  Object* box = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(Tweens, CurvesFollowTheirFormulasAndEndExactly) {
  struct Case {
    Ease ease;
    // The share of the way covered at time t, where t runs from 0 to 1.
    double (*share)(double t);
  };
  const Case cases[] = {
      {Ease::Linear, [](double t) { return t; }},
      {Ease::OutExpo, [](double t) { return 1.0 - std::pow(2.0, -10.0 * t); }},
      {Ease::InExpo, [](double t) { return std::pow(2.0, 10.0 * (t - 1.0)); }},
  };
  const float from = 250.0f, to = -1670.0f;
  for (const Case& c : cases) {
    // Each curve starts from the target's current position, so the box is put back after the
    // previous curve left it at the end value. The x and z values are there to show that a y move
    // leaves them alone.
    box->set_local_position({3, from, 7});
    engine::tween::move_local_y(*box, to, 1.0).set_ease(c.ease);
    // Nine steps of 0.1 stop just short of the 1.0 second duration; the tenth, after the loop, is
    // the one that ends the tween.
    for (int k = 1; k <= 9; ++k) {
      frames(1, 0.1);
      const double expected = from + (to - from) * c.share(k / 10.0);
      EXPECT_NEAR(y(), expected, 1e-3) << "ease " << static_cast<int>(c.ease) << " t " << k / 10.0;
    }
    frames(1, 0.1);
    // Exact equality matters here: at t = 1 the OutExpo formula gives 1 - 2^-10, about 0.99902,
    // which over a distance of 1920 would stop nearly 1.9 units short of the target.
    EXPECT_EQ(y(), to) << "ease " << static_cast<int>(c.ease);
    EXPECT_EQ(box->local_position().x, 3.0f);
    EXPECT_EQ(box->local_position().z, 7.0f);
    EXPECT_EQ(tweens().running_count(), 0u);
  }
}

TEST_F(Tweens, ADelayedTweenWaitsAndTakesItsStartValueWhenItStarts) {
  group->set_alpha(0.8f);
  engine::tween::fade(*group, 1.0f, 0.4).set_delay(0.3);
  // Time is now 0.2 of the 0.3 delay, so the fade has not touched the alpha.
  frames(2, 0.1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
  group->set_alpha(0.2f);  // changed during the delay: the tween starts from here
  frames(1, 0.1);
  // The delay is used up exactly at 0.3, so the fade has covered none of its way yet.
  EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
  frames(1, 0.1);
  // One step of 0.1 is a quarter of the 0.4 duration: 0.2 + 0.8 * 0.25 = 0.4.
  EXPECT_NEAR(group->alpha(), 0.2f + 0.8f * 0.25f, 1e-5);
  frames(3, 0.1);
  EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(Tweens, TheCompletionStepRunsOnceWhenTheTimeHasPassedSinceTheTweenWasMade) {
  Opener* opener = box->add_component<Opener>();
  box->set_local_position({0, -1920, 0});
  int plain = 0;
  engine::tween::fade(*group, 0.0f, 0.2).on_complete([&] {
    ++plain;
    // The exception must end up in the error log without stopping the other tween or causing this
    // completion to run again.
    throw std::runtime_error("boom");
  });
  frames(20, 0.1);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(errors(), std::vector<std::string>{"tween completion: boom"});
  // Made in the update of the first frame, at time 0.1: none of that frame's time counts.
  EXPECT_EQ(opener->completions, 1);
  EXPECT_NEAR(opener->completed_at, 0.6, 1e-9);
  EXPECT_EQ(y(), 0.0f);
}

TEST_F(Tweens, HiddenTargetsStillRunAndSeveralOnOneTargetRunIndependently) {
  box->set_active(false);
  group->object().set_active(false);
  int first = 0, second = 0;
  engine::tween::move_local_y(*box, 100.0f, 0.3);
  engine::tween::fade(*group, 0.0f, 0.2).on_complete([&] { ++first; });
  engine::tween::fade(*group, 0.5f, 0.4).on_complete([&] { ++second; });
  frames(2, 0.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  frames(1, 0.1);
  EXPECT_EQ(y(), 100.0f);
  frames(1, 0.1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(group->alpha(), 0.5f);
}

// The receiver stays alive, so a count of zero can only mean that the completions were dropped
// along with the targets.
TEST_F(Tweens, ATweenDiesWithItsTarget) {
  Counter* done = Object::create("dialog")->add_component<Counter>();
  engine::tween::move_local_y(*box, 100.0f, 0.5).on_complete(*done, &Counter::hit);
  engine::tween::fade(*group, 0.0f, 0.5).on_complete(*done, &Counter::hit);
  frames(1, 0.1);
  engine::destroy(box);
  engine::destroy(&group->object());
  frames(10, 0.1);
  EXPECT_EQ(done->count, 0);
  EXPECT_EQ(tweens().running_count(), 0u);
  EXPECT_TRUE(errors().empty());
}

// The reverse of the case above: the target lives and the receiver is gone. The move still reaches
// its end value, and only the call is left out, without an error.
TEST_F(Tweens, ACompletionWhoseComponentIsGoneIsSkipped) {
  Counter* done = Object::create("dialog")->add_component<Counter>();
  auto handle = engine::tween::move_local_y(*box, 100.0f, 0.3).on_complete(*done, &Counter::hit);
  engine::destroy(&done->object());
  frames(5, 0.1);
  EXPECT_EQ(y(), 100.0f);
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(errors().empty());
}

}  // namespace
