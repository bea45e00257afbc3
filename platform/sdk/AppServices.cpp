// Links, quitting and sharing, with the desktop backend when there is one.
#include "platform/sdk/AppServices.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Notice.h"

namespace ls {
namespace {

// Checks and records what the game asks of the desktop, then hands it to a backend if one is set.
// The static functions share one State, built on first use. It borrows the backend pointer and
// never deletes it, so the backend must outlive its use here or be replaced with null.
struct State {
  AppServices::Backend* backend = nullptr;
  std::function<void()> quit;
  std::vector<std::string> links;
  std::vector<std::string> shares;
  bool quitRequested = false;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void AppServices::SetBackend(Backend* backend) { S().backend = backend; }
void AppServices::SetQuitHandler(std::function<void()> handler) { S().quit = std::move(handler); }

bool AppServices::IsOpenableLink(const std::string& url) {
  if (url.empty() || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7F) return false;  // no spaces or control characters
  std::string lower(url.size(), ' ');
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* scheme : {"https://", "http://", "market://", "mailto:"})
    if (lower.rfind(scheme, 0) == 0 && lower.size() > std::char_traits<char>::length(scheme)) return true;
  return false;
}

bool AppServices::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Warning("Refusing to open the link '" + url + "'");
    return false;
  }
  // Recorded before the backend tries, so openedLinks also lists links that then failed to open.
  S().links.push_back(url);
  if (!S().backend) {
    Log::Info("Open link: " + url);
    return true;
  }
  if (!S().backend->OpenUrl(url)) {
    Log::Warning("Could not open the link " + url);
    return false;
  }
  Log::Info("Opened link: " + url);
  return true;
}

void AppServices::Quit() {
  // Set before the handler runs, so the handler already sees quitRequested() as true; with no
  // handler the flag is the only effect.
  S().quitRequested = true;
  Log::Info("Quit requested");
  if (S().quit) S().quit();
}

void AppServices::Share(const std::string& text) {
  S().shares.push_back(text);
  bool copied = S().backend && S().backend->SetClipboard(text);
  if (!S().backend) Log::Info("Share: " + text);
  Notice::Show(copied || !S().backend ? "Copied to the clipboard" : "Could not copy to the clipboard", 2.5);
}

const std::vector<std::string>& AppServices::openedLinks() { return S().links; }
const std::vector<std::string>& AppServices::sharedTexts() { return S().shares; }
bool AppServices::quitRequested() { return S().quitRequested; }

void AppServices::Reset() {
  S().links.clear();
  S().shares.clear();
  S().quitRequested = false;
}

namespace {
// Reset keeps the quit handler, so it is dropped separately here; the backend stays set through
// both.
const ProcessState::Part kResetServices{[] {
  AppServices::Reset();
  AppServices::SetQuitHandler(nullptr);
}};
}  // namespace

}  // namespace ls
