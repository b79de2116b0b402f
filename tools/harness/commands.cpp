/*
 * Turns one line of text into calls on the harness and wraps the outcome as one line of JSON.
 * Arguments eats the line from the front, Answer handles the commands that return a value and Act
 * the rest, and the exceptions they throw become the error text. Arguments are read and checked
 * for leftovers before Act touches the game, so a missing or surplus one changes nothing.
 */
#include "harness/commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/parse_number.h"
#include "harness/harness.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// What follows a command's name.
class Arguments {
 public:
  // A blank line has no last character to find, and npos + 1 is 0, so it leaves an empty view.
  // From here on `rest_` neither starts nor ends with a blank, which is why Word never returns an
  // empty string.
  explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { Skip(0); }

  std::string Word() { return Take(rest_.find_first_of(kBlanks)); }
  std::string Rest() { return Take(rest_.size()); }

  double Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // Checked as a float because callers narrow it to one: 1e39 fits a double but not a float.
    if (!number || !std::isfinite(static_cast<float>(*number))) {
      throw std::runtime_error(fmt::format("'{}' is not a number", word));
    }
    return *number;
  }

  double Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("time cannot run backwards");
    return seconds;
  }

  Spot Target() {
    if (rest_.starts_with('"')) return Spot::Reading(Quoted());
    // An empty rest does not count as a number and goes to Word, which reports the incomplete
    // command.
    if (rest_.find_first_of("-.0123456789") != 0) return Word();
    // Read in its own statement, since C++ does not fix the order in which the arguments of one
    // call are evaluated.
    const auto x = static_cast<float>(Number());
    return Spot::Pixel(x, static_cast<float>(Number()));
  }

  // Passes the last argument through, once it is sure to be the last.
  template <class T>
  T Last(T value) const {
    // By now `value` has been read, so `wait 2 3` fails on the 3 before any time passes.
    End();
    return value;
  }

  void End() const {
    if (!rest_.empty()) throw std::runtime_error(fmt::format("'{}' is more than the command takes", rest_));
  }

 private:
  // With JSON's escapes, or as it stands when it is not JSON.
  std::string Quoted() {
    // Starts behind the opening quote. A backslash takes the next character with it, so an escaped
    // quote does not close the text.
    size_t end = 1;
    while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
    if (end >= rest_.size()) throw std::runtime_error("the text has no closing quote");
    const std::string quoted = Take(end + 1);
    const Json text = Json::parse(quoted, nullptr, false);
    // Text such as "50\%" holds no valid JSON escape, so it comes out as typed, without the
    // quotes.
    return text.is_string() ? text.get<std::string>() : quoted.substr(1, end - 1);
  }

  std::string Take(size_t count) {
    if (rest_.empty()) throw std::runtime_error("the command is incomplete");
    std::string taken(rest_.substr(0, count));
    Skip(taken.size());
    return taken;
  }

  // When only blanks or nothing is left, the search gives npos, and the size takes its place to
  // empty the view.
  void Skip(size_t count) { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, count), rest_.size())); }

  std::string_view rest_;
};

// Runs a command that has no value. False when there is none of that name.
bool Act(Harness& game, const std::string& name, Arguments& args) {
  if (name == "wait") {
    game.RunFor(args.Last(args.Seconds()));
  } else if (name == "tap") {
    game.Tap(args.Last(args.Target()));
  } else if (name == "down") {
    game.Down(args.Last(args.Target()));
  } else if (name == "move") {
    game.Move(args.Last(args.Target()));
  } else if (name == "up") {
    args.End();
    game.Up();
  } else if (name == "drag") {
    const Spot from = args.Target();
    game.Drag(from, args.Last(args.Target()));
  } else if (name == "wheel") {
    const Spot spot = args.Target();
    game.Wheel(spot, static_cast<float>(args.Last(args.Number())));
  } else if (name == "key") {
    game.PressKey(ReadValue<Key>(Description::ToNode(args.Last(args.Word()))));
  } else if (name == "set") {
    const std::string ref = args.Word();
    game.Set(ref, Json::parse(args.Rest()));
  } else if (name == "load") {
    game.Load(args.Rest());
  } else if (name == "clock") {
    game.SetClock(ParseUtc(args.Rest()));
  } else if (name == "hide" || name == "show") {
    args.End();
    game.SetWindowShown(name == "show");
  } else if (name == "shot") {
    game.Shot(args.Rest());
  } else {
    return false;
  }
  return true;
}

Json Answer(Harness& game, Arguments args) {
  const std::string name = args.Word();
  if (name == "get") return game.Get(args.Last(args.Word()));
  if (name == "all") return game.All(args.Last(args.Word()));
  if (name == "texts") return args.Last(game.Texts());
  if (name == "scene") return args.Last(game.Scene());
  if (name == "errors") return args.Last(game.CaughtErrors());
  // Commands without a value answer null.
  if (Act(game, name, args)) return nullptr;
  throw std::runtime_error(fmt::format(
      "unknown command '{}'; the valid ones are wait, tap, down, move, up, drag, wheel, key, get, all, set, texts, "
      "scene, load, clock, hide, show, errors, shot",
      name));
}

}  // namespace

std::string RunCommand(Harness& harness, std::string_view line) {
  Json answer;
  try {
    Json value = Answer(harness, Arguments(line));
    answer = {{"ok", true}, {"value", std::move(value)}};
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Bytes that are not UTF-8 are replaced, because the default is to throw and this line is
  // outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
