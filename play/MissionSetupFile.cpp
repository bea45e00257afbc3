// Reads resources/mission-setups.json field by field, strict about what the set-ups rely on.
#include "play/MissionSetupFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/engine/TextFile.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonRead.h"

namespace ls {
namespace {

using json = nlohmann::json;
using Fields = JsonFields;
// Turns the set-up document into a curve, an enemy tuning and a list of groups, then grows those
// groups into scene plans. Load fetches the text and hands it to Read, which passes each section
// to a helper here. A helper reports a broken rule through its Fields and carries on, so one pass
// can gather several problems. Plans does no checking of its own, so look at the problems before
// using what it returns.
constexpr double kNoLimit = JsonFields::kNoLimit;

// Goes through a JSON value because std::to_string would write a bound such as 0.05 as 0.050000.
std::string Text(double v) { return JsonRead::AsString(json(v)); }

Vec3 Point(const Fields& f, const char* key) {
  std::array<float, 3> p = f.Triple(key);
  return Vec3(p[0], p[1], p[2]);
}

// Sections are read one by one, and one that yields no object leaves its fields at the curve's own
// defaults.
DifficultyCurve ReadCurve(const Fields& f) {
  DifficultyCurve c;
  c.spotStep = f.Whole("SpotStep", 0, 1000);
  if (auto spare = f.Object("SpareEnemies")) {
    c.spareEvery = spare->Whole("EveryMissions", 1);
    c.spareMost = spare->Whole("Most", 0);
  }
  if (auto alert = f.Object("Alertness")) {
    c.lastAlertness = alert->Real("LastMission", 0, 1);
    c.oddEnemyExtra = alert->Real("OddEnemyExtra", 0, 1);
  }
  c.fullDamageEnemies = f.Real("FullDamageEnemies", 1);
  if (auto patrol = f.Object("Patrol")) {
    c.patrolFrom = patrol->Whole("FromMission", 0);
    c.patrolEvery = patrol->Whole("EveryEnemies", 1);
    // The upper bound uses the value read just above, so EveryEnemies must come first: with 3,
    // FirstEnemy may be 0, 1 or 2.
    c.patrolFirst = patrol->Whole("FirstEnemy", 0, c.patrolEvery - 1);
    c.patrolLength = patrol->Real("Length", 0);
  }
  if (auto cover = f.Object("Cover")) {
    c.coverFrom = cover->Whole("FromMission", 0);
    c.coverAcross = cover->Real("Across", 0);
  }
  if (auto ride = f.Object("Ride")) {
    c.rideFrom = ride->Whole("FromMission", 0);
    if (const json* kinds = ride->List("Platforms"))
      for (size_t i = 0; i < kinds->size(); ++i) {
        // The numbers stored are those of EnemySpot::ride, 1 for a lift and 2 for a turning
        // platform. An unknown word is reported and adds nothing, so the list can end up shorter
        // than the one in the document.
        std::string kind = JsonRead::AsString((*kinds)[i]);
        if (kind == "lift")
          c.ridePlatforms.push_back(1);
        else if (kind == "turntable")
          c.ridePlatforms.push_back(2);
        else
          ride->Say("Platforms: \"" + kind + "\" is no platform (\"lift\" or \"turntable\")");
      }
  }
  if (auto fly = f.Object("FlyOver")) {
    c.flyOverEvery = fly->Whole("EveryMissions", 1);
    c.flyOverOffset = Point(*fly, "Offset");
    // The lower bound is open, so the look height may be negative.
    c.flyOverLookHeight = fly->Real("LookHeight", -kNoLimit);
  }
  return c;
}

// A line must stay sensible over the whole range of alertness, so both of its ends are checked.
AlertnessLine ReadLine(const Fields& enemy, const char* key, double least, double most) {
  AlertnessLine line;
  auto f = enemy.Object(key);
  if (!f) return line;
  // Counted before the two reads, so that growth afterwards shows that one of them was already
  // reported.
  size_t before = f->ProblemCount();
  line.relaxed = f->Real("Relaxed", least, most);
  line.perAlertness = f->Real("PerAlertness", -kNoLimit);
  float sharp = line.At(1);
  // A broken end has been reported; the sharp end of a broken line would only repeat it.
  if (f->ProblemCount() == before && (sharp < least || sharp > most)) {
    char value[32];
    // %g keeps six significant digits, so a float near 1.1 prints as 1.1 without its rounding
    // tail.
    std::snprintf(value, sizeof value, "%g", sharp);
    f->Say("at alertness 1 it is " + std::string(value) +
           (sharp < least ? ", below the least " + Text(least) : ", above the most " + Text(most)));
  }
  // A line that fails at its sharp end is still returned as read; only the problem list tells that
  // it is out of range.
  return line;
}

EnemyTuning ReadEnemy(const Fields& f) {
  EnemyTuning t;
  t.accuracy = ReadLine(f, "Accuracy", 0, 1);
  t.damage = ReadLine(f, "Damage", 0, kNoLimit);
  t.reactionTime = ReadLine(f, "ReactionTime", 0, kNoLimit);
  // This least is above zero, unlike the others here, so a fire interval of 0 is reported at
  // either end of alertness.
  t.fireInterval = ReadLine(f, "FireInterval", 0.05, kNoLimit);
  t.viewRange = ReadLine(f, "ViewRange", 0, kNoLimit);
  t.viewAngle = ReadLine(f, "ViewAngle", 0, 360);
  t.hearingRadius = ReadLine(f, "HearingRadius", 0, kNoLimit);
  return t;
}

// The places of a list ("Starts", "Spots"): each an object with a Position and a Yaw.
template <class Add>
void ReadPlaces(const Fields& group, const char* key, const char* what, Add add) {
  const json* list = group.List(key);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    // Built before the type check so that a bad entry can be named too, for example "Starts: start
    // 2". The number is the entry's zero-based place in the document.
    Fields place = group.Inner((*list)[i], std::string(key) + ": " + what + " " + std::to_string(i));
    if (!(*list)[i].is_object()) {
      place.Say("must be an object");
      // A skipped entry leaves no gap: later places move down one index in the layout, while
      // problem texts keep counting by the document.
      continue;
    }
    add(Point(place, "Position"), place.Real("Yaw", -kNoLimit));
  }
}

MissionSetupFile::Group ReadGroup(const Fields& f) {
  MissionSetupFile::Group g;
  // An empty name is not reported here, since Read has already done so for the same entry.
  g.scene = JsonRead::ReadString(f.obj(), "Scene");
  g.headShotScore = f.Whole("HeadShotScore", 0);
  g.bodyShotScore = f.Whole("BodyShotScore", 0);
  ReadPlaces(f, "Starts", "start", [&](Vec3 at, float yaw) {
    // starts and startYaws run in parallel, so both are pushed together and index i means the same
    // start in each.
    g.layout.starts.push_back(at);
    g.layout.startYaws.push_back(yaw);
  });
  ReadPlaces(f, "Spots", "place", [&](Vec3 at, float yaw) {
    // Only position and yaw come from the document; patrol, cover, ride, alertness and damage
    // share keep their defaults at this stage.
    EnemySpot spot;
    spot.position = at;
    spot.yaw = yaw;
    g.layout.spots.push_back(spot);
  });
  if (const json* targets = f.List("Targets"))
    for (size_t i = 0; i < targets->size(); ++i) {
      const json& t = (*targets)[i];
      // An entry that is no number becomes 0 and so fails the test below, as do 2.5 and -1.
      double d = JsonFields::NumberOf(t).value_or(0);
      if (d != std::floor(d) || d < 1) {
        f.Say("Targets: mission " + std::to_string(i) + " has " + JsonRead::AsString(t) +
              ", not a whole number of at least 1");
        g.layout.targets.push_back(1);
      } else {
        // The cap is applied before the cast, since converting a double too large for an int is
        // undefined: 1e12 becomes 1000000.
        g.layout.targets.push_back(static_cast<int>(std::min(d, 1e6)));  // beyond any scene's places
      }
    }
  return g;
}

}  // namespace

// Problems are appended, so what the caller already had in the list stays. Text that cannot be
// parsed as an object ends the read at once with a default file. A missing Curve or Enemy is
// reported and the read goes on, while missing or empty Scenes end it with no groups.
MissionSetupFile MissionSetupFile::Read(std::string_view text, std::vector<std::string>& problems) {
  MissionSetupFile file;
  auto doc = JsonRead::Parse(text);
  if (!doc || !doc->is_object()) {
    problems.push_back("not a readable JSON object");
    return file;
  }
  auto say = [&](const std::string& rule) { problems.push_back(rule); };
  const json* curve = JsonRead::ReadObject(*doc, "Curve");
  if (curve)
    file.curve = ReadCurve(Fields(*curve, "Curve", problems));
  else
    say("needs a \"Curve\" object");
  const json* enemy = JsonRead::ReadObject(*doc, "Enemy");
  if (enemy)
    file.enemy = ReadEnemy(Fields(*enemy, "Enemy", problems));
  else
    say("needs an \"Enemy\" object");
  const json* scenes = JsonRead::ReadArray(*doc, "Scenes");
  if (!scenes || scenes->empty()) {
    say("needs a \"Scenes\" array with at least one scene");
    return file;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < scenes->size(); ++i) {
    const json& entry = (*scenes)[i];
    // The name is read ahead of the checks because it becomes part of the label that this entry's
    // problems carry.
    std::string name = JsonRead::ReadString(entry, "Scene");
    Fields f(entry, "scene " + std::to_string(i) + (name.empty() ? "" : " \"" + name + "\""), problems);
    if (!entry.is_object()) {
      f.Say("must be an object");
      continue;
    }
    if (name.empty()) f.Say("needs a Scene, the name of the mission scene it sets up");
    // insert returns false in second when the name is already there, so the later of two entries
    // gets the report. The empty name is kept out, or two nameless entries would also be called
    // duplicates.
    if (!name.empty() && !seen.insert(name).second) f.Say("Scene is set up by an earlier entry");
    // Nameless and repeated scenes are added as well, so that their contents are checked; groups
    // therefore holds unique names only when no problem was reported.
    file.groups.push_back(ReadGroup(f));
  }
  return file;
}

MissionSetupFile MissionSetupFile::Load(const std::string& dir, std::vector<std::string>& problems) {
  const std::string prefix = std::string(kFileName) + ": ";
  std::string error;
  auto text = TextFile::Read(dir + "/" + kFileName, &error);
  if (!text) {
    problems.push_back(prefix + (error == TextFile::kMissing ? "missing from " + dir : error));
    return {};
  }
  // Read fills a separate list so that the file name is put before its problems alone and not
  // before those the caller passed in.
  std::vector<std::string> found;
  MissionSetupFile file = Read(*text, found);
  for (const std::string& p : found) problems.push_back(prefix + p);
  return file;
}

// Plans follow the order of groups, and each gets its own copy of the shared enemy tuning.
std::vector<MissionSceneLayout> MissionSetupFile::Plans() const {
  std::vector<MissionSceneLayout> plans;
  for (const Group& g : groups) {
    MissionSceneLayout plan;
    plan.scene = g.scene;
    plan.headShotScore = g.headShotScore;
    plan.bodyShotScore = g.bodyShotScore;
    plan.enemyTuning = enemy;
    plan.setups = curve.GrowSetups(g.layout);
    plans.push_back(std::move(plan));
  }
  return plans;
}

}  // namespace ls
