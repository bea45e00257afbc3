// Owns the mission model and the player's selection (city, mode, mission); loads and saves progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/City.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ls {

class LevelsManager : public Component {
 public:
  using CityDelegate = Event<CityPtr>;
  using MissionGroupDelegate = Event<MissionGroupPtr>;
  using MissionDelegate = Event<MissionPtr>;

  // Store key of the progress document and the level resource read at start.
  static constexpr const char* kSaveKey = "LevelSaveData";
  static constexpr const char* kLevelResource = "levels-en";

  // The running instance, recorded when it is created.
  static inline Handle<LevelsManager> Instance;

  std::vector<CityPtr> Cities;
  // The progress document last read from the store or written to it.
  std::string SavedLevelDataJson;

  // Raised after every assignment of the matching property, also when the value is unchanged.
  CityDelegate CityChanged;
  MissionGroupDelegate MissionGroupChanged;
  MissionDelegate MissionChanged;

  const CityPtr& ActiveCity() const { return _activeCity; }
  const MissionGroupPtr& ActiveMissionGroup() const { return _missionGroup; }
  const MissionPtr& ActiveMission() const { return _mission; }
  void SetActiveCity(CityPtr city);
  void SetActiveMissionGroup(MissionGroupPtr group);
  void SetActiveMission(MissionPtr mission);
  // Raise the matching event with the current value.
  void OnCityChanged();
  void OnMissionGroupChanged();
  void OnMissionChanged();

  // First city with a group not flagged completed in the level file, else the last city.
  CityPtr GetFirstIncompleteCity() const;
  // First group whose last mission is not completed, else the last group.
  MissionGroupPtr GetFirstIncompleteMissionGroup(const CityPtr& city) const;
  // First mission not completed, else the last mission.
  MissionPtr GetFirstIncompleteMission(const MissionGroupPtr& missionGroup) const;
  // Lookups by Id (the group within the active city) and by exact name.
  MissionGroupPtr GetMissionGroupWithId(int id) const;
  CityPtr GetCityWithId(int id) const;
  CityPtr GetCityWithName(const std::string& name) const;

  // Selection commands. Moves never wrap; a move past either end does nothing and raises nothing.
  void UpdateSelectedMission();
  void NextMission();
  void PreviousMission();
  void ClickOnMission(int Id);
  void NextCity();
  void PreviousCity();
  void ChangeMissionGroup(int id);
  // Re-resolves the selection by Ids after the model was rebuilt.
  void UpdateActiveDatas();

  // Builds Cities from the level resource `source`, then lays SavedLevelDataJson over it.
  void ParseAllLevels(const std::string& source);
  // Writes the completion flags of the model to "LevelSaveData".
  void SaveGame();
  // The whole model in the level file's format (also written to the log), for inspection.
  std::string CreateWeaponDataJson() const;

  // The progress document of a model, in the stored text form.
  static std::string ProgressDocument(const std::vector<CityPtr>& cities);
  // The model described by a level file's text; empty when the text is not a level file.
  static std::vector<CityPtr> ReadLevelText(const std::string& text);
  // Lays a progress document over `cities` by position; what does not fit is ignored. False (and
  // nothing changed) when the document cannot be read.
  static bool ApplyProgress(const std::string& document, std::vector<CityPtr>& cities);

  // When the managers object is created: records the instance, reads the progress, builds the model
  // and selects the first incomplete mission. Nothing subscribes before this.
  void Awake() override;
  // When the managers object goes (the app ends): saves the progress.
  void OnDestroy() override;

 private:
  CityPtr _activeCity;
  MissionGroupPtr _missionGroup;
  MissionPtr _mission;
};

}  // namespace ls
