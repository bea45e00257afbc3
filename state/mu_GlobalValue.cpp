// Stored-state properties of the loadout and customization screens.
#include "state/mu_GlobalValue.h"

#include "platform/store/Prefs.h"

namespace ls {

// Each getter and setter passes straight through to Prefs under a key constant from the header.
// Nothing is cached here, so a read after a write of the same property goes back to the store. The
// integer getters fall back to 0 when the key is absent, so an unset value and a stored 0 look
// alike.
int mu_GlobalValue::TotalCoin() { return Prefs::GetInt(ScoreString, 0); }
void mu_GlobalValue::SetTotalCoin(int v) { Prefs::SetInt(ScoreString, v); }
int mu_GlobalValue::TotalDiamond() { return Prefs::GetInt(GoldString, 0); }
void mu_GlobalValue::SetTotalDiamond(int v) { Prefs::SetInt(GoldString, v); }
int mu_GlobalValue::PlayerIndex() { return Prefs::GetInt(PlayerIndexString, 0); }
void mu_GlobalValue::SetPlayerIndex(int v) { Prefs::SetInt(PlayerIndexString, v); }
int mu_GlobalValue::CurrentLevelIndex() { return Prefs::GetInt(CurrentLevelIndexString, 0); }
void mu_GlobalValue::SetCurrentLevelIndex(int v) { Prefs::SetInt(CurrentLevelIndexString, v); }
int mu_GlobalValue::MusicHandler() { return Prefs::GetInt(MusicString, 0); }
void mu_GlobalValue::SetMusicHandler(int v) { Prefs::SetInt(MusicString, v); }
int mu_GlobalValue::SoundHandler() { return Prefs::GetInt(SoundString, 0); }
void mu_GlobalValue::SetSoundHandler(int v) { Prefs::SetInt(SoundString, v); }
int mu_GlobalValue::SelectedLoadout() { return Prefs::GetInt(SelectedLoadoutString, 0); }
void mu_GlobalValue::SetSelectedLoadout(int v) { Prefs::SetInt(SelectedLoadoutString, v); }
// This property is one string, so the setter replaces the whole record; a caller adding to it must
// read the old value first.
std::string mu_GlobalValue::Loadouts() { return Prefs::GetString(LoadoutString, ""); }
void mu_GlobalValue::SetLoadouts(const std::string& v) { Prefs::SetString(LoadoutString, v); }
int mu_GlobalValue::FirstOpen() { return Prefs::GetInt(FirstOpenString, 0); }
void mu_GlobalValue::SetFirstOpen(int v) { Prefs::SetInt(FirstOpenString, v); }

}  // namespace ls
