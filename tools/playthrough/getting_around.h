#pragma once

#include "data/levels/chapter_mode.h"
#include "playthrough/player.h"

// A chapter's map in one mode.
struct Stage {
  int chapter = 1;
  ChapterMode mode = ChapterMode::Easy;

  // "Chapter 2", or "Hard 1".
  std::string Name() const;
  bool IsPassed() const;
};

// In the order of the lobby's footer.
enum class Tab { Shop, Cards, Play, Hero, Challenge };

bool IsInBattle(const Player& player);
bool IsInLobby(const Player& player);
// Until chapter 1 is passed, the lobby sends the player straight back to it.
bool HasLobby();

// Shop, Cards and Hero open from a map as well.
void OpenScreen(Player& player, Tab tab);
void GoToLobby(Player& player);
// Also fights the battle that a tutorial may lead to on arrival.
void ArriveInLobby(Player& player);
void GoToMap(Player& player, const Stage& stage);
// The stage's cell on the challenge screen, as a REF.
std::string ChallengeCell(const Player& player, const Stage& stage);
