#pragma once

#include "monkey/ledger.h"

// Follows the player's ledger through a session, restarts included, and throws when it breaks a rule:
//   - nothing is negative, no rank falls, no claim is forgotten and no allowance refills twice in a day;
//   - a won map fight that waits for its credit gets it;
//   - whatever is gained outside a battle comes with a payment, a new claim, a credited win or a used allowance;
//   - whatever is paid comes with goods, a rank or a claim.
// So a once-only reward that is paid again shows as a gain without a cause.
class Auditor {
 public:
  // Call it often: two operations between two looks can cover for each other. True when anything changed.
  bool Look();
  const Ledger& Last() const { return last; }

 private:
  bool HasNewClaim(const Ledger& now);
  bool HasCreditedWin(const Ledger& now) const;
  void CheckRefills(const Ledger& now);
  bool IsGiftDue();

  Ledger last;
  std::string lastScene;
  std::set<std::string> everClaimed;
  std::set<std::string> refills;
  int giftsPromised = 0;
};
