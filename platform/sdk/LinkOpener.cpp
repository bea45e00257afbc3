// Link opener.
#include "platform/sdk/LinkOpener.h"

#include "platform/engine/ProcessState.h"
#include "platform/sdk/AppServices.h"

namespace ls {
namespace {
// Keeps accepted links in one list for the run and passes them on to AppServices; refused ones are
// passed on too, but not listed.
std::vector<std::string>& List() {
  static std::vector<std::string> l;
  return l;
}
}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (!AppServices::IsOpenableLink(url)) {
    AppServices::OpenLink(url);  // logs the refusal
    return false;
  }
  // Recorded before the call, so the list shows what was asked for, not whether a browser opened.
  List().push_back(url);
  AppServices::OpenLink(url);
  return true;
}

const std::vector<std::string>& LinkOpener::Opened() { return List(); }
void LinkOpener::Reset() { List().clear(); }

namespace {
const ProcessState::Part kResetLinks{[] { LinkOpener::Reset(); }};
}  // namespace

}  // namespace ls
