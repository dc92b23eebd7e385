#include "core/services/window_host.hpp"

#include "core/data/dataset.hpp"
#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/session_lists.hpp"
#include "core/rights/rights.hpp"
#include "core/services/distinct_values.hpp"
#include "core/services/grid_dataset.hpp"
#include "core/services/lookups.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/services/process.hpp"
#include "core/services/record_documents.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/environment.hpp"
#include "core/session/modules.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/sibling_library.hpp"
#include "platform/base/text.hpp"
#include "platform/base/version.hpp"

namespace talvoren {
namespace {

/// A number as a person types it: the session's thousand separators are allowed.
std::string withoutGrouping(std::string_view text) {
    return replaceAll(trim(text), std::string(1, shownFormats().thousandSeparator), "");
}

std::int64_t typedInteger(std::string_view text) {
    const auto number = tryParseInteger(withoutGrouping(text));
    if (!number) throw EConvertError{"'" + std::string{text} + "' is not a valid integer value"};
    return *number;
}

double typedFloat(std::string_view text) {
    const auto number = tryParseFloat(withoutGrouping(text), shownFormats());
    if (!number) throw EConvertError{"'" + std::string{text} + "' is not a valid floating point value"};
    return *number;
}

DateTime typedDate(std::string_view text) {
    if (trim(text).empty()) return NullDateValue;
    const auto date = tryParseDateTime(trim(text), shownFormats());
    if (!date) throw EConvertError{"'" + std::string{text} + "' is not a valid date"};
    return *date;
}

bool typedFlag(std::string_view text) {
    const auto value = trim(text);
    if (sameText(value, "True") || value == "1") return true;
    if (sameText(value, "False") || value == "0" || value.empty()) return false;
    throw EConvertError{"'" + std::string{text} + "' is not a valid boolean value"};
}

class QueryField final : public BoundField {
public:
    QueryField(TXKavSet& dataset, WritableField field) : dataset_{dataset}, field_{field} {}

    std::string name() const override { return field_.FieldName(); }
    BoundFieldKind kind() const override { return boundFieldKind(field_.DataType()); }
    int size() const override { return field_.column().size; }
    std::string text() const override {
        if (field_.IsNull()) return {};
        // Read back by the typed* readers, so in the same formats.
        if (kind() == BoundFieldKind::floating) return floatToText(field_.AsFloat(), shownFormats());
        if (kind() == BoundFieldKind::date || kind() == BoundFieldKind::dateTime)
            return dateTimeToText(field_.AsDateTime(), shownFormats());
        return field_.DisplayText();
    }

    void setText(const std::string& text) override {
        switch (kind()) {
        case BoundFieldKind::string: field_ = text; break;
        case BoundFieldKind::smallInt:
        case BoundFieldKind::integer: field_ = typedInteger(text); break;
        case BoundFieldKind::floating: field_ = typedFloat(text); break;
        case BoundFieldKind::date:
        case BoundFieldKind::dateTime: field_ = typedDate(text); break;
        case BoundFieldKind::boolean: field_ = typedFlag(text) ? 1 : 0; break;
        case BoundFieldKind::other: throw EConvertError{"The field " + name() + " cannot be edited as text"};
        }
    }

    std::string sqlValue(const std::string& text) const override {
        switch (kind()) {
        case BoundFieldKind::string: return EscapeSqlQuotes(text);
        case BoundFieldKind::smallInt:
        case BoundFieldKind::integer: return std::to_string(typedInteger(text));
        case BoundFieldKind::floating: return FloatToSqlStr(typedFloat(text)).str();
        case BoundFieldKind::date:
        case BoundFieldKind::dateTime: return DateToDbStr(typedDate(text));
        case BoundFieldKind::boolean: return typedFlag(text) ? "1" : "0";
        case BoundFieldKind::other: break;
        }
        throw EConvertError{"The field " + name() + " cannot be searched by text"};
    }

    std::vector<std::string> distinctValues(const std::string& table, const std::string& filter,
                                            int most) const override {
        const auto* query = dynamic_cast<const TXQuery*>(&dataset_);
        return query == nullptr ? std::vector<std::string>{}
                                : distinctColumnValues(*query, name(), table, filter, most);
    }

private:
    TXKavSet& dataset_;
    WritableField field_;
};

/// The voucher entry program of the ledger.
constexpr int vouchersModule = 12;
constexpr int vouchersProgram = 4;

class SessionWindowHost final : public WindowHost {
public:
    FormSession session() const override {
        const auto* current = sessionOrNull();
        if (current == nullptr) return {};
        return {
            .present = true,
            .moduleNo = current->GetModulNo(),
            .programNo = current->GetProgramNo(),
            .package = static_cast<int>(current->GetKavrinProgram()),
            .captionColour = current->BaslikRengi,
            .enterMoves = current->EnterIleIlerle,
            .rightToLeft = current->RightToLeft,
            .interactive = current->KavrinAppEnv == 0,
            .administrator = current->AdminMi,
            .scriptSystem = current->ScriptSystem,
            .language = current->DilNumarasi,
            .culture = current->CalismaKulturu,
            .macroWindow = static_cast<std::uint32_t>(current->DBSessionId),
            .decimalSeparator = shownFormats().decimalSeparator,
            .thousandSeparator = shownFormats().thousandSeparator,
            .dateSeparator = shownFormats().dateSeparator,
            .shortDateFormat = shownFormats().shortDateFormat,
            .percentBeforeNumber = shownLocale().percentBeforeNumber,
            .companyName = current->FirmaAdi,
            .formColour = current->FormRengi,
            .oracle = current->VeriTabaniTipi == TDataBaseType::dtOracle,
            .databaseName = current->VeriTabaniAdi,
            .databaseUser = current->VeriTabaniKullanicisi,
            .userName = current->KullaniciAdi,
            .branchText = current->GetSubeKoduMetni(),
            .remote = current->UzakOturum,
            .speech = current->Seslendirme,
            .sms = current->SMSAcik,
            .process = {.management = current->SurecYonetimi,
                        .running = current->SurecCalisiyor,
                        .module = current->SurecModulu,
                        .ownerWindow = static_cast<std::uint32_t>(current->SurecSahibiPencere),
                        .stepModule = current->AdimModulu,
                        .stepProgram = current->AdimProgrami},
            .packageProgramNo = current->GetPaketProgramNo(),
            .commonFolder = current->OrtakDizini(),
            .formSecurity = current->FormBaziGuvenlik,
            .ledgerVouchers =
                current->MuhEnteg && KullaniciTarihKontrol(vouchersModule, vouchersProgram, RightOperation::query,
                                                           current->GetCalismaTarihi(), ShowMessage::no),
            .menuFont = HasCmdLineSwitch("SetMenuFont"),
            .speechSwitch = HasCmdLineSwitch("SES"),
        };
    }

    std::string messageText(int number, int module) const override {
        auto text = ModuleMessageText(number, module);
        return text.empty() ? std::to_string(number) : text;
    }

    int moduleAt(int index) const override {
        const auto modules = moduleNumbers();
        if (index < 0 || static_cast<std::size_t>(index) >= modules.size()) throw ERangeError{};
        return modules[static_cast<std::size_t>(index)];
    }

    std::optional<std::array<std::int16_t, 9>> ndsDecimals(int module, int program) const override {
        if (sessionOrNull() == nullptr) return std::nullopt;
        const auto values = GetNdsValues(talvoren::session().KullaniciNo, module, program);
        if (!values) return std::nullopt;
        return values->decimals;
    }

    int ndsDecimalType(int module, int program) const override {
        if (sessionOrNull() == nullptr) return 0;
        return static_cast<int>(GetNdsDecimalType(talvoren::session().KullaniciNo, module, program));
    }

    std::string formatNumber(int decimals, bool trim, double number) const override {
        return shownNumber(decimals, trim, number);
    }

    double readNumber(const std::string& text) const override { return readShownNumber(text); }

    void setApplicationName(const std::string& name) override {
        if (auto* current = sessionOrNull()) current->FormBasligi = name;
    }

    bool switchOn(const std::string& group, const std::string& key) const override { return IsSwitchOn(group, key); }

    std::unique_ptr<GridDataset> newDataset(const std::string& name) const override { return ownGridDataset(name); }

    std::string formSetting(const std::string& form, const std::string& name) const override {
        if (sessionOrNull() == nullptr) return {};
        return Settings::load().text(formKey(form), name);
    }

    void setFormSetting(const std::string& form, const std::string& name, const std::string& value) override {
        if (sessionOrNull() == nullptr) return;
        auto settings = Settings::load();
        settings.set(formKey(form), name, value);
        settings.save();
    }

    void setCurrentModule(int module) override {
        if (auto* current = sessionOrNull()) current->SetModulNo(module);
    }

    void setCurrentProgram(int program) override {
        if (auto* current = sessionOrNull()) current->SetProgramNo(program);
    }

    void setProcessStep(int module, int program) override {
        auto* current = sessionOrNull();
        if (current == nullptr) return;
        current->AdimModulu = static_cast<std::int16_t>(module);
        current->AdimProgrami = static_cast<std::int16_t>(program);
    }

    std::vector<ZrbProgram> zrbPrograms(int module) const override {
        const auto* current = sessionOrNull();
        const auto* programs = current != nullptr && current->zrbPrograms ? current->GetZRBPrgObj() : nullptr;
        if (programs == nullptr) return {};
        std::vector<ZrbProgram> offered;
        for (const auto& entry : programs->Items) {
            if (entry.KULLANILACAKMODNO != module && entry.KULLANILACAKMODNO != -1) continue;
            if (!KullaniciTarihKontrol(current->GetPaketProgramNo(), entry.PROGNO, RightOperation::query,
                                       current->GetCalismaTarihi(), ShowMessage::no))
                continue;
            offered.push_back({.program = entry.PROGNO,
                               .group = std::string{entry.GRUPADI.str()},
                               .caption = std::string{entry.BASLIK.str()},
                               .object = std::string{entry.NESNEKOD.str()}});
        }
        return offered;
    }

    std::vector<SavedReport> savedReports() const override {
        auto* reports = sessionOrNull() != nullptr ? currentPorts().find<SavedReportsPort>() : nullptr;
        return reports != nullptr ? reports->entries() : std::vector<SavedReport>{};
    }

    void runSavedReport(int index) override {
        if (auto* reports = sessionOrNull() != nullptr ? currentPorts().find<SavedReportsPort>() : nullptr)
            reports->run(index);
    }

    ProgramFile ownFile() const override {
        const auto path = fileHolding(reinterpret_cast<const void*>(&sessionWindowHost));
        return {upperAscii(path.filename().string()), fileVersion()};
    }

    // The sibling libraries are built into the server's own file, and share its version.
    std::string libraryVersion(const std::string&) const override { return fileVersion(); }

    std::string abortText() const override { return EAbort{}.what(); }

    WindowScripts& scripts() override { return port<WindowScriptsPort>(); }

    void debugOutput(const std::string& tag, const std::string& text) const override { DebugOutput(tag, text); }

    bool openCard(const std::string& code) override { return SabitKartAc(code); }

    void setModuleOperationKind(const std::string& code) override { port<FormLedgerPort>().setOperationKind(code); }
    bool voucherExists(const std::string& key) const override { return port<FormLedgerPort>().voucherExists(key); }
    bool voucherLocked(const std::string& key) const override { return port<FormLedgerPort>().voucherLocked(key); }
    void openVoucher(const std::string& key) override { port<FormLedgerPort>().openVoucher(key); }

    std::unique_ptr<TableLookupDesk> tableLookup(const TableLookupSheet& sheet) override {
        return tableLookupDesk(sheet);
    }

    std::string todayText() const override { return dateToText(today(), currentFormats()); }

    std::string dateToPersian(const std::string& gregorianText) const override {
        return LocalizationConvert::DateStrToFarsi(gregorianText);
    }

    std::string dateFromPersian(const std::string& persianText) const override {
        // The separators of an editor that was left empty are no date, and leave none.
        if (replaceAll(persianText, std::string(1, currentFormats().dateSeparator), "").find_first_not_of(" _") ==
            std::string::npos)
            return {};
        return dateToText(LocalizationConvert::FarsiStrToDate(trim(persianText)), currentFormats());
    }

    bool isPersianDate(const std::string& text) const override { return LocalizationConvert::IsFarsiDateStr(text); }

    std::unique_ptr<RecordDocuments> recordDocuments() const override { return companyDocuments(); }

    bool chartOfCells(const std::vector<std::vector<std::string>>& cells) override {
        return port<ChartPort>().chartOfCells(cells);
    }
    bool chartOfText(const std::string& text) override { return port<ChartPort>().chartOfText(text); }

private:
    /// Four parts, as a file version has them.
    static std::string fileVersion() {
        auto parts = split(talvoren::libraryVersion(), ".");
        while (parts.size() < 4) parts.emplace_back("0");
        parts.resize(4);
        return join(parts, ".");
    }

    static std::string formKey(const std::string& form) {
        return talvoren::session().GetFormBilgiAnahtari() + "\\" + form;
    }
};

class QueryToolbarDataset final : public ToolbarDataset {
public:
    explicit QueryToolbarDataset(TXQuery& query) : query_{query} {}

    State state() const override { return static_cast<State>(query_.State()); }

    void run(Command command) override {
        switch (command) {
        case Command::first: query_.MoveFirst(); break;
        case Command::prior: query_.MovePriorEx(true); break;
        case Command::next: query_.MoveNextEx(true); break;
        case Command::last: query_.MoveLast(); break;
        case Command::insert: query_.InsertRecord(); break;
        case Command::remove: query_.DeleteRecord(); break;
        case Command::post: query_.Post(); break;
        case Command::cancel: query_.Cancel(); break;
        }
    }

    std::optional<std::string> fieldText(const std::string& name) const override {
        for (const auto& qualified : {name, query_.TableName + "." + name, query_.SuppTableName + "." + name})
            if (const auto field = std::as_const(query_).FindField(qualified))
                return field->IsNull() ? std::string{} : field->DisplayText();
        return std::nullopt;
    }

private:
    TXQuery& query_;
};

} // namespace

BoundFieldKind boundFieldKind(TFieldType type) {
    using enum TFieldType;
    switch (type) {
    case ftString:
    case ftMemo: return BoundFieldKind::string;
    case ftSmallint: return BoundFieldKind::smallInt;
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return BoundFieldKind::integer;
    case ftFloat:
    case ftCurrency:
    case ftBCD: return BoundFieldKind::floating;
    case ftDate: return BoundFieldKind::date;
    case ftDateTime: return BoundFieldKind::dateTime;
    case ftBoolean: return BoundFieldKind::boolean;
    default: return BoundFieldKind::other;
    }
}

WindowHost& sessionWindowHost() {
    static SessionWindowHost host;
    return host;
}

std::unique_ptr<BoundField> bindField(TXKavSet& dataset, std::string_view name) {
    return std::make_unique<QueryField>(dataset, XFieldByName(dataset, name));
}

std::unique_ptr<ToolbarDataset> toolbarDataset(TXQuery& query) {
    return std::make_unique<QueryToolbarDataset>(query);
}

WindowLibrary* sessionWindows(std::string* whyNot) {
    const auto say = [whyNot](std::string reason) {
        if (whyNot != nullptr) *whyNot = std::move(reason);
        return nullptr;
    };
    const auto* current = sessionOrNull();
    if (current == nullptr) return say("no session is open");
    if (current->KavrinAppEnv != 0) return say("the session opens no windows (CalismaModu)");
    const auto& loaded = windowLibrary();
    if (loaded.library == nullptr) return say(loaded.whyNot);
    return loaded.library;
}

} // namespace talvoren
