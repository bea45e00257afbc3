// Application services.
#include "platform/sdk/Application.h"

#include "platform/engine/Log.h"

namespace ls {
namespace {
std::function<void()>& Handler() {
  static std::function<void()> h;
  return h;
}
bool& Requested() {
  static bool r = false;
  return r;
}
}  // namespace

void Application::Quit() {
  Log::Info("Application quit requested");
  Requested() = true;
  if (Handler()) Handler()();
}
void Application::SetQuitHandler(std::function<void()> handler) { Handler() = std::move(handler); }
bool Application::quitRequested() { return Requested(); }
void Application::Reset() { Requested() = false; }

}  // namespace ls
