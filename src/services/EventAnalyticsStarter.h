#pragma once
// Asks the event analytics SDK to check its dependencies; when they are available (the answer
// comes on the main thread, a frame later) the event analytics back end starts.

class EventAnalyticsStarter {
public:
    static void Init();
};
