// Template registry, Instantiate and text resources.
#include "platform/engine/Templates.h"

#include <filesystem>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/TextFile.h"

namespace ls {
namespace {

// Builds objects from factories kept in two tables, one by exact name and one by folder, and finds
// text resources on disk. Instantiate tries the exact name first, then hands the rest of the name
// to the folder's factory. IsSafeName guards template lookups and resource paths alike. The tables
// are function-local statics, so they exist as soon as another file's static initialisation
// registers something.
std::map<std::string, TemplateFactory>& Table() {
  static std::map<std::string, TemplateFactory> t;
  return t;
}
std::map<std::string, FolderFactory>& Folders() {
  static std::map<std::string, FolderFactory> t;
  return t;
}
std::string& RootDir() {
  static std::string root;
  return root;
}

// The resources folder is the launch's choice (command line, install place) and stays.
const ProcessState::Part kResetTemplates{[] {
  // After a reset no template resolves until the registration functions run again.
  Table().clear();
  Folders().clear();
}};

}  // namespace

void Templates::Register(const std::string& name, TemplateFactory factory) {
  // Registering a name again replaces its earlier factory.
  Table()[name] = std::move(factory);
}

void Templates::RegisterFolder(const std::string& folder, FolderFactory factory) {
  std::string f = folder;
  // Lookups cut a name at its first slash, so the key is stored without the trailing one, and
  // "Maps/" and "Maps" are the same folder.
  if (!f.empty() && f.back() == '/') f.pop_back();
  Folders()[f] = std::move(factory);
}

bool Templates::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  // A path handed to the system as a C string would end at the NUL and name another file than the
  // one checked.
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/" the second pass starts
  // at 2 and finds an empty part.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    std::string_view part =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool Templates::Has(std::string_view name) {
  if (!IsSafeName(name)) return false;
  if (Table().count(std::string(name))) return true;
  size_t slash = name.find('/');
  // A known folder is enough here; its factory may still return null for the item.
  return slash != std::string_view::npos && Folders().count(std::string(name.substr(0, slash)));
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  for (auto& [k, v] : Folders()) out.push_back(k + "/");
  return out;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  if (!Templates::IsSafeName(templateName)) {
    Log::Error("Template name '" + std::string(templateName) + "' refused");
    return nullptr;
  }
  GameObject* made = nullptr;
  {
    Engine::DeferAwake defer(*e);
    auto it = Table().find(std::string(templateName));
    if (it != Table().end()) {
      made = it->second(parent);
    } else {
      size_t slash = templateName.find('/');
      if (slash != std::string_view::npos) {
        auto f = Folders().find(std::string(templateName.substr(0, slash)));
        // Only the first slash splits, so "Maps/a/b" gives the "Maps" factory the item "a/b". The
        // item views the caller's string, so a factory that keeps it must copy it.
        if (f != Folders().end()) made = f->second(templateName.substr(slash + 1), parent);
      }
    }
  }
  if (!made) Log::Error("Template '" + std::string(templateName) + "' not found");
  return made;
}

GameObject* Instantiate(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  GameObject* made = nullptr;
  {
    // Placed before Awake, so Awake sees the final pose.
    Engine::DeferAwake defer(*e);
    made = Instantiate(templateName, parent);
    if (made) {
      // Both values are in world space; under a parent the setters convert them to local ones.
      made->transform()->SetPosition(position);
      made->transform()->SetRotation(rotation);
    }
  }
  return made;
}

// ---- resources ----

void Resources::SetRoot(const std::string& dir) { RootDir() = dir; }

const std::string& Resources::Root() { return RootDir(); }

std::optional<std::string> Resources::FindDefaultRoot(const std::string& executablePath,
                                                      const std::vector<std::string>& besideBinary) {
  namespace fs = std::filesystem;
  // The variable wins without a check for the level file; an empty value counts as unset.
  if (const char* env = std::getenv("LONGSHOT_RESOURCES"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  if (ec || exe.empty()) return std::nullopt;
  for (const std::string& relative : besideBinary) {
    fs::path dir = (exe.parent_path() / relative).lexically_normal();
    // With the error code passed in, an unreadable candidate reads as false and is skipped instead
    // of throwing.
    if (fs::is_regular_file(dir / "levels-en.json", ec)) return dir.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::PathOf(std::string_view name, std::string_view extension) {
  if (!Templates::IsSafeName(name)) {
    Log::Error("Resource name '" + std::string(name) + "' refused");
    return std::nullopt;
  }
  std::filesystem::path p = std::filesystem::path(Root()) / (std::string(name) + std::string(extension));
  // A folder of that name is no candidate; anything else there is, so a FIFO or a device is refused
  // by the read (with a reason) rather than taken for a missing file.
  std::error_code ec;
  if (!std::filesystem::exists(p, ec) || std::filesystem::is_directory(p, ec)) return std::nullopt;
  return p.string();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // The empty extension comes last, so a name that already carries its own still resolves.
  for (std::string_view ext : {".json", ".txt", ""}) {
    auto path = PathOf(name, ext);
    if (!path) {
      // PathOf has already logged an unsafe name; stopping here keeps it from being logged once
      // per extension.
      if (!Templates::IsSafeName(name)) return std::nullopt;
      continue;
    }
    std::string error;
    if (auto text = TextFile::Read(*path, &error)) return text;
    // The file can vanish between PathOf's check and the read; that counts as missing, and the
    // next extension is tried.
    if (error == TextFile::kMissing) continue;
    Log::Error("Resource '" + *path + "' refused: " + error);
    return std::nullopt;
  }
  Log::Error("Resource '" + std::string(name) + "' not found");
  return std::nullopt;
}

}  // namespace ls
