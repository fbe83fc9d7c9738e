#pragma once
// A linked GLSL program with its uniform locations looked up once. Internal to the GL
// backend; needs a current context.
#include <string>
#include <unordered_map>

class GLProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    GLProgram(const char* vertexSource, const char* fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const;
    // -1 for uniforms the compiler dropped.
    int Uniform(const std::string& name);
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};
