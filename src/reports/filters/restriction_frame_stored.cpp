// A restriction frame's stored rows: the settings it keeps as XML, read back into its rows and sort.

#include "core/data/query.hpp"
#include "core/session/context.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "reports/filters/restriction_frame.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace talvoren {
namespace {

// A text that does not read as an integer and a number too large for int both raise EConvertError,
// so the cast below cannot cut a value short.
int attributeNumber(const pugi::xml_attribute& attribute) {
    const auto number = tryParseInteger(attribute.value());
    if (!number || !std::in_range<int>(*number))
        throw EConvertError{fmt::format("'{}' is not a valid integer value", attribute.value())};
    return static_cast<int>(*number);
}

/// The entry of `choices` whose code is `code`.
FrameCell entryWithCode(const std::vector<FrameCell>& choices, int code) {
    const auto found = std::ranges::find(choices, code, &FrameCell::code);
    if (found == choices.end()) throw EListError{code};
    return *found;
}

} // namespace

TViewKisit::Row TViewKisit::storedRow(const pugi::xml_node& element) const {
    Row cells;
    if (const auto ao = element.attribute("AO")) {
        const auto code = attributeNumber(ao);
        // The code serves as an index into the connector choices below, so it is held to 0, 1 or 2
        // first.
        if (code < 0 || code > 2) throw EListError{code};
        cells[connectorColumn] = Choices(connectorColumn, 1)[static_cast<std::size_t>(code)];
    }
    if (const auto inv = element.attribute("INV"))
        cells[negationColumn] = entryWithCode(Choices(negationColumn, 1), attributeNumber(inv));
    // SLFD is tried before FLD, because GetMetadataXML puts the field's own name there when
    // captions are in use. Each text is compared with the offered entries first and with the field
    // names second.
    const std::string slfd = element.attribute("SLFD").value();
    const std::string fld = element.attribute("FLD").value();
    if (!slfd.empty() || !fld.empty()) {
        const auto entries = fieldChoices();
        std::optional<std::size_t> position;
        for (const auto& text : {slfd, fld}) {
            for (std::size_t at = 0; !position && at < entries.size(); ++at)
                if (entries[at].text == text) position = at;
            for (std::size_t at = 0; !position && at < fields_.size(); ++at)
                if (fields_[at].name == text) position = at;
            if (position) break;
        }
        if (!position) throw EListError{static_cast<std::int64_t>(-1)};
        // A position found in fields_ is used as an index into entries, which relies on
        // fieldChoices listing the fields first and in the same order.
        cells[fieldColumn] = entries[*position];
    }
    if (const auto op = element.attribute("OP")) {
        // The field cell must be filled by now: with a field code below 1 no operator is offered,
        // and a stored OP raises EListError. Otherwise OP="1" looks for code 2, kucuk.
        const auto offered = cells[fieldColumn].code >= 1 ? operatorChoices() : std::vector<FrameCell>{};
        cells[operatorColumn] = entryWithCode(offered, attributeNumber(op) + 1);
    }
    cells[value1Column].text = element.attribute("VAL1").value();
    cells[value2Column].text = element.attribute("VAL2").value();
    return cells;
}

void TViewKisit::LoadMetadataXML(std::string_view xml) {
    if (!initialized_) return;
    // The document is parsed and checked before rows_ is cleared, so a text that is no restriction
    // document leaves the grid as it was.
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default) || !document.child("METADATA"))
        throw EConvertError{"The stored restriction is not a restriction document"};
    const auto root = document.child("METADATA");

    // A row joins the grid only once it is read whole.
    rows_.clear();
    // Runs after a failed read as well as a full one, so the grid has at least one row and current
    // row 1 exists.
    const auto keepOneRow = [this] {
        if (rows_.empty()) rows_.emplace_back();
        currentRow_ = 1;
        SetAutoConnectors();
    };
    try {
        for (const auto& element : root.child("WHERE").children("ROW")) rows_.push_back(storedRow(element));
    } catch (...) {
        keepOneRow();
        throw;
    }
    keepOneRow();

    fillSortRows();
    for (const auto& element : root.child("ORDER").children("ROW")) {
        const std::string caption = element.attribute("FLD").value();
        const auto found = std::ranges::find(sort_, caption, &SortRow::caption);
        // A sort entry that is not in the list is skipped, whereas an unknown field in a condition
        // row raises EListError.
        if (found == sort_.end() || caption.empty()) continue;
        const auto allow = attributeNumber(element.attribute("ALLOW"));
        const auto direction = element.attribute("ORD") ? attributeNumber(element.attribute("ORD")) : 1;
        if (allow != 0 && allow != 1) throw EListError{allow};
        if (direction != 1 && direction != 2) throw EListError{direction};
        found->checked = allow == 1;
        found->direction = direction;
        // The target position is whichever attribute stands last, not one looked up by name.
        // GetMetadataXML therefore has to write RID last.
        const auto wanted = attributeNumber(element.last_attribute());
        if (wanted < 1 || wanted > static_cast<int>(sort_.size())) throw EListError{wanted};
        // The move comes last because found may point at another entry once sort_ is reordered. An
        // entry at index 3 with position 1 becomes MoveSortRowTo(4, 1).
        MoveSortRowTo(static_cast<int>(found - sort_.begin()) + 1, wanted);
    }
    currentSortRow_ = 1;
}

void TViewKisit::SetMetadata(std::string_view text) {
    if (!initialized_) return;
    // The condition and the "--" that GetMetadata writes before the XML are passed over; the rows
    // come from the XML alone. A text without the marker clears the frame.
    const auto start = text.find("<?xml");
    if (start == std::string_view::npos) {
        ClearAll();
    } else {
        LoadMetadataXML(trim(text.substr(start)));
    }
    currentColumn_ = orderPage_ ? 2 : 1;
    SetAutoConnectors();
}

} // namespace talvoren
