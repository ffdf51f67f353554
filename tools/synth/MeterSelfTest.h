#pragma once
// The loudness meter against signals of known loudness (EBU Tech 3341's first cases); prints a
// line for each reading off its value.

namespace synth {

bool RunMeterSelfTest();

}  // namespace synth
