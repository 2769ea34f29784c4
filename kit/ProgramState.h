#pragma once
// Values shared by the whole program.

#include <cstdint>

// Which page opened the examples window: 1 the point-limit page, 2 the
// infinite-limits page, 0 none (the window is closed).
extern std::int16_t OrigemExemplos;
