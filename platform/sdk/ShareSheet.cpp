// Share sheet.
#include "platform/sdk/ShareSheet.h"

#include "platform/engine/Log.h"
#include "platform/sdk/AppServices.h"

namespace ls {
namespace {
struct State {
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
  AppServices::Share(title + " " + text);
}
const ShareSheet::Shared& ShareSheet::Last() { return S().last; }
int ShareSheet::Count() { return S().count; }
void ShareSheet::Reset() { S() = State{}; }

}  // namespace ls
