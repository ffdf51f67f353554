#pragma once
// Starts the platform services in their order (attribution, analytics, advertising, social,
// event analytics, game services and its background sign-in). Services not built yet are
// skipped; the device services start on first use.

void InitSDK();
