// Statistics board: bars, values and upgrade previews.
#include "weapons/WeaponStatHudController.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Runtime.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponsManager.h"

namespace ls {
namespace {

// Shows one weapon's six statistics as sliders with texts, and previews what an upgrade would
// change. Start finds the segments and labels around each slider, then shows the selected weapon.
// UpdateWeaponData keeps the weapon's name, and the other methods look the weapon up by it through
// the manager. ShowUpgradeInfo resets the board before drawing, because the reload preview moves
// its slider and measures from the value found there. Missing widgets are skipped, so a partly
// built board still works.
RectTransform* SegmentOf(Slider* s) {
  if (!s) return nullptr;
  Transform* t = s->transform()->Find("Fill Area/Upgrade");
  return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Text* LabelBeside(Slider* s, const char* name) {
  // The labels are the slider's siblings, so the search starts at its parent.
  if (!s || !s->transform()->parent()) return nullptr;
  Transform* t = s->transform()->parent()->Find(name);
  return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

void SetText(Text* t, const std::string& text) {
  if (t) t->text = text;
}

void SetValue(Slider* s, float v) {
  if (s) s->SetValue(v);
}

// 1 for a missing slider, so the width calculations have something to divide by.
float MaxOf(Slider* s) { return s ? s->maxValue() : 1; }

}  // namespace

std::string WeaponStatHudController::FloatText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

void WeaponStatHudController::Start() {
  if (GameObject* main = GameObject::FindWithTag("MainScripts"))
    WeaponMngr = main->GetComponent<WeaponsManager>();
  // Segments and labels are found before the first weapon is shown at the end, since showing it
  // writes to them.
  DamageUpgrade = SegmentOf(DamageSlider.get());
  RangeUpgrade = SegmentOf(RangeSlider.get());
  StabilityUpgrade = SegmentOf(StabilitySlider.get());
  MaxZoomUpgrade = SegmentOf(MaxZoomSlider.get());
  ClipSizeUpgrade = SegmentOf(ClipSizeSlider.get());
  ReloadUpgrade = SegmentOf(ReloadSlider.get());
  DamageText = LabelBeside(DamageSlider.get(), "Value");
  RangeText = LabelBeside(RangeSlider.get(), "Value");
  StabilityText = LabelBeside(StabilitySlider.get(), "Value");
  MaxZoomText = LabelBeside(MaxZoomSlider.get(), "Value");
  ClipSizeText = LabelBeside(ClipSizeSlider.get(), "Value");
  ReloadText = LabelBeside(ReloadSlider.get(), "Value");
  DamageUpgradeText = LabelBeside(DamageSlider.get(), "UpgradeValue");
  RangeUpgradeText = LabelBeside(RangeSlider.get(), "UpgradeValue");
  StabilityUpgradeText = LabelBeside(StabilitySlider.get(), "UpgradeValue");
  MaxZoomUpgradeText = LabelBeside(MaxZoomSlider.get(), "UpgradeValue");
  ClipSizeUpgradeText = LabelBeside(ClipSizeSlider.get(), "UpgradeValue");
  ReloadUpgradeText = LabelBeside(ReloadSlider.get(), "UpgradeValue");
  if (WeaponsManager* m = WeaponMngr.get(); m && m->SelectedWeapon) UpdateWeaponData(m->SelectedWeapon->Name);
}

const Weapon* WeaponStatHudController::Shown() const {
  WeaponsManager* m = WeaponMngr.get();
  // Looked up afresh on each call, so no pointer to a weapon is kept between calls.
  return m ? m->GetWeaponWithName(ShownWeapon) : nullptr;
}

void WeaponStatHudController::UpdateWeaponData(const std::string& name) {
  ShownWeapon = name;
  const Weapon* w = Shown();
  // For an unknown name the title goes blank, while the bars and values keep what they showed,
  // because the reset below stops without a weapon.
  SetText(Name.get(), w ? w->Name : std::string());
  ResetWeaponData();
}

void WeaponStatHudController::SetSegment(RectTransform* segment, float width) {
  if (!segment) return;
  // Content may give a slider's maximum of 0; a segment never takes a width that is not a number.
  if (!std::isfinite(width)) width = 0;
  segment->sizeDelta = {width, SegmentHeight};
}

void WeaponStatHudController::ResetWeaponData() {
  const Weapon* w = Shown();
  if (!w) return;
  // Also undoes a preview: the reload slider, which a preview moves, gets the weapon's real value
  // back.
  SetValue(DamageSlider.get(), static_cast<float>(w->Damage()));
  SetValue(RangeSlider.get(), static_cast<float>(w->Range()));
  SetValue(StabilitySlider.get(), static_cast<float>(w->Stability()));
  SetValue(MaxZoomSlider.get(), static_cast<float>(w->MaxZoom()));
  SetValue(ClipSizeSlider.get(), static_cast<float>(w->ClipSize()));
  SetValue(ReloadSlider.get(), w->ReloadTime());

  SetText(DamageText.get(), std::to_string(w->Damage()));
  SetText(RangeText.get(), std::to_string(w->Range()) + "ft");
  SetText(StabilityText.get(), std::to_string(w->Stability()) + "%");
  SetText(MaxZoomText.get(), std::to_string(w->MaxZoom()) + "x");
  SetText(ClipSizeText.get(), std::to_string(w->ClipSize()));
  SetText(ReloadText.get(), FloatText(w->ReloadTime()) + "s");

  // Empty texts and zero widths remove what an earlier preview left behind.
  for (auto* t : {DamageUpgradeText.get(), RangeUpgradeText.get(), StabilityUpgradeText.get(),
                  MaxZoomUpgradeText.get(), ClipSizeUpgradeText.get(), ReloadUpgradeText.get()})
    SetText(t, "");
  for (auto* s : {DamageUpgrade.get(), RangeUpgrade.get(), StabilityUpgrade.get(), MaxZoomUpgrade.get(),
                  ClipSizeUpgrade.get(), ReloadUpgrade.get()})
    SetSegment(s, 0);
}

void WeaponStatHudController::ShowUpgradeInfo(const WeaponUpgrade& upgrade) {
  // Has to come first: the reload calculation takes the slider's present value as the old one, and
  // after an earlier preview that would be the upgraded time.
  ResetWeaponData();
  const Weapon* w = Shown();
  if (!w) return;
  // The segment spans the whole new value, not just the gain: damage 40 with a step of 10 and a
  // maximum of 100 gives 50 / 100 * 190 = 95.
  auto widthOf = [](float value, Slider* s) { return value / MaxOf(s) * BarScale; };
  // Sums in 64 bits so a step on a weapon at the int limit cannot overflow.
  auto plus = [](int32_t a, int32_t b) { return static_cast<float>(static_cast<int64_t>(a) + b); };
  SetSegment(DamageUpgrade.get(), widthOf(plus(w->Damage(), upgrade.Damage), DamageSlider.get()));
  SetSegment(RangeUpgrade.get(), widthOf(plus(w->Range(), upgrade.Range), RangeSlider.get()));
  SetSegment(StabilityUpgrade.get(), widthOf(plus(w->Stability(), upgrade.Stability), StabilitySlider.get()));
  SetSegment(MaxZoomUpgrade.get(), widthOf(plus(w->MaxZoom(), upgrade.MaxZoom), MaxZoomSlider.get()));
  SetSegment(ClipSizeUpgrade.get(), widthOf(plus(w->ClipSize(), upgrade.ClipSize), ClipSizeSlider.get()));
  // A faster reload is the better one, so here the slider shows the new time and the segment the
  // old. From 3.5 s with a step of -0.5 and a maximum of 5, the slider goes to 3 and the segment
  // is 3.5 / 5 * 190 = 133 wide.
  SetSegment(ReloadUpgrade.get(),
             CalculateUpgradeSize(ReloadSlider.get(), w->ReloadTime() + upgrade.ReloadTime, false));

  auto gain = [](int32_t inc, const char* unit) {
    // A step that adds nothing to a statistic leaves its label empty instead of showing "+0".
    return inc > 0 ? std::string("+").append(std::to_string(inc)) + unit : std::string();
  };
  SetText(DamageUpgradeText.get(), gain(upgrade.Damage, ""));
  SetText(RangeUpgradeText.get(), gain(upgrade.Range, "ft"));
  SetText(StabilityUpgradeText.get(), gain(upgrade.Stability, "%"));
  SetText(MaxZoomUpgradeText.get(), gain(upgrade.MaxZoom, "x"));
  SetText(ClipSizeUpgradeText.get(), gain(upgrade.ClipSize, ""));
  SetText(ReloadUpgradeText.get(),
          upgrade.ReloadTime < 0 ? std::string("-").append(FloatText(std::fabs(upgrade.ReloadTime))) + "s"
                                 : std::string());
}

float WeaponStatHudController::CalculateUpgradeSize(Slider* slider, float newValue, bool isPositive) {
  if (isPositive) return newValue / MaxOf(slider) * BarScale;
  if (!slider) return 0;
  // Read before the slider moves, or the old value would be lost.
  float before = slider->value();
  slider->SetValue(newValue);
  // A maximum of 0 gives no finite number here; SetSegment turns that into a width of 0.
  return before / slider->maxValue() * BarScale;
}

}  // namespace ls
