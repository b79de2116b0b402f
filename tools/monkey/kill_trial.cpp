#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "campaign/fights/campaign_unit_combat.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/store/prefs.h"
#include "harness/battle_bot.h"
#include "harness/map_bot.h"
#include "lobby/chapters/chapters.h"
#include "monkey/auditor.h"
#include "monkey/monkey.h"
#include "monkey/trials.h"
#include "support/scratch_folder.h"

namespace {

// The ways out of the lobby, and the one purchase that saves by itself, ahead of the journal.
constexpr std::string_view kAvoided[] = {"Play", "Fight", "Settings", "StarterPack"};
// The frames after a win in which a kill falls on its result, which shows after 1.75 s at 50 a second; and
// those after the map is back, at 35 a second, with the credit at 0.5 s and an arena's reveal a second later.
constexpr int kResultFrames = 130;
constexpr int kMapFrames = 80;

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

// Looks at every frame, so that a kill can fall after any of them.
class WatchedGame : public Harness {
 public:
  using Harness::Harness;
  Action watch;

 protected:
  void RunFrame(Engine& engine, double seconds) override {
    Harness::RunFrame(engine, seconds);
    if (watch) watch();
  }
};

// The killed game. It writes the digest of each new ledger to `journal`, and then saves, so that many kills
// land inside a save.
class Spender {
 public:
  Spender(const RunOptions& options, int journalFile, std::string notesFile)
      : game(options), dice(options.seed), journal(journalFile), notes(std::move(notesFile)) {}

  [[noreturn]] void Run(bool isFight) {
    game.StartAt("HomeScene");
    game.Set("GameSaver.timeInterval", 1e9);
    game.Set("GameRewardPanel.timeToClose", 0);
    if (isFight) Fight();
    Shop();
  }

 private:
  bool Note() {
    if (!auditor.Look()) return false;
    const uint64_t digest = auditor.Last().Digest();
    if (write(journal, &digest, sizeof digest) < 0) throw std::runtime_error("nobody reads the journal");
    return true;
  }

  // Claims, buys and upgrades in the lobby. Half of the kills aim at a save, and half fall anywhere in the
  // play that follows.
  [[noreturn]] void Shop() {
    game.watch = {};
    int changesLeft = dice.Range(2, 9);
    Monkey monkey(game, game.options.seed);
    monkey.watch = [&] {
      if (!Note()) return;
      if (--changesLeft == 0) KillAfter(dice.Range(1, game.options.seed % 2 ? 500 : 50'000));
      GameSaver::ForceSave();
    };
    for (monkey.Wait(0);;) {
      monkey.Press(kAvoided);
      if (game.Scene() != "HomeScene") game.Load("HomeScene");
    }
  }

  // Fights on the furthest chapter's map, and is killed at a random frame after a win: on its result, or
  // on the map that credits it. Returns only when there is nothing to fight.
  void Fight() {
    const ChapterData* chapter = Chapters::Find(Chapters::Furthest());
    if (!chapter) return;
    game.watch = [this] {
      if (Note()) GameSaver::ForceSave();
    };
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
    bool isWon = false;
    game.watch = [&] {
      const bool hasChanged = Note();
      const bool isInBattle = game.Scene() == GameStaticValue::STR_GAMEPLAY_MODE_NORMAL;
      if (!isWon && isInBattle && DynamicValue::Get().isCampaignMonsterWin) {
        isWon = true;
        TellOfTheWin(won);
      }
      const bool isCounting = isWon && (isOnResult || game.Scene() == chapter->sceneName);
      if (isCounting && --framesLeft == 0) KillAfter(dice.Range(1, 500));
      if (hasChanged) GameSaver::ForceSave();
    };
    bot.StartFight(fight->Owner().name);
    // A lost fight leaves nothing to judge but the moments.
    if (!BattleBot(game).PlayToTheEnd() || !isWon) KillAfter(dice.Range(1, 50'000));
    bot.ReturnToMap(10);
    throw std::runtime_error("the kill did not come");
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

  WatchedGame game;
  RandomSource dice;
  Auditor auditor;
  int journal;
  std::string notes;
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

}  // namespace

bool KillTrial(const Setup& setup, int kills) {
  const ScratchFolder folder, notesFolder;
  const std::string notes = notesFolder.Path() + "/won.json";
  RunOptions options = setup.WriteSave(folder.Path());
  int changes = 0, cutShort = 0, wins = 0, arenas = 0, waiting = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    // Funds run out, but there is always something to claim on a new day.
    options.now += std::chrono::days(1);
    ++options.seed;
    // Every other kill follows a map fight.
    const bool isFight = kill % 2 == 0;
    std::vector<uint64_t> moments{SavedDigest(options)};

    int journal[2];
    if (pipe(journal) != 0) throw std::runtime_error("cannot make a pipe");
    const int child = Fork([&] { Spender(options, journal[1], notes).Run(isFight); });
    close(journal[1]);
    for (uint64_t digest = 0; read(journal[0], &digest, sizeof digest) > 0;) moments.push_back(digest);
    int status = 0;
    const bool wasKilled = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    close(journal[0]);

    // Every moment but the last was saved in full. The game comes back on a clock that went on past the kill, as
    // a player's does, so that what the killed game stamped is not in the future.
    const std::optional<Won> won = TakeNotes(notes);
    std::string fault;
    RunOptions later = options;
    later.now += std::chrono::hours(1);
    const uint64_t saved = SavedDigest(later, [&](uint64_t digest) {
      if (!won || (digest != moments.back() && digest != moments.end()[-2])) return;
      const auto savedAt = digest == moments.back() ? moments.end() - 1 : moments.end() - 2;
      const auto wonAt = std::ranges::find(moments, won->moment);
      fault = Judge(*won, wonAt <= savedAt);
      waiting += wonAt <= savedAt && GameData::UserData().BOCampaignProgress.IsPendingWin(won->chapter, won->id);
    });
    if (!wasKilled || (saved != moments.back() && saved != moments.end()[-2])) {
      fmt::print("FAULT at kill {}: {}\n", kill, wasKilled ? "the save holds no moment of the game" : "the game ended");
      return false;
    }
    if (!fault.empty()) {
      fmt::print("FAULT at kill {}: {}, for {}\n", kill, fault, won->id);
      return false;
    }
    changes += static_cast<int>(moments.size()) - 2;
    cutShort += saved != moments.back();
    wins += won.has_value();
    arenas += won && won->isArena;
  }
  fmt::print("{} kills over {} claims, purchases, upgrades and wins; {} cut a save short\n", kills, changes, cutShort);
  fmt::print("{} map fights won, {} of them arenas; the save kept {} waiting for the map\n", wins, arenas, waiting);
  return true;
}
