#pragma once
// A count as it was and as it is now, carried by the events of the counts screens show.

namespace Controller {

struct CountChange {
    int from = 0;
    int to = 0;
};

}  // namespace Controller
