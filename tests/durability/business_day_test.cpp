/*
 * Plays a random trading day twice over, once through the server's scripted objects and once in a
 * small in-memory model, and compares the two after each operation. The model keeps documents by
 * serial number and signed cash sums, and works out account and stock balances afresh from them
 * rather than storing them. run() seeds the generator and loops: drawOne() picks an operation the
 * model allows, the operation calls the server first and changes the model after, then the
 * balances are read from the database with SQL. Documents are linked both ways between source and
 * successor, and each operation must keep both ends in step, because the choice of the next
 * operation and the stock sums rest on those links.
 */
#include "platform/automation/failure.hpp"
#include "platform/base/clock.hpp"
#include "server/library.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <random>

namespace talvoren::test {
namespace {

using testing::IsEmpty;

/// The day's documents as the test sees them, and the balances that follow from them.
struct Books {
    // The order matters: save() uses the value as an index into its array of names.
    enum class Kind { order, note, invoice, purchase };
    struct Line {
        int item; ///< K001 to K005.
        int quantity;
        int price;
    };
    struct Document {
        Kind kind;
        std::string account;
        std::vector<Line> lines;
        /// The order that a note or invoice delivers, or the note that an invoice bills.
        int source = 0;
        /// Of an order, what delivers it; of a note, the invoice that bills it.
        int drawnBy = 0;
    };

    /// The sample's rates of K001 to K005.
    static constexpr std::array<int, 5> vatRates{20, 20, 10, 1, 0};

    // Prices carry no tax, so the rate of the item is added here. Three of K003 at 50 give 3 * 50
    // * 110 / 100 = 165. Quantities, prices and rates are whole numbers, so a total has at most
    // two decimals and the model needs no rounding rule.
    static double total(const Document& document) {
        double sum = 0;
        for (const auto& line : document.lines)
            sum += line.quantity * line.price * (100 + vatRates.at(line.item - 1)) / 100.0;
        return sum;
    }

    /// Debit less credit of each account that has moved.
    std::map<std::string, double> accounts() const {
        // Starts from a copy of the cash sums, which already carry their sign. Orders and notes
        // add nothing; only invoices and purchases move an account.
        auto balances = payments;
        for (const auto& [serial, document] : documents) {
            if (document.kind == Kind::invoice) balances[document.account] += total(document);
            if (document.kind == Kind::purchase) balances[document.account] -= total(document);
        }
        return balances;
    }

    /// Entries less exits of each item that has moved. A billed note has moved the stock, and its invoice has not.
    std::map<int, double> stock() const {
        std::map<int, double> balances;
        for (const auto& [serial, document] : documents) {
            // An invoice drawn straight from an order has a source too, but it does move the
            // stock, hence the test of the source's kind. The lookup needs the note to be still in
            // the model, which holds because only undrawn notes are removed on their own.
            const bool bills = document.kind == Kind::invoice && document.source != 0 &&
                               documents.at(document.source).kind == Kind::note;
            const int sign = document.kind == Kind::purchase ? 1 : -1;
            if (document.kind == Kind::order || bills) continue;
            for (const auto& line : document.lines) balances[line.item] += sign * line.quantity;
        }
        return balances;
    }

    // Keyed by serial number. The ascending order of the map is also the order expectDocuments()
    // expects from the database.
    std::map<int, Document> documents;
    /// What the customers have paid in cash, as a credit, and the suppliers been paid.
    std::map<std::string, double> payments;
};
using Kind = Books::Kind;

Ref<Object> made(Object& maker, std::string_view member, std::initializer_list<Variant> arguments = {}) {
    return maker.callMethod(member, arguments).object();
}

std::int32_t constant(std::string_view name) {
    return serverLibrary().findConstant(name).value();
}

// Serial 7 becomes A00000000000007. The zero padding makes the order of the texts the same as that
// of the numbers.
std::string numbered(int serial) {
    return fmt::format("A{:014}", serial);
}

/// Runs a day of orders, deliveries, billings, copies, deletions and cash payments, drawn at random, through the
/// objects that clients use, and holds the balances of the database against those of its own model.
class BusinessDay : public testing::Test {
protected:
    BusinessDay() {
        demo.addSample();
        demo.execute("UPDATE TBLSFATUPRM SET IRSSAKLANSIN = 'E', FAT_SIPARIS_TAKIBI = 'E'\n"
                     "UPDATE TBLAFATUPRM SET IRSSAKLANSIN = 'E', FAT_SIPARIS_TAKIBI = 'E'");
        // A session reads the parameters once.
        company = made(*kernel, "yeniSirket", {0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0});
    }

    // Stops at the first failure, since later differences would only repeat it. The seed is in the
    // trace, so a failing day can be drawn again.
    void run(int operations) {
        const auto* given = std::getenv("TALVOREN_SEED");
        const auto seed = given ? static_cast<unsigned>(std::stoul(given)) : std::random_device{}();
        SCOPED_TRACE(fmt::format("TALVOREN_SEED={}", seed));
        random.seed(seed);
        for (int operation = 1; operation <= operations && !HasFailure(); ++operation) {
            // An exception becomes a test failure that names the operation. The trace below comes
            // after the call because `doing` is set only once the operation has been drawn.
            try {
                drawOne();
            } catch (...) {
                ADD_FAILURE() << fmt::format("operation {}, {}: {}", operation, doing, currentFailure().description);
                break;
            }
            SCOPED_TRACE(fmt::format("operation {}: {}", operation, doing));
            expectBalances();
            if (operation % 50 == 0 || operation == operations) expectDocuments();
        }
        EXPECT_THAT(faultsInBooks(demo), IsEmpty());
    }

private:
    // Both ends are included. Each call advances the shared generator, so adding, dropping or
    // reordering a draw changes the whole day that a given seed produces.
    int draw(int from, int to) { return std::uniform_int_distribution{from, to}(random); }

    template <typename Test>
    std::vector<int> serials(const Test& test) const {
        std::vector<int> found;
        for (const auto& [serial, document] : books.documents)
            if (test(document)) found.push_back(serial);
        return found;
    }

    /// Carries out one operation that the model allows.
    void drawOne() {
        const auto of = [&](Kind kind, bool drawn) {
            return serials([=](const Books::Document& document) {
                return document.kind == kind && (document.drawnBy != 0) == drawn;
            });
        };
        const auto openOrders = of(Kind::order, false);
        const auto openNotes = of(Kind::note, false);
        const auto invoices = serials([](const auto& document) { return document.kind == Kind::invoice; });
        const auto plainInvoices =
            serials([](const auto& document) { return document.kind == Kind::invoice && document.source == 0; });
        const auto purchases = serials([](const auto& document) { return document.kind == Kind::purchase; });
        // Needs a list that is not empty; the callers below check that first.
        const auto any = [&](const std::vector<int>& found) { return found.at(draw(0, int(found.size()) - 1)); };

        // Out of twenty: what the day adds outweighs what it takes away.
        const int choice = draw(1, 20);
        // The limits are cumulative: a 5 passes the first two and saves an order, which 4 to 6 do.
        // Where an operation has nothing to work on, another takes its place, so even the first
        // draw on empty books does something.
        if (choice <= 2) return save(Kind::invoice, customer());
        if (choice <= 3) return save(Kind::purchase, supplier());
        if (choice <= 6) return save(Kind::order, customer());
        if (choice <= 9) return openOrders.empty() ? save(Kind::order, customer()) : deliver(any(openOrders));
        if (choice <= 12) return openNotes.empty() ? save(Kind::invoice, customer()) : bill(any(openNotes));
        if (choice <= 13) return plainInvoices.empty() ? save(Kind::invoice, customer()) : copy(any(plainInvoices));
        if (choice <= 15) return invoices.empty() ? pay(customer()) : remove(any(invoices));
        if (choice <= 16) {
            // The coin is tossed only when both lists have entries; otherwise the one with entries
            // is taken. Both hold undrawn documents only, so no remaining document loses its
            // source.
            const auto& open = openNotes.empty() || (!openOrders.empty() && draw(0, 1)) ? openOrders : openNotes;
            return open.empty() ? pay(supplier()) : remove(any(open));
        }
        if (choice <= 17) return purchases.empty() ? pay(supplier()) : remove(any(purchases));
        return pay(draw(0, 2) > 0 ? customer() : supplier());
    }

    std::string customer() { return draw(0, 1) ? "M001" : "M002"; }
    std::string supplier() { return draw(0, 1) ? "S001" : "S002"; }

    static std::int32_t kindOf(const Books::Document& document) {
        switch (document.kind) {
        case Kind::order: return constant("ftSSip");
        case Kind::note: return constant("ftSIrs");
        case Kind::invoice: return constant("ftSFat");
        case Kind::purchase: return constant("ftAFat");
        }
        return -1;
    }

    /// A new document, numbered next. The caller saves it, or has a conversion save it.
    Ref<Object> pending(Books::Document document, int& serial) {
        // Numbers are not given out again after a deletion, so a serial is always a new key in the
        // model.
        serial = ++lastSerial;
        const auto object = made(*kernel, "yeniFatura", {company, kindOf(document)});
        const auto header = made(*object, "Ust");
        header->putProperty("CariKod", document.account);
        header->putProperty("FATIRS_NO", numbered(serial));
        // The price is given without tax, matching total(), which adds the rate on top.
        header->putProperty("KDV_DAHILMI", false);
        // The conversions pass a document without lines, so this adds none and the lines come from
        // the source document.
        for (const auto& line : document.lines) {
            const auto added = made(*object, "kalemYeni", {fmt::format("K00{}", line.item)});
            added->putProperty("STra_GCMIK", line.quantity);
            added->putProperty("STra_BF", line.price);
        }
        return object;
    }

    Ref<Object> loaded(int serial) {
        const auto& document = books.documents.at(serial);
        const auto object = made(*kernel, "yeniFatura", {company, kindOf(document)});
        object->callMethod("OkuUst", {numbered(serial), document.account});
        object->callMethod("OkuKalem");
        return object;
    }

    void save(Kind kind, const std::string& account) {
        const std::array names{"order", "note", "invoice", "purchase"};
        // Set before the work starts, so that a failure can name it; lastSerial + 1 is the number
        // pending() is about to take.
        doing = fmt::format("save {} {}", names.at(static_cast<std::size_t>(kind)), lastSerial + 1);
        Books::Document document{kind, account};
        for (int line = draw(1, 3); line > 0; --line)
            document.lines.push_back({draw(1, 5), draw(1, 9), 5 * draw(1, 40)});
        int serial = 0;
        pending(document, serial)->callMethod("kayitYeni");
        // Entered only after the server has saved. If the call throws, the model stays as it was.
        books.documents.emplace(serial, std::move(document));
    }

    void deliver(int order) {
        doing = fmt::format("deliver {} as {}", order, lastSerial + 1);
        // A copy, so the order in the model keeps its own kind and links. The new document
        // inherits the lines, as a full delivery does.
        auto document = books.documents.at(order);
        // Two times in three a note, else an invoice directly.
        document.kind = draw(0, 2) > 0 ? Kind::note : Kind::invoice;
        document.source = order;
        int serial = 0;
        loaded(order)->callMethod("Siparis2IrsFat", {pending({document.kind, document.account}, serial)});
        books.documents.at(order).drawnBy = serial;
        books.documents.emplace(serial, std::move(document));
    }

    void bill(int note) {
        doing = fmt::format("bill {} as {}", note, lastSerial + 1);
        auto document = books.documents.at(note);
        document.kind = Kind::invoice;
        // The source is now the note and no longer the order; the order is reached through the
        // note, as remove() does.
        document.source = note;
        document.drawnBy = 0;
        int serial = 0;
        loaded(note)->callMethod("Irsaliye2Fatura", {pending({Kind::invoice, document.account}, serial)});
        books.documents.at(note).drawnBy = serial;
        books.documents.emplace(serial, std::move(document));
    }

    void copy(int invoice) {
        doing = fmt::format("copy {} as {}", invoice, lastSerial + 1);
        auto document = books.documents.at(invoice);
        // No pending() object is needed here, so the number is taken directly. The copied entry
        // has source 0 and therefore moves stock in its own right.
        const int serial = ++lastSerial;
        loaded(invoice)->callMethod("Kopyala", {numbered(serial), false, false, false, true});
        books.documents.emplace(serial, std::move(document));
    }

    /// An invoice that bills a note opens it again, or takes it along.
    void remove(int serial) {
        // Copied by value, because the entry is erased below while its source is still needed.
        const auto document = books.documents.at(serial);
        const bool bills = document.source != 0 && books.documents.at(document.source).kind == Kind::note;
        const bool withNote = bills && draw(0, 1) == 1;
        doing = fmt::format("delete {}{}", serial, withNote ? " with its note" : "");
        loaded(serial)->callMethod(withNote ? "IrsaliyeBagliFaturaSil" : "kayitSil");
        books.documents.erase(serial);
        if (withNote) {
            // Read before the note is erased. Take order 3, note 5 and invoice 8: deleting 8 with
            // its note removes 5 as well and opens 3 again, while deleting 8 alone opens 5 and
            // leaves 3 drawn by 5.
            const int order = books.documents.at(document.source).source;
            books.documents.erase(document.source);
            if (order != 0) books.documents.at(order).drawnBy = 0;
        } else if (document.source != 0) {
            books.documents.at(document.source).drawnBy = 0;
        }
    }

    /// A customer pays in cash, or a supplier is paid.
    void pay(const std::string& account) {
        const bool fromCustomer = account.starts_with('M');
        // From 0.01 to 400.00, drawn in hundredths.
        const double amount = draw(1, 40000) / 100.0;
        doing = fmt::format("pay {} {}", account, amount);
        const auto cash = made(*kernel, "yeniKasa", {company});
        cash->putProperty("KsMas_Kod", "00");
        cash->putProperty("Tarih", DateTime::of(2026, 6, 15));
        cash->putProperty("Tip", "C");
        cash->putProperty("IO", fromCustomer ? "G" : "C");
        cash->putProperty("Kod", account);
        cash->putProperty("Tutar", amount);
        cash->putProperty("Aciklama", "Ödeme");
        EXPECT_TRUE(cash->callMethod("KasaIslem", {constant("tkCariOdeme")}).toBool());
        // A customer billed 120 who pays 100 stands at 20; a supplier owed 120 and paid 100 goes
        // from -120 to -20.
        books.payments[account] += fromCustomer ? -amount : amount;
    }

    void expectBalances() {
        // Not const, since looking up an account that has not moved inserts it with a balance of
        // 0.
        auto accounts = books.accounts();
        for (const auto& row : demo.rows("SELECT CARI_KOD, CM_BORCT - CM_ALACT FROM TBLCASABIT"))
            EXPECT_NEAR(std::stod(row.substr(row.find('|') + 1)), accounts[row.substr(0, row.find('|'))], 0.005) << row;

        const auto stock = books.stock();
        // Goes through the five items rather than the model's entries, so an item that has not
        // moved is held to zero; ISNULL gives the same zero when no row matches.
        for (int item = 1; item <= 5; ++item) {
            const auto balance =
                demo.row(fmt::format("SELECT ISNULL(SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK), 0) FROM TBLSTOKPH "
                                     "WHERE STOK_KODU = 'K00{}' AND DEPO_KODU = 0",
                                     item));
            EXPECT_NEAR(std::stod(balance), stock.contains(item) ? stock.at(item) : 0, 1e-9) << "K00" << item;
        }
    }

    /// Every document that the model has, and no other.
    void expectDocuments() {
        std::vector<std::string> expected;
        for (const auto& [serial, document] : books.documents)
            expected.push_back(fmt::format("{}|{}", numbered(serial), document.account));
        // UNION ALL keeps duplicates, so a document stored twice shows up as an extra row.
        EXPECT_EQ(demo.rows("SELECT FATIRS_NO, CARI_KODU FROM TBLFATUIRS UNION ALL "
                            "SELECT FATIRS_NO, CARI_KODU FROM TBLSIPAMAS ORDER BY 1"),
                  expected);
    }

    // Declared before the kernel and company, so it is built before them and destroyed after them.
    TestCompany demo;
    // The same day as the date that pay() gives its cash entries.
    FixedClock clock{DateTime::of(2026, 6, 15, {10})};
    Ref<Object> kernel = serverLibrary().create("TalvorenX.Kernel");
    Ref<Object> company;
    Books books;
    int lastSerial = 0;
    std::mt19937 random;
    /// The operation under way.
    std::string doing;
};
using BusinessDaySoak = BusinessDay;

// The short run compares the document lists twice, after operations 50 and 60.
TEST_F(BusinessDay, BalancesAreThoseOfItsDocumentsAndPayments) {
    run(60);
}

// The same fixture under an alias, which gives the long run a suite name of its own to select or
// leave out by filter.
TEST_F(BusinessDaySoak, BalancesAreThoseOfItsDocumentsAndPayments) {
    run(3000);
}

} // namespace
} // namespace talvoren::test
