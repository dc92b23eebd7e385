#pragma once

#include "core/sql/sql_text.hpp"
#include "reports/filters/restriction_frame.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The configuration-code restriction of stock reports: a choice of the flexible-configuration browser and a free
// restriction over the option values of ESNYAPMASOTR, handed to the report as one condition.

namespace talvoren {

/// What the frame on a pre-query form keeps.
class TFrYapKodSorgula : public ConfigurationCodeDesk {
public:
    /// The browser's condition, and what the frame shows of it.
    std::string OZKISIT;
    std::string OZKISITDISP;
    /// The restriction frame's stored form.
    std::string YAPKODVIEWKISIT;

    /// The browser's answer: the display, the escape character and the condition. Nothing changes for an empty one.
    void TakeBrowserAnswer(std::string_view answer);
    /// The browser's condition and the free restriction, each in brackets; empty when neither is given.
    SqlText GetCondition() const;
    /// "OZKISIT=", "OZKISITDISP=" and "YAPKODVIEWKISIT=" lines, each value coded.
    std::string GetStateText() const;
    /// A text without "OZKISIT" is ignored. The free restriction is made again from its stored rows, so that only
    /// what the frame writes reaches the condition; EListError when a stored column no longer exists.
    void SetStateText(std::string_view text);

    std::string DisplayText() const override { return OZKISITDISP; }
    std::string Hint() const override;
    void NRYapKodClick() override;
    std::unique_ptr<MultiRestrictionDesk> OpenMultiRestriction() override;
    void TakeMultiRestriction(const MultiRestrictionDesk& dialog) override { YAPKODVIEWKISIT = dialog.Result(); }
};

/// The dialog "Çoklu Yapılandırma Kodu Seçimi": the restriction frame over ESNYAPMASOTR.
class TfrmCokluKisit : public MultiRestrictionDesk {
public:
    static constexpr std::string_view table = "ESNYAPMASOTR";

    /// Binds the frame to the table's columns and restores `restriction` into it.
    explicit TfrmCokluKisit(std::string restriction, std::optional<std::filesystem::path> settings = std::nullopt);

    TViewKisit& vkEsnYapMas() { return frame_; }
    RestrictionFrameDesk& frame() override { return frame_; }
    std::string RestrictionPageCaption() const override;
    /// OK and the close that follows: the database must accept the condition. Refused, the dialog stays open and
    /// the reason was shown.
    bool btnOKClick() override;
    /// After OK: the frame's stored form, or empty when no condition was left. Before, the text it was opened with.
    const std::string& Result() const override { return result_; }

private:
    TViewKisit frame_;
    std::string result_;
};

/// The stored form of a free restriction over ESNYAPMASOTR, made again from its rows; empty when it holds no condition.
std::string RebuiltConfigurationRestriction(std::string_view stored);

} // namespace talvoren
