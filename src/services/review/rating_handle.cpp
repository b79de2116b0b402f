/*
 * Requests a store review on every level gained, and on completing tower level 10, 20 or 30.
 */
#include "services/review/rating_handle.h"

#include <algorithm>

#include "platform/review/store_review.h"

void RatingHandle::OnUserLevelup() { StoreReview::RequestReview(); }

void RatingHandle::OnLegendTowerCompleted(int level) {
  if (std::ranges::count(ListTowerLevelShowRating, level) > 0) StoreReview::RequestReview();
}
