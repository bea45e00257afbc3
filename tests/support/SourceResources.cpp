// Tests and benchmarks read the source folder's content unless they choose another folder; the game
// itself finds its content beside its binary.
#include "platform/engine/Templates.h"

namespace {

[[maybe_unused]] const bool kSourceResources = [] {
  ls::Resources::SetRoot(LONGSHOT_SOURCE_RESOURCES);
  return true;
}();

}  // namespace
