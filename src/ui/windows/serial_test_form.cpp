/*
 * Opens a serial port with the settings chosen on the screen and shows the bytes that arrive, so
 * that a connection can be tried out. The constructor selects the sheet's settings and opens the
 * port through connectPort(); a click in a settings group runs that method again, which closes the
 * port and starts afresh. While the port is open a timer calls dataArrived(), which moves bytes
 * from the desk to the text box. That box also carries error messages, in red, and reading()
 * returns its text.
 */
#include "ui/windows/serial_test_form.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

constexpr int weighbridgeProgram = 9;
constexpr int noMessage = -1559; // general message 1559, "Hayır"
constexpr int yesMessage = -1558;
constexpr int noneMessage = -2084;
constexpr int mrOk = 1;
constexpr int settleMs = 250; // after the port closes, before it opens again
constexpr int ports = 8;

// Item 0 is "none", so an item's index equals its port number and can go to the desk unchanged.
// The list grows to hold the given port: 3 gives COM1 to COM8, 12 gives COM1 to COM12.
QStringList comItems(int given) {
    QStringList items{"Hiçbiri"};
    for (int port = 1; port <= std::max(ports, given); ++port) items << QString{"COM%1"}.arg(port);
    return items;
}

} // namespace

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox{caption, parent} {
    setObjectName(name);
    auto* grid = new QGridLayout{this};
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    // Rounds up, so that a last, partly filled column still fits: 5 items in 2 columns give (5 +
    // 1) / 2 = 3 rows. Items run down the columns, so index 3 goes to row 0 of column 1. The
    // column count must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton{items[index].trimmed(), this};
        item->setObjectName(QString{"%1_%2"}.arg(name).arg(index));
        // The button's id is its index, on which setItemIndex() and setItemText() rely.
        group_.addButton(item, index);
        grid->addWidget(item, index % rows, index / rows);
    }
    connect(&group_, &QButtonGroup::idClicked, this, [this] { emit OnClick(); });
}

// An index without a button changes nothing and leaves the selection as it was. setChecked() does
// not raise idClicked, so OnClick is not emitted.
void TRadioGroup::setItemIndex(int index) {
    if (auto* item = group_.button(index)) item->setChecked(true);
}

void TRadioGroup::setItemText(int index, const QString& text) {
    if (auto* item = group_.button(index)) item->setText(text);
}

TfrmCOMTest::TfrmCOMTest(WindowHost& host, const SerialTestSheet& sheet, SerialTestDesk& desk)
    : TKavForm{host, nullptr, WithModule{-1, weighbridgeProgram}},
      desk_{desk},
      rgCom_{"rgCom", "Port", comItems(sheet.port.port), 3, this},
      rgBaud_{"rgBaud",
              "Hız",
              {"Hiçbiri", "110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000",
               "57600", "115200", "128000", "256000"},
              4,
              this},
      // The port is set from the item indexes, so only the words differ from the component's names of its values.
      rgDataBits_{"rgDataBits", "Veri bitleri", {"5 bit", "6 bit", "7 bit", "8 bit"}, 2, this},
      rbStopBits_{"rbStopBits", "Dur bitleri", {"1 bit", "1,5 bit", "2 bit"}, 1, this},
      rgParity_{"rgParity", "Eşlik", {"Yok", "Tek", "Çift", "İşaret", "Boşluk"}, 2, this},
      rgDegerGonder_{"rgDegerGonder", "Değer gönder", {"Hayır", "Evet"}, 1, this} {
    setObjectName("frmCOMTest");
    setWindowTitle("İletişim Portu Testi");
    setWindowFlag(Qt::Dialog);
    const std::pair<QObject*, const char*> names[] = {{&pnInfo_, "pnInfo"},           {&mmData_, "mmData"},
                                                      {&aniBaglanti_, "aniBaglanti"}, {&btnTamam_, "btnTamam"},
                                                      {&btnIptal_, "btnIptal"},       {&polling_, "tmPort"}};
    for (const auto& [component, name] : names) component->setObjectName(name);
    pnInfo_.setVisible(sheet.scaleGiven);
    pnInfo_.setFrameShape(QFrame::Panel);
    pnInfo_.setWordWrap(true);
    mmData_.setReadOnly(true);
    mmData_.setMinimumHeight(60);
    // An equal minimum and maximum make Qt show a busy indicator in place of a percentage.
    aniBaglanti_.setRange(0, 0); // turns while the port is open
    aniBaglanti_.setMaximumHeight(10);
    aniBaglanti_.setTextVisible(false);
    aniBaglanti_.hide();
    btnTamam_.setDefault(true);

    rgCom_.setItemIndex(sheet.port.port);
    rgBaud_.setItemIndex(sheet.port.baudItem);
    rgDataBits_.setItemIndex(sheet.port.dataBitsItem);
    rbStopBits_.setItemIndex(sheet.port.stopBitsItem);
    rgParity_.setItemIndex(sheet.port.parityItem);
    rgDegerGonder_.setItemIndex(sheet.sendRequest ? 1 : 0);
    // A positive interval is raised to at least 5 ms, so 2 becomes 5 and 100 stays; zero or less
    // keeps the member's initial value. This and the request must be set before connectPort() uses
    // them.
    if (sheet.port.pollingMs > 0) pollingMs_ = std::max(sheet.port.pollingMs, 5);
    request_ = sheet.request;

    auto* settings = new QGridLayout;
    settings->addWidget(&rgCom_, 0, 0);
    settings->addWidget(&rgBaud_, 0, 1, 1, 3);
    settings->addWidget(&rgDataBits_, 1, 0);
    settings->addWidget(&rbStopBits_, 1, 1);
    settings->addWidget(&rgParity_, 1, 2);
    settings->addWidget(&rgDegerGonder_, 1, 3, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&aniBaglanti_, 1);
    buttons->addStretch();
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&pnInfo_);
    layout->addLayout(settings);
    layout->addWidget(&mmData_, 1);
    layout->addLayout(buttons);

    connect(&polling_, &QTimer::timeout, this, [this] { dataArrived(); });
    // The first opening uses the sheet's settings and comes before the groups' clicks are
    // connected.
    connectPort();
    for (auto* group : {&rgCom_, &rgBaud_, &rgDataBits_, &rbStopBits_, &rgParity_, &rgDegerGonder_})
        connect(group, &TRadioGroup::OnClick, this, [this] { connectPort(); });
    rgDegerGonder_.setItemText(0, tagText(noMessage));
    rgDegerGonder_.setItemText(1, tagText(yesMessage));
    // Goes back to "no" after the first opening, at which a request the sheet asked for was
    // already due. No click is raised, so the port is not reopened; later openings send when the
    // user picks "yes".
    rgDegerGonder_.setItemIndex(0);
    rgCom_.setItemText(0, tagText(noneMessage));
    rgBaud_.setItemText(0, tagText(noneMessage));

    // Releases the port at once; after Cancel it stays with the desk until the destructor closes
    // it.
    connect(&btnTamam_, &QPushButton::clicked, this, [this] {
        desk_.close();
        setModalResult(mrOk);
        close();
    });
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
}

// Covers each way of leaving the window. The desk's close() may thus be called twice in a row and
// has to accept that.
TfrmCOMTest::~TfrmCOMTest() {
    polling_.stop();
    desk_.close();
}

std::string TfrmCOMTest::reading() const {
    // Qt separates the lines with a single line feed; the caller gets CR LF, as UTF-8.
    return mmData_.toPlainText().replace('\n', "\r\n").toStdString();
}

void TfrmCOMTest::closeEvent(QCloseEvent* event) {
    polling_.stop();
    aniBaglanti_.hide();
    TKavForm::closeEvent(event);
}

// Starts from a clean state whatever happened before: polling stops before the port closes, so no
// tick reads a closed port, and the colour is reset in case the last attempt left it red.
void TfrmCOMTest::connectPort() {
    polling_.stop();
    aniBaglanti_.hide();
    desk_.close();
    mmData_.clear();
    setDataColour(palette().color(QPalette::WindowText));
    // The sleep below blocks the event loop, so without an immediate repaint the old text would
    // stay visible during the wait.
    repaint();
    QThread::msleep(settleMs);
    const auto failure = desk_.open({.port = rgCom_.ItemIndex(),
                                     .baudItem = rgBaud_.ItemIndex(),
                                     .dataBitsItem = rgDataBits_.ItemIndex(),
                                     .stopBitsItem = rbStopBits_.ItemIndex(),
                                     .parityItem = rgParity_.ItemIndex(),
                                     .pollingMs = pollingMs_});
    // Returning here leaves the timer stopped and the busy bar hidden, and no request is sent.
    if (!failure.empty()) return showTrouble("Bağlantı kurulamadı. " + QString::fromStdString(failure));
    aniBaglanti_.show();
    polling_.start(pollingMs_);
    if (rgDegerGonder_.ItemIndex() != 1) return;
    // A refused request does not end the test: polling goes on, and bytes that arrive later are
    // added below the message.
    if (const auto refused = desk_.send(request_); !refused.empty())
        showTrouble("İletişim kanalına veri gönderilemedi. " + QString::fromStdString(refused));
}

void TfrmCOMTest::dataArrived() {
    auto bytes = desk_.received(0);
    if (bytes.empty()) return;
    for (auto& byte : bytes)
        if (static_cast<unsigned char>(byte) < 32) byte = '?';
    // Each poll's bytes start a new line, so a message that arrives over two polls appears on two
    // lines.
    mmData_.appendPlainText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

void TfrmCOMTest::showTrouble(const QString& text) {
    setDataColour(Qt::red);
    mmData_.setPlainText(text);
}

void TfrmCOMTest::setDataColour(const QColor& colour) {
    auto colours = mmData_.palette();
    colours.setColor(QPalette::Text, colour);
    mmData_.setPalette(colours);
}

} // namespace talvoren::ui
