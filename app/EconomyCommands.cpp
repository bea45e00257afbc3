// Economy and services automation commands.
#include "app/EconomyCommands.h"

#include <cstdlib>
#include <string>

#include "app/ScriptCommands.h"
#include "platform/sdk/AdControls.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/VideoAdNetwork.h"

namespace ls {

// Registers two script commands: one checks the analytics events counted in this session, the
// other steers how the simulated video ads behave. Both work at once and run no frames, so an ad
// outcome has to be set before the video it is meant for, and an event has to be logged before it
// is expected. Malformed text gives an Error, while a well-formed expectation that does not hold
// gives a Fail with the wanted and the found value.
void EconomyCommands::Register() {
  ScriptCommands::Register("expect event",
                           "expect event NAME [COUNT]: the analytics event NAME was kept this run (exactly "
                           "COUNT times when given)",
                           [](ScriptContext&, std::string_view a) {
                             // NextWord also takes the name off the front of the text, so what
                             // remains below is the optional count.
                             std::string name(NextWord(a));
                             if (name.empty())
                               return CommandResult::Error("expect event wants an event name");
                             int got = AnalyticsSdk::SessionCount(name);
                             std::string rest(Trim(a));
                             if (rest.empty()) {
                               // Without a count, one or more events will do; "expect event NAME
                               // 0" is the way to demand that there were none.
                               if (got == 0)
                                 return CommandResult::Fail("event '" + name + "' logged", "never");
                               return CommandResult::Ok();
                             }
                             char* end = nullptr;
                             long want = std::strtol(rest.c_str(), &end, 10);
                             // The text is known not to be empty here, so the end test alone
                             // refuses both "abc" and "2x".
                             if (*end != '\0' || want < 0)
                               return CommandResult::Error("expect event wants a whole COUNT");
                             if (got != want)
                               return CommandResult::Fail(
                                   "event '" + name + "' " + std::to_string(want) + " times",
                                   std::to_string(got) + " times");
                             return CommandResult::Ok();
                           });
  ScriptCommands::Register(
      "ad",
      "ad finish|skip|fail|noload|ready|empty: the next video plays to the end, is closed early or fails to "
      "play; the next ad load fails; the video network has a video ready now, or none from now on",
      [](ScriptContext&, std::string_view a) {
        std::string what(Trim(a));
        // The whole trimmed text is compared, so an extra word matches nothing and changes
        // nothing. Finish, skip and fail share one setting, where the latest replaces the one
        // before; noload is a separate flag and can be combined with them.
        if (what == "finish") {
          AdControls::nextVideo = VideoOutcome::Finish;
        } else if (what == "skip") {
          AdControls::nextVideo = VideoOutcome::Skip;
        } else if (what == "fail") {
          AdControls::nextVideo = VideoOutcome::Fail;
        } else if (what == "noload") {
          AdControls::nextLoadFails = true;
        } else if (what == "ready") {
          VideoAdNetwork::ForceReady();
        } else if (what == "empty") {
          VideoAdNetwork::ForceEmpty();
        } else {
          return CommandResult::Error("ad wants finish, skip, fail, noload, ready or empty");
        }
        return CommandResult::Ok();
      });
}

}  // namespace ls
