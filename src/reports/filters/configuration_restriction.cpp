/*
 * Holds a report's restriction by configuration code in two parts: a condition picked in the
 * browser and a free restriction made in a frame over ESNYAPMASOTR. TFrYapKodSorgula keeps both as
 * text, joins them in GetCondition, and saves and restores them as coded lines. TfrmCokluKisit
 * edits the free part, and its result changes only when OK succeeds. A restored free part passes
 * through the same kind of frame before it is kept.
 */
#include "reports/filters/configuration_restriction.hpp"

#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/services/table_lookup.hpp"
#include "core/sql/dialect.hpp"
#include "documents/storage/configurations.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

#include <array>
#include <vector>

namespace talvoren {
namespace {

constexpr int generalModule = 255;
/// Captions of the table's fourteen columns, in column order.
constexpr std::array<int, 14> captionMessages{1878, 2260, 1879, 2261, 2262, 2263, 2242,
                                              2264, 2265, 2266, 2267, 2268, 2269, 2067};
constexpr char escapeCharacter = '\x1B';
// GetStateText pairs these with its values by position and SetStateText reads them by index, so
// all three places share one order.
constexpr std::array<std::string_view, 3> stateNames{"OZKISIT", "OZKISITDISP", "YAPKODVIEWKISIT"};

/// Captions take part only when the table has all fourteen columns.
void bindToTable(TViewKisit& frame) {
    std::vector<std::string> captions;
    captions.reserve(std::size(captionMessages));
    for (const auto number : captionMessages) captions.push_back(ModuleMessageText(number, generalModule));
    TXQuery query;
    // The condition is never true, so the query gives the table's columns and no rows.
    query.SetSQL("SELECT * FROM ESNYAPMASOTR WHERE 1 = 2 ");
    frame.InitFields(query, captions, TfrmCokluKisit::table);
}

/// The value of the line "NAME=value", as a string list keeps names and values.
std::string valueNamed(std::string_view text, std::string_view name) {
    // A missing name and an empty value both give an empty text, and the first matching line
    // counts.
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        // GetStateText ends its lines with \r\n while the search stops at \n, so the \r is taken
        // off here.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The equals sign must follow the name at once: OZKISIT does not match the line
        // "OZKISITDISP=...", where a D comes next.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == '=')
            return std::string{line.substr(name.size() + 1)};
        start = end + 1;
    }
    return {};
}

} // namespace

void TFrYapKodSorgula::TakeBrowserAnswer(std::string_view answer) {
    if (answer.empty()) return;
    OZKISIT.clear();
    const auto escape = answer.find(escapeCharacter);
    if (escape == std::string_view::npos) return;
    // With the escape character at position 3, the display is characters 0 to 2 and the condition
    // starts at 4.
    OZKISITDISP = answer.substr(0, escape);
    OZKISIT = trim(answer.substr(escape + 1));
}

SqlText TFrYapKodSorgula::GetCondition() const {
    SqlText condition;
    if (!OZKISIT.empty()) condition = " (" + storedSql(OZKISIT) + ")";
    if (!YAPKODVIEWKISIT.empty()) {
        // AND goes between two parts only; a free restriction on its own must not start with it.
        if (!OZKISIT.empty()) condition += " AND ";
        // Its XML is a line comment that ends with the line break before the closing bracket.
        condition += " (" + storedSql(YAPKODVIEWKISIT) + ")";
    }
    return condition;
}

std::string TFrYapKodSorgula::Hint() const {
    return ModuleMessageText(2250, generalModule);
}

void TFrYapKodSorgula::NRYapKodClick() {
    TakeBrowserAnswer(EsnekYapilandirmaRehberiAc());
}

std::unique_ptr<MultiRestrictionDesk> TFrYapKodSorgula::OpenMultiRestriction() {
    return std::make_unique<TfrmCokluKisit>(YAPKODVIEWKISIT);
}

std::string TFrYapKodSorgula::GetStateText() const {
    const std::array<const std::string*, 3> values{&OZKISIT, &OZKISITDISP, &YAPKODVIEWKISIT};
    std::string text;
    for (std::size_t index = 0; index < stateNames.size(); ++index)
        text += std::string{stateNames[index]} + "=" + EncodeWithCodingTable(*values[index]) + "\r\n";
    return text;
}

void TFrYapKodSorgula::SetStateText(std::string_view text) {
    if (!contains(text, "OZKISIT")) return;
    // The rebuild may raise, so it runs before any member is set; the frame then keeps all three
    // values it had.
    auto restriction = RebuiltConfigurationRestriction(DecodeWithCodingTable(valueNamed(text, stateNames[2])));
    OZKISIT = DecodeWithCodingTable(valueNamed(text, stateNames[0]));
    OZKISITDISP = DecodeWithCodingTable(valueNamed(text, stateNames[1]));
    YAPKODVIEWKISIT = std::move(restriction);
}

// Loads the text into a frame and takes back what the frame itself writes. A blank text returns
// before the database is asked for the columns.
std::string RebuiltConfigurationRestriction(std::string_view stored) {
    if (isBlank(stored)) return {};
    TViewKisit frame;
    // The columns must be bound before SetMetadata, since the stored rows refer to them.
    bindToTable(frame);
    frame.SetMetadata(stored);
    return frame.GetWhereSQL().empty() ? std::string{} : frame.GetMetadata();
}

TfrmCokluKisit::TfrmCokluKisit(std::string restriction, std::optional<std::filesystem::path> settings)
    : frame_{std::move(settings)}, result_{std::move(restriction)} {
    frame_.SetValueColWidth(90);
    // Offers the distinct values of the column being filled in. An empty answer leaves the value
    // as it was.
    frame_.OnNeedGuide = [](const std::string& name, const std::string& caption, TFieldType type, std::string& value) {
        TableLookupSheet sheet{.table = std::string{table}, .caption = ModuleMessageText(2257, generalModule)};
        setLookupColumns(sheet, {{{"DISTINCT " + name, caption, static_cast<int>(type)}, {}, {}, {}, {}}}, 0);
        if (auto answer = ShowRehber(sheet); !answer.empty()) value = std::move(answer);
    };
    bindToTable(frame_);
    frame_.SetMetadata(result_);
    frame_.SetShowOrderTab(false);
}

std::string TfrmCokluKisit::RestrictionPageCaption() const {
    return ModuleMessageText(2259, generalModule);
}

// The try covers the whole body, so an Exception from the frame is shown in the same way as one
// from the query.
bool TfrmCokluKisit::btnOKClick() try {
    // Without a condition there is nothing for the database to judge, and OK succeeds with an
    // empty result.
    if (frame_.GetWhereSQL().empty()) {
        result_.clear();
        return true;
    }
    const auto stored = frame_.GetMetadata();
    TXQuery query;
    // The query runs only to learn whether the database accepts the condition; its rows are not
    // read. result_ is set after it, so a refusal leaves the former text in place.
    query.OpenSQL(AddNoLockHint("Select RYapKod From EsnYapMasOtr Where " + trustedSql(stored, SqlAuthor::user)));
    result_ = stored;
    return true;
} catch (const Exception& failure) {
    ShowMessageBox(ModuleMessageText(2270, generalModule) + "\r\n" + failure.what(), MessageKind::information);
    return false;
}

} // namespace talvoren
