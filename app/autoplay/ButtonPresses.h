#pragma once
// ButtonPresses: the autopilot's taps on the in-game screen's Next and Retry buttons, and on the debug
// panel's Reset Save (as a tester), counted over a run; the run summary reports them as "presses".

namespace app {

struct ButtonPresses {
    int next = 0;
    int retry = 0;
    int reset = 0;
};

}  // namespace app
