#include "core/services/message_box.hpp"
#include "core/session/environment.hpp"
#include "server/kernel.hpp"
#include "support/company/test_home.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

struct Prompter : Object {
    std::optional<MemberId> findMember(std::string_view name) override {
        return name == "ShowKavMesaj" ? std::optional<MemberId>{1} : std::nullopt;
    }
    Variant invoke(MemberId, InvokeKind, Arguments arguments) override {
        seen.push_back(arguments[0].value.toText() + " " + arguments[1].value.toText());
        return answer;
    }

    Variant answer;
    std::vector<std::string> seen;
};

TEST(ClientPrompts, ReachSessionsThatAreOpenAlreadyUntilTheClientWithdraws) {
    const test::TestHome home;
    const auto kernel = makeObject<Kernel>();
    TBasisClass environment{kernel->environment().installation()};
    const SessionScope scope{environment};
    const auto prompter = makeObject<Prompter>();
    kernel->putProperty("Prompts", prompter);

    EXPECT_EQ(ShowMessageBox("no answer", MessageKind::warningQuestion), MessageAnswer::no);
    prompter->answer = 6;
    EXPECT_TRUE(askUser("answered"));
    kernel->putProperty("Prompts", Variant::nothing());
    EXPECT_FALSE(askUser("unattended"));

    EXPECT_THAT(prompter->seen, testing::ElementsAre("no answer 9", "answered 1"));
}

} // namespace
} // namespace talvoren
