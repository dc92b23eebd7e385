#pragma once

#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_line.hpp"

#include <memory>
#include <optional>
#include <string>

namespace talvoren {

/// The arguments of one Kumule, by name; the date is the receipt's unless given.
struct Entry {
    char kind = '0';
    char sub = 'X';
    std::string code;
    std::string parcel;
    double price = 0;
    std::string configuration;
    std::string salesman;
    double discount = 0;
    double gross = 0;
    double quantity = 0;
    double vat = 0;
    std::int32_t localDepo = 0;
    std::optional<std::int32_t> date;
};
void stage(TPosObj& engine, const Entry& entry);

/// Quantities and amounts that differ only by the error of the sums that made them, as 0.1 × 3 and 0.3 do.
bool sameFigure(double a, double b);
/// a ≤ b, or the same figure.
inline bool atMost(double a, double b) {
    return a <= b || sameFigure(a, b);
}

/// Loyalty points of the receipt, for its customer; the next receipt starts from none.
void stagePoints(TPosObj& engine);

/// Adds to each line's discount the receipt discount's percent of what the line has left. A receipt whose total is 0
/// has no percent.
void spreadReceiptDiscount(TPosObj& engine);
/// The same, only for a positive receipt discount and a receipt with lines.
void spreadPositiveReceiptDiscount(TPosObj& engine);

/// The reader of one register family. It lives for one file, is handed each line that is not empty, and works on the
/// engine's receipt state, its line records and its staging.
class RegisterParser {
public:
    explicit RegisterParser(TPosObj& engine) : engine_{engine} {}
    virtual ~RegisterParser() = default;
    RegisterParser(const RegisterParser&) = delete;
    RegisterParser& operator=(const RegisterParser&) = delete;

    virtual void Satir(int index) = 0;

protected:
    RegisterLine line(int index) const { return RegisterLine{engine_.Satirlar.at(static_cast<std::size_t>(index))}; }
    ReceiptState& receipt() { return engine_.Fis; }
    char documentType() const { return engine_.Fis.BelgeTipi; }
    /// A new record at the end of the receipt's lines.
    FisKalemi& newLine();
    /// With IlkTarih only the file's first receipt sets the date.
    void setReceiptDate(std::int32_t day);
    void stage(const Entry& entry) { talvoren::stage(engine_, entry); }
    void payment(const std::string& type, bool isReturn, double amount) { engine_.OdemeKumule(type, isReturn, amount); }
    /// A receipt begins: its header closes the one before.
    void beginReceipt();

    TPosObj& engine_;
};

std::unique_ptr<RegisterParser> ibmGeniusParser(TPosObj& engine);
std::unique_ptr<RegisterParser> ibmSpsParser(TPosObj& engine);
std::unique_ptr<RegisterParser> ibmPosParser(TPosObj& engine);
std::unique_ptr<RegisterParser> interposParser(TPosObj& engine);
std::unique_ptr<RegisterParser> ncr7400Parser(TPosObj& engine);
std::unique_ptr<RegisterParser> siemensMarketParser(TPosObj& engine);
std::unique_ptr<RegisterParser> bbcParser(TPosObj& engine);

/// The reader of the engine's register type.
std::unique_ptr<RegisterParser> parserFor(TPosObj& engine);

} // namespace talvoren
