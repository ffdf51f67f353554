/*
 * Pins down how an event behaves when its handlers change the list or raise the event again while
 * it is being raised. The last tests cover Subscription, which ties a handler to a scope, and
 * events that carry data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(EventTest, HandlerUnsubscribingItselfDuringTheCallRunsOnceAndOthersStillRun) {
    Event e;
    std::vector<int> calls;
    // Declared before subscribing because the handler captures it by reference; the token is only
    // known once Subscribe returns.
    Event::Token self = 0;
    self = e.Subscribe([&] {
        calls.push_back(1);
        e.Unsubscribe(self);
    });
    e.Subscribe([&] { calls.push_back(2); });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, HandlerUnsubscribingALaterOneStopsItInTheSameCall) {
    Event e;
    std::vector<int> calls;
    Event::Token second = 0;
    e.Subscribe([&] {
        calls.push_back(1);
        e.Unsubscribe(second);
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, HandlerAddedDuringTheCallWaitsForTheNextRaise) {
    Event e;
    int added = 0;
    e.Subscribe([&] {
        // If the new handler ran within the same raise, it would lift added from -1 to 0 and the
        // first check below would fail.
        if (added == 0) e.Subscribe([&] { ++added; });
        if (added == 0) added = -1;
    });
    e.Invoke();
    EXPECT_EQ(added, -1);
    e.Invoke();
    EXPECT_EQ(added, 0);  // the late handler ran once: -1 + 1
}

TEST(EventTest, RaisingFromInsideAHandlerIsSafe) {
    Event e;
    int depth = 0;
    int calls = 0;
    e.Subscribe([&] {
        ++calls;
        // The test passes at depth 0 and 1 and stops at 2, giving one outer and two nested calls,
        // three in all.
        if (depth++ < 2) e.Invoke();
    });
    e.Invoke();
    EXPECT_EQ(calls, 3);
}

TEST(EventTest, SubscriptionUnsubscribesWhenItGoesAway) {
    Event e;
    int calls = 0;
    {
        Subscription s(e, [&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
    e.Unsubscribe(12345);  // unknown token: nothing happens
}

TEST(EventTest, AnEventWithDataReachesHandlersWithAndWithoutIt) {
    engine::BasicEvent<int, int> e;
    std::vector<std::pair<int, int>> seen;
    int bare = 0;
    Subscription withData(e, [&](int from, int to) { seen.emplace_back(from, to); });
    {
        Subscription withoutData(e, [&] { ++bare; });
        e.Invoke(1, 2);
    }
    e.Invoke(2, 3);  // the second subscription is gone: only the first hears it
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(bare, 1);
    EXPECT_EQ(e.Count(), 1u);
}
