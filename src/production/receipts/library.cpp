/*
 * Finds the producer-receipt library among the session's ports and counts its users, so that each
 * receipt object keeps it in use and the last one to go triggers its closing call.
 */
#include "production/receipts/library.hpp"

#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "production/receipts/receipt.hpp"
#include "root/objects/merkez.hpp"

#include <filesystem>

namespace talvoren {
namespace {

constexpr std::string_view failure = "Mustahsil";

ProducerReceiptPort& installedLibrary(TMerkez& owner) {
    if (auto* library = session().ports().find<ProducerReceiptPort>()) return *library;
    const auto path = std::filesystem::path{session().ProgramDizini} / ProducerReceiptPort::library;
    owner.HataVer(ErrorCode::libraryNotLoaded, failure, path.string() + " dosyası okunamadı");
}

} // namespace

std::shared_ptr<MustahsilMakbuzu> ProducerReceipts::getMustahsilObj(const TBasisDataGlobal& context) {
    return std::make_shared<MustahsilMakbuzu>(context);
}

LibraryReceipt::Use::Use(TMerkez& owner) : installation_{session().installation()}, library_{&installedLibrary(owner)} {
    // Reached only when the library was found, so a failed lookup leaves the count as it was.
    ++library_->users;
}

LibraryReceipt::Use::~Use() {
    if (--library_->users > 0) return;
    try {
        library_->DLLCikisIslemleri();
    } catch (const std::exception&) {
        // Swallowed: nothing is left to report it to.
    }
}

// If getMustahsilObj throws, use_ is already built, and its destructor gives the count back.
LibraryReceipt::LibraryReceipt(TMerkez& owner)
    : use_{owner}, receipt_{use_.library().getMustahsilObj(CurrentDataGlobal())} {}

MustahsilMakbuzu& LibraryReceipt::receipt() const {
    if (!receipt_) throw Exception{"Müstahsil kütüphanesi makbuz nesnesi vermedi."};
    return *receipt_;
}

} // namespace talvoren
