// Readable type names.
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ls {

// Demangles the type's name, keeping the raw one if that fails, and cuts at the first '<' before
// seeking the last "::", so a namespace among the template arguments can't match: a::Box<b::C>
// gives Box.
std::string DemangledSimpleName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                           std::free);
  std::string name = (status == 0 && d) ? d.get() : info.name();
  // Drop namespaces and template arguments.
  size_t lt = name.find('<');
  if (lt != std::string::npos) name = name.substr(0, lt);
  size_t colon = name.rfind("::");
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace ls
