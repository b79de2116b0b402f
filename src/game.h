#pragma once

inline constexpr const char* kFirstScene = "RootScene";

// Tells a new Engine about every class that content may name.
void AddGameTypes();
