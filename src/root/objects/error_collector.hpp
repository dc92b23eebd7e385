#pragma once

#include "core/data/errors.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

class TKVPCall;
class TXKavSet;

enum class Severity : std::uint8_t { information, warning, error };

struct THataKaydi {
    Severity Tip = Severity::information;
    ShortText<200> Mesaj;
    std::int16_t Kod1 = 0;
    std::int16_t Kod2 = 0;
};

/// Collects what an operation has to say, in order. Its owner turns the entries into the detail of its error with
/// HataMetniOlustur, unless they were shown to a person in its window.
class THataForm {
public:
    void HataEkle(Severity Tip, std::string_view Mesaj, std::int16_t Kod1 = 0, std::int16_t Kod2 = 0);
    void inform(std::string_view text) { HataEkle(Severity::information, text); }
    void warn(std::string_view text) { HataEkle(Severity::warning, text); }
    void addError(std::string_view text) { HataEkle(Severity::error, text); }

    /// Adds the one text as information or the other as an error, and answers `succeeded`.
    bool SonucMesajiEkle(bool succeeded, std::string_view successText, std::string_view failureText);
    /// The same, unless both texts are empty; a failure first adds the query's last database error.
    bool SorguHatasiEkle(bool succeeded, const TXKavSet& query, std::string_view successText = {},
                         std::string_view failureText = {});
    bool SorguHatasiEkle(bool succeeded, const TKVPCall& call, std::string_view successText = {},
                         std::string_view failureText = {});

    /// Drops a list that holds information alone. Any other is shown from its first complaint where the session can
    /// open a window, and dropped when the person has read it; elsewhere it waits for its owner.
    void HatalariGoster();

    const std::vector<THataKaydi>& entries() const { return entries_; }
    /// It holds a warning or an error.
    bool hasComplaints() const;
    void clear() { entries_.clear(); }

private:
    std::vector<THataKaydi> entries_;
};

/// Runs work on a query. A database error goes to the collector, and is raised again.
template <typename Work>
decltype(auto) reportingFailure(THataForm& collector, const TXKavSet& query, Work&& work) {
    try {
        return work();
    } catch (const EDatabaseError&) {
        collector.SorguHatasiEkle(false, query);
        throw;
    }
}

/// A line for each entry, behind the tag of its severity. Empties the collector.
std::string HataMetniOlustur(THataForm& collector);

} // namespace talvoren
