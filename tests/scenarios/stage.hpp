#pragma once

#include "client_host.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/files.hpp"
#include "printing/remote/remote_client.hpp"
#include "support/books/books.hpp"
#include "support/company/test_session.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/simulated_scale.hpp"
#include "support/servers/test_server.hpp"

#include <gmock/gmock.h>
#include <zip.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace talvoren {

/// What a scenario knows as Db.
class Stage : public Object {
public:
    const Class& objectClass() const override {
        static const Class table =
            Class::of<Stage>("IStage")
                .method(
                    "Run", [](Stage& self, std::string_view text) { self.company_.execute(text); }, "Sql", "")
                .method(
                    "Row", [](Stage& self, std::string_view text) { return self.company_.row(text); }, "Sql", "")
                .method(
                    "Rows", [](Stage& self, std::string_view text) { return join(self.company_.rows(text), "; "); },
                    "Sql", "")
                .method(
                    "AddSample", [](Stage& self) { self.company_.addSample(); }, "")
                .method("Setting", &Stage::setSetting, "Key, Name, Value", "")
                .property("Log", &Stage::log, "")
                .property(
                    "Clock", nullptr, [](Stage& self, DateTime time) { self.clock_.set(time); }, "")
                .method("CheckBooks", &Stage::checkBooks, "")
                .property("Home", &Stage::home, "")
                .method("WriteFile", &Stage::writeFile, "Path, Text", "")
                .method("ReadFile", &Stage::readText, "Path", "")
                .method("CopyFile", &Stage::copyFile, "Source, Path", "")
                .method("Zip", &Stage::zip, "Archive, Entry, Text", "")
                .method("Command", &Stage::command, "Text", "")
                .method("Collect", &Stage::collect, "SozKodu, Tutar, TaksitSayisi, KartNo", "")
                .method(
                    "HizliTahsilatFormuAc",
                    [](Stage& self, const Variant&, const Variant&, const Variant&) {
                        return self.collected_.empty() ? Variant{} : Variant::list(std::exchange(self.collected_, {}));
                    },
                    "CariKodu, FaturaNo, Tutar", "")
                .method("StartServer", &Stage::startServer, "Name, Options", "")
                .method("Received", &Stage::received, "Name, File", "")
                .method(
                    "Mail",
                    [](Stage& self, int number) {
                        return test::readableMail(self.received("smtp", std::to_string(number) + ".eml"));
                    },
                    "Number", "")
                .method("StartScale", &Stage::startScale, "Mode, Frame", "")
                .method("ForClient", &Stage::forClient, "Values", "")
                .property("ClientPrintData", &Stage::clientPrintData, "")
                .build();
        return table;
    }

    void checkBooks() { EXPECT_THAT(test::faultsInBooks(company_), testing::IsEmpty()); }
    test::TestCompany& company() { return company_; }

private:
    std::string log() const {
        const auto file = company_.home() / "messages.log";
        return std::filesystem::exists(file) ? readFile(file) : std::string{};
    }

    void setSetting(std::string_view key, std::string_view name, const Variant& value) {
        using Value = Settings::Value;
        // A script's whole number beyond 32 bits is a Double.
        const bool whole =
            value.isInteger() || (value.type() == VarType::Double && std::trunc(value.toDouble()) == value.toDouble());
        company_.setSetting(key, name,
                            value.type() == VarType::Boolean ? Value{value.toBool()}
                            : whole                          ? Value{value.toInt64()}
                                                             : Value{value.toText()});
    }

    std::string home() const { return company_.home().string(); }
    /// Below the home folder; the text's lines end in CR LF, as a register writes them.
    void writeFile(std::string_view path, std::string_view text) const {
        const auto file = company_.home() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary} << replaceAll(text, "\n", "\r\n");
    }
    /// Empty for a file that is not there.
    std::string readText(std::string_view path) const {
        const auto file = company_.home() / path;
        return std::filesystem::exists(file) ? readFile(file) : std::string{};
    }
    /// A file of the tests' own, byte for byte, below the home folder.
    void copyFile(std::string_view source, std::string_view path) const {
        const auto file = company_.home() / path;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(source, file, std::filesystem::copy_options::overwrite_existing);
    }
    /// An archive below the home folder of one entry, with lines as WriteFile writes them.
    void zip(std::string_view archive, const std::string& entry, std::string_view text) const {
        const auto file = company_.home() / archive;
        std::filesystem::create_directories(file.parent_path());
        int code = 0;
        auto* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(zip, nullptr) << code;
        const auto content = replaceAll(text, "\n", "\r\n"); // read when the archive closes
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(zip, entry.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << zip_strerror(zip);
        ASSERT_EQ(zip_close(zip), 0);
    }

    /// What a command of the shell, run in the home folder, wrote to its standard output.
    std::string command(std::string_view text) const {
        std::string output;
        const auto line = "cd '" + company_.home().string() + "' && " + std::string{text};
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(line.c_str(), "r"), pclose};
        std::array<char, 4096> buffer{};
        while (const auto read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
            output.append(buffer.data(), read);
        return output;
    }

    /// For the cashier to hand to the next save of a cash sale.
    void collect(std::string_view SozKodu, double Tutar, std::optional<std::int32_t> TaksitSayisi,
                 std::optional<std::string> KartNo) {
        collected_.push_back(Variant::list({SozKodu, Tutar, TaksitSayisi.value_or(0), KartNo.value_or("")}));
    }

    /// "smtp" or "sms", with the options of its script parted by blanks: the port it listens on.
    int startServer(const std::string& name, std::optional<std::string> options) {
        static const std::map<std::string, std::string, std::less<>> scripts{{"smtp", "smtp_server.py"},
                                                                             {"sms", "soap_server.py"}};
        const auto script = scripts.find(name);
        if (script == scripts.end()) throw Exception{"No test server is called " + name};
        std::vector<std::string> words;
        for (const auto& word : split(options.value_or(""), " "))
            if (!word.empty()) words.emplace_back(word);
        auto& server = servers_[name] = std::make_unique<test::TestServer>(script->second, std::move(words));
        return server->port();
    }
    /// What a started server wrote into a file of its folder; empty before it has written it.
    std::string received(const std::string& name, const std::string& file) const {
        const auto server = servers_.find(name);
        if (server == servers_.end()) throw Exception{"The test server " + name + " has not been started"};
        return server->second->text(file);
    }

    /// A scale that answers each request with the frame ("frame"), with bytes that are no reading ("garbage"),
    /// not at all ("silent"), or sends the frame without pause ("endless"): the path of its port.
    std::string startScale(std::string_view mode, std::optional<std::string> frame) {
        using Mode = test::SimulatedScale::Mode;
        static constexpr std::string_view garbage{"\x00\x13\xFE\xFF?*kg#\r\n", 11};
        auto& scale = scales_.emplace_back(std::make_unique<test::SimulatedScale>());
        if (mode == "frame")
            scale->play(Mode::everyRequest, frame.value_or(""));
        else if (mode == "garbage")
            scale->play(Mode::everyRequest, std::string{garbage});
        else if (mode == "endless")
            scale->play(Mode::endless, frame.value_or(""));
        else if (mode != "silent")
            throw Exception{"A scale plays frame, garbage, silent or endless"};
        return scale->device();
    }

    /// The thread prints for a client with these values (a list, or an input object of the script's own), as a host
    /// program would; Empty ends it. Sessions made meanwhile are lent by the host: they inherit it from the session
    /// that is current when they are made.
    void forClient(const Variant& values) {
        if (values.isEmpty() || values.isNothing()) {
            SetRCPrintInputData({});
            host_.reset();
            return;
        }
        Ref<Object> input;
        if (values.isObject()) {
            input = values.object();
        } else {
            std::vector<std::string> texts;
            for (const auto& value : values.array().items()) texts.push_back(value.toText());
            input = makeObject<test::ClientInput>(std::move(texts));
        }
        SetRCPrintInputData(input);
        if (!host_) {
            host_.emplace(company_);
            (*host_)->externalProvider = std::make_shared<test::NeutralHost>();
        }
    }

    /// The printer control text of the thread's last print for a client, its blocks in key order, read as a port's
    /// file is read.
    std::string clientPrintData() {
        const auto result =
            company_.database().execute("SELECT PRINTDATA FROM TBLPRINTDATATRA WHERE MASTERINCKEYNO = " +
                                        std::to_string(GetRCPrintDataInfo().master) + " ORDER BY INCKEYNO");
        std::string bytes;
        const auto& rows = result.sets.back();
        for (std::size_t index = 0; index < rows.rowCount(); ++index) {
            const auto& block = std::get<Bytes>(rows.row(index).front());
            bytes.append(block.begin(), block.end());
        }
        return fromCodePage(bytes, CodePage::dos857);
    }

    test::TestCompany company_;
    /// Current while a client is served, for the sessions made meanwhile to inherit its host.
    std::optional<test::TestSession> host_;
    std::vector<Variant> collected_;
    std::map<std::string, std::unique_ptr<test::TestServer>, std::less<>> servers_;
    std::vector<std::unique_ptr<test::SimulatedScale>> scales_;
    FixedClock clock_{DateTime::of(2026, 6, 15, {10})};
};

} // namespace talvoren
