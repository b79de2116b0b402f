/*
 * Translates a goal's title and checks the fields of a single goal.
 */
#include "lobby/missions/quest_data.h"

#include "engine/content/findings.h"
#include "engine/words/words.h"

namespace MyLib::Module {

std::string QuestData::LocalizeTitle() const { return Words::Translate(title); }

void QuestData::Check(Findings& findings) const {
  // A count of 0 would be reached before any deed, and the row divides by it.
  findings.Require(count > 0, Where(), "count must be at least 1");
  findings.Require(icon != nullptr, Where(), "a goal needs an icon");
  findings.Require(Words::Has(title), Where(), "the title must be a term");
  // LOGIN_TODAY passes although DeedCounter has no row for it, because the managers count it
  // themselves.
  findings.Require(type != Quest::NONE && type != Quest::COLLECT_RESOURCE, Where(), "nothing counts this type");
}

}  // namespace MyLib::Module
