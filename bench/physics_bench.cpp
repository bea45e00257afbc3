// Physics step and aim-ray figures for a mission-sized world.
#include <benchmark/benchmark.h>
