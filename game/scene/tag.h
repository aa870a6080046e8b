// The one vocabulary of weapon, bullet and car names: object tags, slot picture names and car
// picture names are all these texts.
#pragma once

#include <string>

#include "engine/core/engine.h"

// The texts are static, so they can be read without an instance, and inline, so the header can
// define them for every file that includes it. Users compare by plain string equality, so a
// picture's name has to match letter for letter, case included.
class TAG : public engine::Component {
  ENGINE_COMPONENT(TAG)

  static inline const std::string HAMMER = "HAMMER";
  static inline const std::string CROWBAR = "CROWBAR";
  static inline const std::string VASE = "VASE";
  static inline const std::string MELON = "MELON";
  static inline const std::string LAPTOP = "LAPTOP";
  static inline const std::string LIQUOR = "LIQUOR";
  static inline const std::string CARS = "CARS";
  static inline const std::string WOODENBARREL = "WOODENBARREL";
  static inline const std::string TV = "TV";
  static inline const std::string CAR1 = "CAR1";
  static inline const std::string CAR2 = "CAR2";
  static inline const std::string CAR3 = "CAR3";
  static inline const std::string CAR4 = "CAR4";
  static inline const std::string M1A1 = "M1A1";
  static inline const std::string GATLING = "GATLING";
  static inline const std::string M79 = "M79";
  // Also the ending of WOODENBARREL, so a search for part of a name would confuse the two.
  static inline const std::string BARREL = "BARREL";
  static inline const std::string REVOLVER = "REVOLVER";
  static inline const std::string POISON = "POISON";
  // Begins with the whole of GATLING; only a comparison of full names keeps the two guns apart.
  static inline const std::string GATLING_RED = "GATLING_RED";
  static inline const std::string ALPHA = "ALPHA";
  static inline const std::string BULLET1 = "BULLET1";
  static inline const std::string BULLET2 = "BULLET2";
  static inline const std::string BULLET3 = "BULLET3";
  static inline const std::string BULLET4 = "BULLET4";
};
