// Registered object templates: popups, maps, display models, bullets. Instantiate builds a fresh copy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MathUtil.h"

namespace ls {

class GameObject;
class Transform;

// A factory builds the template's root object (under `parent` when given) and returns it.
using TemplateFactory = std::function<GameObject*(Transform* parent)>;
// A folder factory serves every name under a folder ("Maps/" + city name); it returns null for an
// unknown item.
using FolderFactory = std::function<GameObject*(std::string_view item, Transform* parent)>;

class Templates {
 public:
  static void Register(const std::string& name, TemplateFactory factory);
  static void RegisterFolder(const std::string& folder, FolderFactory factory);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
  // True for names that may resolve at all: no "..", no leading '/', no '\\', no empty part.
  static bool IsSafeName(std::string_view name);
};

// Builds a copy of a template; Awake runs once the copy is complete. Unknown or unsafe names log an
// error and return null.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);

// Text resources under resources/: "levels-en" reads resources/levels-en.json.
class Resources {
 public:
  static void SetRoot(const std::string& dir);
  // The folder set last; empty until the game (or a test) sets one.
  static const std::string& Root();
  // Finds the resources folder of the game binary at `executablePath`: $LONGSHOT_RESOURCES when set,
  // else the first of `besideBinary` (folders relative to the binary's own folder, after following
  // symbolic links) that holds the level file. Nothing when none does. No path of the build machine
  // is consulted, so an installed or moved game finds its own content.
  static std::optional<std::string> FindDefaultRoot(const std::string& executablePath,
                                                    const std::vector<std::string>& besideBinary);
  // The text of a resource; nothing for a missing file or a name outside the resources folder.
  static std::optional<std::string> LoadText(std::string_view name);
  // The file path of a resource with the given extension, when it exists and the name is safe.
  static std::optional<std::string> PathOf(std::string_view name, std::string_view extension);
};

}  // namespace ls
