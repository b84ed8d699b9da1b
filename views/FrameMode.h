#pragma once

namespace sirius {

// What a frame shows: the simulation mode together with the star option of the
// coupled mode (the star option is hidden, and ignored, in the other two modes).
enum class FrameMode {
    ProperMotion,    // centre of mass alone, drifting (track view)
    CoupledSiriusA,  // Sirius A on its wavy path (track view)
    CoupledSiriusAB, // Sirius A and Sirius B on their wavy paths (track view)
    Ellipse,         // both stars about the fixed centre of mass (orbit view)
};

} // namespace sirius
