// SQLite-backed key-value store: WAL journal, full sync, prepared statements kept open.
#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace ls {
namespace {

// Type codes of the "type" column.
constexpr int kTypeInt = 1;
// The codes are written into save files, so changing one would make existing rows load as another
// type or be skipped.
constexpr int kTypeFloat = 2;
constexpr int kTypeText = 3;

// How long a statement waits for another connection's lock before it fails as busy; the calling
// thread blocks meanwhile.
constexpr int kBusyTimeoutMs = 5000;

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff gives 11, which is SQLITE_CORRUPT.
bool IsNotAStore(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The code's general text comes first, and the connection's own message is added only when it says
// something different. Call this before anything else uses the connection, as a later call can
// replace that message.
std::string ErrorText(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* msg = sqlite3_errmsg(db);
    if (msg && text != msg) text += std::string(": ") + msg;
  }
  return text;
}

SqliteStore::OpenResult Failure(SqliteStore::OpenError error, std::string message) {
  SqliteStore::OpenResult result;
  result.error = error;
  result.message = std::move(message);
  return result;
}

// Any code outside the three above, such as a busy lock or a full disk, counts as CannotWrite, so
// StoreOpener leaves the file where it is.
SqliteStore::OpenResult FailureFromCode(sqlite3* db, int rc) {
  return Failure(IsNotAStore(rc) ? SqliteStore::OpenError::NotAStore : SqliteStore::OpenError::CannotWrite,
                 ErrorText(db, rc));
}

// Runs a statement that needs no parameters, optionally collecting the first column of every row.
int Run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  // Stepping goes on to the end even when no rows are wanted, since a statement has done all its
  // work only at SQLITE_DONE.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (rows) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows->push_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  // Done is folded into SQLITE_OK, so callers test for a single success code.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Texts go in byte for byte; an oversized one fails its commit, which is logged.
void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string need not outlive the
  // call. The explicit length keeps zero bytes inside a text.
  sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

// The statements must go before their connection is closed. Finalizing null does nothing, so this
// also works for a store whose Prepare stopped early.
SqliteStore::~SqliteStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

SqliteStore::OpenResult SqliteStore::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    OpenResult result = FailureFromCode(db, rc);
    // SQLite usually hands back a handle even when opening fails; it still has to be closed, and
    // only after its message has been read.
    sqlite3_close_v2(db);
    return result;
  }
  // Owned from here on: the destructor closes the connection on every failure below.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, file));
  OpenResult result = store->Prepare();
  if (result.error == OpenError::None) result.store = std::move(store);
  return result;
}

SqliteStore::OpenResult SqliteStore::Prepare() {
  // Gives more exact codes in the log, which is why the checks on rc mask it with 0xff.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // SQLite may open a write-protected file read-only although read-write was asked for, so a
  // successful open proves nothing about writing.
  if (sqlite3_db_readonly(db_, "main") == 1) return Failure(OpenError::CannotWrite, "the file is read-only");

  // Only reads until the file is known to be ours, so a file kept aside stays as it was found.
  // The first read parses the header: a file that is not a database fails here.
  std::vector<std::string> rows;
  int rc = Run(db_, "PRAGMA quick_check", &rows);
  if (rc != SQLITE_OK) return FailureFromCode(db_, rc);
  if (rows.empty() || rows[0] != "ok")
    return Failure(OpenError::NotAStore, "integrity check failed: " + (rows.empty() ? "" : rows[0]));

  rows.clear();
  rc = Run(db_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", &rows);
  if (rc != SQLITE_OK) return FailureFromCode(db_, rc);
  bool hasTable = false;
  for (const auto& name : rows) hasTable |= name == "kv";
  // A new, empty database passes and gets its table further down. Other tables are refused only
  // when kv is missing; beside kv they are tolerated.
  if (!hasTable && !rows.empty()) return Failure(OpenError::NotAStore, "the file holds other tables");

  // An existing table must take our statements and read cleanly before anything is written.
  if (hasTable) {
    OpenResult checked = PrepareStatements();
    if (checked.error != OpenError::None) return checked;
    std::string error;
    if (!Load(error)) return Failure(OpenError::NotAStore, error);
  }

  rows.clear();
  rc = Run(db_, "PRAGMA journal_mode=WAL", &rows);
  if (rc != SQLITE_OK) return FailureFromCode(db_, rc);
  if (rows.empty() || rows[0] != "wal")
    return Failure(OpenError::CannotWrite, "the write-ahead journal cannot be used");
  // With a WAL journal, FULL syncs the journal at each commit; a lower level could lose the latest
  // commits in a power cut.
  rc = Run(db_, "PRAGMA synchronous=FULL");
  if (rc != SQLITE_OK) return FailureFromCode(db_, rc);

  // A write transaction proves the file and its folder are writable before the game relies on it.
  rc = Run(db_, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return FailureFromCode(db_, rc);
  rc = Run(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
  if (rc == SQLITE_OK) rc = Run(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    // Built before the rollback, which would replace the connection's error message.
    OpenResult result = FailureFromCode(db_, rc);
    Run(db_, "ROLLBACK");
    return result;
  }
  // A fresh file had no kv table during the checks above, so its statements can be prepared only
  // now.
  if (!hasTable) return PrepareStatements();
  return {};
}

// Runs once per open: before Load for an existing table, after the table is created for a new one.
// If the second statement fails, the destructor frees the first.
SqliteStore::OpenResult SqliteStore::PrepareStatements() {
  // Preparing these also checks the table's shape: the upsert needs "key" to be unique.
  int rc = sqlite3_prepare_v3(db_,
                              "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                            nullptr);
  if (rc != SQLITE_OK) {
    // Our own statements only fail to prepare against a table of another shape.
    return Failure((rc & 0xff) == SQLITE_NOMEM ? OpenError::CannotWrite : OpenError::NotAStore,
                   ErrorText(db_, rc));
  }
  return {};
}

// Copies the rows into the mirror. A single row it cannot interpret is counted and skipped, while
// a failing step fails the whole load, and Open then drops the store with its half-filled mirror.
bool SqliteStore::Load(std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    error = ErrorText(db_, rc);
    return false;
  }
  size_t skipped = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(stmt, 0);
    if (!keyText) {
      ++skipped;
      continue;
    }
    // The byte count is read after the text call, because that call may convert the value and
    // change its length.
    std::string key(reinterpret_cast<const char*>(keyText), sqlite3_column_bytes(stmt, 0));
    switch (sqlite3_column_int(stmt, 1)) {
      case kTypeInt: {
        int64_t v = sqlite3_column_int64(stmt, 2);
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        // Values outside 32 bits are clamped, not wrapped: 3000000000 loads as 2147483647.
        mirror_.SetInt(key, static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v));
        break;
      }
      case kTypeFloat:
        // SQLite keeps a NaN as NULL.
        if (sqlite3_column_type(stmt, 2) == SQLITE_NULL) {
          mirror_.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
        } else {
          double v = sqlite3_column_double(stmt, 2);
          constexpr double maxFloat = std::numeric_limits<float>::max();
          // Converting a finite double beyond the float range has no defined result, so it is
          // clamped first: -1e39 becomes the lowest float. Infinities pass through unchanged.
          if (std::isfinite(v) && std::fabs(v) > maxFloat) v = v < 0 ? -maxFloat : maxFloat;
          mirror_.SetFloat(key, static_cast<float>(v));
        }
        break;
      case kTypeText: {
        const unsigned char* text = sqlite3_column_text(stmt, 2);
        mirror_.SetString(
            key, text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 2))
                      : std::string());
        break;
      }
      // A row with an unknown type code stays in the file but reads as missing until its key is
      // written again.
      default: ++skipped; break;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    error = ErrorText(db_, rc);
    return false;
  }
  if (skipped > 0)
    Log::Warning("Save store " + file_.string() + ": skipped " + std::to_string(skipped) +
                 " unreadable entries");
  return true;
}

// Runs a statement whose parameters are already bound, then readies it for the next write whether
// or not the step succeeded.
void SqliteStore::Commit(sqlite3_stmt* stmt, const std::string& key) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) Log::Error("Could not save \"" + key + "\": " + ErrorText(db_, rc));
  // Without the reset, the next bind on this statement would be refused. Clearing the bindings
  // then releases the copied texts.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // Outside a transaction the statement was its own commit.
  if (rc == SQLITE_DONE && transactionDepth_ == 0) Committed();
}

std::string SqliteStore::IntegrityCheck() {
  std::vector<std::string> rows;
  int rc = Run(db_, "PRAGMA integrity_check", &rows);
  if (rc != SQLITE_OK) return ErrorText(db_, rc);
  std::string out;
  // Several findings are joined into one line with semicolons.
  for (const auto& r : rows) out += (out.empty() ? "" : "; ") + r;
  return out;
}

void SqliteStore::Committed() {
  if (commitObserver_) commitObserver_();
}

void SqliteStore::BeginTransaction() {
  // The test uses the depth before the increment, so only the outermost call, which sees 0, goes
  // on to BEGIN; nested calls just count.
  if (transactionDepth_++ > 0) return;
  // IMMEDIATE takes the write lock now, so a conflict with another connection shows here and not
  // at the first write.
  int rc = Run(db_, "BEGIN IMMEDIATE");
  transactionOpen_ = rc == SQLITE_OK;
  // The writes then go through one by one, each its own commit, as without a transaction.
  if (!transactionOpen_) Log::Error("Could not start a save transaction: " + ErrorText(db_, rc));
}

void SqliteStore::EndTransaction() {
  // An end without a begin is ignored. At depth 2 the first end leaves 1 and returns; the second
  // reaches 0 and commits.
  if (transactionDepth_ == 0 || --transactionDepth_ > 0) return;
  // BEGIN had failed, so the writes went through one by one and there is nothing left to commit.
  if (!transactionOpen_) return;
  transactionOpen_ = false;
  int rc = Run(db_, "COMMIT");
  if (rc == SQLITE_OK) {
    Committed();
    return;
  }
  Log::Error("Could not save: " + ErrorText(db_, rc));
  // Closes a transaction that a failed COMMIT can leave open, which would make the next BEGIN
  // fail. The mirror is not rolled back, so memory and file differ until those keys are written
  // again.
  Run(db_, "ROLLBACK");
}

// The path shared by the three setters: it binds the key and type code, lets the callback bind the
// value as parameter 3, then runs the statement.
template <typename Bind>
void SqliteStore::Upsert(const std::string& key, int type, Bind bindValue) {
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, type);
  bindValue(upsert_);
  Commit(upsert_, key);
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t def) const { return mirror_.GetInt(key, def); }
float SqliteStore::GetFloat(const std::string& key, float def) const { return mirror_.GetFloat(key, def); }
std::string SqliteStore::GetString(const std::string& key, const std::string& def) const {
  return mirror_.GetString(key, def);
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
  mirror_.SetInt(key, value);
  Upsert(key, kTypeInt, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqliteStore::SetFloat(const std::string& key, float value) {
  mirror_.SetFloat(key, value);
  // Widening a float to double is exact, so Load gets the same number back.
  Upsert(key, kTypeFloat, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  mirror_.SetString(key, value);
  // Capturing by reference is enough, since the callback runs before this call returns.
  Upsert(key, kTypeText, [&value](sqlite3_stmt* s) { BindText(s, 3, value); });
}

bool SqliteStore::HasKey(const std::string& key) const { return mirror_.HasKey(key); }

void SqliteStore::DeleteKey(const std::string& key) {
  mirror_.DeleteKey(key);
  BindText(delete_, 1, key);
  // Deleting a key that has no row still counts as success.
  Commit(delete_, key);
}

std::vector<std::string> SqliteStore::Keys() const { return mirror_.Keys(); }

KeyValueStore::StoredType SqliteStore::TypeOf(const std::string& key) const { return mirror_.TypeOf(key); }

}  // namespace ls
