/*
 * Installs a whole script into an empty embedded database, batch by batch, then checks the result
 * with queries and with statements that must fail. The install runs in the fixture's constructor,
 * so each test starts from a fresh database in its own temporary folder and may change it freely.
 * Tests read through rows and ask for an error number through errorOf, both on the connection that
 * ran the script.
 */
#include "platform/base/files.hpp"
#include "platform/db/error.hpp"
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/syntax/batches.hpp"
#include "support/result_text.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

// The script that management tools write for a database with its data: the rows come before the keys that tie them
// together, and in no order that those keys would allow. It must install unchanged and then hold what it declares.

namespace talvoren::tsql {
namespace {

using Rows = std::vector<std::string>;

class SampleDatabase : public testing::Test {
protected:
    SampleDatabase() {
        connection_->execute("CREATE DATABASE SAMPLE");
        const auto script = readFile("scripts/sample_database.sql");
        for (const auto& batch : splitBatches(script)) {
            try {
                connection_->execute(std::string{batch.text});
            } catch (const db::Error& error) {
                ADD_FAILURE() << "line " << batch.firstLine + error.first().line - 1 << ": " << error.first().text;
                return;
            }
        }
    }

    Rows rows(const std::string& sql) { return test::rowTexts(connection_->execute(sql).sets.front()); }

    int errorOf(const std::string& sql) {
        try {
            connection_->execute(sql);
        } catch (const db::Error& error) {
            return error.first().number;
        }
        // Zero stands for success, and the statement's change then stays for the rest of the test.
        return 0;
    }

    test::TemporaryFolder folder_;
    // Declared after the folder, whose path it needs, and so destroyed before it.
    std::unique_ptr<db::Connection> connection_ = connect({.folder = folder_.path()});
};

TEST_F(SampleDatabase, InstallsWithItsData) {
    EXPECT_EQ(
        rows("SELECT (SELECT COUNT(*) FROM Regions), (SELECT COUNT(*) FROM Customers), "
             "(SELECT COUNT(*) FROM Suppliers), (SELECT COUNT(*) FROM Categories), "
             "(SELECT COUNT(*) FROM Products), (SELECT COUNT(*) FROM Employees), (SELECT COUNT(*) FROM Shippers), "
             "(SELECT COUNT(*) FROM Orders), (SELECT COUNT(*) FROM OrderDetails), (SELECT COUNT(*) FROM Payments)"),
        Rows{"3 | 3 | 2 | 3 | 5 | 3 | 2 | 3 | 6 | 3"});
    // 18 × 12 + 10 × 10; 19 × 9 + 7.5 × 40 × 0.95; 18 × 10 × 0.9 + 12.25 × 4.
    EXPECT_EQ(rows("SELECT OrderID, Total FROM OrderTotals ORDER BY OrderID"),
              (Rows{"10248 | 316.0", "10249 | 456.0", "10250 | 211.0"}));
    EXPECT_EQ(rows("EXEC CustomerBalance N'ALFKI'"), Rows{"527.0"});
    EXPECT_EQ(rows("SELECT LastName, DATALENGTH(Photo), HireDate FROM Employees WHERE ReportsTo = 3 ORDER BY 1"),
              (Rows{"'Kaya' | 4 | 2021-01-15", "'Yılmaz' | NULL | 2020-05-01"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM sysobjects WHERE xtype = 'F'"), Rows{"10"});
}

TEST_F(SampleDatabase, HoldsItsKeysChecksAndDefaults) {
    // 547 covers foreign keys and checks alike: a missing order, a missing manager, a quantity of
    // zero and, further down, a region still in use. 2627 is a duplicate key.
    EXPECT_EQ(errorOf("INSERT OrderDetails (OrderID, ProductID, UnitPrice) VALUES (10999, 1, 1)"), 547);
    EXPECT_EQ(errorOf("UPDATE Employees SET ReportsTo = 9 WHERE EmployeeID = 1"), 547);
    EXPECT_EQ(errorOf("INSERT OrderDetails (OrderID, ProductID, UnitPrice, Quantity) VALUES (10248, 2, 1, 0)"), 547);
    EXPECT_EQ(errorOf("INSERT Categories (CategoryName) VALUES (N'grains')"), 2627);
    EXPECT_EQ(errorOf("DELETE Regions WHERE RegionID = 1"), 547);
    // The key of payments was off where the script came from, and stays off.
    EXPECT_EQ(errorOf("INSERT Payments (OrderID, Amount, PaidOn) VALUES (10998, 1, '20240301')"), 0);

    // Three regions came with the script, so the identity gives the new one 4, which the customer
    // then names. Quantity and Discount are left out for their defaults to fill.
    connection_->execute("INSERT Regions (Name) VALUES (N'Karadeniz') "
                         "INSERT Customers (CustomerID, CompanyName, RegionID) VALUES (N'DELTA', N'Delta', 4) "
                         "INSERT OrderDetails (OrderID, ProductID, UnitPrice) VALUES (10249, 1, 18)");
    EXPECT_EQ(rows("SELECT RegionID, Balance, CASE WHEN CreatedAt > '20240301' THEN 1 END FROM Customers C "
                   "WHERE CustomerID = 'DELTA'"),
              Rows{"4 | 0.0 | 1"});
    EXPECT_EQ(rows("SELECT Quantity, Discount FROM OrderDetails WHERE OrderID = 10249 AND ProductID = 1"),
              Rows{"1 | 0.0"});
}

TEST_F(SampleDatabase, RunsItsTriggerAndItsCascade) {
    connection_->execute("INSERT Payments (OrderID, Amount, PaidOn) VALUES (10249, 50.25, '20240301')");
    EXPECT_EQ(rows("SELECT Balance FROM Customers WHERE CustomerID = 'BERGS'"), Rows{"150.75"});
    // Two of the six detail lines go with their order; the quantities left are 12 + 10 + 9 + 40 =
    // 71.
    connection_->execute("DELETE Orders WHERE OrderID = 10250");
    EXPECT_EQ(rows("SELECT COUNT(*), SUM(Quantity) FROM OrderDetails"), Rows{"4 | 71"});
}

} // namespace
} // namespace talvoren::tsql
