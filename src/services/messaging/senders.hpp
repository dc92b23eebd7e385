#pragma once

#include <string>

namespace talvoren {

/// Sends a mail as the user (-1: the session's). False, and nothing done, when the company has e-mail off or there is
/// no recipient. The flags are the callers' marks; our library sends alike for all of them.
bool EPostaGonder(const std::string& To, const std::string& CC, const std::string& Subject,
                  const std::string& DosyaListesi, std::string Body, bool FlagB, bool FlagA, int KullaniciNo = -1);
/// Opens a batch of sends, whose outcome EPostaSonucGoster tells at once.
void EPostaKutuphanesiYukle();
void EPostaSonucGoster();

/// A notice by SMS to the numbers parted by ";". False, and nothing done, when SMS is off or there is no number.
bool SMSGonder(const std::string& Telefonlar, std::string Mesaj, const std::string& Referans1,
               const std::string& Referans2, const std::string& Isim, bool Flag);

} // namespace talvoren
