// One player operation's writes as one commit: every write made while the scope lives reaches the disk
// together with the others when it ends, or none of them does.
#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/Prefs.h"

namespace ls {

class StoreTransaction {
 public:
  // Opens on the current store; scopes nest and only the outermost one commits.
  StoreTransaction() : store_(&Prefs::Store()) { store_->BeginTransaction(); }
  ~StoreTransaction() { store_->EndTransaction(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore* store_;
};

}  // namespace ls
