/*
 * Builds a GL program from two sources and keeps a table of its uniform locations. The constructor
 * compiles both stages, links them and fills the table; handle_ stays 0 if any step fails. The set
 * overloads write to whichever program is current, so use() must come before them, and all of it
 * needs a current GL context.
 */
#include "render/program.h"

#include "core/log.h"
#include "render/gl.h"

namespace hf {
namespace {

GLuint compile(const std::string& name, GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[4096] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::error("shader {} ({}) does not compile: {}", name,
               kind == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

Program::Program(std::string name, std::string_view vertex, std::string_view fragment,
                 const std::vector<std::string>& defines)
    : name_(std::move(name)) {
  // The version directive must come before everything else in a shader, so the defines follow it.
  // An entry "COUNT 4" becomes "#define COUNT 4" in both stages.
  std::string head = "#version 300 es\n";
  for (const std::string& d : defines)
    head += "#define " + d + "\n";
  GLuint vs = compile(name_, GL_VERTEX_SHADER, head + std::string(vertex));
  // Fragment shaders have no default float precision; everything here wants highp.
  std::string precision =
      "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
  GLuint fs = compile(name_, GL_FRAGMENT_SHADER, head + precision + std::string(fragment));
  // Both stages are compiled before this test, so one run logs the errors of both; a stage that
  // did compile is released here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[4096] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    log::error("shader {} does not link: {}", name_, message);
    glDeleteProgram(program);
    return;
  }
  handle_ = program;
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniform[256];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, GLuint(i), sizeof uniform, &length, &size, &type, uniform);
    std::string key(uniform, std::size_t(length));
    // Arrays are reported as "name[0]"; they are looked up as "name".
    if (key.size() > 3 && key.ends_with("[0]")) key.resize(key.size() - 3);
    // The lookup uses the name as reported, while the key has lost its suffix: "u_items[0]" is
    // stored as "u_items".
    locations_[key] = glGetUniformLocation(program, uniform);
  }
}

Program::~Program() {
  if (handle_) glDeleteProgram(handle_);
}

void Program::use() const {
  glUseProgram(handle_);
}

int Program::location(const std::string& uniform) const {
  auto it = locations_.find(uniform);
  return it == locations_.end() ? -1 : it->second;
}

void Program::set(int l, float v) const {
  glUniform1f(l, v);
}
// Samplers are set through this overload too, with a texture unit number. The argument's C++ type
// picks the GL call, so 1 and 1.0f are not interchangeable.
void Program::set(int l, int v) const {
  glUniform1i(l, v);
}
void Program::set(int l, Vec2 v) const {
  glUniform2f(l, v.x, v.y);
}
void Program::set(int l, Vec3 v) const {
  glUniform3f(l, v.x, v.y, v.z);
}
void Program::set(int l, Vec4 v) const {
  glUniform4f(l, v.x, v.y, v.z, v.w);
}
void Program::set(int l, const Mat3& m) const {
  // Sent without transposing, so the matrix must hold nine contiguous floats, column after column.
  glUniformMatrix3fv(l, 1, GL_FALSE, &m[0][0]);
}
void Program::set(int l, const Mat4& m) const {
  glUniformMatrix4fv(l, 1, GL_FALSE, &m[0][0]);
}

}  // namespace hf
