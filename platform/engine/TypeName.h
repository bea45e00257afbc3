// The simple name of a type ("AdmobManager"), for objects named after a component type.
#pragma once

#include <string>
#include <typeinfo>

namespace ls {

std::string DemangledSimpleName(const std::type_info& info);

template <class T>
std::string TypeName() {
  return DemangledSimpleName(typeid(T));
}

}  // namespace ls
