// "load scene NAME" and "expect texture PATH NAME".
#include "app/WeaponStoreCommands.h"

#include <string>

#include "app/ScriptCommands.h"
#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"

namespace ls {

// Adds two commands to the shared registry; their handlers reach objects and frames through the
// context passed in. An unknown scene or object is a script error, while a missing renderer or a
// different texture is a failed expectation, so the two end a script with different exit statuses.
void WeaponStoreCommands::Register() {
  ScriptCommands::Register("load scene", "load scene NAME: loads the scene and runs the frame that builds it",
                           [](ScriptContext& c, std::string_view a) {
                             std::string name(Trim(a));
                             if (!Engine::HasScene(name))
                               return CommandResult::Error("no scene \"" + name + "\"");
                             SceneManager::LoadScene(name);
                             // Without this frame, the script's next line would run before the
                             // scene is built.
                             c.Frames(1);
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register(
      "expect texture", "expect texture PATH NAME: the renderer at PATH (or its first one below) wears NAME",
      [](ScriptContext& c, std::string_view a) {
        std::string_view rest = a;
        // The path ends at the first space, but the name may contain spaces: "A/B red box" gives
        // "A/B" and "red box".
        std::string path(NextWord(rest));
        std::string want(Trim(rest));
        GameObject* go = c.FindPath(path);
        if (!go) return CommandResult::Error("no such object \"" + path + "\"");
        MeshRenderer* r = go->GetComponent<MeshRenderer>();
        if (!r) r = go->GetComponentInChildren<MeshRenderer>(true);
        if (!r) return CommandResult::Fail("a renderer at \"" + path + "\"", "none");
        if (r->material.texture != want) return CommandResult::Fail("texture " + want, r->material.texture);
        return CommandResult::Ok();
      });
}

}  // namespace ls
