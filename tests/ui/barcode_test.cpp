#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/barcode/barcode_script_form.hpp"
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/barcode/key_sequence.hpp"
#include "ui/composite_grid_stand_in.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <deque>

namespace talvoren {

namespace {

using test::startToolkit;
using testing::ElementsAre;
using testing::HasSubstr;
using ui::TfrmKareBarkodScript;
using ui::TFrmKarekodBarkod;

const std::string gtin = "08699536090115";
const QString scan = QString::fromStdString("01" + gtin + "21SER001" + "17261231" + "10LOT9");

/// An account's card with its name and payment term bound to the record, and two composite grids. It declares no class
/// of its own, so its scripts are kept under the name of its base.
class ScannedCard final : public ui::TKavForm {
public:
    explicit ScannedCard(TXQuery& account) : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setWindowTitle("Cari Kart");
        name.setObjectName("CARI_ISIM");
        name.bind(bindField(account, "CARI_ISIM"));
        term.setObjectName("VADE_GUNU");
        term.bind(bindField(account, "VADE_GUNU"));
        for (auto* grid : {&lines, &serials}) {
            grid->setColCount(3);
            grid->setRowCount(4);
        }
        lines.setObjectName("GridB");
        serials.setObjectName("GridA");
        name.setGeometry(4, 4, 200, 24);
        term.setGeometry(4, 32, 200, 24);
        lines.setGeometry(4, 60, 300, 100);
        serials.setGeometry(4, 164, 300, 100);
        resize(320, 280);
    }

    ui::TKavEdit name{this};
    ui::TKavEdit term{this};
    TKavCompGrid lines{this};
    TKavCompGrid serials{this};
};

/// Acts on windows as a person does, each step once its window is on the screen, while modal loops wait. Each look
/// is a timer of its own, so that a step which opens a modal window is followed within that window's loop.
class Person {
public:
    template <typename Window>
    Person& then(std::function<void(Window&)> step) {
        steps_.push_back({&Window::staticMetaObject, [step](QWidget& window) { step(static_cast<Window&>(window)); }});
        if (steps_.size() == 1) lookSoon();
        return *this;
    }

    bool done() const { return steps_.empty(); }

private:
    struct Pending {
        const QMetaObject* window;
        std::function<void(QWidget&)> step;
    };

    void lookSoon() {
        QTimer::singleShot(5, &context_, [this] { look(); });
    }

    void look() {
        if (steps_.empty()) return;
        if (std::chrono::steady_clock::now() > deadline_) return giveUp();
        for (auto* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->inherits(steps_.front().window->className())) continue;
            auto step = std::move(steps_.front().step);
            steps_.pop_front();
            if (!steps_.empty()) lookSoon();
            // A window that opens is the active one, as the window manager makes it.
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            step(*window);
            return;
        }
        lookSoon();
    }

    /// A step that never comes must not leave a modal loop waiting for ever.
    void giveUp() {
        ADD_FAILURE() << "No window for " << steps_.size() << " steps, the next a "
                      << steps_.front().window->className();
        steps_.clear();
        for (auto* window : QApplication::topLevelWidgets())
            if (window->isModal() || window->windowModality() != Qt::NonModal) window->hide();
    }

    QObject context_;
    std::deque<Pending> steps_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds{20};
};

void answer(QMessageBox& box, QMessageBox::StandardButton button) {
    box.button(button)->click();
}

class BarcodeReading : public testing::Test {
protected:
    BarcodeReading() {
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M003'");
        card.emplace(account);
    }

    Ports withScripts() const {
        auto ports = builtInLibraries();
        ports.plug<WindowScriptsPort>(scripts);
        return ports;
    }

    void show() {
        card->show();
        QApplication::setActiveWindow(&*card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*card));
    }

    void store(const std::string& control, const std::string& code) {
        scripts->saveBarcodeScript({"TKavForm_DataMatrix", control}, {-1, code});
    }

    /// Ctrl+Alt+K in a control of the card, and what the person does meanwhile.
    void readIn(QWidget& control) {
        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*card));
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(person.done());
    }

    static void scanInto(TFrmKarekodBarkod& reader, const QString& text) {
        auto* edit = reader.findChild<QLineEdit*>("nedtBarkod");
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::vector<std::string> storedScripts() {
        std::vector<std::string> rows;
        TXQuery query;
        for (const auto& row :
             query.rows("SELECT FORMADI, NESNEADI, SCRIPTKOD FROM KAVRIN..KAVRINSCRIPT ORDER BY RECID"))
            rows.push_back(row["FORMADI"].AsString() + " " + row["NESNEADI"].AsString() + " " +
                           row["SCRIPTKOD"].AsString());
        return rows;
    }

    struct Toolkit {
        Toolkit() { startToolkit(); }
    } toolkit;
    std::shared_ptr<FormScripts> scripts = std::make_shared<FormScripts>();
    test::TestCompany demo;
    test::TestSession session{demo, withScripts()};
    TXQuery account;
    std::optional<ScannedCard> card;
    Person person;
};

TEST_F(BarcodeReading, FillsTheFormByItsControlsScriptUntilTheScriptEndsTheReading) {
    store("CARI_ISIM", R"(
        DataMatrix.KontrolaYaz "CARI_ISIM", DataMatrix.GTIN & "/" & DataMatrix.LotNo
        DataMatrix.GrideYaz "", 2, 1, DataMatrix.SeriNo
        DataMatrix.GrideYaz "GridB", 1, "", DataMatrix.SonKullanmaTarihi
        DataMatrix.Tab
        If DataMatrix.GridSatirSayisi(1) = 4 Then DataMatrix.OkumayiBitir
    )");
    show();
    card->lines.setRow(3);
    person.then<TFrmKarekodBarkod>([](TFrmKarekodBarkod& reader) {
        EXPECT_EQ(reader.windowTitle(), "Karekod Barkod Okuyucu");
        EXPECT_FALSE(reader.findChild<QCheckBox*>("chbPosition")->isVisible());
        scanInto(reader, scan);
        EXPECT_EQ(reader.parts(), (DataMatrixParts{gtin, "SER001", "261231", "LOT9"}));
    });
    readIn(card->name);

    EXPECT_EQ(account["CARI_ISIM"].AsString(), gtin + "/LOT9");
    EXPECT_TRUE(card->term.hasFocus());
    EXPECT_EQ(card->serials.Cells(2, 1), "SER001"); // GridA comes first by name
    EXPECT_EQ(card->lines.Cells(1, 3), "261231");
}

TEST_F(BarcodeReading, GivesTheScriptNoPartsOfAnEarlierScanAfterACodeThatDoesNotSplit) {
    store("CARI_ISIM",
          R"(DataMatrix.KontrolaYaz "VADE_GUNU", Len(DataMatrix.GTIN & DataMatrix.SeriNo & DataMatrix.LotNo))");
    show();
    std::vector<QString> terms;
    auto seen = [&](TFrmKarekodBarkod& reader) {
        terms.push_back(card->term.text());
        return &reader;
    };
    person.then<TFrmKarekodBarkod>([&](TFrmKarekodBarkod& reader) { scanInto(reader, scan); })
        .then<TFrmKarekodBarkod>([&](TFrmKarekodBarkod& reader) {
            scanInto(*seen(reader), "01" + QString::fromStdString(gtin) + "22SER00117261231");
            EXPECT_TRUE(reader.findChild<QLineEdit*>("nedtGTIN")->text().isEmpty());
        })
        .then<TFrmKarekodBarkod>([&](TFrmKarekodBarkod& reader) {
            seen(reader);
            QTest::keyClick(reader.findChild<QLineEdit*>("nedtBarkod"), Qt::Key_Escape);
        });
    readIn(card->name);
    EXPECT_THAT(terms, ElementsAre("24", "0"));
}

TEST_F(BarcodeReading, KeepTheScriptThatThePersonWritesForTheControl) {
    show();
    person
        .then<TFrmKarekodBarkod>([](TFrmKarekodBarkod& reader) {
            EXPECT_EQ(reader.script().recId, -1);
            reader.findChild<QPushButton*>("btnDesigner")->click();
        })
        .then<TfrmKareBarkodScript>([](TfrmKareBarkodScript& entry) {
            EXPECT_THAT(entry.editor().toPlainText().toStdString(), HasSubstr("\"DataMatrix\" nesnesini"));
            EXPECT_FALSE(entry.findChild<QPushButton*>("btnDelete")->isVisible());
            EXPECT_EQ(entry.findChild<QLabel*>("lbKey")->text(),
                      "Karekod - Tablo anahtar : TKavForm_DataMatrix - VADE_GUNU");
            EXPECT_THAT(entry.editor().namedObjects(), ElementsAre("KavrinCore", "DataMatrix"));
            entry.editor().setFocus();
            entry.editor().selectAll();
            QTest::keyClicks(&entry.editor(), "DataMatrix.Tab\t");
            QTest::keyClick(&entry.editor(), Qt::Key_Escape);
        })
        .then<QMessageBox>([](QMessageBox& box) { answer(box, QMessageBox::No); })
        .then<TfrmKareBarkodScript>(
            [](TfrmKareBarkodScript& entry) { entry.findChild<QPushButton*>("btnSave")->click(); })
        .then<QMessageBox>([](QMessageBox& box) { answer(box, QMessageBox::Yes); })
        .then<TFrmKarekodBarkod>([](TFrmKarekodBarkod& reader) {
            EXPECT_GE(reader.script().recId, 0);
            EXPECT_EQ(reader.script().code, "DataMatrix.Tab");
            reader.close();
        });
    readIn(card->term);
    EXPECT_THAT(storedScripts(), ElementsAre("TKavForm_DataMatrix VADE_GUNU DataMatrix.Tab"));

    person
        .then<TFrmKarekodBarkod>(
            [](TFrmKarekodBarkod& reader) { reader.findChild<QPushButton*>("btnDesigner")->click(); })
        .then<TfrmKareBarkodScript>([](TfrmKareBarkodScript& entry) {
            EXPECT_EQ(entry.editor().toPlainText(), "DataMatrix.Tab");
            entry.findChild<QPushButton*>("btnDelete")->click();
        })
        .then<QMessageBox>([](QMessageBox& box) { answer(box, QMessageBox::Yes); })
        .then<TFrmKarekodBarkod>([](TFrmKarekodBarkod& reader) {
            EXPECT_EQ(reader.script().recId, -1);
            reader.close();
        });
    readIn(card->term);
    EXPECT_THAT(storedScripts(), testing::IsEmpty());
}

// Its scripts run in every user's session: a user who is no administrator reads codes but writes no script.
TEST_F(BarcodeReading, ShowsTheDesignerToAnAdministratorAlone) {
    session->AdminMi = false;
    show();
    person.then<TFrmKarekodBarkod>([](TFrmKarekodBarkod& reader) {
        EXPECT_FALSE(reader.findChild<QPushButton*>("btnDesigner")->isVisible());
        EXPECT_TRUE(reader.findChild<QLineEdit*>("nedtBarkod")->hasFocus());
        reader.close();
    });
    readIn(card->term);
}

TEST_F(BarcodeReading, OnItsOwnShowsThePartsAndWaitsForTheNextScan) {
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    auto& reader = ui::openDataMatrixReader(sessionWindowHost(), area);
    QPointer<TFrmKarekodBarkod> alive = &reader;
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    auto* barcode = reader.findChild<QLineEdit*>("nedtBarkod");
    EXPECT_FALSE(reader.findChild<QPushButton*>("btnDesigner")->isVisible());
    barcode->setFocus();
    QTest::keyClicks(barcode, scan);
    QTest::keyClick(barcode, Qt::Key_Return);
    EXPECT_EQ(reader.findChild<QLineEdit*>("nedtSerial")->text(), "SER001");
    EXPECT_EQ(reader.findChild<QLineEdit*>("NedtExpDate")->text(), "261231");
    EXPECT_TRUE(barcode->hasFocus());
    EXPECT_TRUE(reader.isVisible());

    reader.findChild<QPushButton*>("btnDelete")->click();
    EXPECT_TRUE(barcode->text().isEmpty());
    EXPECT_TRUE(reader.findChild<QLineEdit*>("nedtLotNo")->text().isEmpty());

    reader.findChild<QCheckBox*>("chbPosition")->click();
    EXPECT_TRUE(reader.isWindow());
    EXPECT_TRUE(reader.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    reader.findChild<QCheckBox*>("chbPosition")->click();
    EXPECT_FALSE(reader.isWindow());

    reader.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(alive, nullptr);
}

TEST(KeySequences, TypeAsThePersonWould) {
    startToolkit();
    const std::pair<QString, QString> cases[] = {
        {"ab+c", "abC"}, {"{+}{{}{}}", "+{}"}, {"abc{LEFT 2}{BS}x", "xbc"}, {"ab{HOME}^(a)z", "z"}, {"1~2", "12"},
    };
    for (const auto& [keys, typed] : cases) {
        QLineEdit edit;
        edit.show();
        edit.setFocus();
        QApplication::setActiveWindow(&edit);
        ui::sendKeySequence(edit, keys);
        EXPECT_EQ(edit.text(), typed) << keys.toStdString();
    }
    QLineEdit edit;
    EXPECT_THROW(ui::sendKeySequence(edit, "a{NOPE}"), ui::EKavrinWarning);
    EXPECT_TRUE(edit.text().isEmpty());
}

} // namespace
} // namespace talvoren
