#pragma once
// Starts the social SDK, or tells it the app was activated again when it already runs.

class SocialSdkManager {
public:
    static void Init();
    static bool IsInitialised();
    static int Activations();  // app-activation events sent (the desktop stand-in counts them)
};
