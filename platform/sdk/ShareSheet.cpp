// Share sheet.
#include "platform/sdk/ShareSheet.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/sdk/AppServices.h"

namespace ls {
namespace {
// Remembers the latest share and a running count, then delivers the share to the installed handler
// or, without one, to AppServices. Both are updated before delivery, so a handler that asks Last
// or Count already sees the current share.
struct State {
  std::function<void(const ShareSheet::Shared&)> handler;
  ShareSheet::Shared last;
  int count = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void ShareSheet::Share(const std::string& title, const std::string& text) {
  S().last = {title, text};
  ++S().count;
  Log::Info("Sharing: " + title + " " + text);
  if (S().handler) {
    S().handler(S().last);
  } else {
    AppServices::Share(title + " " + text);
  }
}
void ShareSheet::SetHandler(std::function<void(const Shared&)> handler) { S().handler = std::move(handler); }
const ShareSheet::Shared& ShareSheet::Last() { return S().last; }
int ShareSheet::Count() { return S().count; }
void ShareSheet::Reset() {
  auto handler = std::move(S().handler);  // the desktop's sheet stays installed across runs
  // Assigning a fresh State would drop the handler too, which is why it is moved out first and put
  // back after.
  S() = State{};
  S().handler = std::move(handler);
}

namespace {
const ProcessState::Part kResetShares{[] { ShareSheet::Reset(); }};
}  // namespace

}  // namespace ls
