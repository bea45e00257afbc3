// Buttons that open the maker's other games in the store.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace ls {

class OtherGameAD : public Component {
 public:
  void OtherGameADOnClick(const std::string& url);
};

}  // namespace ls
