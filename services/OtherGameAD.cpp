// Other games' links.
#include "services/OtherGameAD.h"

#include "platform/sdk/LinkOpener.h"

namespace ls {

void OtherGameAD::OtherGameADOnClick(const std::string& url) { LinkOpener::Open(url); }

}  // namespace ls
