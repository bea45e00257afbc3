// The managers object template "MainParent", tagged "MainScripts".
#pragma once

namespace ls {

class MainParent {
 public:
  // Registers the template; call once at start.
  static void RegisterTemplate();
};

}  // namespace ls
