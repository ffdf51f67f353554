#pragma once
// Sine, cosine and arc tangent of floats that give the same bits on every platform: the C
// libraries round these differently (glibc and the web's libm disagree on about one call in a
// thousand), and a replay recorded on one must play the same on the other. Each is evaluated in
// double with plain arithmetic and rounded once, so it agrees with a correctly rounded result in
// all but the rarest cases.

namespace engine {

float PortableSin(float x);
float PortableCos(float x);
float PortableAtan2(float y, float x);

}  // namespace engine
