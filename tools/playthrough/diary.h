#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"

// Keeps count of the play, and prints it as the rows of a table.
class Diary {
 public:
  struct Fight {
    std::string name;
    bool isInEarnest = true;
    bool isWon = false;
    double seconds = 0;
    // The share of the hero's hit points that was left.
    float health = 0;
  };

  Diary(UtcTime start, bool printsFights) : start_(start), printsFights_(printsFights) {}

  void Note(const Fight& fight);
  void NoteTimeAway(std::chrono::milliseconds away) { away_ += away; }

  static void PrintHeading();
  // All since the row before. `chests` is what the stage's map has paid.
  void PrintRow(const std::string& stage, const std::string& chests);

  // Since the start.
  double MinutesPlayed() const;
  int Day() const;
  // Of the fights in earnest.
  int Losses() const;

 private:
  UtcTime start_;
  bool printsFights_;
  std::chrono::milliseconds away_{};
  std::vector<Fight> fights_;
  size_t fightsPrinted_ = 0;
  double minutesPrinted_ = 0;
};
