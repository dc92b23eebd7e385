#pragma once

#include "core/session/context.hpp"
#include "platform/base/date_time.hpp"

#include <string>
#include <vector>

// An approval leads a record along a path of steps. TBLWORKFLOWTRA has a row for each approver of each step reached.

namespace talvoren {

inline constexpr ModuleProgram workflowProgram{38, 3};

enum class TIsAkisDurum { wfdBeklemede, wfdOnaylanmis, wfdRed, wfdGecikmis, wfdSilindi, wfdNone };
enum class TIsAkisDBOpType { wfopInsert, wfopUpdate, wfopNone };
enum class TIsAkisIslemType { wfproInsert, wfproOnay, wfproRed, wfproNone, approveLate, stepBack };

// As the table spells them; ERangeError for a value without a letter.
char letterOf(TIsAkisDurum status);
char letterOf(TIsAkisDBOpType operation);

/// The values of one row, and what to do with them. Make it inside a session.
class TWorkFlowTra {
public:
    TWorkFlowTra();

    /// Starts an approval or decides on one, whole or not at all. True when that was the final approval.
    /// A rejection at the first step closes the approval, and then aborts.
    bool Isle();
    /// "[Yeni] ", to go before a description.
    std::string GetUpdInsValue() const;

    std::string PATHKODU;
    std::int32_t ONAYNUMARASI = 0; ///< 0 for a new approval, whose number is then the IncKeyNo that Isle sets.
    std::int32_t MODULNO = 0;
    std::int32_t PROGRAMNO = 0;
    std::int32_t IncKeyNo = 0;
    TIsAkisDurum DURUMU = TIsAkisDurum::wfdNone;
    DateTime GIRISZAMANI;
    DateTime CIKISZAMANI;
    std::string ACIKLAMA;
    std::int32_t KULLANICINO;
    std::int32_t KAPKULLANICINO = 0;
    TIsAkisDBOpType DBOPTYPE = TIsAkisDBOpType::wfopNone;
    std::string ILKACIKLAMA;
    std::int32_t ONCEKIINCKEYNO = 0;
    std::string WFONTABLES; ///< The tables of the approved records, parted by commas.
    TIsAkisIslemType WFPROCESSTYPE = TIsAkisIslemType::wfproNone;

private:
    void KayitEkle();
    bool SonrakiAdim();
    void closePendingRows();
    void askApprover(int user) const;
    void OnayTipleriniGuncelle() const;
};

/// Cancels the pending rows of the approvals of deleted records.
void OnayKayitlariniSilindiYap(const std::vector<std::int32_t>& approvals);

// Oracle's row security, which hides a table's records from other users until they are approved.
void WFPolicyEkle(const std::string& table, const std::string& prefix);
void WFPolicyKaldir(const std::string& table, const std::string& prefix);

} // namespace talvoren
