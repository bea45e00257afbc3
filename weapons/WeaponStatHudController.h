// The arsenal's statistics board: six bars with values for the weapon on display, and the preview of one
// upgrade step (an extra bar segment and a "+10" label per statistic).
#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "weapons/WeaponUpgrade.h"

namespace ls {

class Weapon;
class WeaponsManager;

class WeaponStatHudController : public Component {
 public:
  // A statistic at its slider's maximum gives a segment this wide.
  static constexpr float BarScale = 190;
  static constexpr float SegmentHeight = 6;

  Handle<Slider> DamageSlider, RangeSlider, StabilitySlider, MaxZoomSlider, ClipSizeSlider, ReloadSlider;
  Handle<Text> Name;
  // Found at set-up by child names: "Fill Area/Upgrade" of each slider, "Value" and "UpgradeValue" of
  // each slider's parent.
  Handle<RectTransform> DamageUpgrade, RangeUpgrade, StabilityUpgrade, MaxZoomUpgrade, ClipSizeUpgrade,
      ReloadUpgrade;
  Handle<Text> DamageText, RangeText, StabilityText, MaxZoomText, ClipSizeText, ReloadText;
  Handle<Text> DamageUpgradeText, RangeUpgradeText, StabilityUpgradeText, MaxZoomUpgradeText,
      ClipSizeUpgradeText, ReloadUpgradeText;
  Handle<WeaponsManager> WeaponMngr;
  // The weapon on the board, by name (the manager owns the weapons).
  std::string ShownWeapon;

  void UpdateWeaponData(const std::string& name);
  // The shown weapon's statistics without preview.
  void ResetWeaponData();
  void ShowUpgradeInfo(const WeaponUpgrade& upgrade);
  // The width of a preview segment. For a statistic where lower is better (isPositive false) the slider
  // moves to newValue and the segment keeps the old value's length, so the shortening shows.
  float CalculateUpgradeSize(Slider* slider, float newValue, bool isPositive);

  // The float's general text: up to seven significant digits, no trailing zeros ("3.5", "3", "0.1").
  static std::string FloatText(float value);

  // First frame: finds the manager and the segments and labels, then shows the selected weapon.
  void Start() override;

 private:
  const Weapon* Shown() const;
  static void SetSegment(RectTransform* segment, float width);
};

}  // namespace ls
