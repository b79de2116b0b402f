#pragma once

#include "engine/core/log.h"

// The game is in no store yet, so a request for a review is only logged.
namespace StoreReview {

inline void RequestReview() { Log::Info("Store review requested."); }

}  // namespace StoreReview
