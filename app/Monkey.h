// Plays the whole headless game at random for a while and checks after every frame that it stays sound:
// no balance below zero, every balance label showing what is stored, no error logged that the action did
// not ask for; at the end, the save's integrity check.
#pragma once

#include <cstdint>

namespace ls {

struct CommandLine;

class Monkey {
 public:
  // Plays for `seconds` of real time from `seed`; prints the seed, the actions, the scenes visited and
  // every fault found. Exit status 0 when none was found, 1 otherwise. Without --data-dir it plays on a
  // fresh save of its own, never the player's.
  static int Run(const CommandLine& options, double seconds, uint64_t seed);
};

}  // namespace ls
