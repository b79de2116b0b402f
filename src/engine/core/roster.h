#pragma once

#include <cstddef>
#include <vector>

// The members that a system visits each frame, in the order they joined. Members may join and leave
// in the middle of a visit: one that left is not visited, one that joined waits for the next.
template <class T>
class Roster {
 public:
  // A member's place on one roster. The member keeps it, so leaving costs no search.
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    void Leave() {
      if (roster_) roster_->entries_[index_] = {};
      roster_ = nullptr;
    }

   private:
    friend Roster;
    Roster* roster_ = nullptr;
    size_t index_ = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (const Entry& entry : entries_) {
      if (entry.seat) entry.seat->roster_ = nullptr;
    }
  }

  void Join(T& member, Seat& seat) {
    if (seat.roster_) return;
    if (entries_.size() == entries_.capacity()) CloseGaps();
    seat.roster_ = this;
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat});
  }

  template <class Visitor>
  void ForEach(Visitor&& visit) {
    bool hasGaps = false;
    {
      const Visit inProgress(visits_);
      for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (T* member = entries_[i].member) {
          visit(*member);
        } else {
          hasGaps = true;
        }
      }
    }
    if (hasGaps) CloseGaps();
  }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
  };

  struct Visit {
    explicit Visit(int& count) : visits(++count) {}
    ~Visit() { --visits; }
    int& visits;
  };

  void CloseGaps() {
    if (visits_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
  }

  std::vector<Entry> entries_;
  int visits_ = 0;
};
