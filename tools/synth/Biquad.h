#pragma once
// A second-order filter (low-, high- or band-pass) whose cutoff may move while it runs.

#include <cmath>

#include "Recipe.h"

namespace synth {

class Biquad {
public:
    void Set(FilterType type, double cutoffHz, double q, double sampleRate) {
        const double nyquistSafe = 0.45 * sampleRate;
        const double f = cutoffHz < 10.0 ? 10.0 : (cutoffHz > nyquistSafe ? nyquistSafe : cutoffHz);
        const double w = 2.0 * M_PI * f / sampleRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * (q > 0.05 ? q : 0.05));
        const double a0 = 1.0 + alpha;
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case FilterType::LowPass:
                b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = b0;
                break;
            case FilterType::HighPass:
                b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = b0;
                break;
            case FilterType::BandPass:  // peak gain 1 at the centre
                b0 = alpha, b1 = 0.0, b2 = -alpha;
                break;
            case FilterType::None:
                b0 = a0;
                break;
        }
        m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
        m_a1 = -2.0 * cw / a0, m_a2 = (1.0 - alpha) / a0;
    }

    double Process(double x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1, m_x1 = x, m_y2 = m_y1, m_y1 = y;
        return y;
    }

private:
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

}  // namespace synth
