#include "core/ports.hpp"
#include "core/services/credit_card.hpp"
#include "core/services/due_dates.hpp"
#include "core/services/lookups.hpp"
#include "core/services/messages.hpp"
#include "core/services/process.hpp"
#include "core/session/installation.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

struct EchoingMessages : MessagePort {
    std::string GetMessage(int module, int language, int number) override {
        switch (number) {
        case 901: RaiseWarning("refused");
        case 902: throw EAbort{};
        case 903: throw ERangeError{};
        case 904: return std::string(300, 'x');
        default: return fmt::format("&{} {} {}", module, language, number);
        }
    }
};

Ports echoingPorts() {
    Ports ports;
    ports.plug<MessagePort>(std::make_shared<EchoingMessages>());
    return ports;
}

struct SiblingLibraries : testing::Test {
    test::TestHome home;
    test::TestSession session{home, echoingPorts()};
};

TEST_F(SiblingLibraries, MessagesComeFromTheRightModule) {
    session->SetModulNo(4);
    session->DilNumarasi = 1;
    EXPECT_EQ(MessageText(5), "&4 1 5");
    EXPECT_EQ(ModuleMessageText(-5, 7), "&255 1 5");
    EXPECT_EQ(ModuleMessageText(5, 48), "&1 1 5");
    EXPECT_EQ(MessageText(904).size(), 255);
    EXPECT_THAT([] { ModuleMessageText(5, 19); }, ThrowsMessage<Exception>(StrEq("19 numaralı modul bulunamadı")));
    EXPECT_EQ(ResolveMessageRef("#5", true), "4 1 5");
    EXPECT_EQ(ResolveMessageRef("#5a", true), "#5a");

    home.setSetting(suiteKey, "MesajNumaralariniGoster", true);
    const test::TestSession numbersOnly{home, echoingPorts()};
    EXPECT_EQ(MessageText(-5), "-5");
}

TEST_F(SiblingLibraries, FailuresNameTheLibraryAndKeepTheirKind) {
    EXPECT_THAT([] { MessageText(901); }, ThrowsMessage<EKavrinWarning>(StrEq("refused\r\nDLLName=KavMesaj.DLL")));
    EXPECT_THAT([] { MessageText(902); }, ThrowsMessage<EAbort>(StrEq(EAbort{}.what())));
    EXPECT_THAT([] { MessageText(903); }, ThrowsMessage<Exception>(StrEq("Range check error\r\nDLLName=KavMesaj.DLL")));
}

TEST_F(SiblingLibraries, AMissingOneGivesTheNeutralAnswerOrAClearError) {
    EXPECT_EQ(VadeBul("C1", 30, DateTime{45352}), DateTime{45382});
    EXPECT_EQ(F2RehberGoster("kept"), "kept");
    EXPECT_FALSE(SabitKartAc("C1"));
    EXPECT_EQ(ShowMessageBox("unseen"), MessageAnswer::notShown);
    EXPECT_FALSE(GetNdsValues(1, 1, 1));
    EXPECT_THROW(currentNdsValues(), EMissingLibrary);
    EXPECT_THAT([] { port<HashPort>(); }, ThrowsMessage<EKavrinWarning>(StartsWith("KavHash.DLL dosyası okunamadı ")));
}

TEST_F(SiblingLibraries, CardNumbersNeedSixteenDigitsUnlessTheCheckIsOff) {
    EXPECT_TRUE(IsCreditCardNoValid("5555555555554444"));
    for (const auto* number : {"5555555555554445", "378282246310005", "5555 55555554444", ""})
        EXPECT_FALSE(IsCreditCardNoValid(number)) << number;

    session->CustomPrm.Add("BANKA", "KREDIKARTIKONTROLETME", "");
    EXPECT_TRUE(IsCreditCardNoValid("1"));
}

TEST(Process, SwitchesAreFoundInAnyOfTheirForms) {
    for (const std::string argument : {"/DEBUG", "-debug", " Debug "})
        EXPECT_TRUE(HasCmdLineSwitch("debug", {&argument, 1})) << argument;
    for (const std::string argument : {"--debug", "debugger", ""})
        EXPECT_FALSE(HasCmdLineSwitch("debug", {&argument, 1})) << argument;
}

TEST(Process, DescribesItself) {
    EXPECT_EQ(VersionText(5, 2, 17), "00005.00002.00017");
    EXPECT_GT(ProcessWorkingSetSize(), 1'000'000);
}

} // namespace
} // namespace talvoren
