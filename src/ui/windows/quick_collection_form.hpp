/*
 * Declares a window that takes a sheet and a desk from its caller, gathers collection rows and
 * hands back the result through accepted() and answer(). Its work is driven by signals: build()
 * connects the fields, the lookup buttons, OK and Cancel to the private handlers, and layOut()
 * then places the same controls. The controls are members held by value, so the handlers read and
 * write them directly, alongside the shared row list and state flags.
 */
#pragma once

#include "platform/windows/collection_windows.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/form_hooks.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/string_grid.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace talvoren::ui {

/// How a cash invoice is paid: a row for each collection in cash or by a card contract. The rows are checked by the
/// server as each is entered, and OK leaves only when they make up the invoice's amount.
class TfrmHizliTahsilat final : public TKavForm {
    Q_OBJECT

public:
    TfrmHizliTahsilat(WindowHost& host, const QuickCollectionSheet& sheet, CollectionDesk& desk);

    bool accepted() const { return accepted_; }
    QuickCollectionAnswer answer() const;

protected:
    void FormCreate() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void layOut();
    void AlanlariAyarla();
    void BaslikAyarla();
    void setUpGrid();
    void widenToGrid();
    void topPanelExit(const TKavEdit& left);
    /// The lookup window over a table, its answer written into `edit`.
    void lookUp(TKavEdit& edit, const LookupRequest& request);
    void lookUpDocument();
    bool CariKontrol();
    void pnlUstExit();
    void KilitAyarla(bool locked);
    // Runs on textChanged, which Qt also emits when code sets the text, so it follows a lookup's
    // answer as well as typing; TahsilatTipiExit() waits until the field is left.
    void TahsilatTipiChange();
    void TahsilatTipiExit();
    void DovizTipiExit();
    void KurEnter();
    void TutarEnter();
    void KartNoExit();
    void codeExit(TKavEdit& edit, CollectionDesk::Code kind);
    void numberExit(TKavEdit& edit);
    void storeRow();
    void deleteRow(int index);
    void YeniSatiraGec();
    void clearEntry();
    void ToplamlariGoster();
    void showRows();
    CollectionEntry typedRow() const;
    double number(const TKavEdit& edit) const;
    QString amountText(double amount, int decimals) const;
    void refocus(QWidget& control);
    void refuse(const QString& text);
    QWidget* controlNamed(const std::string& name);

    QuickCollectionSheet sheet_;
    // Held by reference, so the caller's desk must outlive the window.
    CollectionDesk& desk_;
    std::vector<CollectionEntry> entries_;
    CollectionEntry remembered_; ///< The codes and currency that a new row takes.
    QString rememberedCard_;
    bool changed_ = false;
    // Set by the handler of OK just before it closes the window; Cancel leaves it as it is.
    bool accepted_ = false;
    bool shown_ = false;
    bool storing_ = false;

    // Members are destroyed in reverse order, so a child declared below its parent goes first and
    // detaches itself. Declare a control above its panel and the panel's destructor would delete a
    // member that was not made with new.
    QWidget pnlUst_{this};
    QLabel CariKodu_L_{"Cari Kodu", &pnlUst_};
    TKavEdit CariKodu_{&pnlUst_};
    QToolButton CariKoduRhb_{&pnlUst_};
    QLineEdit CariKoduAck_{&pnlUst_};
    QLabel BelgeNo_L_{"Belge No", &pnlUst_};
    TKavEdit BelgeNo_{&pnlUst_};
    QToolButton BelgeNoRhb_{&pnlUst_};
    QLabel IsTarih_L_{"İşlem Tarihi", &pnlUst_};
    TKavEdit IsTarih_{&pnlUst_};

    QWidget pnlInfo_{this};
    QLabel lblInfo1_{&pnlInfo_};
    QLabel lblInfo2_{&pnlInfo_};

    QWidget pnlTahsilat_{this};
    TKavEdit TahsilatTipi_{&pnlTahsilat_};
    QToolButton TahsilatTipiRhb_{&pnlTahsilat_};
    QLineEdit TahsilatTipiAck_{&pnlTahsilat_};
    TKavEdit TaksitSayisi_{&pnlTahsilat_};
    TKavEdit DovizTipi_{&pnlTahsilat_};
    QToolButton DovizTipiRhb_{&pnlTahsilat_};
    TKavEdit DovizTutari_{&pnlTahsilat_};
    TKavEdit Kur_{&pnlTahsilat_};
    TKavEdit Tutar_{&pnlTahsilat_};
    TKavEdit KartNo_{&pnlTahsilat_};
    TKavEdit CRapKod1_{&pnlTahsilat_};
    TKavEdit CRapKod2_{&pnlTahsilat_};
    TKavEdit ProjeKodu_{&pnlTahsilat_};
    TKavEdit PlasiyerKodu_{&pnlTahsilat_};
    TKavEdit ReferansKodu_{&pnlTahsilat_};
    // Follows the last entry field in the Tab order and precedes the grid.
    QLineEdit golge_text_{&pnlTahsilat_};

    TStrGrid xgTahsilat_{this};

    QWidget pnlAlt_{this};
    QLabel pnlNakit_{"Nakit", &pnlAlt_};
    QLabel pnlKart_{"Kart", &pnlAlt_};
    QLabel pnlToplam_{"Toplam", &pnlAlt_};
    QStatusBar sbInfo_{&pnlAlt_};
    QLabel cashTotal_{&sbInfo_};
    QLabel cardTotal_{&sbInfo_};
    QLabel total_{&sbInfo_};

    QWidget pnlMenu_{this};
    QPushButton btnTamam_{"Tamam", &pnlMenu_};
    QPushButton btnIptal_{"İptal", &pnlMenu_};
};

} // namespace talvoren::ui
