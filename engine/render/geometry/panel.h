#pragma once
// Boards with raised fields and mouldings: wainscot, door leaves, cabinet doors, the keypad's
// plate.
#include "render/geometry/tessellation.h"
#include "render/mesh_data.h"

#include <vector>

namespace hf::geometry {

struct PanelSpec {
  Vec3 size{4.0f, 6.0f, 0.15f};  // the board, centred; its face with the pattern looks toward -z
  float bevel = 0.07f;
  unsigned sharpFaces = 0;  // of the board, as for a box (a back against the wall)
  int columns = 1;
  int rows = 2;
  // Relative widths of the columns (left to right) and heights of the rows (bottom to top);
  // empty for equal ones. A door's upper fields are often taller: {1, 1.6}.
  std::vector<float> columnWeights, rowWeights;
  float margin = 0.4f;       // from the board's edge to the fields
  float gap = 0.3f;          // between fields
  float relief = 0.05f;      // how far a field stands out of the board; 0 for a flat field
  float fieldBevel = 0.12f;  // the field's soft edge
  float moulding = 0.07f;    // width of the bead framing each field; 0 for none
  float mouldingRelief = 0.05f;
  float tolerance = kDefaultTolerance;
  float maxEdge = 0.0f;  // for the board, as for a box
};

// The board, then each field and moulding as separate closed pieces that stand on its face (they
// sink slightly into it, so no gap shows).
MeshData panel(const PanelSpec& spec);

}  // namespace hf::geometry
