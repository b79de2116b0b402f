/*
 * Serves content documents by resource path, from the YAML files under the assets folder or from
 * text handed to Documents::Provide. A lookup goes from the cache of resolved documents to the
 * document as written, whose file is opened on first need, and then through Documents::Resolve,
 * which comes back to Find for whatever that document uses. The caches sit together in one Library
 * and have no lock, so the threads of ParseAhead get copies of the futures and never touch the
 * maps.
 */
#include "engine/content/documents.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/per_run.h"

namespace fs = std::filesystem;

namespace {

struct Document {
  std::string path;
  Node node;
};

// Whichever thread first asks for it does the parsing.
using ParsedFile = std::shared_future<std::vector<Document>>;

struct Library {
  std::map<std::string, std::string> provided;
  std::map<std::string, ParsedFile> parsed;
  // An empty value records that the path has no document, so the files are not searched for it
  // again.
  std::map<std::string, std::optional<Node>> resolved;
  // The paths whose Resolve is still running; meeting one of them again means a cycle.
  std::set<std::string> resolving;
  // Declared last, so destroyed first: each jthread is asked to stop and joined before the maps
  // go.
  std::vector<std::jthread> parsers;
};

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

std::vector<Document> Parse(const std::string& file, const std::optional<std::string>& text) {
  std::vector<Document> documents;
  if (!text) return documents;
  Node root = Node::Parse(*text, file);
  if (root.kind == Node::Kind::List) {
    // The path is built before the item is moved from, since a braced list is evaluated from left
    // to right. An item named Rare in "Data/Rarity/Rarities.yaml" becomes "Data/Rarity/Rare".
    for (Node& item : root.items) documents.push_back({FolderOf(file) + "/" + item.At("name").Text(), std::move(item)});
  } else {
    if (!root.Find("name")) root.Ensure("name", Node::Kind::Scalar).text = fs::path(file).stem();
    documents.push_back({fs::path(file).replace_extension().generic_string(), std::move(root)});
  }
  return documents;
}

const ParsedFile& Opened(const std::string& file) {
  ParsedFile& parsed = PerRun<Library>().parsed[file];
  // The file is read here and now, on the calling thread; only Parse is deferred. An error in it
  // is kept in the future and thrown again by each get().
  if (!parsed.valid()) parsed = std::async(std::launch::deferred, Parse, file, Documents::ReadFile(file));
  return parsed;
}

const std::vector<Document>& Parsed(const std::string& file) { return Opened(file).get(); }

const Node* FindWritten(const std::string& path) {
  const auto findIn = [&](const std::string& file) -> const Node* {
    const auto& documents = Parsed(file);
    const auto found = std::ranges::find(documents, path, &Document::path);
    return found == documents.end() ? nullptr : &found->node;
  };
  // The file named after the path is tried first, which spares opening the rest of the folder.
  if (const Node* own = findIn(path + ".yaml")) return own;
  const std::string folder = FolderOf(path);
  for (const std::string& file : Documents::Files(folder, ".yaml")) {
    // Files also returns what lies in subfolders, but a document's path holds its own file's
    // folder, so those files cannot match and are not parsed.
    if (const Node* found = FolderOf(file) == folder ? findIn(file) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

const Node* Documents::Find(const std::string& path) {
  auto& library = PerRun<Library>();
  auto known = library.resolved.find(path);
  if (known == library.resolved.end()) {
    std::optional<Node> node;
    if (const Node* written = FindWritten(path)) {
      // Thrown outside the try, so the entry stays until the outer call that made it removes it
      // while the error passes through.
      if (!library.resolving.insert(path).second) written->Fail(fmt::format("'{}' uses itself", path));
      try {
        node = Resolve(*written);
      } catch (const ContentError&) {
        // Without this, a second lookup after a failure would report a cycle instead of the real
        // error.
        library.resolving.erase(path);
        throw;
      }
      library.resolving.erase(path);
    }
    known = library.resolved.emplace(path, std::move(node)).first;
  }
  // Entries of a std::map do not move, so the pointer stays good while other documents are added.
  return known->second ? &*known->second : nullptr;
}

std::vector<std::string> Documents::ListIn(const std::string& file) {
  std::vector<std::string> paths;
  for (const Document& document : Parsed(file)) paths.push_back(document.path);
  return paths;
}

std::vector<std::string> Documents::List(const std::string& folder) {
  std::vector<std::string> paths;
  for (const std::string& file : Files(folder, ".yaml")) std::ranges::move(ListIn(file), std::back_inserter(paths));
  return paths;
}

std::vector<std::string> Documents::Files(const std::string& folder, const std::string& extension) {
  // The set sorts the paths and keeps a provided file that also exists on disk from being listed
  // twice.
  std::set<std::string> files;
  const fs::path root = App::Options().assetsDir;
  std::error_code noSuchFolder;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
    if (entry.path().extension() == extension) files.insert(entry.path().lexically_relative(root).generic_string());
  }
  for (const auto& [file, text] : PerRun<Library>().provided) {
    // The added slash keeps "Data" from matching "Database/x.yaml".
    if ((folder.empty() || file.starts_with(folder + "/")) && file.ends_with(extension)) files.insert(file);
  }
  return {files.begin(), files.end()};
}

std::optional<std::string> Documents::ReadFile(const std::string& file) {
  const auto& provided = PerRun<Library>().provided;
  if (const auto found = provided.find(file); found != provided.end()) return found->second;
  std::ifstream stream(fs::path(App::Options().assetsDir) / file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

void Documents::ParseAhead() {
  // One thread for each folder. An error waits in its file's future for whoever needs the file.
  for (const char* folder : {"Data", "Prefabs", "Art/Plans", "Scenes"}) {
    std::vector<ParsedFile> files;
    // Opened runs here, so the map is filled and the files are read before the thread starts.
    for (const std::string& file : Files(folder, ".yaml")) files.push_back(Opened(file));
    PerRun<Library>().parsers.emplace_back([files = std::move(files)](const std::stop_token& stop) {
      // Waiting on a deferred future runs the parse but does not throw its error. A stop takes
      // effect between two files.
      for (size_t i = 0; i < files.size() && !stop.stop_requested(); ++i) files[i].wait();
    });
  }
}

void Documents::Provide(const std::string& file, std::string text) {
  // Results that are already cached are not dropped, so text for a file that was opened before has
  // no effect on lookups.
  PerRun<Library>().provided[file] = std::move(text);
}
