// The room props: a light button lights its first `count` lamps, so it needs that many.
#include "puzzles/Stage_032/TurnOn_Light.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "tools/check_mechanisms.h"

void checkRoomProps(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* light : componentsOf<TurnOn_Light>(runtime)) {
    report.count("room props");
    if (!light->led_obj) continue;
    std::size_t lamps = light->led_obj->object().childCount();
    if (light->count < 0 || std::size_t(light->count) > lamps)
      report.fault(file, light->object().path(), "count",
                   "lights " + std::to_string(light->count) + " lamps, but '" +
                       light->led_obj->object().path() + "' holds " + std::to_string(lamps));
  }
}
