/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "puzzles/Stage_016/WallCheck.h"

HF_REGISTER_COMPONENT(WallCheck);
