// Link opener.
#include "platform/sdk/LinkOpener.h"

#include "platform/engine/Log.h"

namespace ls {
namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> h;
  return h;
}
std::vector<std::string>& List() {
  static std::vector<std::string> l;
  return l;
}
bool SafeLink(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return true;
}
}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (!SafeLink(url)) {
    Log::Warning("Refused to open link: " + url);
    return false;
  }
  List().push_back(url);
  Log::Info("Opening link: " + url);
  if (Handler()) Handler()(url);
  return true;
}

void LinkOpener::SetHandler(std::function<void(const std::string&)> handler) {
  Handler() = std::move(handler);
}
const std::vector<std::string>& LinkOpener::Opened() { return List(); }
void LinkOpener::Reset() { List().clear(); }

}  // namespace ls
