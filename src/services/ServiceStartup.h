#pragma once
// Starts the platform services in their order: attribution, analytics, advertising, social,
// event analytics, game services and its background sign-in; then points the rules' achievement
// and item reports at them. The device services start on first use.

void InitSDK();
