#pragma once

// Prints what each chapter's map holds: its progress, the chests' thresholds, and its loot merged by kind.
void PrintChapterReport();
