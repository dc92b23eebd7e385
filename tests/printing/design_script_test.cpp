#include "platform/base/errors.hpp"
#include "printing.hpp"
#include "printing/scripting/design_objects.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

/// Gives numbers and dates as the document printers do, so that a script sees them by their kind.
class TypedPrinter : public SamplePrinter {
public:
    using SamplePrinter::SamplePrinter;

    std::string ProgramSahaDegeri(const TDizaynSaha& field) override {
        if (const auto found = numbers.find(field.ALANNO); found != numbers.end())
            return SayiSahaMetni(field, false, found->second);
        if (const auto found = dates.find(field.ALANNO); found != dates.end())
            return TarihSahaMetni(field, found->second);
        return SamplePrinter::ProgramSahaDegeri(field);
    }

    std::map<int, double> numbers;
    std::map<int, DateTime> dates;
};

struct DesignScript : Printing {
    DesignScript() {
        demo.setSetting(portsKey, "LPT1", (demo.home() / "lpt1.prn").string());
        storeLayout(1, "PRINTERPORT = 1");
        open();
        (*session)->formats = FormatSettings::turkish();
        printer.values = {{7001, "A-1"}};
        printer.numbers = {{9, 1234.5}};
        printer.dates = {{12, DateTime::of(2024, 2, 1)}};
    }

    /// A script field of the header.
    void storeScript(int row, int width, int decimals, std::string_view script) {
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, SQLKISIT",
                   fmt::format("'1', 'I', {}, 0, {}, {}, '{}'", row, width, decimals, script));
    }

    static std::string message(Object& object, auto use) {
        try {
            use(object);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return {};
    }

    TypedPrinter printer{1};
};

TEST_F(DesignScript, ALayoutsScriptReachesTheDocumentsValuesThroughTheDesignObjects) {
    storeScript(1, 12, 0, R"(DIZAYNSONUC = KAVRINDIZAYNCORE.Sabit.DZNADI & "/" & KAVRINDIZAYNCORE.AlanDegeri(7001))");
    storeScript(2, 10, 2, "DIZAYNSONUC = KAVRINDIZAYNCORE.AlanDegeri(9) * 2");
    storeScript(3, 16, 0,
                "Set g = KAVRINDIZAYNCORE.Genel<br>g.SATSAY = 5<br>"
                R"(DIZAYNSONUC = KAVRINDIZAYNCORE.Genel.SATSAY & "/" & KAVRINDIZAYNCORE.Kalemler.Count & "/" & )"
                R"(KAVRINDIZAYNCORE.Kalemler.Item(1).UZUNLUK & "/" & Year(KAVRINDIZAYNCORE.AlanDegeri(12)))");
    storeField(1, "SAHAYERI, SAHATIPI, ACIKLAMA, SQLKISIT",
               R"('3', 'C', 'onBasimBaslangic', 'KAVRINDIZAYNCORE.AciklamaYaz "Basılıyor"')");
    ASSERT_TRUE(printer.DizaynOku());

    EXPECT_TRUE(printer.Bas(14, false, false, TekrarModu::none));
    EXPECT_EQ(file(demo.home() / "lpt1.prn"), "\x12\x1b\x43\x42"
                                              "\x12"
                                              "DZN1/A-1    "
                                              "\r\n"
                                              "\x12"
                                              "  2.469,00"
                                              "\r\n"
                                              "\x12"
                                              "5/4/10/2024     "
                                              "\x0c\x12\x1b\x43\x42");
    EXPECT_EQ(printer.genel().SATSAY, 66); // The script changed its own copy.
    EXPECT_EQ(printer.progress().description, "Basılıyor");
}

TEST_F(DesignScript, AProgramFieldTakesTheRunningFieldsSwitches) {
    storeScript(1, 5, 0, "DIZAYNSONUC = KAVRINDIZAYNCORE.AlanDegeri(7001)");
    demo.execute("UPDATE DIZAYNKALEM SET BASLANGIC = 2");
    ASSERT_TRUE(printer.DizaynOku());
    auto& core = *printer.designCore();
    EXPECT_EQ(core.callMethod("AlanDegeri", {7001}).toText(), "A-1"); // No field runs: a zeroed one.
    EXPECT_EQ(printer.SahaDegeri(*printer.Saha(0), true), "1    ");   // "-1" from the 2nd character, then again.
    EXPECT_EQ(message(core, [](auto& o) { o.callMethod("AlanDegeri", {40000}); }), "Range check error");

    EXPECT_EQ(message(core, [](auto& o) { o.callMethod("HataFirlat", {"Durdu"}); }), "Durdu");
    EXPECT_EQ(message(core, [](auto& o) { o.callMethod("LogYaz", {"x"}); }), ""); // The company keeps no log.
}

TEST_F(DesignScript, RecordObjectsConvertEachKindOfValue) {
    storeScript(1, 5, 0, "DIZAYNSONUC = 1");
    ASSERT_TRUE(printer.DizaynOku());
    auto general = printer.genel();
    general.SATSAY = 200;
    general.BASIMADEDI = 40000;
    const auto genel = makeObject<TDizaynGenelCOM>(general);
    auto record = *printer.Saha(0);
    record.spareByte = 200;
    record.pictureWidth = 41;
    record.pictureHeight = 42;
    const auto saha = makeObject<TDizaynSahaCOM>(record);
    const auto sabit = makeObject<TDizaynSabitCOM>(printer.sabit());

    struct Case {
        Object* object;
        std::string member;
        Variant value;
        std::string read; ///< As text.
        std::string fault;
    };
    const std::string longName(150, 'x');
    for (const auto& [object, member, value, read, fault] : {
             Case{genel.get(), "SATSAY", {}, "200", ""}, // A byte above 127 is read.
             Case{genel.get(), "SATSAY", -1, "200", "Range check error"},
             Case{genel.get(), "SATSAY", 256, "200", "Range check error"},
             Case{genel.get(), "SATSAY", 5, "5", ""},
             Case{genel.get(), "BASIMADEDI", {}, "-25536", ""},
             Case{genel.get(), "BASIMADEDI", 40000, "-25536", "Range check error"},
             Case{genel.get(), "TOPKALSONUNDA", true, "True", ""},
             Case{genel.get(), "TOPKALSONUNDA", false, "False", ""},
             Case{genel.get(), "BASMAMODU", "", std::string(1, '\0'), ""},
             Case{genel.get(), "BASMAMODU", "Bold", "B", ""},
             Case{genel.get(), "Yedek5", 3, "3", ""},
             Case{genel.get(), "Yedek5", 2.5, "3", "'2,5' is not a valid integer value"},
             Case{genel.get(), "PRINTERPORT", 7, "1", ""}, // Not to be changed.
             Case{saha.get(), "ALANNO", 40000, "0", "Range check error"},
             Case{saha.get(), "ALANNO", -5, "-5", ""},
             Case{saha.get(), "YEDEK1", "e", "H", ""},
             Case{saha.get(), "YEDEK1", "E", "E", ""},
             Case{saha.get(), "YEDEK7", {}, "200", ""},
             Case{saha.get(), "YEDEK7", -3, "-3", ""},
             Case{saha.get(), "YEDEK7", 300, "-3", "Range check error"},
             Case{saha.get(), "YEDEK9", {}, "41", ""},  // The picture's width,
             Case{saha.get(), "YEDEK10", {}, "42", ""}, // and its height.
             Case{saha.get(), "KILKSTR", longName, longName.substr(0, 20), ""},
             Case{saha.get(), "SQLKISIT", std::string(2000, 'y'), std::string(2000, 'y'), ""},
             Case{saha.get(), "ILKTIP3", "S", "S", ""},
             Case{saha.get(), "SONSAYI5", 2.5, "2.5", ""},
             Case{sabit.get(), "DZNADI", longName, longName.substr(0, 100), ""},
             Case{sabit.get(), "DIZAYNNO", {}, "1", ""},
         }) {
        const auto failed = message(*object, [&](Object& o) {
            if (!value.isEmpty()) o.putProperty(member, value);
        });
        EXPECT_EQ(failed, fault) << member;
        EXPECT_EQ(object->getProperty(member).toText(), read) << member;
    }
    EXPECT_EQ(record.spareByte, 200);      // Each object has its own copy.
    EXPECT_EQ(printer.genel().SATSAY, 66); // The engine's stays as it was read.
}

TEST_F(DesignScript, TheFieldListShowsTheEnginesFieldsAtEachCall) {
    storeScript(1, 5, 0, "DIZAYNSONUC = 1");
    storeScript(2, 7, 0, "DIZAYNSONUC = 2");
    ASSERT_TRUE(printer.DizaynOku());
    auto& core = *printer.designCore();
    auto list = core.getProperty("Kalemler");
    auto& fields = *list.object();
    EXPECT_EQ(fields.getProperty("Count").toInt32(), 2);
    EXPECT_EQ(message(fields, [](auto& o) { o.callMethod("Item", {2}); }), "List index out of bounds (2)");
    EXPECT_EQ(message(fields, [](auto& o) { o.callMethod("Item", {-1}); }), "List index out of bounds (-1)");

    auto first = fields.callMethod("Item", {1});
    first.object()->putProperty("UZUNLUK", 99);
    EXPECT_EQ(fields.callMethod("Item", {1}).object()->getProperty("UZUNLUK").toInt32(), 7); // A new copy.
    printer.SahaListesiSakla();
    printer.SahaListesiGeriYukle();
    EXPECT_EQ(fields.getProperty("Count").toInt32(), 2);
    EXPECT_EQ(core.getProperty("Genel").object(), core.getProperty("Genel").object()); // The same, each time.
}

TEST_F(DesignScript, ObjectsThatOutliveTheirEngineFail) {
    storeScript(1, 5, 0, "DIZAYNSONUC = 1");
    auto engine = std::make_unique<TypedPrinter>(1);
    ASSERT_TRUE(engine->DizaynOku());
    const auto fields = engine->designCore()->getProperty("Kalemler");
    EXPECT_EQ(fields.object()->getProperty("Count").toInt32(), 1);
    engine.reset();
    EXPECT_THAT(message(*fields.object(), [](auto& o) { o.getProperty("Count"); }), HasSubstr("Dizayn basımı bitti"));
}

} // namespace
} // namespace talvoren::test
