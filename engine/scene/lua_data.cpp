// Runs a template's Lua in a sandbox and converts what it returns to JSON. Lua here is data: no io,
// os, pcall, load, setmetatable or binary chunks; instructions and memory are bounded; `require`
// reads modules from the resources folder only ("kit.props" is kit/props.lua).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <lua.hpp>

#include "core/log.h"
#include "scene/template.h"

namespace hf {
namespace {

// The limit counts the blocks Lua holds at one moment, not everything it has ever asked for.
constexpr std::size_t kMemoryLimit = 256u << 20;
constexpr int kHookEvery = 10000;
// Instructions are counted in steps of kHookEvery, so 30,000 hook calls reach exactly 300,000,000,
// which still passes, and call 30,001 raises the error.
constexpr long long kInstructionLimit = 300'000'000LL;

// Travels as the allocator's user data, so callbacks that receive just a lua_State can reach the
// counters and the module root through sandboxOf().
struct Sandbox {
  std::string root;
  std::size_t used = 0;
  long long instructions = 0;
};

void* allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
  auto* box = static_cast<Sandbox*>(ud);
  // For a new block Lua passes a code for the kind of object here, not a size, so it must not be
  // subtracted from the total.
  if (!ptr) oldSize = 0;
  if (newSize == 0) {
    std::free(ptr);
    box->used -= oldSize;
    return nullptr;
  }
  // Tests the total as it would be after the change: with 100 bytes in use, growing a block from
  // 40 to 64 gives 124. On a null return the old block stays valid and counted, and Lua raises a
  // memory error if it cannot free enough.
  if (box->used - oldSize + newSize > kMemoryLimit) return nullptr;
  void* p = std::realloc(ptr, newSize);
  if (p) box->used = box->used - oldSize + newSize;
  return p;
}

Sandbox* sandboxOf(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<Sandbox*>(ud);
}

void countHook(lua_State* L, lua_Debug*) {
  Sandbox* box = sandboxOf(L);
  box->instructions += kHookEvery;
  // Modules share the state with the main chunk, so they use up the same budget. With pcall and
  // xpcall removed, a template cannot catch this error, and it ends at the lua_pcall in
  // evaluate().
  if (box->instructions > kInstructionLimit) luaL_error(L, "the template runs too long");
}

// Slashes are refused and sandboxRequire() turns each dot into a slash, so a name cannot put a
// ".." step into the path. The cast is needed because isalnum is undefined for negative char
// values.
bool validModuleName(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.back() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  });
}

// On failure the message is left on top of the stack, where sandboxRequire() raises it and
// evaluate() reads it.
int loadChunk(lua_State* L, const std::string& file) {
  return luaL_loadfilex(L, file.c_str(), "t");  // text only: binary chunks are refused
}

// require(name): modules from the resources folder, each run once.
int sandboxRequire(lua_State* L) {
  std::string name = luaL_checkstring(L, 1);
  if (!validModuleName(name)) return luaL_error(L, "bad module name '%s'", name.c_str());
  lua_getfield(L, LUA_REGISTRYINDEX, "halfturn.modules");
  lua_getfield(L, -1, name.c_str());
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  std::string rel = name;
  std::replace(rel.begin(), rel.end(), '.', '/');
  std::string file = sandboxOf(L)->root + "/" + rel + ".lua";
  if (loadChunk(L, file) != LUA_OK) return lua_error(L);
  lua_call(L, 0, 1);
  // Storing nil in a table is the same as having no entry, so a module that returns nothing would
  // run again at the next require. It is stored as true instead.
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  // The copy is at -1, the result at -2 and the modules table at -3. The call pops the copy and
  // leaves the result to be returned.
  lua_setfield(L, -3, name.c_str());
  return 1;
}

int sandboxPrint(lua_State* L) {
  int n = lua_gettop(L);
  std::string line;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) line += "\t";
    line += luaL_tolstring(L, i, nullptr);
    lua_pop(L, 1);
  }
  log::info("lua: {}", line);
  return 0;
}

void openSandbox(lua_State* L) {
  luaL_requiref(L, LUA_GNAME, luaopen_base, 1);
  luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
  luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
  luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
  luaL_requiref(L, LUA_UTF8LIBNAME, luaopen_utf8, 1);
  // Each luaL_requiref leaves its library on the stack as well as setting the global.
  lua_settop(L, 0);
  // Must follow the opening of the libraries, which is what sets these globals.
  for (const char* name : {"dofile", "loadfile", "load", "pcall", "xpcall", "setmetatable",
                           "getmetatable", "collectgarbage", "rawequal"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_getglobal(L, "math");
  // Random numbers would let one template give different data from run to run.
  for (const char* name : {"random", "randomseed"}) {
    lua_pushnil(L);
    lua_setfield(L, -2, name);
  }
  lua_pop(L, 1);
  lua_getglobal(L, "string");  // string.dump makes binary chunks
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, "halfturn.modules");
  lua_register(L, "require", sandboxRequire);
  lua_register(L, "print", sandboxPrint);
}

// Walks a Lua value by mutual recursion of convert() and table(). Problems are appended to the
// error list and siblings are still visited, so one pass can report several. The list and the file
// name are held by reference and must outlive the converter.
class Converter {
 public:
  Converter(lua_State* L, std::vector<TemplateError>& errors, const std::string& file)
      : L_(L), errors_(errors), file_(file) {}

  Json convert(int index, const std::string& where, int depth = 0) {
    // Nested calls push values, so a relative index such as -1 would soon point at something else.
    index = lua_absindex(L_, index);
    switch (lua_type(L_, index)) {
      case LUA_TNIL:
        return nullptr;
      case LUA_TBOOLEAN:
        return bool(lua_toboolean(L_, index));
      case LUA_TNUMBER:
        // Integers and floats stay apart: 3 becomes an integer, 3.0 a double.
        if (lua_isinteger(L_, index)) return std::int64_t(lua_tointeger(L_, index));
        return number(lua_tonumber(L_, index), where);
      case LUA_TSTRING:
        return std::string(lua_tostring(L_, index));
      case LUA_TTABLE:
        return table(index, where, depth);
      default:
        fail(where, std::string("a ") + luaL_typename(L_, index) + " is not data");
        return nullptr;
    }
  }

 private:
  Json number(double d, const std::string& where) {
    if (!std::isfinite(d)) fail(where, "a number that is not finite");
    return d;
  }

  Json table(int index, const std::string& where, int depth) {
    if (depth > 200) {
      fail(where, "nested too deeply (a table that contains itself?)");
      return nullptr;
    }
    // Arrays are tables whose keys are exactly 1..n; anything else is an object.
    lua_Integer n = luaL_len(L_, index);
    std::vector<std::string> keys;
    bool onlySequence = true;
    lua_pushnil(L_);
    while (lua_next(L_, index)) {
      // The value is dropped at once, leaving the key that lua_next needs for its next step. The
      // key's type is tested before it is read, because lua_tostring would turn a number key into
      // a string in place and upset the traversal.
      lua_pop(L_, 1);
      if (lua_type(L_, -1) == LUA_TNUMBER && lua_isinteger(L_, -1)) {
        lua_Integer k = lua_tointeger(L_, -1);
        if (k < 1 || k > n) onlySequence = false;
        if (!onlySequence) keys.push_back(std::to_string(k));
      } else if (lua_type(L_, -1) == LUA_TSTRING) {
        onlySequence = false;
        keys.push_back(lua_tostring(L_, -1));
      } else {
        fail(where, "a table key must be a string or an integer");
        lua_pop(L_, 1);
        return nullptr;
      }
    }
    // An empty table has no keys to break the sequence, so it becomes [] and not {}.
    if (onlySequence) {
      Json arr = Json::array();
      for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L_, index, i);
        arr.push_back(convert(-1, where + "[" + std::to_string(i) + "]", depth + 1));
        lua_pop(L_, 1);
      }
      return arr;
    }
    if (n > 0) {
      fail(where, "a table mixes a list with named members");
      return nullptr;
    }
    // pairs() order varies between runs, so members are sorted.
    std::sort(keys.begin(), keys.end());
    Json obj = Json::object();
    for (auto& k : keys) {
      lua_getfield(L_, index, k.c_str());
      // Builds the place named in messages: the member size of the second item in props is
      // reported as "props[2].size".
      obj[k] = convert(-1, where.empty() ? k : where + "." + k, depth + 1);
      lua_pop(L_, 1);
    }
    return obj;
  }

  void fail(const std::string& where, const std::string& message) {
    errors_.push_back({file_, "", where, message});
  }

  lua_State* L_;
  std::vector<TemplateError>& errors_;
  const std::string& file_;
};

}  // namespace

Json Templates::evaluate(const std::string& file, const std::string& root,
                         std::vector<TemplateError>& errors) {
  // Declared before the state and must outlive it, since lua_close still frees memory through
  // allocate().
  Sandbox box{root};
  lua_State* L = lua_newstate(allocate, &box);
  if (!L) {
    errors.push_back({file, "", "", "cannot make a Lua state"});
    return nullptr;
  }
  Json result;
  lua_sethook(L, countHook, LUA_MASKCOUNT, kHookEvery);
  openSandbox(L);
  // One result is kept: further return values are dropped, and a file that returns nothing gives
  // null without an error.
  if (loadChunk(L, file) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
    // An error value need not be text; for a table lua_tostring gives null, and the fixed message
    // is used.
    errors.push_back({file, "", "", lua_tostring(L, -1) ? lua_tostring(L, -1) : "Lua error"});
  } else {
    Converter c(L, errors, file);
    result = c.convert(-1, "");
  }
  lua_close(L);
  return result;
}

}  // namespace hf
