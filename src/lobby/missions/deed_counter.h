#pragma once

#include <functional>
#include <list>

#include "framework/events/listener.h"
#include "lobby/missions/quest_data.h"

// Hears of the player's deeds on the bus and reports each as an amount of a Quest. It never stops
// listening, so it must last for the run.
class DeedCounter {
 public:
  using Report = std::function<void(Quest, int)>;
  struct Rule;

  explicit DeedCounter(Report report);
  DeedCounter(const DeedCounter&) = delete;

 private:
  struct Ear {
    void OnEvent(const EventParam& param);

    const Rule& rule;
    const Report& report;
  };

  Report report_;
  // The bus holds their addresses.
  std::list<Ear> ears_;
};
