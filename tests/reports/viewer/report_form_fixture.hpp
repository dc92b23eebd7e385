/*
 * Gives the report form tests a test company, a signed-in session, a form and a scratch folder,
 * with the extension library replaced by a recorder. The form's calls to that library pass through
 * the session's ports into shared lists, which a test reads afterwards.
 */
#pragma once

#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/installation.hpp"
#include "file_queues.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/files.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/mail/e_signature.hpp"
#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_form.hpp"
#include "suite/libraries/decimals.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
// A namespace of its own, so that each test file that includes it has the same fixture.
namespace report_form_tests {

using testing::ElementsAre;
using testing::IsEmpty;

/// The report extension library as a test sees it.
struct Extensions : ReportExtensionPort {
    // The comma operator records the call and then yields true, so the form sees each command
    // succeed.
    bool RaporSakla(TBasisRaporForm&) override { return calls.emplace_back("RaporSakla"), true; }
    bool RaporOku(TBasisRaporForm&) override { return calls.emplace_back("RaporOku"), true; }
    bool TaslakGoster(TBasisRaporForm&) override { return calls.emplace_back("TaslakGoster"), true; }
    bool RaporPostala(TBasisRaporForm&) override { return calls.emplace_back("RaporPostala"), true; }
    bool ShowInformation(TBasisRaporForm&, int pages) override { return pageCounts.push_back(pages), true; }

    std::vector<std::string> calls;
    std::vector<int> pageCounts;
};

// The pointer is shared, so the recorder plugged in here is the one the test inspects.
inline Ports withExtensions(const std::shared_ptr<Extensions>& extensions) {
    auto ports = builtInLibraries();
    ports.plug<ReportExtensionPort>(extensions);
    return ports;
}

struct ReportForm : testing::Test {
    void fillColumn(int column, int first, int last, const std::string& text) {
        for (int row = first; row <= last; ++row) form.RaporBook.SetTextRC(row, column, text);
    }

    // Members are built in this order: the session needs the company and the recorder, and the
    // form comes after the session whose ports it is to use.
    test::TestCompany demo;
    std::shared_ptr<Extensions> extensions = std::make_shared<Extensions>();
    test::TestSession user{demo, withExtensions(extensions)};
    TBasisRaporForm form;
    test::TemporaryFolder folder;
};

} // namespace report_form_tests
} // namespace talvoren
