#include "core/parameters/company.hpp"
#include "core/session/installation.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace talvoren {
namespace {

template <typename Session = TBasisClass>
std::shared_ptr<Session> newSession() {
    return std::make_shared<Session>(std::make_shared<Installation>());
}

TEST(Context, ScopesNestAndBelongToTheirThread) {
    const auto plain = newSession();
    const auto opened = newSession<TG_VClass>();
    EXPECT_THROW(session(), Exception);
    {
        const SessionScope outer{*opened};
        try {
            const SessionScope inner{*plain};
            EXPECT_EQ(&session(), plain.get());
            company();
            ADD_FAILURE() << "a plain session has no company";
        } catch (const Exception&) {
        }
        EXPECT_EQ(&company(), opened.get());
        std::thread{[] { EXPECT_EQ(sessionOrNull(), nullptr); }}.join();
    }
    EXPECT_EQ(sessionOrNull(), nullptr);
}

TEST(Context, DestroyingASessionClearsOnlyItself) {
    auto current = newSession();
    const SessionScope scope{*current};
    newSession().reset();
    EXPECT_EQ(sessionOrNull(), current.get());
    current.reset();
    EXPECT_EQ(sessionOrNull(), nullptr);
}

TEST(Context, ASnapshotCarriesItsSessionToAnotherThread) {
    EXPECT_EQ(CurrentDataGlobal().Session(), nullptr);
    EXPECT_EQ(CurrentDataGlobal().DBSessionId(), 0);

    auto owner = newSession();
    owner->DBSessionId = 77;
    const TBasisDataGlobal snapshot{owner.get()};
    owner.reset();
    std::thread{[&] {
        ApplyDataGlobal(snapshot);
        EXPECT_EQ(CurrentDataGlobal().DBSessionId(), 77);
    }}.join();
}

TEST(Context, AClientsBracketNestsAndRefusesAnUnmatchedEnd) {
    const auto first = newSession();
    const auto second = newSession();
    TBasisStackGlobal bracket{TBasisDataGlobal{second.get()}};
    const SessionScope scope{*first};

    bracket.Push();
    bracket.Push();
    bracket.Pop();
    EXPECT_EQ(sessionOrNull(), second.get());
    bracket.Pop();
    EXPECT_EQ(sessionOrNull(), first.get());
    EXPECT_THROW(bracket.Pop(), EListError);
    EXPECT_EQ(sessionOrNull(), first.get());
}

TEST(Context, ASessionReleasedInsideItsBracketNeverDangles) {
    std::thread{[] {
        auto released = newSession();
        released->KullaniciAdi = "ALI";
        auto bracket = std::make_unique<TBasisStackGlobal>(TBasisDataGlobal{released.get()});
        bracket->Push();
        const std::weak_ptr watched = released;
        std::thread{[&] {
            bracket.reset();
            released.reset();
        }}.join();
        ASSERT_FALSE(watched.expired());
        EXPECT_EQ(session().KullaniciAdi, "ALI");
    }}.join();
}

TEST(Context, OverridesHideTheSessionsModuleAndProgram) {
    const auto environment = newSession();
    environment->SetModulNo(4);
    environment->SetProgramNo(12);

    std::optional<NPSScope> outer{std::in_place, 7, 30};
    EXPECT_EQ(environment->GetProgramNo(), 30);
    {
        const NPSScope inner{40000, 31};
        EXPECT_THROW(environment->GetModulNo(), ERangeError);
        outer.reset();
        EXPECT_EQ(environment->GetProgramNo(), 31);
    }
    EXPECT_EQ(environment->GetModulNo(), 4);
    EXPECT_EQ(environment->GetProgramNo(), 12);
}

} // namespace
} // namespace talvoren
