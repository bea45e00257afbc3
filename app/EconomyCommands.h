// Automation commands of the economy and services: analytics events and what rewarded videos do.
#pragma once

namespace ls {

class EconomyCommands {
 public:
  static void Register();
};

}  // namespace ls
