#pragma once
// ShaderProgram: a linked GL program built from a vertex and a fragment source written once for both
// OpenGL 3.3 core and OpenGL ES 3.0; the first line is supplied per API (see header()).
//
// `defines` (lines such as "#define LIT\n") go between the header and the sources, for variants. With a
// ProgramBinaryCache the driver's binary of an earlier run is used when it still fits, and a program
// compiled from its sources is kept there for the next run.
//
// Compile and link failures are programming errors in the sources: they throw std::logic_error
// "[ShaderProgram::ShaderProgram] <name>: <GL info log>".

#include <string>
#include <string_view>

#include <epoxy/gl.h>

#include "platform/render/Window.h"

namespace platform {

class ProgramBinaryCache;

class ShaderProgram {
  public:
    // "#version 330 core" or "#version 300 es" with high float and int precision.
    static std::string_view header(GraphicsApi api);
    // What a program is kept under in a ProgramBinaryCache: the header, the defines and both sources.
    static std::string cacheKey(GraphicsApi api, std::string_view defines, std::string_view vertexSource,
                                std::string_view fragmentSource);

    ShaderProgram(GraphicsApi api, std::string_view name, std::string_view vertexSource,
                  std::string_view fragmentSource, std::string_view defines = {},
                  ProgramBinaryCache* cache = nullptr);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return program_; }
    // Location of a uniform; -1 (ignored by glUniform*) when the compiler dropped or never had it.
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace platform
