/*
 * Turns a conversation's written lines into a linked script and checks it. OnLoad reads each line
 * and notes its id, then makes a second pass to turn ids into pointers, so that a line may lead to
 * one further down. Check walks those pointers, so it relies on OnLoad having filled script_.
 */
#include "engine/dialogue/conversation.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/content/findings.h"
#include "engine/words/words.h"

namespace {

// A line as it is written, before its ids are followed.
struct WrittenLine {
  std::string id;
  std::optional<std::string> speaker;
  const Sprite* portrait = nullptr;
  std::string text;
  Node next;
  Node options;

  FIELDS(WrittenLine, id, speaker, portrait, text, next, options)
};

WrittenLine ReadLine(const Node& node) {
  return node.kind == Node::Kind::Scalar ? WrittenLine{.text = node.text} : ReadValue<WrittenLine>(node);
}

// Searches depth first for a way to the end, which is null. A line met again gives false: it is
// still being searched or has already failed, and stopping there keeps a loop from running on
// without end.
bool CanEnd(const Conversation::Line* line, std::set<const Conversation::Line*>& seen) {
  if (!line) return true;
  if (!seen.insert(line).second) return false;
  if (line->options.empty()) return CanEnd(line->next, seen);
  return std::ranges::any_of(line->options, [&](const auto& option) { return CanEnd(option.next, seen); });
}

}  // namespace

void Conversation::OnLoad() {
  if (lines.List().empty()) throw ContentError(Where(), "a conversation needs lines");
  // Sized before any address is taken: byId, next and the options point into it, and growth would
  // leave them dangling.
  script_.resize(lines.items.size());

  std::vector<WrittenLine> written;
  // The id "end" is taken from the start, so no line can claim it.
  std::map<std::string, const Line*> byId{{"end", nullptr}};
  for (const Node& node : lines.items) {
    const Line* line = &script_[written.size()];
    const std::string& id = written.emplace_back(ReadLine(node)).id;
    if (!id.empty() && !byId.emplace(id, line).second) node.Fail(fmt::format("the id '{}' is taken", id));
  }

  for (size_t i = 0; i < script_.size(); ++i) {
    const auto follow = [&](const Node& id) -> const Line* {
      if (id.IsNull()) return i + 1 < script_.size() ? &script_[i + 1] : nullptr;
      if (!byId.contains(id.Text())) id.Fail(fmt::format("no line has the id '{}'", id.text));
      return byId[id.text];
    };
    const WrittenLine& line = written[i];
    // A line with its own speaker never borrows the default portrait, even when it names none.
    script_[i] = {.speaker = line.speaker.value_or(speaker),
                  .portrait = line.speaker || line.portrait ? line.portrait : portrait,
                  .text = line.text,
                  .next = follow(line.next),
                  .place = lines.items[i].place};
    for (const Node& option : line.options.Map()) script_[i].options.push_back({option.key, follow(option)});
  }
}

void Conversation::Check(Findings& findings) const {
  for (const Line& line : script_) {
    const auto requireTerm = [&](const std::string& term) {
      findings.Require(Words::Has(term), line.place, fmt::format("there is no term '{}'", term));
    };
    requireTerm(line.text);
    if (!line.speaker.empty()) requireTerm(line.speaker);
    for (const Option& option : line.options) requireTerm(option.text);

    std::set<const Line*> seen;
    findings.Require(CanEnd(&line, seen), line.place, "the conversation can never end from here");
  }
}
