// Mission model loading, saving and the selection rules.
#include "missions/LevelsManager.h"

#include <algorithm>
#include <cctype>

#include "missions/LevelFileReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/json/JsonRead.h"
#include "platform/json/StoredText.h"
#include "platform/store/Prefs.h"

namespace ls {
namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// An element of a list, or null when `index` is outside it.
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int64_t index) {
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge position. Callers pass 64-bit sums, so an Id at the int limit plus one cannot overflow on
  // the way here.
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}

// "true"/"false" in any case; any other text is true when not empty.
bool ReadFlag(const json& element) {
  std::string text = JsonRead::AsString(element);
  std::string lower(text.size(), '\0');
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter for bytes above 127.
  std::transform(text.begin(), text.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  // So "0" and "no" both read as true; besides "false", only empty text gives false.
  return !text.empty();
}

}  // namespace

// ---- properties ----

void LevelsManager::SetActiveCity(CityPtr city) {
  // The field is set before the event goes out, so a handler reading ActiveCity() finds the new
  // city. Group and mission are left alone: a caller that changes the city must set them next, in
  // that order.
  _activeCity = std::move(city);
  OnCityChanged();
}
void LevelsManager::SetActiveMissionGroup(MissionGroupPtr group) {
  _missionGroup = std::move(group);
  OnMissionGroupChanged();
}
void LevelsManager::SetActiveMission(MissionPtr mission) {
  _mission = std::move(mission);
  OnMissionChanged();
}
void LevelsManager::OnCityChanged() { CityChanged.Invoke(_activeCity); }
void LevelsManager::OnMissionGroupChanged() { MissionGroupChanged.Invoke(_missionGroup); }
void LevelsManager::OnMissionChanged() { MissionChanged.Invoke(_mission); }

// ---- queries ----

CityPtr LevelsManager::GetFirstIncompleteCity() const {
  // Progress documents carry mission flags only, so missions won by the player do not move this
  // choice. A city without groups is passed over, since its inner loop finds nothing.
  for (const CityPtr& city : Cities)
    for (const MissionGroupPtr& group : city->MissionGroups)
      if (!group->Completed) return city;
  return Cities.empty() ? nullptr : Cities.back();
}

MissionGroupPtr LevelsManager::GetFirstIncompleteMissionGroup(const CityPtr& city) const {
  if (!city || city->MissionGroups.empty()) return nullptr;
  for (const MissionGroupPtr& group : city->MissionGroups)
    // A group without missions has nothing to play, so it is never the one to go to.
    if (!group->Missions.empty() && !group->Missions.back()->Completed) return group;
  // This fallback may be a group without missions; GetFirstIncompleteMission then answers null,
  // and so the selected mission becomes null.
  return city->MissionGroups.back();
}

MissionPtr LevelsManager::GetFirstIncompleteMission(const MissionGroupPtr& missionGroup) const {
  if (!missionGroup || missionGroup->Missions.empty()) return nullptr;
  for (const MissionPtr& mission : missionGroup->Missions)
    if (!mission->Completed) return mission;
  return missionGroup->Missions.back();
}

MissionGroupPtr LevelsManager::GetMissionGroupWithId(int id) const {
  if (!_activeCity) return nullptr;
  for (const MissionGroupPtr& group : _activeCity->MissionGroups)
    if (group->Id == id) return group;
  return nullptr;
}

CityPtr LevelsManager::GetCityWithId(int id) const {
  for (const CityPtr& city : Cities)
    if (city->Id == id) return city;
  return nullptr;
}

CityPtr LevelsManager::GetCityWithName(const std::string& name) const {
  for (const CityPtr& city : Cities)
    if (city->Name == name) return city;
  return nullptr;
}

// ---- commands ----

void LevelsManager::UpdateSelectedMission() {
  SetActiveCity(GetFirstIncompleteCity());
  // Each step reads the field again: a handler of the previous event may have moved it.
  SetActiveMissionGroup(GetFirstIncompleteMissionGroup(_activeCity));
  SetActiveMission(GetFirstIncompleteMission(_missionGroup));
}

void LevelsManager::NextMission() {
  if (!_mission || !_missionGroup) return;
  // The Id serves as the position in the list. In a group of five, Id 3 asks for index 4 and
  // moves; Id 4 asks for index 5, gets null, and the selection stays.
  if (MissionPtr next = At(_missionGroup->Missions, int64_t{_mission->Id} + 1)) SetActiveMission(next);
}

void LevelsManager::PreviousMission() {
  if (!_mission || !_missionGroup || _mission->Id < 1) return;
  if (MissionPtr prev = At(_missionGroup->Missions, int64_t{_mission->Id} - 1)) SetActiveMission(prev);
}

void LevelsManager::ClickOnMission(int Id) {
  if (!_missionGroup) return;
  if (MissionPtr m = At(_missionGroup->Missions, Id)) SetActiveMission(m);
}

void LevelsManager::NextCity() {
  if (!_activeCity) return;
  // Here the city's Id must equal its position in Cities, unlike GetCityWithId, which searches. An
  // Id that differs from the position would lead to the wrong neighbour.
  CityPtr next = At(Cities, int64_t{_activeCity->Id} + 1);
  if (!next) return;
  SetActiveCity(next);
  // The group is taken from the city just set, and the mission from that group. In another order,
  // the selection would mix the old city's group or mission with the new city.
  SetActiveMissionGroup(GetFirstIncompleteMissionGroup(_activeCity));
  SetActiveMission(GetFirstIncompleteMission(_missionGroup));
}

void LevelsManager::PreviousCity() {
  if (!_activeCity || _activeCity->Id < 1) return;
  CityPtr prev = At(Cities, int64_t{_activeCity->Id} - 1);
  if (!prev) return;
  SetActiveCity(prev);
  SetActiveMissionGroup(GetFirstIncompleteMissionGroup(_activeCity));
  SetActiveMission(GetFirstIncompleteMission(_missionGroup));
}

void LevelsManager::ChangeMissionGroup(int id) {
  // Choosing the mode that is already active keeps the mission the player picked. Going on would
  // throw it back to the first incomplete one.
  if (_missionGroup && _missionGroup->Id == id) return;
  MissionGroupPtr group = GetMissionGroupWithId(id);
  if (!group) return;
  SetActiveMissionGroup(group);
  SetActiveMission(GetFirstIncompleteMission(_missionGroup));
}

void LevelsManager::UpdateActiveDatas() {
  if (!_activeCity) return;
  // These copies keep the old objects alive while the setters below replace the fields; their Ids
  // are still needed to find the counterparts in the new model.
  MissionGroupPtr oldGroup = _missionGroup;
  MissionPtr oldMission = _mission;
  SetActiveCity(GetCityWithId(_activeCity->Id));
  // GetMissionGroupWithId searches the active city, so the city has to be replaced first. If the
  // city's Id is gone, the group and then the mission become null too.
  SetActiveMissionGroup(oldGroup ? GetMissionGroupWithId(oldGroup->Id) : nullptr);
  MissionPtr same = (oldMission && _missionGroup) ? At(_missionGroup->Missions, oldMission->Id) : nullptr;
  // A mission that is no longer there gives way to the group's first incomplete one.
  SetActiveMission(same ? same : GetFirstIncompleteMission(_missionGroup));
}

// ---- loading and saving ----

std::vector<CityPtr> LevelsManager::ReadLevelText(const std::string& text) {
  return LevelFileReader::Read(text);
}

bool LevelsManager::ApplyProgress(const std::string& document, std::vector<CityPtr>& cities) {
  std::optional<json> doc = JsonRead::Parse(document);
  const json* savedCities = doc ? JsonRead::ReadArray(*doc, "Cities") : nullptr;
  // This is the one failing exit, and it comes before the first write to `cities`. Damage further
  // down only skips the city or group concerned.
  if (!savedCities) return false;
  // Matched by position only; entries past the end of the model (a level file that shrank) are ignored.
  for (size_t i = 0; i < savedCities->size() && i < cities.size(); ++i) {
    const json* savedGroups = JsonRead::ReadArray((*savedCities)[i], "MissionGroups");
    // A skipped entry still uses up its index, so the cities after it keep matching their own
    // saved flags.
    if (!savedGroups) continue;
    auto& groups = cities[i]->MissionGroups;
    for (size_t j = 0; j < savedGroups->size() && j < groups.size(); ++j) {
      const json* savedMissions = JsonRead::ReadArray((*savedGroups)[j], "Missions");
      if (!savedMissions) continue;
      auto& missions = groups[j]->Missions;
      // A saved flag replaces the level file's flag in both directions. With two flags saved for
      // three missions, the third keeps what the level file says.
      for (size_t k = 0; k < savedMissions->size() && k < missions.size(); ++k)
        missions[k]->Completed = ReadFlag((*savedMissions)[k]);
    }
  }
  return true;
}

void LevelsManager::ParseAllLevels(const std::string& source) {
  // Clearing first means that a failed load leaves no cities, the state in which SaveGame refuses
  // to write.
  Cities.clear();
  std::optional<std::string> text = Resources::LoadText(source);
  if (!text) {
    Log::Error("Level file '" + source + "' not found");
    return;
  }
  Cities = ReadLevelText(*text);
  if (Cities.empty()) Log::Error("Level file '" + source + "' holds no cities");
  // The flags can only be laid over a model that exists, so this follows the read. Without saved
  // progress, the level file's own flags stand.
  if (SavedLevelDataJson.empty()) return;
  if (!ApplyProgress(SavedLevelDataJson, Cities)) {
    Log::Warning(std::string(kSaveKey) +
                 " could not be read and was dropped; progress comes from the level file");
    // Only the copy in memory is dropped. The stored text stays until SaveGame writes a new
    // document.
    SavedLevelDataJson.clear();
  }
}

std::string LevelsManager::ProgressDocument(const std::vector<CityPtr>& cities) {
  // One city with one group, its first mission won and its second open, becomes
  // {"Cities":[{"MissionGroups":[{"Missions":[true,false]}]}]} before StoredText encodes it. No
  // Ids are written, so reordering the level file would hand flags to other missions.
  ordered_json citiesJson = ordered_json::array();
  for (const CityPtr& city : cities) {
    ordered_json groupsJson = ordered_json::array();
    for (const MissionGroupPtr& group : city->MissionGroups) {
      ordered_json flags = ordered_json::array();
      for (const MissionPtr& mission : group->Missions) flags.push_back(mission->Completed);
      // A group without missions still adds an entry with an empty array; leaving it out would
      // shift the flags of the groups behind it.
      groupsJson.push_back(ordered_json{{"Missions", std::move(flags)}});
    }
    citiesJson.push_back(ordered_json{{"MissionGroups", std::move(groupsJson)}});
  }
  return StoredText::Write(ordered_json{{"Cities", std::move(citiesJson)}});
}

void LevelsManager::SaveGame() {
  // A model that failed to load must not overwrite the player's saved progress.
  if (Cities.empty()) {
    Log::Warning("No missions are loaded; progress not saved");
    return;
  }
  // The copy in memory follows the store, so a later ParseAllLevels lays the newest progress over
  // the rebuilt model.
  SavedLevelDataJson = ProgressDocument(Cities);
  Prefs::SetString(kSaveKey, SavedLevelDataJson);
}

std::string LevelsManager::CreateWeaponDataJson() const {
  auto reward = [](const RewardVO& r) { return ordered_json{{"Coin", r.Coin}, {"Energy", r.Energy}}; };
  ordered_json citiesJson = ordered_json::array();
  for (const CityPtr& city : Cities) {
    ordered_json groupsJson = ordered_json::array();
    for (const MissionGroupPtr& group : city->MissionGroups) {
      ordered_json missionsJson = ordered_json::array();
      for (const MissionPtr& m : group->Missions) {
        ordered_json mj;
        mj["Name"] = m->Name;
        mj["Id"] = m->Id;
        mj["Goal"] = m->Goal;
        mj["FailMessage"] = m->FailMessage;
        mj["SuccessMessage"] = m->SuccessMessage;
        mj["Description"] = m->Description;
        mj["EnergyConsume"] = m->EnergyConsume;
        mj["Completed"] = m->Completed;
        mj["Health"] = m->Health;
        mj["Rewards"] = ordered_json{{"First", reward(m->FirstReward)}, {"Replay", reward(m->ReplayReward)}};
        missionsJson.push_back(std::move(mj));
      }
      ordered_json gj;
      gj["Name"] = group->Name;
      gj["Id"] = group->Id;
      gj["Completed"] = group->Completed;
      gj["ShowTarget"] = group->ShowTarget;
      gj["SceneToLoad"] = group->SceneToLoad;
      // Zero means that no damage is recommended and is also the model's default, so the member is
      // left out instead of written as 0.
      if (group->RecommendedDamage > 0) gj["RecommendedDamage"] = group->RecommendedDamage;
      gj["Missions"] = std::move(missionsJson);
      groupsJson.push_back(std::move(gj));
    }
    ordered_json cj;
    cj["Name"] = city->Name;
    cj["Id"] = city->Id;
    cj["MissionGroups"] = std::move(groupsJson);
    citiesJson.push_back(std::move(cj));
  }
  // With `replace`, invalid UTF-8 in a name or message becomes the replacement character; the
  // library's default handler would throw instead.
  std::string text = ordered_json{{"Cities", std::move(citiesJson)}}.dump(
      2, ' ', false, ordered_json::error_handler_t::replace);
  Log::Info(text);
  return text;
}

// ---- lifecycle ----

void LevelsManager::Awake() {
  Instance = this;
  // The progress has to be in memory before ParseAllLevels, which lays it over the model, and
  // UpdateSelectedMission needs those flags to find the first open mission.
  SavedLevelDataJson = Prefs::GetString(kSaveKey, "");
  // An empty document where one was saved is progress lost, not a fresh start: say so.
  if (SavedLevelDataJson.empty() && Prefs::HasKey(kSaveKey))
    Log::Warning(std::string(kSaveKey) + " is empty and was dropped; progress comes from the level file");
  ParseAllLevels(kLevelResource);
  UpdateSelectedMission();
}

void LevelsManager::OnDestroy() { SaveGame(); }

}  // namespace ls
