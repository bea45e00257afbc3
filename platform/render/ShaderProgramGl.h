// Builds a GL program from a vertex and a fragment shader's source. Front end only.
#pragma once

#include <string>

namespace ls {

class ShaderProgramGl {
 public:
  // The linked program, or 0 with the compiler's or linker's message in `error` (when given).
  static unsigned Link(const char* vertexSource, const char* fragmentSource, std::string* error);
};

}  // namespace ls
