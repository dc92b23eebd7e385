/*
 * Keeps the last error and turns failures into numbered reports. HataVer stores a report and then
 * throws it, while record stores without throwing, for failures that are already on their way.
 * Reads and writes of the stored report take the same mutex, because several threads share the
 * object.
 */
#include "root/objects/error_object.hpp"

#include "core/data/errors.hpp"
#include "platform/automation/binding.hpp"

#include <fmt/core.h>

namespace talvoren {

const Class& TKavrinHata::staticClass() {
    // SetKernel changes nothing: the only error object that a client can get from the library is the kernel's.
    const auto raise = [](TKavrinHata& self, ErrorCode Kod, std::string_view Hata, std::string_view Detay, bool) {
        self.HataVer(Kod, Hata, Detay);
    };
    static const Class table =
        Class::of<TKavrinHata>("IKavrinHata", "{33D6EACD-55D8-4831-9A08-E1FC133EDC4A}")
            .property("Kod", &TKavrinHata::Kod, "Code of the last error; 0 before the first")
            .property("Hata", &TKavrinHata::Hata, "Its message")
            .property("Detay", &TKavrinHata::Detay, "Its detail")
            .method("HataVer", raise, "Kod, Hata, Detay, SetKernel", "Records an error and raises it")
            .build();
    return table;
}

// The report is stored before the throw, so whoever catches the exception already finds it here.
// The exception owns copies of the texts and doesn't depend on the caller's.
void TKavrinHata::HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    record(Kod, Hata, Detay);
    throw EReportedError{{static_cast<int>(Kod), std::string{Hata}, std::string{Detay}},
                         errorDescription(Kod, Hata, Detay)};
}

void TKavrinHata::record(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    const MutexLock lock{mutex_};
    last_ = {Kod, std::string{Hata}, std::string{Detay}};
}

// The detail comes before the message, in the reverse of the parameter order.
std::string errorDescription(ErrorCode Kod, std::string_view Hata, std::string_view Detay) {
    return fmt::format("Hata Kodu : {}\r\nDetay : {}\r\n\r\n{}", static_cast<int>(Kod), Detay, Hata);
}

// Returns a copy made under the lock. Kod, Hata and Detay each take their own, so only a single
// copy is sure to hold three parts of the same error.
TKavrinHata::Report TKavrinHata::last() const {
    const MutexLock lock{mutex_};
    return last_;
}

ErrorCode codeOf(const std::exception& failure) {
    const auto* automation = dynamic_cast<const AutomationError*>(&failure);
    const auto result = automation ? automation->code() : ResultCode::Failed;
    // Tested before the general automation case, which would otherwise claim these codes: an
    // overflow gives 204, another automation failure 203. A database error gives 500, and whatever
    // is left 700.
    if (dynamic_cast<const ERangeError*>(&failure) || result == ResultCode::Overflow || result == ResultCode::BadIndex)
        return ErrorCode::valueOutOfRange;
    if (dynamic_cast<const EConvertError*>(&failure) || automation) return ErrorCode::valueNotAllowed;
    if (dynamic_cast<const EDatabaseError*>(&failure)) return ErrorCode::statementFailed;
    return ErrorCode::ruleBroken;
}

std::string noRightText(std::string_view operation) {
    return fmt::format(R"({} için "Kavrin Kullanıcı" haklarınız yetersiz !...)", operation);
}

// Both limits are allowed. If Ust is below Alt, as with 0 and -1 for an empty list, every index is
// refused. The exception has a text alone, and no error object is touched here.
void IndexAraligiKontrol(int Index, int Alt, int Ust) {
    if (Index < Alt || Index > Ust)
        throw ETalvorenX{fmt::format("İstenen Index değeri {} {} arasında olmalı", Alt, Ust)};
}

} // namespace talvoren
