/*
 * Builds a linked GL program, from a cached binary when one loads and from the two sources
 * otherwise. Each source is compiled behind the API's header and the defines, and those same texts
 * form the cache key, so a change to one of them leads to a different entry. Failures delete the
 * GL objects made so far before throwing, because the destructor does not run for a constructor
 * that throws.
 */
#include "platform/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

#include "platform/render/ProgramBinaryCache.h"

namespace platform {

namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum stage, GraphicsApi api, std::string_view name, std::string_view defines,
               std::string_view source) {
    const std::string_view head = ShaderProgram::header(api);
    // Explicit lengths are passed because a string_view need not end in a zero; a default one also
    // has a null data pointer, which "" replaces.
    const GLchar* parts[] = {head.data(), defines.empty() ? "" : defines.data(), source.data()};
    const GLint lengths[] = {static_cast<GLint>(head.size()), static_cast<GLint>(defines.size()),
                             static_cast<GLint>(source.size())};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted, as it goes with the object.
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::logic_error("[ShaderProgram::ShaderProgram] " + std::string(name) +
                               (stage == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") + log);
    }
    return shader;
}

}  // namespace

std::string_view ShaderProgram::header(GraphicsApi api) {
    if (api == GraphicsApi::Gles30) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    return "#version 330 core\n";
}

std::string ShaderProgram::cacheKey(GraphicsApi api, std::string_view defines, std::string_view vertexSource,
                                    std::string_view fragmentSource) {
    std::string key;
    key.append(header(api)).append(defines).append("\n// vertex\n").append(vertexSource);
    key.append("\n// fragment\n").append(fragmentSource);
    return key;
}

ShaderProgram::ShaderProgram(GraphicsApi api, std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource, std::string_view defines,
                             ProgramBinaryCache* cache) {
    // Stays empty unless an enabled cache is in use, and so also tells the later steps whether to
    // prepare and store a binary.
    std::string key;
    if (cache && cache->enabled()) {
        key = cacheKey(api, defines, vertexSource, fragmentSource);
        program_ = glCreateProgram();
        if (cache->load(key, program_)) return;
        // A refused binary may leave the program in any state: start again from a fresh one.
        glDeleteProgram(program_);
    }
    const GLuint vertex = compile(GL_VERTEX_SHADER, api, name, defines, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, api, name, defines, fragmentSource);
    } catch (...) {
        // The vertex shader is not yet attached to a program, so nothing else would free it.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // The hint takes effect at link time, so it must be set before glLinkProgram.
    if (!key.empty()) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::logic_error("[ShaderProgram::ShaderProgram] " + std::string(name) + " link: " + log);
    }
    if (!key.empty()) cache->store(key, program_);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

}  // namespace platform
