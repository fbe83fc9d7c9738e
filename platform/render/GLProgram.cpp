/*
 * Compiles two shader stages, links them and remembers uniform locations by name. A constructor
 * that throws never reaches the destructor, so each failure path deletes the GL objects made so
 * far before the exception leaves.
 */
#include "platform/render/GLProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <vector>

namespace {
std::string Log(GLuint obj, bool program) {
    GLint len = 0;
    program ? glGetProgramiv(obj, GL_INFO_LOG_LENGTH, &len) : glGetShaderiv(obj, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed byte, so an empty log still gives a terminated string.
    std::vector<char> buf(static_cast<size_t>(std::max(len, 1)));
    program ? glGetProgramInfoLog(obj, len, nullptr, buf.data()) : glGetShaderInfoLog(obj, len, nullptr, buf.data());
    return std::string(buf.data());
}

GLuint Compile(GLenum stage, const char* src) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = Log(s, false);
        glDeleteShader(s);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
    }
    return s;
}
}  // namespace

GLProgram::GLProgram(const char* vs, const char* fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs);
    GLuint f = 0;
    try {
        f = Compile(GL_FRAGMENT_SHADER, fs);
    } catch (...) {
        // The vertex stage already exists when the fragment stage fails, and nothing else holds
        // its name.
        glDeleteShader(v);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = Log(id_, true);
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error("shader link: " + log);
    }
}

GLProgram::~GLProgram() {
    if (id_) glDeleteProgram(id_);
}

void GLProgram::Use() const { glUseProgram(id_); }

int GLProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name.c_str());
    // A location of -1 is stored too, so a dropped uniform is also looked up just once.
    uniforms_.emplace(name, loc);
    return loc;
}
