// Named properties over the player's stored state, used by the weapon screens, the mission controller
// and the top bar.
#pragma once

#include <string>

namespace ls {

class GlobalValue {
 public:
  static inline const std::string CoinsString = "TotalCoins";
  static inline const std::string ScoreString = "TotalScore";
  static inline const std::string GoldString = "TotalGold";
  static inline const std::string CurrentLevelIndexString = "CurrentLevel";
  static inline const std::string PlayerIndexString = "PlayerIndex";
  static inline const std::string WeaponIDString = "WeaponID";
  static inline const std::string WeaponTextureIDString = "WeaponTextureID";
  static inline const std::string MusicString = "MusicHandler";
  static inline const std::string SoundString = "SoundHandler";
  static inline const std::string GameRatedString = "GameRated";
  static inline const std::string FirstOpenString = "FirstOpen";
  static inline const std::string WeaponsDataString = "NewWeaponsData";
  static inline const std::string WeaponNameTexture = "CurrentWeaponTexture";
  static inline const std::string AutoFireString = "AutoFire";
  static inline const std::string BulletCamString = "BulletCamFinalKill";

  static int TotalGold();
  static void SetTotalGold(int value);
  static int TotalCoin();
  static void SetTotalCoin(int value);
  static int TotalScore();
  static void SetTotalScore(int value);
  static int CurrentLevelIndex();
  static void SetCurrentLevelIndex(int value);
  static int PlayerIndex();
  static void SetPlayerIndex(int value);
  static int CurrentWeaponID();
  static void SetCurrentWeaponID(int value);
  static int CurrentWeaponTextureID();
  static void SetCurrentWeaponTextureID(int value);
  static int MusicHandler();
  static void SetMusicHandler(int value);
  static int SoundHandler();
  static void SetSoundHandler(int value);
  static int GameRated();
  static void SetGameRated(int value);
  static int FirstOpen();
  static void SetFirstOpen(int value);
  static std::string WeaponsData();
  static void SetWeaponsData(const std::string& value);
  static bool AutoFire();
  static void SetAutoFire(bool value);
  // Whether the final kill of a mission is filmed from the bullet; on until switched off.
  static bool BulletCamOnFinalKill();
  static void SetBulletCamOnFinalKill(bool on);

  // Booleans are stored as 1 and 0; any non-zero integer reads as true.
  static bool GetBool(const std::string& val);
  static void SetBool(const std::string& name_, bool val);
};

}  // namespace ls
