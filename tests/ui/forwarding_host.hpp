/*
 * Stands between a form and the session's window host and passes calls on with their arguments and
 * results unchanged. A test derives from it and overrides just the members it wants to hear or
 * answer, as KeysHost does for cards and vouchers. An override that does not call real_ keeps that
 * call from the session's host, while the members left alone still reach it.
 */
#pragma once

#include "core/services/window_host.hpp"
#include "platform/windows/grid_dataset.hpp"

namespace talvoren::test {

/// The session's host, for a test that listens to or answers some of its members: each member forwards to it.
class ForwardingHost : public WindowHost {
public:
    FormSession session() const override { return real_.session(); }
    std::string messageText(int number, int module) const override { return real_.messageText(number, module); }
    int moduleAt(int index) const override { return real_.moduleAt(index); }
    // An empty optional is passed on as it is, so the caller still sees that there are no decimals
    // for this module and program.
    std::optional<std::array<std::int16_t, 9>> ndsDecimals(int module, int program) const override {
        return real_.ndsDecimals(module, program);
    }
    int ndsDecimalType(int module, int program) const override { return real_.ndsDecimalType(module, program); }
    std::string formatNumber(int decimals, bool trim, double number) const override {
        return real_.formatNumber(decimals, trim, number);
    }
    double readNumber(const std::string& text) const override { return real_.readNumber(text); }
    // Members that change something act on the session's host itself, so their effect is not
    // undone when this object goes.
    void setApplicationName(const std::string& name) override { real_.setApplicationName(name); }
    bool switchOn(const std::string& group, const std::string& key) const override {
        return real_.switchOn(group, key);
    }
    // The new dataset belongs to the caller; nothing of it is kept here.
    std::unique_ptr<GridDataset> newDataset(const std::string& name) const override { return real_.newDataset(name); }
    std::string formSetting(const std::string& form, const std::string& name) const override {
        return real_.formSetting(form, name);
    }
    void setFormSetting(const std::string& form, const std::string& name, const std::string& value) override {
        real_.setFormSetting(form, name, value);
    }
    void setCurrentModule(int module) override { real_.setCurrentModule(module); }
    void setProcessStep(int module, int program) override { real_.setProcessStep(module, program); }
    void setCurrentProgram(int program) override { real_.setCurrentProgram(program); }
    std::vector<ZrbProgram> zrbPrograms(int module) const override { return real_.zrbPrograms(module); }
    std::vector<SavedReport> savedReports() const override { return real_.savedReports(); }
    void runSavedReport(int index) override { real_.runSavedReport(index); }
    ProgramFile ownFile() const override { return real_.ownFile(); }
    // Hands out the real host's own object by reference, so work done on it bypasses this class.
    WindowScripts& scripts() override { return real_.scripts(); }
    void debugOutput(const std::string& tag, const std::string& text) const override { real_.debugOutput(tag, text); }
    bool openCard(const std::string& code) override { return real_.openCard(code); }
    void setModuleOperationKind(const std::string& code) override { real_.setModuleOperationKind(code); }
    bool voucherExists(const std::string& key) const override { return real_.voucherExists(key); }
    void openVoucher(const std::string& key) override { real_.openVoucher(key); }
    bool voucherLocked(const std::string& key) const override { return real_.voucherLocked(key); }
    std::unique_ptr<TableLookupDesk> tableLookup(const TableLookupSheet& sheet) override {
        return real_.tableLookup(sheet);
    }
    std::string todayText() const override { return real_.todayText(); }
    std::string dateToPersian(const std::string& text) const override { return real_.dateToPersian(text); }
    std::string dateFromPersian(const std::string& text) const override { return real_.dateFromPersian(text); }
    bool isPersianDate(const std::string& text) const override { return real_.isPersianDate(text); }
    std::unique_ptr<RecordDocuments> recordDocuments() const override { return real_.recordDocuments(); }
    bool chartOfCells(const std::vector<std::vector<std::string>>& cells) override { return real_.chartOfCells(cells); }
    bool chartOfText(const std::string& text) override { return real_.chartOfText(text); }

protected:
    // Bound once, when the object is built, and not owned: the host it names has to outlive this
    // object. It is protected so that an override can start from the real answer, as
    // KeysHost::session() does before it adds menuFont. Calls that the real host makes to itself
    // do not come back through the overrides.
    WindowHost& real_ = sessionWindowHost();
};

} // namespace talvoren::test
