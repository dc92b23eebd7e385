/*
 * Downloads exchange rates from a small HTTP server on the loopback address and checks the request
 * sent, the rows stored and the text of a failure. A test builds an XML reply, the server's thread
 * waits for one connection, and the loader runs in a session of the demo company pointed at that
 * port. The request text is collected after the loader has ended, so one call of download(body)
 * goes with one answered connection.
 */
#include "core/services/message_box.hpp"
#include "core/session/installation.hpp"
#include "masterdata/currencies/rate_download.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace talvoren {
namespace {

using namespace testing;

/// Listens on a free port of this machine.
class Service {
public:
    Service() {
        // The port is left at 0, so bind picks a free one. getsockname then writes it into this
        // same address through the pointer, from where it is read.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // Each call gives 0 on success, so the chain stops at the first that fails. Listening from
        // here on lets a client connect before accept runs: the connection waits in the queue.
        if (bind(socket_, any, size) || listen(socket_, 1) || getsockname(socket_, any, &size))
            throw Exception{"No port to listen on"};
        port = ntohs(address.sin_port);
    }
    ~Service() { close(socket_); }

    /// Answers one request, and gives its text.
    [[nodiscard]] std::future<std::string> answer(const std::string& body, int status = 200) const {
        // The body is copied into the thread, as the caller's string may be gone before it is
        // sent. The Service itself is held by pointer and must outlive the future.
        return std::async(std::launch::async, [=, this] {
            const int client = accept(socket_, nullptr, nullptr);
            std::string request;
            // Reads up to the blank line that ends the headers, and also stops when the client
            // closes or an error occurs.
            for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
            const auto reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
            // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test
            // program with SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
            return request;
        });
    }

    int port = 0;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class RateDownload : public Test {
protected:
    RateDownload() {
        setenv("no_proxy", "127.0.0.1", 1);
        demo.addSample();
        demo.execute("DELETE FROM KAVRIN..YTLDOVIZ");
        demo.setSetting(suiteKey, "KurServisi", fmt::format("http://127.0.0.1:{}", service.port));
        demo.setSetting(suiteKey, "KurServisiZamanAsimi", std::int64_t{1});
    }

    static std::string ratesOf(std::string_view currency, std::string_view buying) {
        return fmt::format("<DOVIZ><TIP>{}</TIP><ALIS>{}</ALIS><SATIS>2</SATIS><EFALIS>3</EFALIS><EFSATIS>4</EFSATIS>"
                           "</DOVIZ>",
                           currency, buying);
    }

    static std::string page(const std::string& rates) { return "<KURLAR><GUN>" + rates + "</GUN></KURLAR>"; }

    /// The failure's text; empty for success.
    std::string download() {
        const test::TestSession current{demo};
        current->SirketYili = test::TestCompany::year;
        try {
            DovizKurlariniYukle(DateTime::of(2026, 3, 5, {14}));
            return {};
        } catch (const Exception& failure) {
            return failure.what();
        }
    }

    std::string download(const std::string& body, int status = 200) {
        // The answering thread starts before the download, which blocks on it. get() then waits
        // for that thread, so the loader must have connected or the test hangs here.
        auto served = service.answer(body, status);
        const auto failure = download();
        request = served.get();
        return failure;
    }

    std::vector<std::string> stored() {
        return demo.rows(
            "SELECT SIRA, TARIH, DOV_ALIS, DOV_SATIS, EFF_ALIS, EFF_SATIS FROM KAVRIN..YTLDOVIZ ORDER BY 1");
    }

    static constexpr const char* noRates = "05.03.2026 14:00:00 tarihine ait döviz bilgisi bulunamadi";

    Service service;
    test::TestCompany demo;
    std::string request;
};

TEST_F(RateDownload, StoresKnownCurrenciesOnce) {
    EXPECT_EQ(download(page(ratesOf("SIRA", "9") + ratesOf("77", "9") + ratesOf("1", "40,25"))), "");
    EXPECT_THAT(request, StartsWith("GET /kavrinhata/DovEnfKur.Asp?Gun=5&Ay=3&Yil=2026 "));

    // The second download leaves currency 1 at 40.25 instead of 9, and files the padded, longer
    // code under 2. Decimal comma and point are both read.
    EXPECT_EQ(download(page(ratesOf("1", "9") + ratesOf("  020999", "50.5"))), "");
    EXPECT_THAT(stored(), ElementsAre("1|2026-03-05|40.25|2|3|4", "2|2026-03-05|50.5|2|3|4"));
}

TEST_F(RateDownload, ReportsARateThatCannotBeReadOrStored) {
    // Currency 1 is stored before the unreadable rate of the next one raises the failure, and its
    // row stays.
    EXPECT_THAT(download(page(ratesOf("1", "40") + ratesOf("20", "1.234,5"))), HasSubstr("1.234"));
    EXPECT_THAT(stored(), SizeIs(1));

    // CREATE TRIGGER has to begin its batch, hence the GO. Currency 20 has no row yet, so an
    // insert is tried and the trigger's error comes through.
    demo.execute("USE KAVRIN\nGO\nCREATE TRIGGER T ON YTLDOVIZ AFTER INSERT AS RAISERROR('forbidden', 16, 1)");
    EXPECT_THAT(download(page(ratesOf("20", "50"))), HasSubstr("forbidden"));
}

TEST_F(RateDownload, FindsNoRatesInABadReply) {
    const auto rates = ratesOf("1", "40");
    EXPECT_EQ(download(page("")), noRates);
    // The body is a good one here; the status alone makes it count as no rates.
    EXPECT_EQ(download(page(rates), 500), noRates);
    EXPECT_EQ(download("<KURLAR>" + rates), noRates);
    EXPECT_EQ(takeLastPrompt(), "");

    EXPECT_EQ(download(page(rates + std::string(1 << 20, ' '))), noRates);
    EXPECT_THAT(takeLastPrompt(), HasSubstr("longer than"));
    // Nobody accepts this connection, so the request runs into the timeout set in the constructor.
    EXPECT_EQ(download(), noRates);
    EXPECT_THAT(takeLastPrompt(), AllOf(StartsWith("Kur servisine bağlanılamadı."), HasSubstr("Timeout")));
    EXPECT_THAT(stored(), IsEmpty());

    // The day is told as the home's locale writes it.
    demo.setSetting(suiteKey, "BolgeselAyarlar", "en-US");
    EXPECT_EQ(download(page("")), "3/5/2026 14:00:00 tarihine ait döviz bilgisi bulunamadi");
}

} // namespace
} // namespace talvoren
