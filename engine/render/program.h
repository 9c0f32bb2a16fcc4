#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once by name. Internal to the
// renderer. Sources start after the version line, which is added here with the defines.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/math.h"

namespace hf {

class Program {
 public:
  // Compiles and links; on failure logs the compiler's message with the program's name and
  // stays invalid (drawing with it draws nothing).
  Program(std::string name, std::string_view vertex, std::string_view fragment,
          const std::vector<std::string>& defines = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool valid() const { return handle_ != 0; }
  void use() const;
  // -1 when the program has no such active uniform; setting -1 does nothing.
  int location(const std::string& uniform) const;

  void set(int location, float v) const;
  void set(int location, int v) const;
  void set(int location, Vec2 v) const;
  void set(int location, Vec3 v) const;
  void set(int location, Vec4 v) const;
  void set(int location, const Mat3& m) const;
  void set(int location, const Mat4& m) const;
  template <class T>
  void set(const std::string& uniform, const T& v) const {
    set(location(uniform), v);
  }

 private:
  unsigned handle_ = 0;
  std::string name_;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace hf
