#pragma once

// Each prints one line a figure, and throws when the game did not do what it was to measure.

// Whole frames of the real battle, with units that fight and never die.
void MeasureBattle(int units, bool drawn);
// A lobby frame after a grant, with the save at its end that a grant asks for and without it, and what the save
// writes. The figures are those of the disk that holds the temporary folder.
void MeasureCommit();
// From starting build/mistmarch to its first frame.
void MeasureStart();
// The start of a new save and of one whose campaign map holds so many entries, then reading and writing that record.
void MeasureSavedMap(int entries);
// The longest frame of each scene change and of each screen's first opening, and an ordinary frame after it.
void MeasureLoads();
// Resident memory over so many rounds of lobby, map and battle.
void MeasureMemory(int rounds);
