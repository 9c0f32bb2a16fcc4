/*
 * Checks when components wake, start, update, hide and die, and how Lua templates and scenes turn
 * into objects. A probe component adds a line to one shared journal from its lifecycle calls; a
 * case builds objects, steps frames by hand and compares the whole journal. Several cases clear
 * the journal midway, so that the comparison covers only what follows. The cases on data errors,
 * Lua evaluation, copies and scene loads look at returned objects and error lists instead.
 */
#include <string>
#include <vector>

#include "scene/object.h"
#include "scene_fixture.h"

using namespace hf;

namespace {

// One list for all probes, so it shows the order between objects as well as within one.
std::vector<std::string> journal;

class Probe : public Component {
  HF_COMPONENT(Probe)
 public:
  std::string tag = "p";
  Ref<Object> other;
  void describe(Fields& f) override {
    f("tag", tag);
    f("other", other);
  }
  // The suffix records whether the reference was already filled when awake ran; looking at it
  // after instantiation could not tell.
  void awake() override { journal.push_back(tag + ".awake" + (other ? "+other" : "")); }
  void onEnable() override { journal.push_back(tag + ".enable"); }
  void start() override { journal.push_back(tag + ".start"); }
  void update() override { journal.push_back(tag + ".update"); }
  void onDisable() override { journal.push_back(tag + ".disable"); }
  void onDestroy() override { journal.push_back(tag + ".destroy"); }
  // Never ends by itself, so the ticks stop only when something outside stops the sequence.
  Sequence ticking() {
    for (;;) {
      journal.push_back(tag + ".tick");
      co_await nextFrame();
    }
  }
};
HF_REGISTER_COMPONENT(Probe);

using Lines = std::vector<std::string>;

}  // namespace

class Lifecycle : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The journal is global and would otherwise carry lines over from an earlier test in the same
    // process.
    journal.clear();
  }
};

TEST_F(Lifecycle, TemplateFieldsAndReferencesAreSetBeforeAwake) {
  write("room.lua", R"(
    return { name = "Room", components = { { type = "Probe", tag = "a", other = { ["$ref"] = "Door" } } },
             children = { { name = "Door", components = { { type = "Probe", tag = "b" } } } } })");
  Object* room = instantiate(runtime, "room");
  ASSERT_NE(room, nullptr);
  // Room wakes before its child, yet its reference to Door is already set: Door has to exist
  // before the first awake runs.
  EXPECT_EQ(journal, (Lines{"a.awake+other", "a.enable", "b.awake", "b.enable"}));
  journal.clear();
  frames(1);
  // Starts wait for the first frame, and both run before either update.
  EXPECT_EQ(journal, (Lines{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(Lifecycle, EverythingActiveAtInstantiationStartsEvenIfHiddenBeforeItsStart) {
  write("halves.lua", R"(
    return { name = "Stage", children = {
      { name = "Front", components = { { type = "Probe", tag = "front" } } },
      { name = "Back", components = { { type = "Probe", tag = "back" } } } } })");
  Object* stage = instantiate(runtime, "halves");
  // Hidden after awake and enable but before any frame, so the start is still owed.
  stage->find("Front")->setActive(false);
  journal.clear();
  frames(1);
  // Front gets its start although hidden, but no update.
  EXPECT_EQ(journal, (Lines{"front.start", "back.start", "back.update"}));
}

TEST_F(Lifecycle, HidingStopsSequencesForGoodAndShowingAParentReEnablesItsChildren) {
  Object* parent = Object::create(runtime, "Parent");
  Object* child = Object::create(runtime, "Child", parent);
  auto* probe = child->addComponent<Probe>();
  probe->startSequence(probe->ticking());
  frames(1);
  parent->setActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  journal.clear();
  parent->setActive(true);
  frames(2);
  // No second start either: the probe had it in the first frame. The child's own active flag
  // stayed true, so showing the parent is enough to enable it.
  EXPECT_EQ(journal, (Lines{"p.enable", "p.update", "p.update"}));  // no ticks after the hide
}

TEST_F(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrameAndEmptiesReferences) {
  Object* o = Object::create(runtime, "Doomed");
  auto* probe = o->addComponent<Probe>();
  Ref<Probe> ref(probe);
  frames(1);
  journal.clear();
  destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  frames(1);
  // The doomed object still gets its update in the frame that removes it.
  EXPECT_EQ(journal, (Lines{"p.update", "p.disable", "p.destroy"}));
  EXPECT_FALSE(ref);
  // An emptied reference throws when used, so a script's mistake surfaces as an error it can name.
  EXPECT_THROW((void)ref->tag, ScriptError);
}

TEST_F(Lifecycle, DataErrorsNameTheFileTheObjectAndTheField) {
  write("bad.lua", R"(
    return { name = "Root", children = {
      { name = "Door", components = {
          { type = "Probe", tag = 3 },
          { type = "Probe", colour = "red" },
          { type = "Probe", other = { ["$ref"] = "Nowhere" } },
          { type = "Nothing" } } } } })");
  std::vector<TemplateError> errors;
  auto tpl = templates().load("bad", &errors);
  // The text is sound Lua, so it loads; the faults show only when objects are built from it.
  ASSERT_TRUE(tpl);
  // The errors are expected here, so they are kept off the terminal until the building is done.
  log::setTerminalErrors(false);
  instantiate(runtime, tpl->root, nullptr, "bad.lua", &errors);
  log::setTerminalErrors(true);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0].text(), "bad.lua: object 'Root/Door': field 'Probe.tag': should be a text");
  EXPECT_EQ(errors[1].field, "Probe.colour");
  EXPECT_EQ(errors[1].message, "no such field");
  EXPECT_EQ(errors[2].message, "no component type 'Nothing'");
  // The bad reference is third in the data but last in the list, behind the unknown type that
  // follows it.
  EXPECT_EQ(errors[3].message, "refers to 'Nowhere', which does not exist");  // after building
}

TEST_F(Lifecycle, LuaIsDataOnly) {
  struct Case {
    const char* source;
    const char* fault;
  };
  for (Case c :
       {Case{"return os.time()", "os"}, Case{"return io.open('x')", "io"},
        Case{"return pcall(print)", "pcall"}, Case{"while true do end", "too long"},
        Case{"return function() end", "not data"}, Case{"return { 1, 2, x = 3 }", "mixes"}}) {
    // The same file is rewritten for each case, and the fresh error list makes the count of one
    // belong to that case alone.
    write("t.lua", c.source);
    std::vector<TemplateError> errors;
    Templates::evaluate((dir_ / "t.lua").string(), dir_.string(), errors);
    ASSERT_EQ(errors.size(), 1u) << c.source;
    EXPECT_NE(errors[0].text().find(c.fault), std::string::npos) << errors[0].text();
  }
}

TEST_F(Lifecycle, RequireReadsKitModulesFromTheResources) {
  write("kit/shapes.lua",
        "local M = {} function M.door(w) return { name = 'Door', w = w } end "
        "return M");
  // The dot in the module name stands for a folder: kit.shapes is read from kit/shapes.lua under
  // the root passed to evaluate.
  write("t.lua", "local shapes = require 'kit.shapes' return shapes.door(6)");
  std::vector<TemplateError> errors;
  Json j = Templates::evaluate((dir_ / "t.lua").string(), dir_.string(), errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(j["w"], 6);
  write("u.lua", "return require '..secret'");
  Templates::evaluate((dir_ / "u.lua").string(), dir_.string(), errors);
  // The list was empty after the first evaluation, so this one error comes from the name with
  // leading dots.
  ASSERT_EQ(errors.size(), 1u);
}

TEST_F(Lifecycle, ACopyRemapsReferencesInsideAndKeepsThoseThatLeadOut) {
  Object* outside = Object::create(runtime, "Outside");
  Object* box = Object::create(runtime, "Box");
  Object* lid = Object::create(runtime, "Lid", box);
  auto* p = box->addComponent<Probe>();
  p->other = Ref<Object>(lid);
  auto* q = lid->addComponent<Probe>();
  q->other = Ref<Object>(outside);
  lid->transform().setLocalPosition({1, 2, 3});
  Object* copy = instantiateCopy(*box, nullptr);
  ASSERT_NE(copy, nullptr);
  Object* copyLid = copy->find("Lid");
  ASSERT_NE(copyLid, nullptr);
  // Box pointed at its own lid, so the copy points at the copied lid, not the original.
  EXPECT_EQ(copy->getComponent<Probe>()->other.get(), copyLid);
  EXPECT_EQ(copyLid->getComponent<Probe>()->other.get(), outside);
  EXPECT_EQ(copyLid->transform().localPosition(), Vec3(1, 2, 3));
}

TEST_F(Lifecycle, ASceneLoadReplacesAllButPersistentObjects) {
  write("scenes/One.lua", "return { objects = { { name = 'A' }, { name = 'Keep' } } }");
  write("scenes/Two.lua", "return { objects = { { name = 'B' } } }");
  runtime.loadScene("One");
  frames(1);
  // Must come before the next load, or Keep would go the way of A.
  runtime.find("Keep")->markPersistent();
  auto load = runtime.loadSceneAsync("Two");
  // The load advances with the frames; the limit of 100 turns a stuck load into a failure instead
  // of a hang.
  for (int i = 0; i < 100 && !load->isDone(); ++i)
    frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(runtime.sceneName(), "Two");
  EXPECT_EQ(runtime.find("A"), nullptr);
  EXPECT_NE(runtime.find("Keep"), nullptr);
  EXPECT_NE(runtime.find("B"), nullptr);
}
