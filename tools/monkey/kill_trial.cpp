#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "campaign/fights/campaign_unit_combat.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/content/scenes.h"
#include "engine/store/prefs.h"
#include "harness/battle_bot.h"
#include "harness/map_bot.h"
#include "lobby/chapters/chapters.h"
#include "lobby/hub/home_scene.h"
#include "monkey/auditor.h"
#include "monkey/monkey.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

namespace {

// The ways out of the lobby.
constexpr std::string_view kAvoided[] = {"Play", "Fight", "Settings"};
// The frames after a fight's end in which a kill falls on its result, which shows after 1.75 s at 50 a second; and
// those after the map is back, at 35 a second, with the credit at 0.5 s and an arena's reveal a second later.
constexpr int kResultFrames = 130;
constexpr int kMapFrames = 80;
// How the killed game ends when no kill came: its play was over and none was set; or it outlived its limit.
constexpr int kKillMissed = 3, kKillLate = 4;
// The real time after which a killed game ends as one whose kill did not come. Its play lasts some seconds of game
// time, under half a second of real time in a plain build and a few in a sanitized one; the rest is for a busy machine.
constexpr std::chrono::seconds kPlayLimit{60};
// The trial waits longer, so that the game's own limit comes first.
constexpr std::chrono::seconds kWaitLimit = kPlayLimit + std::chrono::seconds(30);

// The kernel's timer hits a given microsecond, which another process could not.
void KillAfter(int microseconds) {
  sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  const itimerspec delay{.it_value = {.tv_nsec = 1000L * microseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw std::runtime_error("cannot set a timer");
  }
}

// A map fight at the moment of its win, as the killed game tells the one that judges its save.
struct Won {
  std::string id;
  bool isArena = false;
  int chapter = 0;
  uint64_t moment = 0;
  Ledger::Counts goods;
  // What an arena pays besides the level.
  Ledger::Counts rewards;
  int arenas = 0;
  int kills = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Won, id, isArena, chapter, moment, goods, rewards, arenas, kills)

// One look at the killed game as a frame ends, before the game saves: the moment, whether the game saves it now, and
// what it gained without saving it at once when it should have. Or the word that the frame of the last moment saved
// is over, and with it that save.
struct Moment {
  uint64_t digest = 0;
  bool isSaved = false;
  bool isSaveOver = false;
  std::array<char, 52> unsaved{};
};
static_assert(sizeof(Moment) <= PIPE_BUF, "a moment goes through the pipe in one piece");

// Looks at the end of every frame, ahead of the saver, so that a kill can fall after any look and inside any save;
// and again after the saver, when what the frame saved must be on the disk.
class WatchedGame : public Harness {
 public:
  using Harness::Harness;
  Action atFrameEnd;
  Action afterSave;

  void StartWatched(const std::string& scene) {
    // Before the first scene, whose saver then listens after this; the second look listens after the saver.
    StartAt(scene, [this] { App::OnFrameEnd().Add(&Scenes::RunHost(), [this] { Look(); }); });
    App::OnFrameEnd().Add(&Scenes::RunHost(), [this] { Guarded(afterSave); });
  }

 protected:
  void RunFrame(Engine& engine, double seconds) override {
    Harness::RunFrame(engine, seconds);
    if (fault) std::rethrow_exception(std::exchange(fault, nullptr));
  }

 private:
  void Look() {
    Guarded([this] {
      if (atFrameEnd) return atFrameEnd();
      if (GameSaver::IsSaveDue()) throw std::runtime_error("the game saves before it is watched");
    });
  }

  void Guarded(const Action& act) {
    try {
      if (act) act();
    } catch (...) {
      fault = std::current_exception();
    }
  }

  std::exception_ptr fault;
};

// The killed game. It writes the digest of each new ledger to `journal`, and then saves, so that many kills
// land inside a save.
class Spender {
 public:
  Spender(const RunOptions& options, int journalFile, std::string notesFile)
      : game(options), dice(options.seed), journal(journalFile), notes(std::move(notesFile)) {}

  // Ends without the game's quit, whose save would be judged as the kill's.
  [[noreturn]] void Run(bool isFight) {
    try {
      // Whatever holds it up, it ends as a game whose kill did not come in time.
      std::signal(SIGALRM, [](int) { _exit(kKillLate); });
      alarm(kPlayLimit.count());
      game.StartWatched("HomeScene");
      game.afterSave = [this] {
        if (!std::exchange(isSaving, false)) return;
        if (write(journal, &kSaveOver, sizeof kSaveOver) < 0) throw std::runtime_error("nobody reads the journal");
      };
      game.Set("GameSaver.timeInterval", 1e9);
      game.Set("GameRewardPanel.timeToClose", 0);
      if (isFight) Fight();
      Shop();
    } catch (const std::exception& error) {
      fmt::print("{}\n", error.what());
      std::fflush(stdout);
      _exit(EXIT_FAILURE);
    }
  }

 private:
  // Journals the moment when it has changed or is being saved, and whatever it gained that may not wait for a later
  // save and is not being saved. True when it changed.
  bool Note(bool mayWait) {
    const Ledger before = auditor.Last();
    const bool hasChanged = auditor.Look();
    Moment moment{.digest = auditor.Last().Digest(), .isSaved = GameSaver::IsSaveDue()};
    isSaving = moment.isSaved;
    if (!hasChanged && !moment.isSaved) return false;
    // The first look sees the game as it started.
    if (hasChanged && !moment.isSaved && !mayWait && !before.goods.empty()) {
      const std::string gains = auditor.Last().GainsSince(before);
      gains.copy(moment.unsaved.data(), moment.unsaved.size() - 1);
    }
    if (write(journal, &moment, sizeof moment) < 0) throw std::runtime_error("nobody reads the journal");
    return hasChanged;
  }

  // Claims, buys and upgrades in the lobby, each of which is saved as its frame ends. Half of the kills aim at that
  // save, and half fall anywhere in the play that follows.
  [[noreturn]] void Shop() {
    int changesLeft = dice.Range(2, 9);
    game.atFrameEnd = [&] {
      if (Note(false) && --changesLeft == 0) KillAfter(dice.Range(1, game.options.seed % 2 ? 500 : 50'000));
    };
    Monkey monkey(game, game.options.seed);
    for (monkey.Wait(0);;) {
      monkey.Press(kAvoided);
      if (game.Scene() != "HomeScene") game.Load("HomeScene");
    }
  }

  // Fights on the furthest chapter's map, and is killed at a random frame after the fight: on its result, or
  // on the map that credits a win. Returns only when there is nothing to fight.
  void Fight() {
    const ChapterData* chapter = Chapters::Find(Chapters::Furthest());
    if (!chapter) return;
    // On a map, what is taken or credited is saved at once; only fog is paid for without a save.
    game.atFrameEnd = [this] { Note(false); };
    Chapters::Enter(static_cast<int>(chapter->id), ChapterMode::Easy);
    if (!game.WaitForScene(chapter->sceneName)) throw std::runtime_error("the map did not open");
    // An earlier win is credited on this visit, and the next one finds all that can be fought again.
    game.RunFor(1);
    game.Load(chapter->sceneName);
    game.RunFor(1);
    MapBot bot(game);
    const bool isForArena = dice.Range(0, 2) == 0;
    if (isForArena) StandBesideAnArena(bot, chapter->sceneName);
    bot.Settle();
    const Ref<CampaignUnitCombat> fight = PickFight(bot, isForArena);
    if (!fight) return game.Load("HomeScene");

    Won won{.id = fight->id, .chapter = static_cast<int>(chapter->id)};
    if (const auto arena = fight->Owner().Get<CampaignArena>()) {
      won.isArena = true;
      for (const ConsumableBoxData& box : arena->Rewards()) won.rewards[ToString(box.consumable)] += box.quantity;
    }
    const bool isOnResult = dice.Range(0, 2) == 0;
    int framesLeft = dice.Range(1, isOnResult ? kResultFrames : kMapFrames);
    bool isWon = false, isLost = false;
    game.atFrameEnd = [&] {
      const bool isInBattle = game.Scene() == GameStaticValue::STR_GAMEPLAY_MODE_NORMAL;
      const bool isWinning = !isWon && isInBattle && DynamicValue::Get().isCampaignMonsterWin;
      // What the fallen drop may wait until the win, which saves it. What falls after it is counted on the result.
      Note(isInBattle && !isWon && !isWinning);
      if (isWinning) {
        isWon = true;
        TellOfTheWin(won);
      }
      const bool isCounting = (isWon || isLost) && (isOnResult || game.Scene() == chapter->sceneName);
      if (isCounting && --framesLeft == 0) KillAfter(dice.Range(1, 500));
    };
    bot.StartFight(fight->Owner().name);
    if (!BattleBot(game).PlayToTheEnd()) throw std::runtime_error("the fight did not end");
    // A lost fight leaves nothing to judge but the moments. Its count starts a frame after its end.
    isLost = !isWon;
    bot.ReturnToMap(10);
    if (framesLeft > 0) _exit(kKillMissed);
    // However fast the play went, the kill that was set comes.
    for (;;) pause();
  }

  // As one who has cleared the road to it: what lies on that road is not what is tried here.
  void StandBesideAnArena(const MapBot& bot, const std::string& scene) {
    const auto arena = FindFirst<CampaignArena>();
    if (!arena) return;
    const Vec3 place = arena->Position();
    for (const Vec3 step : {Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(1, 0, 0)}) {
      GameData::UserData().BOProfile.SaveHeroPos(place + step);
      game.Load(scene);
      game.RunFor(1);
      if (bot.CanReach(FindFirst<CampaignArena>()->Owner())) return;
    }
  }

  // The nearest that the player can reach and afford, maybe an arena first.
  static Ref<CampaignUnitCombat> PickFight(const MapBot& bot, bool isForArena) {
    Ref<CampaignUnitCombat> nearest;
    std::pair fewest{true, std::numeric_limits<size_t>::max()};
    for (const Ref<CampaignUnitCombat>& fight : FindAll<CampaignUnitCombat>()) {
      const auto trigger = fight->Owner().Get<Trigger>();
      if (!trigger || !trigger->IsEnabled() || !fight->CheckRequire()) continue;
      const auto steps = bot.StepsTo(fight->Owner());
      const std::pair rank{!(isForArena && fight->Owner().Get<CampaignArena>()), steps.value_or(0)};
      if (steps && rank < fewest) nearest = fight, fewest = rank;
    }
    return nearest;
  }

  // Before any kill can come.
  void TellOfTheWin(Won& won) const {
    const Ledger& now = auditor.Last();
    won.moment = now.Digest();
    won.goods = now.goods;
    won.arenas = now.ranks.at("arena wins");
    won.kills = GameData::UserData().BOProfile.EnemyKillCount();
    std::ofstream(notes) << nlohmann::json(won).dump();
  }

  static constexpr Moment kSaveOver{.isSaveOver = true};

  WatchedGame game;
  RandomSource dice;
  Auditor auditor;
  int journal;
  std::string notes;
  // Whether the frame that is ending saves the moment last journaled.
  bool isSaving = false;
};

// Opens the save as it is on the disk, and passes its digest to `judge` while it is open.
uint64_t SavedDigest(const RunOptions& options, const std::function<void(uint64_t)>& judge = {}) {
  Harness game(options);
  game.Start(kFirstScene, [] {
    Log::Listen([](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) throw std::runtime_error(fmt::format("the save opens with: {}", line));
    });
  });
  if (!Prefs::SetAsideFile().empty()) throw std::runtime_error("the save was set aside");
  const uint64_t digest = Ledger::Read().Digest();
  if (judge) judge(digest);
  return digest;
}

std::optional<Won> TakeNotes(const std::string& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  const Won won = nlohmann::json::parse(std::ifstream(file)).get<Won>();
  std::filesystem::remove(file);
  return won;
}

// A won fight's prize, and its credit waiting or given, are saved together or not at all. Empty when they are.
std::string Judge(const Won& won, bool isWinSaved) {
  const UserData& user = GameData::UserData();
  DynamicValue::Get().curChapterMode = ChapterMode::Easy;
  const Ledger saved = Ledger::Read();
  const bool isWaiting = user.BOCampaignProgress.IsPendingWin(won.chapter, won.id);
  const bool isGiven =
      won.isArena ? saved.ranks.at("arena wins") > won.arenas : user.BOCampaignProgress.IsCollectedObjectInMap(won.id);
  if (!isWinSaved) return isWaiting || isGiven ? "a credit without its win" : "";
  if (isWaiting == isGiven)
    return isGiven ? "a win credited and still waiting" : "the prize of a win without its credit";
  if (!isGiven) return "";
  if (!won.isArena && user.BOProfile.EnemyKillCount() <= won.kills) return "a monster taken without its kill";
  for (const auto& [name, quantity] : won.rewards) {
    if (saved.goods.at(name) < won.goods.at(name) + quantity) return "an arena recorded without its rewards";
  }
  return "";
}

// The moments that the killed game journaled, after the one on the disk as it started. None if it has not ended by
// `deadline`.
std::optional<std::vector<Moment>> ReadJournal(int file, uint64_t atStart,
                                               std::chrono::steady_clock::time_point deadline) {
  std::vector<Moment> moments{{.digest = atStart, .isSaved = true}, {.isSaveOver = true}};
  Moment moment;
  for (size_t got = 0;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{.fd = file, .events = POLLIN};
    // The deadline is looked at again on the next turn.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t count = read(file, reinterpret_cast<char*>(&moment) + got, sizeof moment - got);
    if (count <= 0) return moments;
    got += static_cast<size_t>(count);
    if (got == sizeof moment) moments.push_back(moment), got = 0;
  }
}

}  // namespace

bool KillTrial(const Setup& setup, int kills) {
  const ScratchFolder folder, notesFolder;
  const std::string notes = notesFolder.Path() + "/won.json";
  RunOptions options = setup.WriteSave(folder.Path());
  SavedDigest(options, [](uint64_t) {
    // The lobby sends a new player to chapter 1's map before it offers anything to claim, buy or upgrade.
    if (!HomeScene::CheckPassFirstChapter())
      throw CannotStart(
          "The kill trial tried nothing: a new player is sent from the lobby into chapter 1. Start it with --chapter 2 "
          "or higher, or --from a save past chapter 1.");
  });
  int looks = 0, cutShort = 0, wins = 0, arenas = 0, waiting = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    // Funds run out, but there is always something to claim on a new day.
    options.now += std::chrono::days(1);
    ++options.seed;
    // Every other kill follows a map fight.
    const bool isFight = kill % 2 == 0;
    const uint64_t atStart = SavedDigest(options);

    int journal[2];
    if (pipe(journal) != 0) throw std::runtime_error("cannot make a pipe");
    const int child = Fork([&] { Spender(options, journal[1], notes).Run(isFight); });
    close(journal[1]);
    const auto journaled = ReadJournal(journal[0], atStart, std::chrono::steady_clock::now() + kWaitLimit);
    if (!journaled) ::kill(child, SIGKILL);
    int status = 0;
    const bool wasKilled = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    close(journal[0]);
    if (!journaled) {
      fmt::print("FAULT at kill {}: the killed game did not end within {} s, even at its own limit\n", kill,
                 kWaitLimit.count());
      return false;
    }
    const std::vector<Moment>& moments = *journaled;
    looks += static_cast<int>(std::ranges::count(moments, false, &Moment::isSaveOver)) - 1;

    // Whatever was shown as gained is saved as its frame ends.
    const auto unsaved = std::ranges::find_if(moments, [](const Moment& moment) { return moment.unsaved[0] != 0; });
    if (unsaved != moments.end()) {
      fmt::print("FAULT at kill {}: shown and not saved at once: {}\n", kill, unsaved->unsaved.data());
      return false;
    }
    if (WIFEXITED(status) && (WEXITSTATUS(status) == kKillMissed || WEXITSTATUS(status) == kKillLate)) {
      fmt::print("FAULT at kill {}: the kill did not come {}\n", kill,
                 WEXITSTATUS(status) == kKillLate ? fmt::format("within {} s of real time", kPlayLimit.count())
                                                  : "before its play was over");
      return false;
    }
    // Every saved moment but the last reached the disk in full, and the last one too unless the kill fell inside its
    // save, before its frame was over. The game comes back on a clock that went on past the kill, as a player's does,
    // so that what the killed game stamped is not in the future.
    std::vector<uint64_t> saves;
    bool isLastSaveOver = false;
    for (const Moment& moment : moments) {
      if (moment.isSaved) saves.push_back(moment.digest);
      if (moment.isSaved || moment.isSaveOver) isLastSaveOver = moment.isSaveOver;
    }
    const std::optional<Won> won = TakeNotes(notes);
    std::string fault;
    RunOptions later = options;
    later.now += std::chrono::hours(1);
    const auto isLastOrOneBefore = [&](uint64_t digest) {
      return digest == saves.back() || (!isLastSaveOver && saves.size() > 1 && digest == saves.end()[-2]);
    };
    const uint64_t saved = SavedDigest(later, [&](uint64_t digest) {
      if (!won || !isLastOrOneBefore(digest)) return;
      const auto savedAt = digest == saves.back() ? saves.end() - 1 : saves.end() - 2;
      const auto wonAt = std::ranges::find(saves, won->moment);
      fault = Judge(*won, wonAt <= savedAt);
      waiting += wonAt <= savedAt && GameData::UserData().BOCampaignProgress.IsPendingWin(won->chapter, won->id);
    });
    if (!wasKilled || !isLastOrOneBefore(saved)) {
      fmt::print("FAULT at kill {}: {}\n", kill,
                 wasKilled ? "the save holds other than the last moment saved" : "the game ended");
      return false;
    }
    if (!fault.empty()) {
      fmt::print("FAULT at kill {}: {}, for {}\n", kill, fault, won->id);
      return false;
    }
    cutShort += saved != saves.back();
    wins += won.has_value();
    arenas += won && won->isArena;
  }
  fmt::print("{} kills over {} moments of claims, purchases, upgrades and wins; {} cut a save short\n", kills, looks,
             cutShort);
  fmt::print("{} map fights won, {} of them arenas; the save kept {} waiting for the map\n", wins, arenas, waiting);
  return true;
}
