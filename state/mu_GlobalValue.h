// Named properties over the stored state for the loadout store and the customization screen.
// "TotalDiamond" here is the key "TotalGold", the coin balance; "TotalCoin" is a key nothing writes.
#pragma once

#include <string>

namespace ls {

class mu_GlobalValue {
 public:
  static inline const std::string ScoreString = "TotalCoins";
  static inline const std::string GoldString = "TotalGold";
  static inline const std::string CurrentLevelIndexString = "CurrentLevel";
  static inline const std::string PlayerIndexString = "PlayerIndex";
  static inline const std::string MusicString = "MusicHandler";
  static inline const std::string SoundString = "SoundHandler";
  static inline const std::string SelectedLoadoutString = "LoadoutID";
  static inline const std::string LoadoutString = "LoadoutsUnlock";
  static inline const std::string FirstOpenString = "FirstOpen";

  static int TotalCoin();
  static void SetTotalCoin(int value);
  static int TotalDiamond();
  static void SetTotalDiamond(int value);
  static int PlayerIndex();
  static void SetPlayerIndex(int value);
  static int CurrentLevelIndex();
  static void SetCurrentLevelIndex(int value);
  static int MusicHandler();
  static void SetMusicHandler(int value);
  static int SoundHandler();
  static void SetSoundHandler(int value);
  static int SelectedLoadout();
  static void SetSelectedLoadout(int value);
  static std::string Loadouts();
  static void SetLoadouts(const std::string& value);
  static int FirstOpen();
  static void SetFirstOpen(int value);
  static void DebugValue(const std::string& valu) {}
};

}  // namespace ls
