#include "scripting/barcode/form_scripts.hpp"

#include "core/data/connection/descriptor.hpp"
#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "scripting/barcode/data_matrix.hpp"
#include "scripting/barcode/data_matrix_code.hpp"
#include "scripting/components/wrappers.hpp"
#include "scripting/core.hpp"
#include "scripting/script_engine.hpp"

namespace talvoren {
namespace {

constexpr std::string_view scriptTable = "KAVRINSCRIPT";

/// A server object that a window keeps for a script editor, alive while the window holds it.
class ObjectHandle final : public ScriptObjectHandle {
public:
    explicit ObjectHandle(Ref<Object> object) : object_{std::move(object)} {}

private:
    Ref<Object> object_;
};

SqlText scriptsTable() {
    return QualifiedTableName(systemDatabase, scriptTable);
}

int package() {
    return static_cast<int>(session().GetKavrinProgram());
}

SqlText controlCondition(const std::string& control) {
    return control.empty() ? SqlText{"AND NESNEADI IS NULL"} : sql("AND NESNEADI = {}", control);
}

/// A stored script runs in the session of whoever opens the reader: only an administrator may change one.
void requireAdministrator() {
    if (!session().AdminMi) throw Exception{"Karekod scriptlerini yalnız yönetici değiştirebilir."};
}

void insertScript(const BarcodeScriptKey& key, const std::string& code) {
    TXQuery query;
    query.SetDatabase(systemDatabase);
    query.TableName = scriptTable;
    query.MasterFields = {"KAVRINURUNNO", "FORMADI", "NESNEADI", "EVENTADI"};
    query.RightChecking = false;
    query.OpenSQL("SELECT * FROM KAVRINSCRIPT WHERE 1=2");
    query.InsertRecord();
    query["KAVRINURUNNO"] = package();
    query["FORMADI"] = key.form;
    query["EVENTADI"] = std::string{};
    if (!key.control.empty()) query["NESNEADI"] = key.control;
    query["SCRIPTKOD"] = code;
    query.Post();
}

} // namespace

std::optional<DataMatrixParts> FormScripts::splitDataMatrix(const std::string& text) const {
    return Coz(text);
}

BarcodeScript FormScripts::loadBarcodeScript(const BarcodeScriptKey& key) const {
    TXQuery query;
    const auto found =
        query.OpenSQL(sql("SELECT RECID, SCRIPTKOD FROM {}\r\nWHERE KAVRINURUNNO = {}\r\nAND FORMADI = {}\r\n{}",
                          scriptsTable(), package(), key.form, controlCondition(key.control)));
    if (!found) return {};
    return {query["RECID"].AsInteger(), query["SCRIPTKOD"].AsString()};
}

BarcodeScript FormScripts::saveBarcodeScript(const BarcodeScriptKey& key, const BarcodeScript& script) {
    requireAdministrator();
    const auto code = trim(script.code);
    if (script.recId < 0) {
        insertScript(key, code);
    } else {
        TXQuery query;
        query.ExecSQL(sql("UPDATE {} SET SCRIPTKOD = {},DUZELTMEYAPANKUL = {},DUZELTMETARIHI = {} WHERE RECID = {}",
                          scriptsTable(), code, session().KullaniciAdi, DateTimeToSqlStr(true, now()), script.recId));
    }
    return loadBarcodeScript(key);
}

void FormScripts::deleteBarcodeScript(std::int32_t recId) {
    requireAdministrator();
    TXQuery query;
    query.ExecSQL(sql("DELETE FROM {} WHERE RECID = {}", scriptsTable(), recId));
}

void FormScripts::runBarcodeScript(const std::string& code, const DataMatrixRead& read,
                                   const std::shared_ptr<DataMatrixScreen>& screen) {
    const auto script = KavrinCoreScriptOlustur();
    script->AddObject("DataMatrix", *makeObject<TDataMatrix>(read, screen));
    script->ExecuteStatement(code);
}

std::shared_ptr<ScriptObjectHandle> FormScripts::newDataMatrix(const std::shared_ptr<DataMatrixScreen>& screen) {
    return std::make_shared<ObjectHandle>(makeObject<TDataMatrix>(DataMatrixRead{}, screen));
}

std::shared_ptr<ScriptObjectHandle> FormScripts::newScriptRoot() {
    return std::make_shared<ObjectHandle>(KavrinCoreOlustur());
}

std::shared_ptr<ScriptObjectHandle> FormScripts::wrapComponent(const ComponentRef& component) {
    return talvoren::handleOf(WrapObject(component));
}

} // namespace talvoren
