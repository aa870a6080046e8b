// Registers every scene builder by its name ("main", ...).
#pragma once

namespace scenes {

void register_all();

}  // namespace scenes
