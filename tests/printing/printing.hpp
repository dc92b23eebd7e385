#pragma once

#include "platform/automation/binding.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/documents/invoice_print.hpp"
#include "printing/engine/design_engine.hpp"
#include "support/command_output.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace talvoren::test {

/// The built-in libraries, with the design printing of commercial documents.
inline Ports withDocumentPrinter() {
    auto ports = builtInLibraries();
    ports.plug<DocumentPrintingPort>(std::make_shared<DocumentPrinter>());
    return ports;
}

/// A record of the definition file: its code, its type and strings at their offsets.
inline std::string printerDefinition(std::string_view code, char type,
                                     std::vector<std::pair<std::size_t, std::string>> strings) {
    std::string record(definitionRecordSize, '\0');
    record[0] = static_cast<char>(code.size());
    record.replace(1, code.size(), code);
    record[3] = type;
    for (const auto& [offset, text] : strings) {
        record[offset] = static_cast<char>(text.size());
        record.replace(offset + 1, text.size(), text);
    }
    return record;
}

/// A print queue that counts the writes of its jobs and refuses one of them, counted from 0.
struct FailingSpooler : SpoolerPort {
    struct Job : RawJob {
        explicit Job(FailingSpooler& owner) : spooler{owner} {}
        void start(const std::string&) override {}
        bool write(std::string_view bytes) override {
            if (spooler.writes++ == spooler.failing) return false;
            spooler.sent += bytes;
            return true;
        }
        void finish() override {}
        void cancel() override {}
        FailingSpooler& spooler;
    };
    std::unique_ptr<RawJob> open(int) override { return std::make_unique<Job>(*this); }

    int failing = -1;
    int writes = 0;
    std::string sent;
};

/// What a host program hands over for its client.
class ClientInput : public Object {
public:
    static const Class& staticClass() {
        static const Class table = Class::of<ClientInput>("IClientInput")
                                       .field("Aciklamalar", &ClientInput::values, "What the client typed")
                                       .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }

    std::vector<std::string> values;
};

/// A company with layouts; `open` then starts a session.
struct Printing : testing::Test {
    void open() { session.emplace(demo); }

    /// A text layout with its page; `general` sets further columns of DIZAYNGENEL ("SATSAY = 10, ...").
    void storeLayout(int number, std::string_view general = {}) {
        demo.execute(fmt::format("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, DZNACIK) "
                                 "VALUES ({0}, 14, 'DZN{0}', 'Dizayn {0}')\n"
                                 "INSERT INTO DIZAYNGENEL (SABITID) VALUES ({0})",
                                 number));
        if (!general.empty())
            demo.execute(fmt::format("UPDATE DIZAYNGENEL SET {} WHERE SABITID = {}", general, number));
    }

    /// A row of DIZAYNKALEM: its columns and their values.
    void storeField(int number, std::string_view columns, std::string_view values) {
        demo.execute(fmt::format("INSERT INTO DIZAYNKALEM (GENELID, {}) "
                                 "SELECT GenelId, {} FROM DIZAYNGENEL WHERE SABITID = {}",
                                 columns, values, number));
    }

    /// A printer whose strings show in the bytes: "<I>" starts a page, "<F>" ejects it, "<L>" precedes the page length.
    void storeTestPrinter() const {
        std::filesystem::create_directories(demo.home() / "Ortak");
        std::ofstream{demo.home() / "Ortak" / "Yazici.Dat", std::ios::binary}
            << printerDefinition("TP", 'D', {{25, "<I>"}, {66, "<F>"}, {107, "\n"}, {722, "<L>"}});
    }

    /// A session in Turkish, whose currency is the TL of 100 Kr.
    void startTurkish(Ports ports = builtInLibraries()) {
        session.emplace(demo, std::move(ports));
        (*session)->formats = FormatSettings::turkish();
        (*session)->ParaBirimi = "TL";
        (*session)->ParaAltBirimi = "Kr";
    }

    /// Prints once through a print queue, then again with each of its writes failing in turn: every such print must
    /// answer false.
    void expectEachFailedWriteToFail(const std::function<bool()>& print) {
        auto ports = builtInLibraries();
        const auto spooler = std::make_shared<FailingSpooler>();
        ports.plug<SpoolerPort>(spooler);
        startTurkish(ports);
        ASSERT_TRUE(print());
        const int writes = spooler->writes;
        for (int failing = 0; failing < writes; ++failing) {
            spooler->failing = failing;
            spooler->writes = 0;
            EXPECT_FALSE(print()) << "write " << failing << " of " << writes;
        }
    }

    /// The printer's text for a program field of that number.
    static std::string programField(TBasim& printer, int number, int width = 0, int decimals = 0) {
        TDizaynSaha field;
        field.SAHATIPI = 'P';
        field.ALANNO = static_cast<std::int16_t>(number);
        field.UZUNLUK = static_cast<std::uint8_t>(width);
        field.ONDALIK = static_cast<std::uint8_t>(decimals);
        return printer.ProgramSahaDegeri(field);
    }

    std::string file(const std::filesystem::path& path) const {
        std::ifstream input{path, std::ios::binary};
        return {std::istreambuf_iterator<char>{input}, {}};
    }

    TestCompany demo;
    std::optional<TestSession> session;
};

/// Prints the header fields of its layout on one page, as the document printers do, from program fields that a
/// test gives.
class SamplePrinter : public TBasim {
public:
    using TBasim::TBasim;

    bool Yazdir() override {
        TKavPrinter channel{genel().YAZICIKODU.str(), false,          1, "", genel().printerIndex,
                            genel().PRINTERPORT,      genel().ayarlar};
        if (!channel.SayfaBasla(layoutNumber())) return false;
        int row = 1;
        int column = 1;
        for (int index = 0; index < SahaSayisi(); ++index) {
            const auto& field = *Saha(index);
            if (field.area() != SahaYeri::header || !KosulSaglaniyor(field)) continue;
            if (field.SATIR > row) {
                if (!channel.SatirAtla(field.SATIR - row)) return false;
                row = field.SATIR;
                column = 1;
            }
            const TColsPrint item = TKavPrinter::KolonDoldur(field.SUTUN, field.UZUNLUK, false, BasimModuStili(index),
                                                             SahaDegeri(field, true));
            if (!channel.SatirYaz(ResimSahasiAyarla(index), column, std::span{&item, 1})) return false;
        }
        if (!channel.SayfaBitir()) return false;
        channel.BelgeBitir();
        output = channel.stream();
        return true;
    }

    std::string ProgramSahaDegeri(const TDizaynSaha& field) override {
        const auto found = values.find(field.ALANNO);
        if (found == values.end()) return {};
        return SahaMetniYerlestir(found->second, field);
    }
    bool AciklamalariSor() override { return asks && AciklamaFormu(AciklamalariTopla()); }
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha&) override { return picture; }
    std::string BasimAnahtari() override { return key; }
    std::string BelgeTanimi() override { return "Örnek belge"; }

    std::map<int, std::string> values;
    std::string key = "<NO>1</NO>";
    bool asks = true; ///< False: the user cancels.
    ResimKaynagi picture;
};

} // namespace talvoren::test
