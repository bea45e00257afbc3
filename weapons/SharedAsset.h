// The one copy of a content asset for the run, read from resources/<Asset::ResourceName>.json on
// first use; every scene shares it. A screen that keeps the asset beyond one call holds it with Hold(),
// so a reload while the screen is open leaves it the copy it started with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Templates.h"

namespace ls {

template <typename Asset>
class SharedAsset {
 public:
  static Asset& Get() { return *Hold(); }

  static std::shared_ptr<Asset> Hold() {
    if (!Slot()) Reload();
    return Slot();
  }

  // Reads the asset afresh; each problem of the content is logged and what can be used is kept.
  static void Reload() {
    auto asset = std::make_shared<Asset>();
    const std::string file = Asset::ResourceName + ".json";
    if (auto text = Resources::LoadText(Asset::ResourceName)) {
      std::vector<std::string> problems;
      *asset = Asset::Read(*text, problems);
      for (const std::string& p : problems) Log::Error(file + ": " + p);
    } else {
      Log::Error(file + ": missing");
    }
    Slot() = std::move(asset);
  }

 private:
  static std::shared_ptr<Asset>& Slot() {
    static_cast<void>(&kReset);  // each asset type that is used registers its reset
    static std::shared_ptr<Asset> slot;
    return slot;
  }
  // The next game reads the asset again, from its own resources folder; holders keep their copy.
  static inline const ProcessState::Part kReset{[] { Slot().reset(); }};
};

}  // namespace ls
