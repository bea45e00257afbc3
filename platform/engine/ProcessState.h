// Process-wide state (registries, current services, switches of the platform packages) and the one
// call that returns all of it to how a fresh process starts.
#pragma once

namespace ls {

// A file that keeps state for the whole process registers how to reset it, next to the state:
//   const ProcessState::Part kPart{[] { Table().clear(); }};
// Every game (each GameApp, each test) starts from ResetAll, so nothing one run leaves behind reaches
// the next. Instance handles need no part: they are weak and read null once their engine is gone.
class ProcessState {
 public:
  using Reset = void (*)();
  // Made at static initialisation; the reset runs on every ResetAll, in registration order.
  struct Part {
    explicit Part(Reset reset);
  };
  // Call with no engine running: state an engine's objects still hold would be pulled from under them.
  static void ResetAll();

  // For registration functions that fill reset tables: true the first time it is asked after each
  // reset (and at start), so the function registers again for the next game, once.
  //   static ProcessState::Once once;
  //   if (!once.First()) return;
  class Once {
   public:
    bool First();

   private:
    unsigned long ranIn_ = 0;
  };
};

}  // namespace ls
