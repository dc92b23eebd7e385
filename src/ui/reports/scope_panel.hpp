#pragma once

#include "platform/windows/scope_windows.hpp"
#include "ui/controls/db_number.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/small_controls.hpp"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>

namespace talvoren::ui {

/// The plant and branch of a master record on a card's page: two code edits with their lookups and names, a button
/// each that makes the record common to every plant or branch (-1), and a link to the branches that a record common
/// to all excludes. What may be changed follows from the session's own plant and branch, which the owner gives.
class TSubeIsletme : public QFrame {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TPanel,TCustomPanel,TCustomControl")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(QLabel* IsletmeKoduLbl READ IsletmeKoduLbl)
    Q_PROPERTY(talvoren::ui::TDBNumber* IsletmeKodu READ IsletmeKodu)
    Q_PROPERTY(talvoren::ui::TRehberBtn* IsletmeKoduRhb READ IsletmeKoduRhb)
    Q_PROPERTY(QLineEdit* IsletmeKoduAck READ IsletmeKoduAck)
    Q_PROPERTY(QPushButton* IsletmelerdeOrtakBtn READ IsletmelerdeOrtakBtn)
    Q_PROPERTY(QLabel* SubeKoduLbl READ SubeKoduLbl)
    Q_PROPERTY(talvoren::ui::TDBNumber* SubeKodu READ SubeKodu)
    Q_PROPERTY(talvoren::ui::TRehberBtn* SubeKoduRhb READ SubeKoduRhb)
    Q_PROPERTY(QLineEdit* SubeKoduAck READ SubeKoduAck)
    Q_PROPERTY(QPushButton* SubelelerdeOrtakBtn READ SubelelerdeOrtakBtn)
    Q_PROPERTY(QLabel* SubeHaricLbl READ SubeHaricLbl)
    Q_PROPERTY(QString DataFieldIsletme READ DataFieldIsletme)
    Q_PROPERTY(QString DataFieldSube READ DataFieldSube)

public:
    /// Common to every plant, or to every branch of the plant.
    static constexpr std::int16_t common = -1;
    enum class Check { ok = 0, unknownPlant = 1, unknownBranch = 2 };

    explicit TSubeIsletme(QWidget* parent = nullptr);
    ~TSubeIsletme() override;

    TKavLabel* IsletmeKoduLbl() { return &plantLabel_; }
    TDBNumber* IsletmeKodu() { return &plant_; }
    TRehberBtn* IsletmeKoduRhb() { return &plantLookup_; }
    QLineEdit* IsletmeKoduAck() { return &plantName_; }
    QPushButton* IsletmelerdeOrtakBtn() { return &allPlants_; }
    TKavLabel* SubeKoduLbl() { return &branchLabel_; }
    TDBNumber* SubeKodu() { return &branch_; }
    TRehberBtn* SubeKoduRhb() { return &branchLookup_; }
    QLineEdit* SubeKoduAck() { return &branchTitle_; }
    QPushButton* SubelelerdeOrtakBtn() { return &allBranches_; }
    TKavLabel* SubeHaricLbl() { return &exclusions_; }
    /// The fields of the record that the edits show, as its `DataSource` names them.
    QString DataFieldIsletme() const { return plant_.DataField(); }
    QString DataFieldSube() const { return branch_.DataField(); }

    /// Where the panel reads plants and branches; it must outlive the panel.
    void setDesk(ScopeDesk* desk) { desk_ = desk; }
    /// The record shown and edited; it must outlive the panel, or be replaced first. Binds both edits.
    void setDataSource(ScopeRecord* record);
    ScopeRecord* DataSource() const { return record_; }

    // Set by the owner from the session before use.
    bool IsletmeSecilebilir = false;
    bool SubeSecilebilir = false;
    std::int16_t OturumIsletmeKodu = 0;
    /// Range error outside 16 bits.
    void setOturumSubeKodu(std::int64_t code);
    std::int16_t OturumSubeKodu() const { return sessionBranch_; }
    bool Kilitli = false;

    /// The owner's usual set-up from the session: who may choose what, the session's codes, both restrictions.
    void Hazirla(const ScopeSession& session);
    void IsletmeKisitiHazirla();
    void SubeKisitiHazirla();
    void DenetimleriAyarla(bool plantEnabled, bool branchEnabled);
    /// A new record of the owner takes its scope.
    void YeniKayitHazirla();
    /// Before the owner saves; the owner moves the focus to the edit that failed.
    Check KodlariDogrula();
    void AciklamalariGoster();
    void KendiIsletmesineKilitle();
    void BaglantiAyarla(bool force);
    void BaglantiyiYenile() { BaglantiAyarla(true); }

    /// The restrictions that the lookups were given.
    QString plantRestriction() const;
    QString branchRestriction() const;

    // In a layout the panel keeps its own size, and gives up no more than the room right of its buttons.
    QSize sizeHint() const override { return {366, 110}; }
    QSize minimumSizeHint() const override { return {322, 110}; }

private:
    void place();
    void captions();
    void plantExit();
    void branchExit();
    void allPlantsClick();
    void allBranchesClick();
    void exclusionsClick();
    void setGroupEnabled(bool plant, bool enabled);
    void linkExclusions();
    void bindEdits(bool bound);
    QString commonWord() const;
    std::optional<std::int16_t> editValue(const TDBNumber& edit) const;
    /// The edit's text as a whole number, written back: a blank or unreadable one is 0.
    std::int16_t normalised(TDBNumber& edit);
    void setField(TDBNumber& edit, std::int16_t value);
    /// The panel's own switch: a page of the card that is not in front, or a form not yet shown, hides it too.
    bool shown() const { return !isHidden(); }
    ScopeDesk& desk() const;
    template <typename Handler>
    void guarded(Handler handler);

    TKavLabel plantLabel_{this};
    TDBNumber plant_{this};
    TRehberBtn plantLookup_{this};
    QLineEdit plantName_{this};
    QPushButton allPlants_{this};
    TKavLabel branchLabel_{this};
    TDBNumber branch_{this};
    TRehberBtn branchLookup_{this};
    QLineEdit branchTitle_{this};
    QPushButton allBranches_{this};
    TKavLabel exclusions_{this};

    ScopeDesk* desk_ = nullptr;
    ScopeRecord* record_ = nullptr;
    ScopeRecord* parked_ = nullptr;
    std::int16_t sessionBranch_ = 0;
    bool captioned_ = false;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The scope of a record that a form keeps itself, in two numbers of its own that the panel writes into.
class ValueScopeRecord final : public ScopeRecord {
public:
    struct Record {
        std::string table;
        std::function<std::string()> code;
        /// The record is one that the table holds.
        std::function<bool()> stored;
    };

    /// The numbers must outlive this, and the fields that it gives.
    ValueScopeRecord(std::int32_t& plant, std::int32_t& branch, Record record);

    std::unique_ptr<BoundField> plantField() override;
    std::unique_ptr<BoundField> branchField() override;
    std::string table() const override { return record_.table; }
    std::string code() const override { return record_.code ? record_.code() : std::string{}; }
    bool stored() const override { return record_.stored && record_.stored(); }

private:
    std::int32_t& plant_;
    std::int32_t& branch_;
    Record record_;
};

} // namespace talvoren::ui
