#pragma once

#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "root/session/operation_type.hpp"
#include "server/built_in_ports.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/forwarding_host.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/main_form_stand_in.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

namespace talvoren {
// A namespace of its own, so that each test file that includes it has the same fixture.
namespace form_tests {

using test::TestCompany;
using test::TestSession;
using testing::ElementsAre;
using ui::Msg;
using ui::TKavEdit;

/// A card over one account, as a descendant form builds it: a bound name, a bound payment term, a check box with its
/// label, a button and a grid. F5 saves the account.
class AccountForm : public ui::TKavForm {
public:
    AccountForm(WindowHost& host, TXQuery& account)
        : TKavForm{host, nullptr, ui::WithModule{5, 12}}, account_{account} {
        name.setObjectName("CARI_ISIM");
        name.bind(bindField(account, "CARI_ISIM"));
        term.setObjectName("VADE_GUNU");
        term.bind(bindField(account, "VADE_GUNU"));
        vat.setObjectName("KDV__1");
        vatLabel.setObjectName("KDV_L");
        save.setObjectName("btnKaydet");
        save.setText("&Kaydet");
        ui::setTag(save, -16);
        grid.setObjectName("grdHareket");
        for (auto* control : std::initializer_list<QWidget*>{&name, &term, &vat, &save, &grid})
            layout_.push_back(control);
        int top = 4;
        for (auto* control : layout_) control->setGeometry(4, std::exchange(top, top + 28), 200, 24);
        grid.setGeometry(4, 120, 300, 120);
        resize(320, 260);
    }

    std::vector<ui::RecordCommand> commands;
    TKavEdit name{this};
    TKavEdit term{this};
    QCheckBox vat{"KDV", this};
    QLabel vatLabel{"KDV oranı", this};
    QPushButton save{this};
    ui::TStrGrid grid{this};

protected:
    std::optional<std::int32_t> windowMessage(const ui::WindowMessage& message) override {
        if (message.id != Msg::recordCommand) return TKavForm::windowMessage(message);
        commands.push_back(static_cast<ui::RecordCommand>(message.wParam));
        if (commands.back() == ui::RecordCommand::post) account_.Post();
        return 0;
    }

private:
    TXQuery& account_;
    std::vector<QWidget*> layout_;
};

/// The session's host, with what the keys and the system menu hand the server written down.
class KeysHost final : public test::ForwardingHost {
public:
    void debugOutput(const std::string& tag, const std::string& text) const override {
        debug.push_back(tag + " " + text);
    }
    bool openCard(const std::string& code) override {
        cards.push_back(code);
        return true;
    }
    void setModuleOperationKind(const std::string& code) override { operationKinds.push_back(code); }
    bool voucherExists(const std::string& key) const override { return key == "FAT-7"; }
    bool voucherLocked(const std::string& key) const override { return locked && key == "FAT-7"; }
    FormSession session() const override {
        auto values = real_.session();
        values.menuFont = values.menuFont || menuFont;
        return values;
    }
    void openVoucher(const std::string& key) override { vouchers.push_back(key); }

    bool locked = false;
    bool menuFont = false;
    mutable std::vector<std::string> debug;
    std::vector<std::string> cards, operationKinds, vouchers;
};

/// A form whose record is posted to the ledger under the integration key FAT-7.
class PostedForm final : public ui::TKavForm, public ui::IFormEntegrasyon {
public:
    explicit PostedForm(WindowHost& host) : TKavForm{host, nullptr, ui::WithModule{7, 3}} { resize(200, 100); }
    QString EntegRefKeyAl() override { return "FAT-7"; }
};

class Forms : public testing::Test {
protected:
    Forms() {
        test::startToolkit();
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT WHERE CARI_KOD = 'M002'");
    }

    /// Shown and active, as a person finds it.
    AccountForm& open() {
        form.emplace(sessionWindowHost(), account);
        form->show();
        QApplication::setActiveWindow(&*form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*form));
        return *form;
    }

    static void type(QWidget& control, const QString& text) {
        control.setFocus();
        QTest::keyClicks(&control, text);
    }

    TestCompany demo;
    TestSession session{demo};
    TXQuery account;
    std::optional<AccountForm> form;
};

} // namespace form_tests
} // namespace talvoren
