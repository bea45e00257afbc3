// The game's enumerations, and ParseEnum to read one back from its name.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ls {

// Groups the game's enumerations and converts between their members and their names. ParseEnum
// relies on TryParseEnum, which, like NameOf, searches the table returned by Names<T>. Each
// enumeration has its own specialization of Names below the class, pairing each name with its
// member. A member added to an enumeration needs a row in its table and a larger array size as
// well, or it can be neither parsed nor named.
class Enums {
 public:
  // Each number is written out, so reordering the members leaves their values unchanged.
  enum class Screen : int32_t {
    Splash = 0,
    MainMenu = 1,
    DailyReward = 2,
    Weapon = 3,
    WeaponUpgrade = 4,
    WeaponBuy = 5,
    Mission = 6,
    Game = 7,
    TopStore = 8,
    MissionMode = 9,
    CharactersPanel = 10,
  };
  enum class Upgrade : int32_t { Muzzle = 0, Ammo = 1, Body = 2, Grip = 3, Scope = 4, Clip = 5 };
  enum class CoinType : int32_t { Gold = 0, Diamond = 1 };
  enum class Action : int32_t { Spawn = 0, Walk = 1, Run = 2, Wait = 3, Speak = 4 };
  enum class GameOverType : int32_t { Escaped = 0, Timing = 1, CitizenDead = 2 };
  // Loadout customization: parts shown on the model (muzzles, sights) or a skin texture.
  enum class CustomizableType : int32_t { Muzzle = 0, Sight = 1, Texture = 2 };
  enum class BuyOptions : int32_t { WithCoins = 0, WithDiamonds = 1 };

  // The member of T whose name equals `value`, ignoring case; an unknown name throws
  // std::invalid_argument.
  template <class T>
  static T ParseEnum(std::string_view value) {
    // An empty optional is the only failure, so callers that expect unknown names can use
    // TryParseEnum and avoid the exception.
    if (auto v = TryParseEnum<T>(value)) return *v;
    throw std::invalid_argument("'" + std::string(value) + "' is not a member of the enumeration");
  }
  // Compares whole names only: for Screen, "topstore" gives TopStore, while "Top Store" and "8"
  // both give nullopt.
  template <class T>
  static std::optional<T> TryParseEnum(std::string_view value) {
    for (auto& [name, member] : Names<T>())
      if (EqualsIgnoreCase(name, value)) return member;
    return std::nullopt;
  }
  // The view points at a literal in a static table, so it stays valid after the call. A value with
  // no row, such as a cast from 99, gives an empty view.
  template <class T>
  static std::string_view NameOf(T member) {
    for (auto& [name, m] : Names<T>())
      if (m == member) return name;
    return {};
  }

  // Returns auto because each table is a std::array of its own length. There is no general body,
  // so using a T without a specialization does not compile.
  template <class T>
  static const auto& Names();

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: this form of std::equal reads as many characters from b as
    // a has, and would run past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // std::tolower is undefined for negative values other than EOF, and a plain char may
             // be negative, hence the casts.
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  }
};

using Screen = Enums::Screen;
using Upgrade = Enums::Upgrade;
using CoinType = Enums::CoinType;
using GameOverType = Enums::GameOverType;
using CustomizableType = Enums::CustomizableType;
using BuyOptions = Enums::BuyOptions;

template <>
inline const auto& Enums::Names<Enums::Screen>() {
  // Built once, on the first call, and kept until the program ends, so the returned reference does
  // not dangle.
  static const std::array<std::pair<std::string_view, Screen>, 11> n{
      {{"Splash", Screen::Splash},
       {"MainMenu", Screen::MainMenu},
       {"DailyReward", Screen::DailyReward},
       {"Weapon", Screen::Weapon},
       {"WeaponUpgrade", Screen::WeaponUpgrade},
       {"WeaponBuy", Screen::WeaponBuy},
       {"Mission", Screen::Mission},
       {"Game", Screen::Game},
       {"TopStore", Screen::TopStore},
       {"MissionMode", Screen::MissionMode},
       {"CharactersPanel", Screen::CharactersPanel}}};
  return n;
}
template <>
inline const auto& Enums::Names<Enums::Upgrade>() {
  static const std::array<std::pair<std::string_view, Upgrade>, 6> n{{{"Muzzle", Upgrade::Muzzle},
                                                                      {"Ammo", Upgrade::Ammo},
                                                                      {"Body", Upgrade::Body},
                                                                      {"Grip", Upgrade::Grip},
                                                                      {"Scope", Upgrade::Scope},
                                                                      {"Clip", Upgrade::Clip}}};
  return n;
}
template <>
inline const auto& Enums::Names<Enums::CoinType>() {
  static const std::array<std::pair<std::string_view, CoinType>, 2> n{
      {{"Gold", CoinType::Gold}, {"Diamond", CoinType::Diamond}}};
  return n;
}
// Action has no short alias at namespace level, so outside code writes Enums::Action. Inside this
// body the short name is found through the class.
template <>
inline const auto& Enums::Names<Enums::Action>() {
  static const std::array<std::pair<std::string_view, Action>, 5> n{{{"Spawn", Action::Spawn},
                                                                     {"Walk", Action::Walk},
                                                                     {"Run", Action::Run},
                                                                     {"Wait", Action::Wait},
                                                                     {"Speak", Action::Speak}}};
  return n;
}
template <>
inline const auto& Enums::Names<Enums::GameOverType>() {
  static const std::array<std::pair<std::string_view, GameOverType>, 3> n{
      {{"Escaped", GameOverType::Escaped},
       {"Timing", GameOverType::Timing},
       {"CitizenDead", GameOverType::CitizenDead}}};
  return n;
}

// "Muzzle" is also a name in Upgrade; the template argument alone decides which table is searched.
template <>
inline const auto& Enums::Names<Enums::CustomizableType>() {
  static const std::array<std::pair<std::string_view, CustomizableType>, 3> n{
      {{"Muzzle", CustomizableType::Muzzle},
       {"Sight", CustomizableType::Sight},
       {"Texture", CustomizableType::Texture}}};
  return n;
}
template <>
inline const auto& Enums::Names<Enums::BuyOptions>() {
  static const std::array<std::pair<std::string_view, BuyOptions>, 2> n{
      {{"WithCoins", BuyOptions::WithCoins}, {"WithDiamonds", BuyOptions::WithDiamonds}}};
  return n;
}

}  // namespace ls
