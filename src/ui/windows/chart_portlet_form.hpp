#pragma once

#include "platform/windows/portlet_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace talvoren::ui {

/// A progress gauge: a text, a bar either way, a pie or a needle, filled to the share of its progress between its
/// least and greatest values.
class TGauge final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Progress READ Progress WRITE setProgress)
    Q_PROPERTY(int MinValue MEMBER minValue_)
    Q_PROPERTY(int MaxValue MEMBER maxValue_)
    Q_PROPERTY(QColor ForeColor MEMBER foreColour_)
    Q_PROPERTY(QColor BackColor MEMBER backColour_)
    Q_PROPERTY(bool ShowText MEMBER showText_)

public:
    /// The host writes the gauge's text as the session's locale does.
    TGauge(const WindowHost& host, QWidget* parent);

    void setLook(const PortletGauge& look);
    int Progress() const { return progress_; }
    /// Kept between the least and the greatest value.
    void setProgress(int progress);
    /// The share reached, 0 to 100.
    int PercentDone() const;
    /// The share as the gauge writes it: %12,5 in Turkish.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBar(QPainter& painter, const QRect& area, bool horizontal) const;
    void paintPie(QPainter& painter, const QRect& area) const;
    void paintNeedle(QPainter& painter, const QRect& area) const;

    const WindowHost& host_;
    GaugeKind kind_ = GaugeKind::pie;
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    QColor foreColour_{Qt::black};
    QColor backColour_{Qt::white};
    bool showText_ = true;
    bool border_ = false;
};

/// The form of a dashboard portlet: one gauge over the whole of it, drawn off screen.
class TfrmGrafikPortlet final : public TBasisKavForm {
    Q_OBJECT

public:
    static constexpr int clientWidth = 299;
    static constexpr int clientHeight = 231;

    TfrmGrafikPortlet(WindowHost& host, const PortletGauge& gauge);

    TGauge& GugDemo() { return GugDemo_; }
    /// The form's image as a Windows bitmap file.
    std::vector<std::uint8_t> bitmap();

private:
    TGauge GugDemo_{host(), this};
};

} // namespace talvoren::ui
