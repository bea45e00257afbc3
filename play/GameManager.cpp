// Mission flow: briefing, play, endings. The kit's damage code reports through OnDieEnemy and the
// class-wide flags; the endings wait in game time so slow motion stretches them.
#include "play/GameManager.h"

#include <cstdio>

#include "missions/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Runtime.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/fps/IronSights.h"
#include "platform/render/Mesh.h"
#include "platform/sdk/AppServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/MissionHud.h"
#include "play/ScopeHandler.h"
#include "play/ShootBullet.h"
#include "services/FirebaseManager.h"
#include "services/ServiceSettings.h"
#include "state/GlobalValue.h"
#include "state/ScreenManager.h"
#include "state/SoundManager.h"
#include "weapons/MissionSounds.h"

namespace ls {

namespace {
// The mission's switches, as the first mission of a run finds them.
const ProcessState::Part kReset{[] {
  // These are statics and outlive any one GameManager, so a flag or count left from earlier play
  // would carry over without this reset.
  GameManager::isAutoFire = false;
  GameManager::isMissionFailed = false;
  GameManager::isMissionCompleted = false;
  GameManager::isStartLerpCam = false;
  GameManager::enemyDeadCount = 0;
}};
}  // namespace

std::string GameManager::MissionNumberText(int id) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Mission %02d", id + 1);
  return buf;
}

std::string GameManager::CounterText() const {
  return std::to_string(enemyDeadCount) + "/" + std::to_string(totalenemies);
}

void GameManager::LogEvent(const std::string& name) { FirebaseManager::Instance()->LogEvent(name); }

void GameManager::Awake() {
  // Set before anything else, so code that looks up the controller can find it from here on.
  Instance = this;
  mainScripts = GameObject::FindWithTag("MainScripts");
  // Without a tagged object the manager handles stay as they were, which is why later code checks
  // each one before use.
  if (GameObject* m = mainScripts.get()) {
    SoundMngr = m->GetComponent<SoundManager>();
    levelMngr = m->GetComponent<LevelsManager>();
    ScreenMngr = m->GetComponent<ScreenManager>();
    if (ScreenManager* s = ScreenMngr.get()) s->ActiveScreen = Screen::Game;
  }
  LevelsManager* levels = levelMngr.get();
  // The mission's Id doubles as the index into missions. With no active mission the value already
  // in the field stands.
  if (levels && levels->ActiveMission()) currentLevelIndex = levels->ActiveMission()->Id;
  if (levels && levels->ActiveMissionGroup() && levels->ActiveMission())
    LogEvent("mode_selected_" + levels->ActiveMissionGroup()->Name + "_level_started_" +
             std::to_string(levels->ActiveMission()->Id));
}

void GameManager::Start() {
  RefreshAutoFireIcon();
  // The count is static, so the last mission's kills must be cleared before the counter is shown.
  enemyDeadCount = 0;
  if (SoundManager* s = SoundMngr.get()) {
    if (AudioSource* theme = s->Theme.get()) theme->Stop();
    LevelsManager* levels = levelMngr.get();
    if (levels && levels->ActiveCity()) s->PlayAmbience(levels->ActiveCity()->Name);
  }
  // Controls and briefing panel are never shown together: the briefing hides the controls here,
  // and StartTheGame swaps the two.
  if (GameObject* c = winControls.get()) c->SetActive(false);
  if (GameObject* w = winInstruction.get()) w->SetActive(true);
  LevelsManager* levels = levelMngr.get();
  if (levels && levels->ActiveMission()) {
    const MissionPtr& m = levels->ActiveMission();
    if (Text* t = missionNoText.get()) t->text = MissionNumberText(m->Id);
    if (Text* t = missionTitleText.get()) t->text = m->Goal;
    if (Text* t = missionDetailText.get()) t->text.clear();
    const CityPtr& city = levels->ActiveCity();
    const MissionGroupPtr& group = levels->ActiveMissionGroup();
    // Only the first mission of the first group in the first city shows the legend; all three Ids
    // must be 0.
    if (GameObject* k = keyLegend.get())
      k->SetActive(city && city->Id == 0 && group && group->Id == 0 && m->Id == 0);
    // The id is kept so that StartTheGame can stop the typing part-way.
    typingId_ = StartCoroutine(TypeDescription(m->Description));
  }
  // A level index outside the scene's list is a content error the start-up check reports; here it
  // only leaves every set-up off.
  for (Missions& entry : missions)
    if (GameObject* root = entry.missionObject.get()) root->SetActive(false);
  if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(missions.size())) {
    Log::Error("mission scene has no set-up for mission " + std::to_string(currentLevelIndex));
    return;
  }
  Missions& entry = missions[currentLevelIndex];
  if (GameObject* root = entry.missionObject.get()) {
    root->SetActive(true);
    MissionSounds::FollowEnemies(this, root);
  }
  // Must be set before StartTheGame, whose counter and goal text both read it.
  totalenemies = entry.totalTarget;
  if (GameObject* p = player.get()) {
    p->SetActive(true);
    // With no start position the player stays where the scene put it.
    if (GameObject* start = entry.startPos.get())
      p->transform()->SetPositionAndRotation(start->transform()->position(), start->transform()->rotation());
  }
  if (entry.showLerpCam) {
    // Hands the camera to Update, which glides it from the player's start to lerpCamTarget. Play
    // then waits for a call to StartTheGame.
    isStartLerpCam = true;
    if (GameObject* cam = lerpCam.get()) {
      cam->SetActive(true);
      if (GameObject* start = entry.startPos.get())
        cam->transform()->SetPosition(start->transform()->position());
    }
    lerpCamTarget = entry.lerpCamTarget;
  } else {
    // With no fly-over play begins within this same call, which also closes the briefing opened
    // above.
    StartTheGame();
  }
}

// The text is taken by value because the coroutine goes on reading it after Start has returned. At
// 0.05 s a step, 40 characters take about 2 seconds.
Coroutine GameManager::TypeDescription(std::string text) {
  typing_ = true;
  for (char ch : text) {
    if (Text* t = missionDetailText.get()) t->text.push_back(ch);
    Camera* cam = Camera::main();
    SoundManager::PlayEffect(audioInstructions, cam ? cam->transform()->position() : Vec3(0), 0.6f, false);
    // In real time: the fly-over stops game time when it reaches the target view, and the briefing is
    // still being read there; waiting in game time left the description cut wherever the flight ended.
    co_await WaitForSecondsRealtime(kTypingInterval);
  }
  typing_ = false;
}

void GameManager::StartTheGame() {
  // A finished fly-over leaves the time scale at 0, so play would stand still without this.
  Time::SetTimeScale(1);
  // Otherwise the typing and its key sounds would go on behind the hidden briefing.
  if (typingId_) StopCoroutine(typingId_);
  typingId_ = 0;
  typing_ = false;
  ShowCounter();
  // Also cancels a fly-over still under way; if it went on, Update would stop game time in the
  // middle of play.
  isStartLerpCam = false;
  if (GameObject* cam = lerpCam.get()) cam->SetActive(false);
  if (GameObject* c = winControls.get()) c->SetActive(true);
  if (GameObject* w = winInstruction.get()) w->SetActive(false);
  if (MissionHud* hud = MissionHud::ins.get()) hud->ShowGoal(GoalText());
}

// The mission's own wording wins; the counted sentence is the fallback, with a singular for
// exactly one target.
std::string GameManager::GoalText() const {
  LevelsManager* levels = levelMngr.get();
  if (levels && levels->ActiveMission() && !levels->ActiveMission()->Goal.empty())
    return levels->ActiveMission()->Goal;
  return "Eliminate " + std::to_string(totalenemies) + (totalenemies == 1 ? " target" : " targets");
}

// The first test keeps a scene with no targets from counting as won at 0 of 0. Kills beyond the
// total leave it won.
bool GameManager::won() const { return totalenemies > 0 && enemyDeadCount >= totalenemies; }

void GameManager::ShowCounter() {
  if (Text* t = txtTarget.get()) t->text = CounterText();
}

void GameManager::OnDieEnemy() {
  ++enemyDeadCount;
  ShootBullet* shooter = ShootBullet::ins.get();
  // Equality lets only the kill that reaches the total start the ending: with 2 targets, a third
  // kill takes the other branch.
  if (enemyDeadCount == totalenemies) {
    // Nothing the enemies do can take the win away any more.
    if (GameObject* p = player.get())
      if (auto* fps = p->GetComponent<FpsPlayer>()) fps->invulnerable = true;
    // With the last-bullet camera on, completion waits for the film; otherwise the flag is raised
    // now and Update acts on it.
    if (shooter && shooter->isActivateLastBullet) {
      ShootBullet::lastEnemy = true;
      FilmFinalKill();
    } else {
      isMissionCompleted = true;
    }
  } else {
    ShootBullet::lastEnemy = false;
    if (ScopeHandler* s = ScopeHandler::ins.get()) s->ShowScope();
  }
  ShowCounter();
}

void GameManager::FilmFinalKill() {
  ShootBullet* shooter = ShootBullet::ins.get();
  if (!shooter || shooter->flying()) return;
  // The filmed shot runs from the muzzle to where the aim ray met the enemy.
  Vec3 from(0), to(0);
  bool have = false;
  // The path needs an active weapon for its start, and either an aim hit or a view camera for its
  // end. With no hit, the end is a point 30 metres ahead of the view.
  if (IronSights* s = FindObjectOfType<IronSights>())
    if (FpsWeapon* w = s->activeWeapon()) {
      Transform* m = w->muzzle();
      from = m ? m->position() : w->transform()->position();
      if (const RaycastHit* hit = w->currentHit()) {
        to = hit->point;
        have = true;
      } else if (Camera* v = s->viewCamera()) {
        to = v->transform()->position() + v->transform()->forward() * 30.0f;
        have = true;
      }
    }
  // With no path to film, the mission completes at once rather than waiting for a film that never
  // starts.
  if (!have) {
    isMissionCompleted = true;
    return;
  }
  // The controls step aside for the film; the mission completes when it ends.
  if (GameObject* c = winControls.get()) c->SetActive(false);
  // The callback captures this handle and sets a static flag, so it does not use the controller
  // when it runs later.
  Handle<GameObject> controls = winControls;
  // Set before firing, so the callback is in place however soon the flight ends.
  shooter->finished = [controls] {
    if (GameObject* c = controls.get()) c->SetActive(true);
    isMissionCompleted = true;
  };
  Vec3 dir = to - from;
  // When start and end nearly coincide there is no direction to look along, so the rotation falls
  // back to identity.
  shooter->FireBullet(from, to, glm::length(dir) > 1e-4f ? math::LookRotation(dir) : math::Identity());
}

void GameManager::Update() {
  if (isMissionFailed) {
    // Lowered before the coroutine starts, so one raised flag starts one ending and not one in
    // every frame of the delay.
    isMissionFailed = false;
    // Once the last target is down the mission is won, whatever happens to the player after.
    if (won())
      Log::Info("player down after the last kill; the mission stays won");
    else
      StartCoroutine(GameOver(kEndingDelay));
  }
  if (isMissionCompleted) {
    // A failure and a win may both be waiting; isFinished lets only the first to wake open its
    // popup.
    isMissionCompleted = false;
    StartCoroutine(LevelComplete(kEndingDelay));
  }
  if (!isStartLerpCam) return;
  GameObject* cam = lerpCam.get();
  GameObject* target = lerpCamTarget.get();
  if (!cam || !target) return;
  Transform* c = cam->transform();
  Transform* t = target->transform();
  // The share of the remaining way covered this frame: speed 1 at 0.02 s gives 0.02. The clamp
  // stops a long frame from overshooting the target.
  float k = math::Clamp01(lerpSpeed * Time::deltaTime());
  c->SetPosition(math::Lerp(c->position(), t->position(), k));
  c->SetRotation(math::Nlerp(c->rotation(), t->rotation(), k));
  // Each step covers a part of what is left, so the camera slows down and may never land exactly;
  // within 0.1 counts as arrived.
  if (glm::length(c->position() - t->position()) <= 0.1f) {
    isStartLerpCam = false;
    // Holds the scene at the target view until StartTheGame sets time running again.
    Time::SetTimeScale(0);
  }
}

Coroutine GameManager::GameOver(float _time) {
  co_await WaitForSeconds(_time);
  // Tested after the wait, because the other ending may have finished during those seconds.
  if (isFinished) co_return;
  isFinished = true;
  CreatePopup(winLevelFail);
}

Coroutine GameManager::LevelComplete(float _time) {
  co_await WaitForSeconds(_time);
  if (isFinished) co_return;
  isFinished = true;
  LevelsManager* levels = levelMngr.get();
  int id = levels && levels->ActiveMission() ? levels->ActiveMission()->Id : currentLevelIndex;
  // The rating prompt appears only while the game is unrated and the Id is even: missions 0, 2, 4
  // and so on.
  if (GlobalValue::GameRated() == 1 || id % 2 != 0) {
    RateNo();
  } else if (GameObject* rate = winRateUs.get()) {
    rate->SetActive(true);
  } else {
    RateNo();
  }
}

// The one way to the level-complete popup: RateYes ends here, and LevelComplete comes straight
// here when it skips the prompt.
void GameManager::RateNo() {
  LogEvent("Rate_No_button_GamePlayScreen");
  CreatePopup(winLevelComplete);
  isFinished = true;
}

void GameManager::RateYes() {
  // Stored so that LevelComplete skips the prompt from now on.
  GlobalValue::SetGameRated(1);
  LogEvent("Rate_Yes_button_GamePlayScreen");
  AppServices::OpenLink(ServiceSettings::Current().RateLink());
  RateNo();
}

void GameManager::BtnPause() {
  LogEvent("Pause_button_GamePlayScreen");
  CreatePopup(winPause);
}

void GameManager::SetAutoFire() {
  bool value = !GlobalValue::AutoFire();
  isAutoFire = value;
  // Saved before the icon is refreshed, since the icon reads the stored setting and not
  // isAutoFire.
  GlobalValue::SetAutoFire(value);
  Log::Info(std::string("Auto Fire: ") + (value ? "True" : "False"));
  RefreshAutoFireIcon();
}

void GameManager::RefreshAutoFireIcon() {
  if (Image* img = imgAutoFire.get())
    img->sprite = GlobalValue::AutoFire() ? spriteAutoFireOn : spriteAutoFireOff;
}

GameObject* GameManager::CreatePopup(const std::string& templateName) {
  GameObject* popup = Instantiate(templateName);
  // A template that yields no object is not counted, and callers get the null back.
  if (popup) ++popupsCreated_;
  return popup;
}

void GameManager::OnDestroy() {
  // Cleared only if it still points here, so a newer controller that has registered itself is not
  // wiped out.
  if (Instance.get() == this) Instance.reset();
  // The ambience belongs to the mission; the menus have their music.
  if (SoundManager* s = SoundMngr.get()) s->PlayAmbience("");
}

}  // namespace ls
