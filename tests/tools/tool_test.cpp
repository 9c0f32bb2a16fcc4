// halfturn-tool run as a program, as developers and scripts run it.
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using tool_run::read;
using tool_run::Result;

// Runs the tool as a separate program through tool() and judges it by its exit status and by what
// it writes to standard output and standard error. The check tests copy the game's resources into
// the test's folder, damage the copy and look for the resulting lines. The play tests use the
// small folder from playResources and feed a script of commands on standard input. Status 0 means
// the run was clean, 1 that check found faults or play logged an error, and 2 that play could not
// accept a script line or the stage it was given.
class ToolTest : public tool_run::ToolFolderTest {
 protected:
  // The call has to stay qualified: a plain write(file, text) in here would find this method first
  // and call itself without end.
  void write(const fs::path& file, const std::string& text) { tool_run::write(file, text); }
  // A resources folder whose boot scene holds the game state and a camera.
  fs::path playResources() {
    // The tests pass this folder as "--resources resources", a path relative to dir_, so the name
    // here and the one in their arguments must stay the same.
    fs::path root = dir_ / "resources";
    write(root / "scenes/Start.lua", R"(return { objects = {
      { name = "Game", components = { { type = "Manager_Game" } } },
      { name = "Eye", position = {0, 0, -10},
        components = { { type = "Camera", backgroundColor = "#336699" } } },
    } })");
    return root;
  }
};

TEST_F(ToolTest, CheckPassesOnTheGamesResources) {
  Result r = tool("check");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // rfind with position 0 can match only at index 0, so this asks whether the output starts with
  // the text.
  EXPECT_EQ(r.out.rfind("check: no faults in ", 0), 0u) << r.out;
  // One newline means the summary is the whole output, with no fault or warning beside it.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST_F(ToolTest, CheckNamesFileObjectAndFieldOfEveryFault) {
  fs::path root = dir_ / "broken";
  // Working on a copy leaves the real resources untouched for the other tests, and the files not
  // damaged below stay as the game has them.
  fs::copy(HALFTURN_SOURCE_RESOURCES, root, fs::copy_options::recursive);
  write(root / "scenes/Start.lua", R"(return { objects = {
    { name = "Game", components = { { type = "Manager_Game", myStage = "two" } } },
    { name = "Sound", components = {
        { type = "AudioCtrl", audioSource_ui = { ["$ref"] = "Nowhere" } },
        { type = "AudioSource", clip = "Audio/none" } } },
    { name = "Box", active = false, components = {
        { type = "MeshRenderer", colour = "#ff0000", texture = "Textures/none" },
        { type = "Spinner" } } },
  } })");
  // The file returns a table of functions, neither a scene nor a prefab. It checks that the tool
  // does not report such a file, which the search for "kit/" at the end confirms.
  write(root / "kit/shapes.lua", "return { box = function() return {} end }");  // a module
  write(root / "Prefabs/half.lua", "return { name = ");
  write(root / "Animations/sway.lua", "return { wrap = \"sideways\" }");
  write(root / "Data/broken.json", "{\"a\": 1,");
  // Korean loses its first interface text and repeats another.
  std::string kr = read(root / "TextData/kr/ui_text.json");
  // Everything from the first "id" up to the second is replaced. The new text finishes entry 0 as
  // "loading" and opens the brace of entry 1, so the array keeps its length. The entry at index 2
  // already has the id "loading" and becomes the duplicate, while "title_touch", which stood in
  // entry 0, is now missing from Korean.
  std::size_t first = kr.find("\"id\""), second = kr.find("\"id\"", first + 1);
  kr.replace(first, second - first, "\"id\": \"loading\", \"text\": \"x\"}, {");
  write(root / "TextData/kr/ui_text.json", kr);

  Result r = tool("check --resources broken");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  const char* expected[] = {
      "scenes/Start.lua: object 'Game': field 'Manager_Game.myStage': should be a whole number",
      "scenes/Start.lua: object 'Sound': field 'AudioCtrl.audioSource_sfx': required but missing",
      "scenes/Start.lua: object 'Sound': field 'AudioCtrl.audioSource_ui': refers to 'Nowhere'",
      "scenes/Start.lua: object 'Box': field 'MeshRenderer.colour': no such field",
      "scenes/Start.lua: object 'Box': field 'components[1]': no component type 'Spinner'",
      "scenes/Start.lua: object 'Sound': field 'AudioSource.clip': names 'Audio/none', which",
      "scenes/Start.lua: object 'Box': field 'MeshRenderer.texture': names 'Textures/none', which",
      "Prefabs/half.lua: Prefabs/half.lua:1: unexpected symbol",
      "Data/broken.json: is not JSON",
      "Animations/sway.lua: clip sway: wrap must be once,",
      "TextData/kr/ui_text.json: object '[2]': field 'id': 'loading' is already the id of [0]",
      "TextData/kr/ui_text.json: object 'title_touch': missing, while en has it",
  };
  for (const char* line : expected) {
    // The newline put before both strings ties each match to the start of a line, and the one
    // before r.out lets the very first line match too. The expected texts are beginnings of lines,
    // so some stop before the message ends.
    EXPECT_NE(("\n" + r.out).find(std::string("\n") + line), std::string::npos)
        << "missing: " << line << "\nin:\n"
        << r.out;
  }
  EXPECT_EQ(r.out.find("kit/"), std::string::npos) << "a module is no fault";
  EXPECT_EQ(r.out.find("no picture"), std::string::npos) << "one line for a missing picture";
}

TEST_F(ToolTest, CheckNamesEverySoundWithoutAClip) {
  fs::path root = dir_ / "quiet";
  fs::copy(HALFTURN_SOURCE_RESOURCES, root, fs::copy_options::recursive);
  fs::remove(root / "Audio/SFX/sfx_drawer.ogg");
  fs::remove(root / "Audio/EFFECT/effect_grow.ogg");
  // The bytes are still those of the .ogg file. Only the name changes, so this covers how a clip
  // is found, not how it is decoded.
  write(root / "Audio/BGM/bgm_2.wav", read(root / "Audio/BGM/bgm_2.ogg"));  // a .wav file will do
  fs::remove(root / "Audio/BGM/bgm_2.ogg");

  Result r = tool("check --resources quiet");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("Audio/SFX/sfx_drawer: no clip for SFX_data::sfx_drawer"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Audio/EFFECT/effect_grow: no clip for EFFECT_data::effect_grow"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("bgm_2"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("sfx_none"), std::string::npos) << "sfx_none plays nothing";
}

TEST_F(ToolTest, CheckNamesARoomsItemWithoutAPictureAndAStageButtonWithoutALook) {
  fs::path root = dir_ / "bare";
  fs::copy(HALFTURN_SOURCE_RESOURCES, root, fs::copy_options::recursive);
  // Either extension satisfies the check, so both have to go before the picture counts as missing.
  for (const char* ext : {".png", ".svg"}) {
    fs::remove(root / (std::string("Image/Items/1/broom") + ext));
    fs::remove(root / (std::string("Image/UI/Menu/stage_09_clear") + ext));
  }
  // A drawing stands in for a baked picture.
  for (fs::path png :
       {root / "Image/Items/1/garden_key.png", root / "Image/UI/Menu/stage_01_lock.png"}) {
    // The file must be removed before the next statement, because replace_extension changes png
    // itself. After it, png names the .svg file and the old path is gone.
    fs::remove(png);
    write(png.replace_extension(".svg"),
          "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' "
          "height='8' fill='#deaa5c'/></svg>");
  }

  Result r = tool("check --resources bare");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("TextData/en/Item.json: object 'item 101 of stage 1': field "
                       "'resource_name': the room exists but its item has no picture "
                       "Image/Items/1/broom (.png or .svg)"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("field 'mat': no picture Image/UI/Menu/stage_09_clear (.png or .svg) for "
                       "stage 9's button"),
            std::string::npos)
      << r.out;
  // Exactly two lines: the broom and the stage 9 button. The two pictures replaced by drawings
  // must add none.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
}

TEST_F(ToolTest, PlayPrintsTheStateAndRepeatsItselfExactly) {
  playResources();
  const std::string input =
      "wait 0.5\n"
      "state\n"
      "# a comment, then a blank line\n"
      "\n"
      "tap 270 100\n"
      "drag 100 800 400 200 0.5\n"
      "back\n"
      "wait 1\n"
      "state\n"
      "shot picture.png\n";
  // The language and the date are fixed so that neither can differ between the two runs being
  // compared.
  Result first = tool("play --resources resources --lang kr --date 2024-02-29", input);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string line = "{\"scene\":\"Start\",\"state\":\"Title\",\"stage\":0}\n";
  // Only the two "state" commands print. The comment, the blank line, the touches and the shot
  // leave standard output alone.
  EXPECT_EQ(first.out, line + line);
  // Read now, because the second run writes its picture to the same path.
  std::string picture = read(dir_ / "picture.png");
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(picture.substr(1, 3), "PNG");

  Result second = tool("play --resources resources --lang kr --date 2024-02-29", input);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(read(dir_ / "picture.png"), picture);
}

TEST_F(ToolTest, PlayStopsWithTwoOnALineItDoesNotUnderstand) {
  playResources();
  // In turn: a missing coordinate, an unknown command, a negative time, a picture name that does
  // not end in .png, and a word too many.
  for (const char* bad : {"tap 1", "jump 3", "wait -1", "shot picture.jpg", "state now"}) {
    Result r = tool("play --resources resources", std::string("state\n") + bad + "\nstate\n");
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << bad << ": stops at the line";
    EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
  }
  // playResources writes only the boot scene, so stage 4 has no room to load and the error must
  // name the missing prefab.
  Result room = tool("play --resources resources --stage 4");
  EXPECT_EQ(room.status, 2);
  EXPECT_NE(room.err.find("Prefabs/rooms/STAGE_4"), std::string::npos) << room.err;
}

TEST_F(ToolTest, PlayExitsOneAndSaysWhyWhenAnErrorWasLogged) {
  fs::create_directories(dir_ / "empty");
  // The script line itself is valid. The status of 1 comes from the error logged for the absent
  // boot scene, unlike the 2 for a line that is not understood.
  Result r = tool("play --resources empty", "wait 0.1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the run logged"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("scenes/Start"), std::string::npos) << r.err;
}

}  // namespace
