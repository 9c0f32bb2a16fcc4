#pragma once
// Every Runtime gets a Tweener, ticked in the frame's tween phase (after sequences and delayed
// calls) with scaled frame time; tweens made while a runtime is current join its tweener.
namespace hf {

class Runtime;
class Tweener;

// The tweener of a runtime (made with it, gone with it).
Tweener& tweenerOf(Runtime& runtime);

}  // namespace hf
