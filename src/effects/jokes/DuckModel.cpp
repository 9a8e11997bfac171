// The duck's bill: 0, 1 ... 6, 5 ... 0 at 30 ms a frame, then a pause.
#include "effects/jokes/DuckModel.h"

#include "effects/RandomSource.h"
#include "platform/Rounding.h"

// Each tick moves the cycle one step and returns the delay before the next tick. The frame is
// already 0 when Waiting ends, so the first Opening tick shows the closed bill for another 30 ms.
int DuckModel::tmrAnimation_Timer()
{
    switch (m_state) {
    case Waiting:
        m_state = Opening;
        m_frame = 0;
        m_interval = kFrameMs;
        break;
    case Opening:
        ++m_frame;
        m_interval = kFrameMs;
        if (m_frame == kOpenFrame)
            m_state = Closing;
        break;
    case Closing:
        --m_frame;
        m_interval = kFrameMs;
        if (m_frame == 0) {
            m_state = Waiting;
            // The pause is 2000 + 8000 times the draw, so a draw of 0.5 gives 2000 + 4000 = 6000
            // ms.
            m_interval = roundHalfEven(kPauseMinMs + kPauseSpanMs * m_random.next());
        }
        break;
    }
    return m_interval;
}
