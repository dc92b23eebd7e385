#pragma once

#include "platform/windows/record_documents.hpp"
#include "ui/forms/class_names.hpp"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <array>
#include <memory>
#include <optional>

namespace talvoren::ui {

/// The kinds of record whose documents EVRAK keeps; the ordinal is TABLOTIPI.
enum class TTableType {
    ttGenel,
    ttStok,
    ttCari,
    ttPersonel,
    ttDemirbas,
    ttUAKAriza,
    ttUAKMas,
    ttDagPlasiyer,
    ttBnkSubeSabit,
    ttBnkHesSabit,
    ttKullanP,
    ttFatura,
    ttSiparis,
    ttTeklif,
    ttCrmSatAkt,
    ttCrmPazarAkt,
    ttCrmPazarAktNot,
    ttCrmAday,
    ttCrmFirsat,
    ttIsemri,
    ttCrmSkySabit,
    ttCrmAnkSabit,
    ttCekSenet,
    ttDisTicTbl
};

/// The name that the picture library knows a kind of record by ("Stok", "Sipariş").
QString tableTypeName(TTableType type);

/// A panel beside a card that shows the documents stored for its record: pictures as pictures, other files by the icon
/// of their type. Its bar moves through them, adds, replaces, deletes and lists them through the picture library,
/// stretches the picture, opens the document with its program and shows what is known of it. Files dropped on it are
/// added, with the same right as the add button.
class TKavImage : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int TableType READ tableTypeOrdinal WRITE setTableTypeOrdinal)
    Q_PROPERTY(QString Code READ Code WRITE setCode)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)

public:
    enum Button { first, prior, next, last, add, replace, remove, list, stretch, open, information };
    static constexpr int buttonCount = 11;

    explicit TKavImage(QWidget* parent = nullptr);
    ~TKavImage() override;

    TTableType TableType() const { return tableType_; }
    void setTableType(TTableType type);
    QString Code() const { return code_; }
    /// Trimmed; another code lists that record's documents.
    void setCode(const QString& code);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    /// The picture shown; null when none is.
    const QImage& Picture() const { return picture_; }

    QToolButton& button(Button which) const { return *buttons_[which]; }
    /// The document shown, when there is one.
    const StoredDocument* current() const;
    bool listOpen() const { return open_; }
    bool informationOpen() const { return strip_.height() > 1; }
    QString informationText() const { return strip_.text(); }
    /// Files dropped from the desktop: each is added as the add button adds one, and so with the same right.
    void filesDropped(const QStringList& paths);

signals:
    void OnFileOpened(talvoren::ui::TKavImage* panel, int number, const QString& description, const QString& fileName);
    void OnPictureShown(talvoren::ui::TKavImage* panel, int number, const QString& description,
                        const QString& fileName);

protected:
    /// A descendant lists pictures alone.
    void setPicturesOnly(bool only) { picturesOnly_ = only; }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBar();
    void dressButtons();
    void layOut();
    void reload();
    void showCurrent();
    void showPicture(const StoredDocument& document);
    void showFileIcon(const StoredDocument& document);
    void clearPicture();
    void setInformation(bool open);
    void press(Button which);
    void move(Button which);
    void store(bool insert);
    void choose();
    void deleteCurrent();
    void openCurrent();
    void toggleMaximised();
    bool may(RecordDocuments::Right right) const;
    RecordDocuments* documents();
    QString message(int number) const;
    int tableTypeOrdinal() const { return static_cast<int>(tableType_); }
    void setTableTypeOrdinal(int type) { setTableType(static_cast<TTableType>(type)); }

    TTableType tableType_ = TTableType::ttGenel;
    QString code_;
    bool readOnly_ = false;
    bool picturesOnly_ = false;
    bool querying_ = true;
    bool open_ = false;
    std::unique_ptr<RecordDocuments> documents_;
    std::vector<StoredDocument> listed_;
    std::size_t at_ = 0;
    std::optional<std::int32_t> shown_;
    QImage picture_;
    QLabel image_{this};
    QLabel strip_{this};
    QLabel icon_{this};
    QWidget bar_{this};
    std::array<QToolButton*, buttonCount> buttons_{};
    bool dressed_ = false;
    bool maximised_ = false;
    QRect savedBounds_;
};

} // namespace talvoren::ui
