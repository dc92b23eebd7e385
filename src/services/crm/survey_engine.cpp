/*
 * Reads a survey's earlier answers, collects the new ones and saves them. CevapEkle picks controls
 * out of Kontroller, which the form's construction fills, so a form must have been built before
 * answers can be reported. Kaydet then either creates a participation, for the web, or merges the
 * answers into the lines of IncKeyNo, for Windows, and inserts what is left as new lines. Cevaplar
 * holds plain pointers into Kontroller, so the two must be cleared together.
 */
#include "services/crm/survey_engine.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "platform/base/errors.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// Used both when a Windows save names no existing participation and when a line carries a negative
// master key.
constexpr const char* wrongMaster = "Sabit Bilgilerin Sıra Numarasında Hata Var!";

// Replaces any database error of the statement with one fixed warning. The merge uses it for its
// updates as well as its deletes.
void runOrRefuse(const SqlText& statement) {
    try {
        TXQuery{}.ExecSQL(statement);
    } catch (const Exception&) {
        RaiseWarning("Daha Önceki Kayıtlar Silinemedi!");
    }
}

/// A line of free text has no option, which is written as NULL.
SqlText optionIs(const std::string& option) {
    // In SQL a comparison with = does not match NULL, so the missing option needs a condition of
    // its own.
    return option.empty() ? SqlText{"SECENEKKODU IS NULL"} : sql("SECENEKKODU={}", option);
}

} // namespace

// The form shares its controls with the caller; a caller that must notice a rebuild has to keep a
// weak pointer.
std::shared_ptr<TAnketSonuc> TAnketObj::Kontrol(int index) const {
    if (index < 0) throw EListError{index};
    return index < KontrolSayisi() ? Kontroller[static_cast<std::size_t>(index)] : nullptr;
}

/// The first participation of this participant in the survey that the database gives, or 0.
int TAnketObj::firstParticipation() const {
    // A customer is matched by code alone, a user by number and branch together, so the same user
    // number in another branch is another participant.
    auto statement = sql("SELECT INCKEYNO FROM CRMANKCEVAPMAS WHERE ANKETKODU={} AND", AnketKodu);
    if (MusteriMi)
        statement.addLine(sql(" KATCARIKODU={}", MusteriKodu));
    else
        statement.addLine(sql(" KATKULLANICI_NO={}", KULLANICINO))
            .addLine(sql(" AND KATSUBE_KODU={}", KullaniciSubeKodu));
    TXQuery query;
    return query.OpenSQL(AddNoLockHint(statement)) ? query.Fields(0).AsInteger() : 0;
}

// Asks the database on each call, and for a Windows form too it looks by participant, not by
// IncKeyNo.
bool TAnketObj::CevapVarMi() const {
    return firstParticipation() > 0;
}

/// A Windows form shows, and its save merges against, the lines of the participation it writes to.
void TAnketObj::OncekiCevaplariYukle() {
    OncekiCevaplar.clear();
    // For the web this is the participant's first participation, for Windows the one the client
    // chose. When there is none the list stays empty, which the merge treats as nothing stored
    // yet.
    const auto master = IsForWin ? IncKeyNo : firstParticipation();
    if (master <= 0) return;
    TXQuery lines;
    using R = TAnketSonuc;
    static const RecordTable<R> columns{
        {"ICERIKKODU", &R::IcerikKodu},
        {"SECENEKKODU", &R::SecenekKodu},
        {"CEVAP", &R::Cevap},
        {"AGIRLIK", &R::Agirlik},
    };
    for (auto& line : lines.rows(sql("SELECT ICERIKKODU,SECENEKKODU,CEVAP,AGIRLIK FROM CRMANKCEVAPTRA WHERE "
                                     "ANKCEVMASINCKEYNO={}",
                                     master)))
        columns.load(line, OncekiCevaplar.emplace_back());
}

void TAnketObj::CevapEkle(int index, const std::string& answer, double weight) {
    // The index is the control's position in the form last built. Only free text takes the answer
    // and weight given; an option keeps the weight computed for it when the form was built, and
    // its being in Cevaplar is the whole answer.
    if (index < 0 || index >= KontrolSayisi()) throw EListError{index};
    auto& control = *Kontroller[static_cast<std::size_t>(index)];
    switch (control.CtrlType) {
    case TQVCRMAnketControlType::actMemo:
        control.Cevap = answer;
        control.Agirlik = weight;
        Cevaplar.push_back(&control);
        break;
    case TQVCRMAnketControlType::actRadio:
        // The first option reported for a question wins.
        if (std::ranges::none_of(Cevaplar,
                                 [&](const TAnketSonuc* given) { return given->IcerikKodu == control.IcerikKodu; }))
            Cevaplar.push_back(&control);
        break;
    case TQVCRMAnketControlType::actChBox: Cevaplar.push_back(&control); break;
    case TQVCRMAnketControlType::actNone: break;
    }
}

/// A web save is a new participation. A Windows save writes to IncKeyNo, and afterwards takes its lines as the earlier
/// answers, so that saving again writes nothing twice.
void TAnketObj::Kaydet(bool ownTransaction) {
    // Opened without rows, to have a connection on which the transaction can be started.
    TXQuery master;
    master.OpenSQL("SELECT * FROM CRMANKCEVAPMAS WHERE 1=2");
    Transaction transaction{master.attachedConnection(), ownTransaction};
    if (IsForWin) {
        // A Windows save does not create the participation; IncKeyNo must name a row that exists
        // already.
        if (IncKeyNo <= 0 || !TXQuery{}.OpenSQL(sql("SELECT INCKEYNO FROM CRMANKCEVAPMAS WHERE INCKEYNO={}", IncKeyNo)))
            RaiseWarning(wrongMaster);
    } else {
        // The participant is checked before anything is inserted, and MasterEkle must come before
        // the answers because it sets the IncKeyNo they refer to.
        AnketKontrol();
        MasterEkle();
    }

    // The merge removes entries from the list it is given. Working on a copy leaves Cevaplar
    // whole, so that another save can start from the same answers.
    auto answers = Cevaplar;
    // When no answer was reported the merge is skipped, and the stored lines stay as they are.
    if (IsForWin && !answers.empty()) CevaplariBirlestir(answers);
    for (auto* answer : answers) {
        answer->MasIncKeyNo = IncKeyNo;
        CevapKaydet(*answer);
    }
    // Reads back the lines just written, new inserts included, before the commit. An exception in
    // any step above leaves the function without reaching the commit.
    if (IsForWin) OncekiCevaplariYukle();
    transaction.commit();
}

// Checks just the fields that apply to the kind of participant. A user number must be above 0,
// while branch 0 is accepted.
void TAnketObj::AnketKontrol() const {
    if (AnketKodu.empty()) RaiseWarning("Anket Kodu Tanımlı Değil!!!");
    if (MusteriMi && MusteriKodu.empty()) RaiseWarning("Cari Kodu Tanımlı Değil");
    if (!MusteriMi && KULLANICINO <= 0) RaiseWarning("Kullanıcı No Hatalı!");
    if (!MusteriMi && KullaniciSubeKodu < 0) RaiseWarning("Şube Kodu Hatalı");
    if (AnketTarihi.days() < 0) RaiseWarning("Ankete Katılım Tarihi Hatalı");
}

void TAnketObj::MasterEkle() {
    TXQuery row;
    row.AfterInsertOpr = aiNone;
    row.TableName = "CRMANKCEVAPMAS";
    row.MasterFields = {"INCKEYNO"};
    row.GetIdentity = true;
    row.SequenceName = "ANKETCEVAPMAS_SEQ";
    // The empty result supplies the columns for the record inserted next.
    row.OpenSQL("SELECT * FROM CRMANKCEVAPMAS WHERE 1=2");
    row.InsertRecord();
    row["ANKETKODU"] = AnketKodu;
    row["KATILIMCITIPI"] = MusteriMi ? "M" : "K";
    if (MusteriMi) row["KATCARIKODU"] = MusteriKodu;
    // A customer's row still gets a branch and a user number, the fixed values 32767 and -1; a
    // user's row leaves KATCARIKODU unset.
    row["KATSUBE_KODU"] = MusteriMi ? std::int16_t{32767} : KullaniciSubeKodu;
    row["KATKULLANICI_NO"] = MusteriMi ? std::int16_t{-1} : KULLANICINO;
    row["TARIH"] = AnketTarihi;
    row.Post();
    // The key is known only after Post. Kaydet gives it to each answer line.
    IncKeyNo = row.IdentityValue;
}

void TAnketObj::CevapKaydet(const TAnketSonuc& answer) const {
    if (answer.MasIncKeyNo < 0) RaiseWarning(wrongMaster);
    if (answer.IcerikKodu.empty()) RaiseWarning("İçerik Tanımlı Değil!");
    TXQuery row;
    row.AfterInsertOpr = aiNone;
    row.TableName = "CRMANKCEVAPTRA";
    row.MasterFields = {"INCKEYNO"};
    row.OpenSQL("SELECT * FROM CRMANKCEVAPTRA WHERE 1=2");
    row.InsertRecord();
    row["ANKCEVMASINCKEYNO"] = answer.MasIncKeyNo;
    row["ICERIKKODU"] = answer.IcerikKodu;
    row["SECENEKKODU"] = answer.SecenekKodu;
    row["CEVAP"] = answer.Cevap;
    row["AGIRLIK"] = answer.Agirlik;
    try {
        // The database's own message is kept, appended to the warning on a new line.
        row.Post();
    } catch (const Exception& failure) {
        RaiseWarning(std::string{"Cevaplar Kaydedilemedi!\r\n"} + failure.what());
    }
}

// With stored lines A and B of a question and answers B and C, A is deleted, B is taken out of the
// list as already stored, and C remains for Kaydet to insert.
void TAnketObj::CevaplariBirlestir(std::vector<TAnketSonuc*>& answers) const {
    for (const auto& earlier : OncekiCevaplar) {
        const auto same = std::ranges::find_if(answers, [&](const TAnketSonuc* answer) {
            return answer->IcerikKodu == earlier.IcerikKodu && answer->SecenekKodu == earlier.SecenekKodu;
        });
        if (same == answers.end()) {
            runOrRefuse(sql("DELETE FROM CRMANKCEVAPTRA WHERE ICERIKKODU={} AND {} AND ANKCEVMASINCKEYNO={}",
                            earlier.IcerikKodu, optionIs(earlier.SecenekKodu), IncKeyNo));
            continue;
        }
        // The reference is to the control itself, which Kontroller owns, so it stays valid after
        // the pointer to it is erased from the list.
        const auto& answer = **same;
        answers.erase(same);
        // A matching option line is already right, since its codes are the answer. Only free text
        // can have changed.
        if (answer.CtrlType != TQVCRMAnketControlType::actMemo) continue;
        // Text that was emptied removes its stored line; any other text is written over it,
        // together with its weight.
        if (answer.Cevap.empty() && (answer.Cevap != earlier.Cevap || answer.Agirlik != earlier.Agirlik))
            runOrRefuse(sql("DELETE FROM CRMANKCEVAPTRA WHERE ICERIKKODU={} AND ANKCEVMASINCKEYNO={}",
                            earlier.IcerikKodu, IncKeyNo));
        else
            runOrRefuse(sql("UPDATE CRMANKCEVAPTRA SET CEVAP={} ,AGIRLIK={} WHERE ICERIKKODU={} AND "
                            "ANKCEVMASINCKEYNO={}",
                            answer.Cevap, FloatToSqlStr(answer.Agirlik), answer.IcerikKodu, IncKeyNo));
    }
    // Empty free text takes an answer back, so it is no new answer either: saved again, it must not become a line.
    std::erase_if(answers, [](const TAnketSonuc* answer) {
        return answer->CtrlType == TQVCRMAnketControlType::actMemo && answer->Cevap.empty();
    });
}

} // namespace talvoren
