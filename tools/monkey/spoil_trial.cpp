#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/core/parse_number.h"
#include "engine/store/prefs_file.h"
#include "monkey/ledger.h"
#include "monkey/tour.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

namespace {

using Value = PrefsFile::Value;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr unsigned kSecondsForACase = 300;

struct Spoiling {
  std::string name;
  Value value;
  // A document that cannot be read, or holds none of its members, which the log must say and the save must
  // keep. A single number may never be asked for.
  bool isUnreadable = false;
};

// The members of a document by name. Those of a list's or a table's entries go under one name: "slots.*.slotId".
void ListMembers(Json& json, const std::string& name, std::map<std::string, std::vector<Json*>>& members) {
  members[name].push_back(&json);
  if (!json.is_structured()) return;
  const bool isTable = json.is_array() || name.substr(name.rfind('.') + 1).find("dict") != std::string::npos;
  for (auto& entry : json.items()) ListMembers(entry.value(), name + '.' + (isTable ? "*" : entry.key()), members);
}

std::vector<Json> AbsurdFormsOf(const Json& json) {
  if (json.is_structured()) return {Json(json.type())};
  if (json.is_number_float()) return {3e38, -1e9};
  if (json.is_number_integer()) {
    if (std::abs(json.get<double>()) > kMost) return {INT64_MAX, INT64_MIN};
    return {kMost, -kMost - 1, 0};
  }
  return json.is_string() ? std::vector<Json>{"{0} <color=\"\n"} : std::vector<Json>{};
}

std::vector<Spoiling> SpoilingsOf(const Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) {
    return {{" as a text", "many"}, {" = most", kMost}, {" = least", -kMost - 1}, {" = 1e300", 1e300}};
  }
  Json document = Json::parse(*text, nullptr, false);
  std::vector<Spoiling> spoilings{{" cut short", text->substr(0, text->size() / 2), document.is_structured()},
                                  {" as a number", 7, document.is_structured()},
                                  {" = most", std::to_string(INT64_MAX)},
                                  {" = least", std::to_string(INT64_MIN)}};
  if (!document.is_structured()) return spoilings;

  std::map<std::string, std::vector<Json*>> members;
  ListMembers(document, "", members);
  for (const auto& [name, places] : members) {
    // These are written and never read.
    if (name.ends_with("ength") || name.find("normalized") != std::string::npos) continue;
    for (const Json& absurd : AbsurdFormsOf(*places.front())) {
      Json spoilt = document;
      std::map<std::string, std::vector<Json*>> copies;
      ListMembers(spoilt, "", copies);
      for (Json* place : copies[name]) *place = absurd;
      // The whole document emptied.
      spoilings.push_back({name + " = " + absurd.dump(), spoilt.dump(), name.empty() && absurd.is_object()});
    }
  }
  return spoilings;
}

// Unix milliseconds, stored as decimal text.
std::optional<int64_t> MillisecondsIn(const Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? ParseNumber<int64_t>(*text) : std::nullopt;
}

PrefsFile::Values StoredIn(const std::string& dataDir) { return PrefsFile(dataDir + "/prefs.db").Read(); }

// Opens the game, closes it at its title, and gives what is stored then.
PrefsFile::Values OpenAndClose(const RunOptions& options) {
  Harness game(options);
  game.StartAt(kFirstScene);
  game.Quit();
  return StoredIn(options.dataDir);
}

void TryWith(RunOptions options, const std::string& key, const Spoiling& spoiling) {
  alarm(kSecondsForACase);
  const ScratchFolder folder;
  std::filesystem::copy(std::exchange(options.dataDir, folder.Path()), folder.Path());
  const PrefsFile::Values before = StoredIn(folder.Path());
  PrefsFile(folder.Path() + "/prefs.db").Write({{key, spoiling.value}}, {key});

  bool hasComplained = false;
  Harness game(options);
  game.Start(kFirstScene, [&] {
    Log::Listen([&](Log::Level level, std::string_view line) {
      hasComplained |= level > Log::Level::Info && line.find(key) != std::string::npos;
    });
  });
  game.Frames(2);
  // The start's alert names each part that was set aside, and where.
  const bool isTold = std::ranges::any_of(
      game.Texts(), [&](const std::string& text) { return text.find(key + ".damaged") != std::string::npos; });
  if (isTold) game.Tap("AlertPopupUI.btnOK2");
  GameSaver::ForceSave();
  const PrefsFile::Values after = StoredIn(folder.Path());
  for (const auto& [other, value] : before) {
    // A count may rise: a day whose mark is spoilt begins again. So may the moment up to which idle time is counted,
    // as time passes.
    const bool isKept = other == "lasttimecounted" ? MillisecondsIn(after.at(other)) >= MillisecondsIn(value)
                        : std::holds_alternative<int64_t>(value) ? after.at(other) >= value
                                                                 : after.at(other) == value;
    if (other != key && !isKept) throw std::runtime_error(other + " has changed too");
  }
  // A saved record's document is kept beside, and the player hears of it.
  const bool isRecord = std::ranges::any_of(GameData::UserData().Records(),
                                            [&](const SavedRecord* record) { return record->GetSavedKey() == key; });
  const bool isKept = std::ranges::any_of(after, [&](const auto& entry) {
    return entry.first.starts_with(key + ".damaged") && entry.second == spoiling.value;
  });
  if (spoiling.isUnreadable && isRecord && !isKept) throw std::runtime_error("the spoilt text is not kept");
  if (spoiling.isUnreadable && isRecord && !isTold) throw std::runtime_error("the window says nothing of it");

  for (const TourStop& stop : Tour(/*presses=*/4)) stop(game);
  for (const auto& [name, count] : Ledger::Read().goods) {
    if (count < 0) throw std::runtime_error("a negative balance of " + name);
  }
  if (spoiling.isUnreadable && !hasComplained) throw std::runtime_error("the log says nothing of it");
  if (!game.Quit()) throw std::runtime_error("the game could not be saved");
}

}  // namespace

bool SpoilTrial(const Setup& setup, const std::string& only) {
  const ScratchFolder folder;
  RunOptions options = setup.WriteSave(folder.Path());
  {
    // So that whatever a session stores is there to be spoilt. The cases open on the clock at which it closed, as a
    // player's next start does, so that what it stamped is not in the future.
    Harness game(options);
    game.StartAt("HomeScene");
    for (const TourStop& stop : Tour(/*presses=*/4)) stop(game);
    game.Quit();
    options = game.options;
  }
  Cases cases;
  for (const auto& [key, value] : OpenAndClose(options)) {
    for (const Spoiling& spoiling : SpoilingsOf(value)) {
      cases.emplace_back(key + spoiling.name, [=, key = key] { TryWith(options, key, spoiling); });
    }
  }
  return RunCases(cases, only);
}
