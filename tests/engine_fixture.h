// Shared pieces of the runtime tests: an engine stepped at 60 frames a second and a call recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Runtime.h"

namespace ls::test {

class EngineTest : public ::testing::Test {
 protected:
  void Step(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }
  // Log lines containing `text` written while `action` ran.
  template <class F>
  static size_t LinesDuring(const std::string& text, F&& action) {
    size_t before = Log::Count(text);
    action();
    return Log::Count(text) - before;
  }
  template <class F>
  static size_t ErrorsDuring(F&& action) {
    size_t before = Log::ErrorCount();
    action();
    return Log::ErrorCount() - before;
  }

  // Declared before the engine, so components may still record while the engine tears them down.
  std::vector<std::string> calls;
  Engine engine;
};

// Writes "<who>.<what>" for each lifecycle call, so tests can compare whole sequences.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>* sink, std::string name) : calls(sink), who(std::move(name)) {}
  std::vector<std::string>* calls;
  std::string who;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  void Note(const std::string& what) {
    if (calls) calls->push_back(who + "." + what);
  }
};

inline size_t CountOf(const std::vector<std::string>& calls, const std::string& entry) {
  size_t n = 0;
  for (auto& c : calls) n += c == entry;
  return n;
}

}  // namespace ls::test
