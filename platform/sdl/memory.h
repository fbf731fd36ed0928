// Where SDL keeps its large blocks, which are pictures above all.
#pragma once

namespace mg::sdl {

/// From now on SDL keeps each block of a picture's size in a mapping of its own, filled in at once and in
/// huge pages where the system allows: fresh memory touched a page at a time costs more than decoding into
/// it, and a mapping goes back to the system as soon as it is let go. Once is enough; later calls do nothing.
void keepLargeBlocksApart();

}  // namespace mg::sdl
