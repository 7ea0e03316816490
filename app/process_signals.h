#pragma once

namespace kromvi {

// Called first thing in main(). A write beyond the process's file-size limit (`ulimit -f`) then
// fails like any other write, and the save says so, instead of the system ending the program and
// taking the palette with it.
void IgnoreFileSizeLimitSignal();

} // namespace kromvi
