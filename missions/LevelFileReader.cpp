// Streaming level file reader. A large level file parsed into a tree first spends most of its time
// allocating and freeing the tree; this fills the model as the parser walks the text.
#include "missions/LevelFileReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/json/JsonRead.h"

namespace ls {
namespace {

using json = nlohmann::json;

// Builds the cities, groups and missions straight from the parser's events. stack_ holds one Frame
// for each open object or array, and its top, with the last key seen, decides what the next value
// means. Opening an object in a known list appends a new element and points city_, group_ or
// mission_ at it; Member then fills in its fields. Whatever the model has no place for becomes a
// Skip frame, and all inside it is ignored until it closes. Read returns the cities, or an empty
// list if parsing fails.
enum class Frame { Root, CitiesList, City, GroupsList, Group, MissionsList, Mission, Rewards, Reward, Skip };

class Reader : public nlohmann::json_sax<json> {
 public:
  std::vector<CityPtr> cities;

  // Scalars are wrapped in a json value so that Member can leave every conversion to JsonRead,
  // whatever type the file used.
  bool null() override { return Scalar(json()); }
  bool boolean(bool v) override { return Scalar(json(v)); }
  bool number_integer(number_integer_t v) override { return Scalar(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(json(v)); }
  bool string(string_t& v) override { return Scalar(json(std::move(v))); }
  // JSON text has no binary values; the interface demands the method, and it counts as null.
  bool binary(binary_t&) override { return Scalar(json()); }

  bool key(string_t& k) override {
    // One key is enough, with no stack of keys: a nested object's key is used when it opens,
    // before its own members overwrite it.
    key_ = std::move(k);
    return true;
  }

  bool start_object(std::size_t) override {
    // Objects and arrays count together. Returning false stops the parser, so a file nested too
    // deeply gives an empty list.
    if (++depth_ > JsonRead::kMaxDepth) return false;
    if (stack_.empty()) return Push(Frame::Root);
    switch (stack_.back()) {
      case Frame::Skip: return Push(Frame::Skip);
      // The new city goes into city_ and the list at once; both share it, so fields filled in
      // later show up in the list.
      case Frame::CitiesList: cities.push_back(city_ = std::make_shared<City>()); return Push(Frame::City);
      case Frame::GroupsList:
        city_->MissionGroups.push_back(group_ = std::make_shared<MissionGroup>());
        return Push(Frame::Group);
      case Frame::MissionsList:
        group_->Missions.push_back(mission_ = std::make_shared<Mission>());
        return Push(Frame::Mission);
      case Frame::Mission:
        if (key_ == "Rewards") {
          // A repeated Rewards member starts afresh: if the first gives only First and the second
          // only Replay, First ends at its defaults.
          mission_->FirstReward = mission_->ReplayReward = {};
          return Push(Frame::Rewards);
        }
        break;
      case Frame::Rewards:
        if (RewardVO* r = RewardFor(key_)) {
          *r = {};
          // Points into the current mission, so the members that follow write straight to its
          // first or replay reward.
          reward_ = r;
          return Push(Frame::Reward);
        }
        break;
      default: break;
    }
    // A member holding an object where the model wants a scalar or a list reads as empty.
    Member(kEmptyObject);
    // Pushed for unknown members too, so that the closing brace has a frame of its own to pop.
    return Push(Frame::Skip);
  }

  bool start_array(std::size_t) override {
    if (++depth_ > JsonRead::kMaxDepth) return false;
    // A file whose outermost value is an array has no Cities member, so all of it is skipped and
    // no city results.
    if (stack_.empty()) return Push(Frame::Skip);
    switch (stack_.back()) {
      case Frame::Root:
        if (key_ == "Cities") {
          // If Cities appears twice, the last one wins; the groups and missions lists below follow
          // the same rule.
          cities.clear();
          return Push(Frame::CitiesList);
        }
        break;
      case Frame::City:
        if (key_ == "MissionGroups") {
          city_->MissionGroups.clear();
          return Push(Frame::GroupsList);
        }
        break;
      case Frame::Group:
        if (key_ == "Missions") {
          group_->Missions.clear();
          return Push(Frame::MissionsList);
        }
        break;
      case Frame::CitiesList:
      case Frame::GroupsList:
      // An array inside a list still takes a place: in [[1, 2], {...}] the object stays at index
      // 1, which keeps positions in step with Ids.
      case Frame::MissionsList: Element(); return Push(Frame::Skip);
      default: break;
    }
    // A list where the model wants something else: Rewards given as [] resets both rewards, and an
    // unknown member is ignored.
    Member(kEmptyArray);
    return Push(Frame::Skip);
  }

  bool end_object() override { return Pop(); }
  bool end_array() override { return Pop(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // Makes the parse end with a false result instead of an exception.
    return false;
  }

 private:
  static inline const json kEmptyObject = json::object();
  static inline const json kEmptyArray = json::array();

  bool Push(Frame f) {
    stack_.push_back(f);
    return true;
  }
  bool Pop() {
    // Each start event either pushed exactly one frame or stopped the parse, so there is always a
    // matching frame here.
    stack_.pop_back();
    --depth_;
    // Back in an element's frame, its pointers point at it again.
    if (!stack_.empty()) {
      if (stack_.back() == Frame::City && !cities.empty()) city_ = cities.back();
      if (stack_.back() == Frame::Group && city_ && !city_->MissionGroups.empty())
        group_ = city_->MissionGroups.back();
    }
    return true;
  }

  RewardVO* RewardFor(const std::string& k) {
    if (k == "First") return &mission_->FirstReward;
    if (k == "Replay") return &mission_->ReplayReward;
    return nullptr;
  }

  bool Scalar(const json& v) {
    // The whole document is a single value such as 42: valid JSON, but with no cities in it.
    if (stack_.empty()) return true;
    switch (stack_.back()) {
      case Frame::CitiesList:
      case Frame::GroupsList:
      case Frame::MissionsList: Element(); break;
      case Frame::Skip: break;
      default: Member(v); break;
    }
    return true;
  }

  // An element that is not an object still takes its place in the list, with every field at its default.
  void Element() {
    // The current pointers stay where they are, because an element that is not an object has no
    // members to fill in.
    switch (stack_.back()) {
      case Frame::CitiesList: cities.push_back(std::make_shared<City>()); break;
      case Frame::GroupsList: city_->MissionGroups.push_back(std::make_shared<MissionGroup>()); break;
      case Frame::MissionsList: group_->Missions.push_back(std::make_shared<Mission>()); break;
      default: break;
    }
  }

  // The member `key_` of the current object takes the value `v`.
  void Member(const json& v) {
    switch (stack_.back()) {
      case Frame::Root:
        // A real array is taken in start_array, so this is reached only when Cities is something
        // else, which counts as an empty list.
        if (key_ == "Cities") cities.clear();
        break;
      case Frame::City:
        if (key_ == "Name")
          city_->Name = JsonRead::AsString(v);
        else if (key_ == "Id")
          city_->Id = JsonRead::AsInt(v);
        else if (key_ == "MissionGroups")
          city_->MissionGroups.clear();
        break;
      case Frame::Group:
        if (key_ == "Name")
          group_->Name = JsonRead::AsString(v);
        else if (key_ == "Id")
          group_->Id = JsonRead::AsInt(v);
        else if (key_ == "Completed")
          group_->Completed = JsonRead::AsBool(v);
        else if (key_ == "ShowTarget")
          group_->ShowTarget = JsonRead::AsBool(v);
        else if (key_ == "SceneToLoad")
          group_->SceneToLoad = JsonRead::AsString(v);
        else if (key_ == "RecommendedDamage")
          group_->RecommendedDamage = std::max(0, JsonRead::AsInt(v));
        else if (key_ == "Missions")
          group_->Missions.clear();
        break;
      case Frame::Mission: {
        Mission& m = *mission_;
        if (key_ == "Name")
          m.Name = JsonRead::AsString(v);
        else if (key_ == "Description")
          m.Description = JsonRead::AsString(v);
        else if (key_ == "Goal")
          m.Goal = JsonRead::AsString(v);
        else if (key_ == "FailMessage")
          m.FailMessage = JsonRead::AsString(v);
        else if (key_ == "SuccessMessage")
          m.SuccessMessage = JsonRead::AsString(v);
        else if (key_ == "EnergyConsume")
          m.EnergyConsume = JsonRead::AsInt(v);
        else if (key_ == "Id")
          m.Id = JsonRead::AsInt(v);
        else if (key_ == "Health")
          m.Health = JsonRead::AsInt(v);
        else if (key_ == "Completed")
          m.Completed = JsonRead::AsBool(v);
        else if (key_ == "Rewards")
          m.FirstReward = m.ReplayReward = {};
        break;
      }
      case Frame::Rewards:
        // A reward that is not an object, such as "First": 5, goes back to its defaults.
        if (RewardVO* r = RewardFor(key_)) *r = {};
        break;
      case Frame::Reward:
        if (key_ == "Coin")
          reward_->Coin = JsonRead::AsInt(v);
        else if (key_ == "Energy")
          reward_->Energy = JsonRead::AsInt(v);
        break;
      default: break;
    }
  }

  // Innermost frame last. Empty before the outermost value opens and after it closes.
  std::vector<Frame> stack_;
  std::string key_;
  // Equals the size of stack_ between events.
  int depth_ = 0;
  CityPtr city_;
  MissionGroupPtr group_;
  MissionPtr mission_;
  // Set on entering a Reward frame and used only while that frame is on top.
  RewardVO* reward_ = nullptr;
};

}  // namespace

std::vector<CityPtr> LevelFileReader::Read(std::string_view text) {
  Reader reader;
  bool ok = false;
  try {
    ok = json::sax_parse(text.begin(), text.end(), &reader);
  } catch (...) {
    ok = false;  // resource exhaustion: the file is as unreadable as a broken one
  }
  // Cities read before the error are dropped, so a caller never gets half a file. An empty result
  // may also mean a valid file without cities.
  if (!ok) return {};
  // Moved because a member of a local object would otherwise be copied on return.
  return std::move(reader.cities);
}

}  // namespace ls
