// The saved key-value store: one SQLite file, every write committed before it returns.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ls {

class SqliteStore : public KeyValueStore {
 public:
  enum class OpenError {
    None,
    NotAStore,    // the file is not a database of ours: garbage, truncated, or another schema
    CannotWrite,  // the file or its folder cannot be opened or written
  };
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // set only when error is None
    OpenError error = OpenError::None;
    std::string message;
  };

  // Opens or creates the store file. Never throws; a failure is described in the result.
  static OpenResult Open(const std::filesystem::path& file);

  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Reads come from a mirror in memory, so they never touch the disk.
  int32_t GetInt(const std::string& key, int32_t def = 0) const override;
  float GetFloat(const std::string& key, float def = 0) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;
  // A write goes into the mirror at once, then into the file as one durable commit; a failed
  // commit is logged as an error and the game goes on with the value in memory.
  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::vector<std::string> Keys() const override;
  StoredType TypeOf(const std::string& key) const override;
  // Inside a transaction the writes wait for the outermost end, which commits them together; a
  // failed commit is rolled back on disk and logged as an error.
  void BeginTransaction() override;
  void EndTransaction() override;

  const std::filesystem::path& File() const { return file_; }
  // SQLite's full integrity check of the file: "ok", or what it found.
  std::string IntegrityCheck();
  // Called right after every commit that reached the disk (tests end the process there).
  void SetCommitObserver(std::function<void()> observer) { commitObserver_ = std::move(observer); }

 private:
  SqliteStore(sqlite3* db, std::filesystem::path file);
  OpenResult Prepare();
  OpenResult PrepareStatements();
  bool Load(std::string& error);
  void Commit(sqlite3_stmt* stmt, const std::string& key);
  template <typename Bind>
  void Upsert(const std::string& key, int type, Bind bindValue);

  void Committed();

  sqlite3* db_ = nullptr;
  int transactionDepth_ = 0;
  bool transactionOpen_ = false;  // BEGIN succeeded, so the outermost end must COMMIT
  std::function<void()> commitObserver_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  std::filesystem::path file_;
  MemoryStore mirror_;
};

}  // namespace ls
