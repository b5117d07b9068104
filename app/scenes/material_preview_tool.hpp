#pragma once

namespace vex {

// The tester's material preview of a driving scene, built in debug builds only: a MATERIALS
// button along the top edge opens the overlay and closes it again, and the overlay puts road
// paints on the surface of every road segment, laid or pooled.
void BuildMaterialPreviewTool();

}  // namespace vex
