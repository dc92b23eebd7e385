/*
 * Builds the HTML page of a mail as a list of lines and sends it. AddHeader comes first, since it
 * reads the company's header and replaces the lines gathered so far; AddText and AddTag then
 * append the content, and AddFooter closes the page before GetText or Send joins it. AddHeader and
 * AddFooter share header_, whose length decides between the company's own title and link and the
 * standard picture and maker's link.
 */
#include "services/messaging/html_mail.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/session/installation.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "services/messaging/mail_server.hpp"
#include "services/messaging/senders.hpp"

#include <array>
#include <filesystem>

namespace talvoren {
namespace {

// AddTag uses the HtmlTag value as the index, so the order here must follow the enumeration. The
// last entry ends in "=", so its attribute text is the colour itself.
constexpr std::array<std::string_view, 11> tagNames{"B", "CENTER", "TABLE", "TR", "TD",         "TH",
                                                    "A", "FONT",   "HR",    "BR", "Font Color="};

/// The company's row of EMAILBASLIK: the title that heads its mails and the link under it.
struct MailHeader {
    std::string FIRMAUNVANI;
    std::string LINKADRESI;
    std::string LINKBASLIGI;
};

struct LinkMarker {
    std::string_view marker;
    std::string_view opening;
};

constexpr std::array<LinkMarker, 5> linkMarkers{{{"HTTP://", "<A href=\""},
                                                 {"FTP://", "<A href=\""},
                                                 {"WWW.", "<A href=\"http://"},
                                                 {"FTP.", "<A href=\"ftp://"},
                                                 {"\\\\", "<A href=\""}}};

// On Oracle the key is the database user, on the other database types the database name.
std::string companyKey() {
    return session().VeriTabaniTipi == dtOracle ? session().VeriTabaniKullanicisi : session().VeriTabaniAdi;
}

// Accepts both LF and CR LF line ends. The empty piece after a final line break is dropped, so
// "a", "b" and a closing break give two lines; AddFooter goes by that count.
std::vector<std::string> linesOfFile(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    for (auto& line : split(readFile(file), "\n"))
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : std::move(line));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

} // namespace

std::string withLinks(std::string_view text) {
    std::string rest{text};
    std::string out;
    while (!rest.empty()) {
        // Positions found in this copy are used to cut rest, so both must have the same length;
        // changing only ASCII letters keeps it.
        const auto upper = upperAscii(rest);
        const LinkMarker* found = nullptr;
        auto position = std::string::npos;
        for (const auto& marker : linkMarkers)
            if (const auto at = upper.find(marker.marker); at < position) {
                position = at;
                found = &marker;
            }
        // A marker that ends the text has no address after it and stays plain text.
        if (!found || position + found->marker.size() >= rest.size()) return out + rest;
        const auto afterMarker = position + found->marker.size();
        // A marker followed by a space is no address either. It is copied out and cut from rest,
        // so the search moves on instead of finding it again.
        if (rest[afterMarker] == ' ') {
            out += rest.substr(0, afterMarker);
            rest.erase(0, afterMarker);
            continue;
        }
        const auto end = std::min(rest.find(' ', position), rest.size());
        const auto link = rest.substr(position, end - position);
        out += rest.substr(0, position) + std::string{found->opening} + link + "\">" + link + "</A> ";
        rest.erase(0, end);
    }
    return out;
}

THTML::THTML() {
    const auto& settings = session().installation()->settings;
    pictureServer_ = settings.text(MailServer::settingsKey, "ResimSunucusu");
    makerAddress_ = settings.text(MailServer::settingsKey, "TelifAdresi", "https://talvoren.local");
    makerText_ = settings.text(MailServer::settingsKey, "TelifMetni", "TalvorenX");
}

// Leaves header_ with the title, link address and link text, or with fewer entries when the
// company has not set them all. A failed query or file read is not passed on.
void THTML::readHeader() {
    try {
        using H = MailHeader;
        static const RecordTable<H> fields{
            {"FIRMAUNVANI", &H::FIRMAUNVANI},
            {"LINKADRESI", &H::LINKADRESI},
            {"LINKBASLIGI", &H::LINKBASLIGI},
        };
        TXQuery query;
        MailHeader stored;
        if (query.OpenSQL(AddNoLockHint(sql("Select * from EMAILBASLIK where SIRKET={}", companyKey()))))
            fields.load(query, stored);
        if (!isBlank(stored.FIRMAUNVANI)) {
            header_.push_back(htmlEscaped(stored.FIRMAUNVANI));
            // A blank address is left out and not stored as "", so the count stays below three and
            // AddFooter does not write a link without a target.
            if (!isBlank(stored.LINKADRESI)) header_.push_back(htmlEscaped(stored.LINKADRESI));
            header_.push_back(htmlEscaped(stored.LINKBASLIGI));
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // A mail goes out without the company's header rather than not at all.
    }
    const auto logo = std::filesystem::path{session().ProgramDizini} / "EPosta" / "Logo.Txt";
    // With the error code, exists does not throw; this matters because the condition is evaluated
    // before the try block is entered.
    std::error_code missing;
    // The file stands in whenever the table gave no complete header, and then replaces its title
    // too. If reading fails, header_ keeps what the table gave.
    if (header_.size() < 3 && std::filesystem::exists(logo, missing)) try {
            header_ = linesOfFile(logo);
            for (auto& line : header_) line = htmlEscaped(line);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        }
}

void THTML::AddHeader(const std::string& Baslik) {
    readHeader();
    // Our texts are UTF-8 whatever the culture, and the page says so, lest a browser read it in a code page.
    lines_ = {R"(<HTML><HEAD> <META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=utf-8"> )",
              "<TITLE>" + Baslik + "</TITLE>",
              "<STYLE>",
              "BODY {MARGIN-TOP: 5px; FONT-SIZE: 8pt; ",
              "      MARGIN-LEFT: 30px; COLOR: #333399;",
              "      FONT-FAMILY: Verdana, Arial, Tahoma}",
              "TABLE {FONT-SIZE: 8pt; ",
              "      FONT-FAMILY: Verdana, Arial, Tahoma}",
              "</STYLE></HEAD>"};
    // plain is read here and again in AddFooter, so it must be set before AddHeader and left alone
    // until the page is closed.
    lines_.push_back(plain ? "<BODY bgColor=#ffffff >"
                           : "<BODY bgColor=#ffffff background=\"" + pictureServer_ + "/images/email/Mail.JPg\">");
    lines_.emplace_back("<Center>");
    if (!plain)
        lines_.push_back(header_.empty() ? "<IMG src=\"" + pictureServer_ + "/images/email/Kavrin.Gif\">"
                                         : "<H2>" + header_[0] + "</H2>");
    lines_.push_back("<BR><h3>" + Baslik + "</h3>");
    lines_.emplace_back("</Center><HR>");
}

std::string THTML::makerLink() const {
    return "<B><A HRef=\"" + makerAddress_ + "\">" + makerText_ + "</A></B>";
}

void THTML::AddFooter() {
    lines_.emplace_back("<BR><HR>");
    AddTag(HtmlTag::CENTER, false);
    if (!plain) {
        lines_.push_back(header_.size() < 3 ? makerLink() : "<B><A HRef=\"" + header_[1] + "\">" + header_[2] + "</A>");
        AddTag(HtmlTag::CENTER, true);
        lines_.emplace_back("<HR>");
        // With the company's link in the foot, the maker's link moves below it to the right. With
        // fewer than three entries it already stands in the foot and is not repeated.
        if (header_.size() > 2) {
            lines_.emplace_back("<br><br><br><br><br><br><br><br><br>");
            lines_.push_back("<P align=right>" + makerLink() + "</P>");
        }
    }
    lines_.emplace_back("</Body>");
    lines_.emplace_back("</HTML>");
}

void THTML::AddTag(HtmlTag tag, bool Kapanis, std::string_view Nitelikler) {
    // at throws for a value outside the table instead of reading past it.
    const auto name = tagNames.at(static_cast<std::size_t>(tag));
    lines_.push_back(Kapanis ? "</" + std::string{name} + ">"
                             : "<" + std::string{name} + " " + std::string{Nitelikler} + ">");
}

void THTML::AddText(std::string_view Metin, bool Baglantilar) {
    lines_.push_back(Baglantilar ? withLinks(Metin) : std::string{Metin});
}

std::string THTML::GetText() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\r\n";
    return text;
}

bool THTML::Send(const std::string& To, const std::string& CC, const std::string& Subject,
                 const std::string& DosyaListesi) const {
    // The page is joined as it stands, so AddFooter must have been called by now.
    return EPostaGonder(To, CC, Subject, DosyaListesi, GetText(), flagB_, flagA_);
}

} // namespace talvoren
