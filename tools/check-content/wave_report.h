#pragma once

// Prints the estimated strength of each wave and boss, one line for each level and tower floor.
void PrintWaveReport();
