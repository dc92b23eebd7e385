/*
 * Checks the lifetime of counted objects, the handles that stand for them, and the mapping of
 * failures to codes. Object::liveCount() is compared before and after, so an object left alive by
 * one test would not upset the next.
 */
#include "platform/automation/failure_of.hpp"
#include "platform/automation/sample/basket.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace talvoren {
namespace {

class SelfReferring : public Object {
public:
    // The temporary takes and drops a reference before makeObject has its own; were the count to
    // reach zero here, the object would be destroyed inside its constructor.
    SelfReferring() { Ref<Object>{this}; }
    ~SelfReferring() override {
        EXPECT_FALSE(fromHandle(Ref<Object> { this } -> objectHandle()));
    }
};

TEST(Object, MayReferToItselfWhileItIsMadeAndDestroyed) {
    const auto before = Object::liveCount();
    auto object = makeObject<SelfReferring>();
    const auto handle = object->objectHandle();
    EXPECT_EQ(Object::liveCount(), before + 1);
    EXPECT_TRUE(Object::fromHandle(handle) == object);

    object.reset();
    EXPECT_EQ(Object::liveCount(), before);
    EXPECT_NE(makeObject<SelfReferring>()->objectHandle(), handle);
    EXPECT_FALSE(Object::fromHandle(handle));
    EXPECT_RESULT(object->typeName(), ObjectRequired);
}

TEST(Object, FinalReleaseRunsOnceAndMayKeepTheObject) {
    struct Phoenix : Object {
        explicit Phoenix(Ref<Object>& place) : nest{place} {}
        // Storing this brings the object back to life. The later nest.reset() must not call this
        // again, or nest would be refilled and the live count would stay one too high.
        void finalRelease() noexcept override { nest = this; }
        Ref<Object>& nest;
    };
    const auto before = Object::liveCount();
    Ref<Object> nest;
    makeObject<Phoenix>(nest);
    EXPECT_EQ(Object::liveCount(), before + 1);
    nest.reset();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Threads, AHandleNeverRevivesADyingObject) {
    const auto before = Object::liveCount();
    std::atomic<std::int32_t> latest{0};
    {
        // The inner block makes the jthread stop and join before the count is compared; otherwise
        // the seeker might still hold a basket.
        const std::jthread seeker{[&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                if (const auto object = Object::fromHandle(latest)) object->getProperty("Total");
        }};
        for (int i = 0; i < 5000; ++i) latest = makeObject<sample::Basket>()->objectHandle();
    }
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Failure, ErrorNumbersSurviveTheBoundary) {
    for (const auto number : {5, 13, 438, 1000, static_cast<std::int32_t>(0x8004'0001)})
        EXPECT_EQ(errorNumber(resultOfErrorNumber(number)), number);
    EXPECT_EQ(errorNumber(ResultCode::TypeMismatch), 13);
    EXPECT_EQ(test::failureOf([] { throw EAbort{}; }).code, ResultCode::Aborted);
    EXPECT_EQ(test::failureOf([] { throw 1; }).code, ResultCode::Failed);
}

} // namespace
} // namespace talvoren
