// Sprites by name belong to their engine and read as gone once it has ended.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Sprite;

using Sprites = test_support::EngineTest;

TEST_F(Sprites, OneSpritePerName) {
  Sprite* hammer = Sprite::add("HAMMER");
  EXPECT_EQ(hammer->name(), "HAMMER");
  EXPECT_EQ(Sprite::add("HAMMER"), hammer);
  EXPECT_EQ(Sprite::find("HAMMER"), hammer);
  EXPECT_NE(Sprite::add("hammer"), hammer);  // names compare exactly
  EXPECT_EQ(Sprite::find("TV"), nullptr);
}

TEST_F(Sprites, ReferencesReadEmptyAfterTheEngineEnds) {
  engine::Ref<Sprite> kept = Sprite::add("ALPHA");
  EXPECT_TRUE(kept);
  engine.reset();
  EXPECT_FALSE(kept);
  EXPECT_EQ(Sprite::find("ALPHA"), nullptr);
  engine = std::make_unique<engine::Engine>();
  EXPECT_EQ(Sprite::find("ALPHA"), nullptr);
}

}  // namespace
