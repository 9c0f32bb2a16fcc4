#pragma once
// The tap cursor's cues, which event objects name in their data.
enum class CusorType { empty = 0, dont = 1, get = 2, use = 3, interact = 4, zoom = 5 };
