// The desktop's own way of opening an address: a program started on it, never waited for, and
// reaped at the end of a later frame once it has exited, so a slow browser start freezes nothing.
#pragma once

#include <cstddef>
#include <string>

namespace engine::desktop_opener {

// Starts the program with the address as its one argument (no shell) and returns at once. A
// program that is missing or cannot start is a warning.
void open(const std::string& url);
// An empty name restores "xdg-open". A name with a '/' is a path; any other is looked up in PATH.
void set_program(std::string program);
// Openers started and not yet reaped, in this process.
std::size_t running();

}  // namespace engine::desktop_opener
