// Cost of one durable store write (WAL journal, full sync) on a temporary file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// Opens a store in a new temporary folder and times one SetInt per iteration. The inner block ends
// first, so the store is gone before its folder is removed.
void BM_SqliteStoreSetInt(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "longshot-bench-XXXXXX").string();
  fs::path dir = mkdtemp(pattern.data());
  {
    auto result = ls::SqliteStore::Open(dir / "save.db");
    if (!result.store) {
      state.SkipWithError(("cannot open the store: " + result.message).c_str());
      return;
    }
    int32_t value = 0;
    // The value grows with each write, so no write repeats the number already stored.
    for (auto _ : state) result.store->SetInt("TotalGold", ++value);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
