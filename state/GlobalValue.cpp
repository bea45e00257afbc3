// Stored-state properties of the weapon screens, mission controller and top bar.
#include "state/GlobalValue.h"

#include "platform/store/Prefs.h"

namespace ls {

// Gives typed access to single values in Prefs, one key for each property. No copy is held in
// memory, so a getter returns what the store holds at that moment. A key that was never written
// reads as 0, false or empty text, except the bullet camera, which reads as on. Setters pass
// numbers and text on as given, without a range check, so limits are up to the caller.
int GlobalValue::TotalGold() { return Prefs::GetInt(GoldString, 0); }
void GlobalValue::SetTotalGold(int v) { Prefs::SetInt(GoldString, v); }
int GlobalValue::TotalCoin() { return Prefs::GetInt(CoinsString, 0); }
void GlobalValue::SetTotalCoin(int v) { Prefs::SetInt(CoinsString, v); }
int GlobalValue::TotalScore() { return Prefs::GetInt(ScoreString, 0); }
void GlobalValue::SetTotalScore(int v) { Prefs::SetInt(ScoreString, v); }
int GlobalValue::CurrentLevelIndex() { return Prefs::GetInt(CurrentLevelIndexString, 0); }
void GlobalValue::SetCurrentLevelIndex(int v) { Prefs::SetInt(CurrentLevelIndexString, v); }
int GlobalValue::PlayerIndex() { return Prefs::GetInt(PlayerIndexString, 0); }
void GlobalValue::SetPlayerIndex(int v) { Prefs::SetInt(PlayerIndexString, v); }
int GlobalValue::CurrentWeaponID() { return Prefs::GetInt(WeaponIDString, 0); }
void GlobalValue::SetCurrentWeaponID(int v) { Prefs::SetInt(WeaponIDString, v); }
int GlobalValue::CurrentWeaponTextureID() { return Prefs::GetInt(WeaponTextureIDString, 0); }
void GlobalValue::SetCurrentWeaponTextureID(int v) { Prefs::SetInt(WeaponTextureIDString, v); }
int GlobalValue::MusicHandler() { return Prefs::GetInt(MusicString, 0); }
void GlobalValue::SetMusicHandler(int v) { Prefs::SetInt(MusicString, v); }
// SoundManager::EffectsMuted treats anything but 0 as muted, so the default of 0 leaves effects
// audible.
int GlobalValue::SoundHandler() { return Prefs::GetInt(SoundString, 0); }
void GlobalValue::SetSoundHandler(int v) { Prefs::SetInt(SoundString, v); }
int GlobalValue::GameRated() { return Prefs::GetInt(GameRatedString, 0); }
void GlobalValue::SetGameRated(int v) { Prefs::SetInt(GameRatedString, v); }
int GlobalValue::FirstOpen() { return Prefs::GetInt(FirstOpenString, 0); }
void GlobalValue::SetFirstOpen(int v) { Prefs::SetInt(FirstOpenString, v); }
std::string GlobalValue::WeaponsData() { return Prefs::GetString(WeaponsDataString, ""); }
void GlobalValue::SetWeaponsData(const std::string& v) { Prefs::SetString(WeaponsDataString, v); }
bool GlobalValue::AutoFire() { return GetBool(AutoFireString); }
void GlobalValue::SetAutoFire(bool v) { SetBool(AutoFireString, v); }
// Reads Prefs directly because GetBool defaults to 0, while this switch must be on until a 0 is
// stored.
bool GlobalValue::BulletCamOnFinalKill() { return Prefs::GetInt(BulletCamString, 1) != 0; }
void GlobalValue::SetBulletCamOnFinalKill(bool on) { SetBool(BulletCamString, on); }

// A missing key gives false, so a switch that should start on needs its own default.
bool GlobalValue::GetBool(const std::string& val) { return Prefs::GetInt(val, 0) != 0; }
void GlobalValue::SetBool(const std::string& name_, bool val) { Prefs::SetInt(name_, val ? 1 : 0); }

}  // namespace ls
