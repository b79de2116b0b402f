#pragma once

#include "engine/core/enum.h"

// Saved keys hold both the numbers and the names.
ENUM(ChapterMode, Easy, Normal, Hard, Hell);

// The key under which saves know a chapter in a mode: 1202 is chapter 12 in Hard.
constexpr int ChapterModeKey(int chapterId, ChapterMode mode) { return chapterId * 100 + static_cast<int>(mode); }
