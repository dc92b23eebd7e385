#pragma once

#include "documents/notices/ports.hpp"
#include "services/messaging/recipients.hpp"

#include <string>
#include <vector>

namespace talvoren {

class TGnlFat;
struct TGnlKalem;

/// Whom a document's mail goes to: one record, or a list that takes its place, and the notice kind they were read for.
struct FaturaMailAlicilari {
    int BildirimTuru = 16;
    TMailList MailListe;
    std::vector<TMailList> MailListesi;
};

/// The print mail (`saved`) goes to the document's customers by its kind, a transfer between warehouses to the
/// customer of the line's receiving warehouse; a change or a deletion to the users told of it.
FaturaMailAlicilari FaturaMailAlicilariOku(const TGnlFat& document, NoticeOperation notice, const TGnlKalem* line);

/// The mail records of the document's customer for that notice kind and, with EPOSTA/TESLIMCARI on, that of its
/// delivery customer when it has one. None while the company's e-mail is off.
std::vector<TMailList> FaturaMailListesi(const TGnlFat& document, int BildirimTuru);

/// The receipt mail record of the customer that STOKDP names for the line's receiving warehouse; empty without a line
/// or such a customer.
TMailList DepoCariMailBilgisi(const TGnlKalem* line);

/// The kind's name; with EPOSTA/KONUDACARIBASILSIN on, " / " and the customer's name; and the mark of a change or a
/// deletion.
std::string FaturaMailKonusu(const TGnlFat& document, NoticeOperation notice);

} // namespace talvoren
