#include "ui/Label.h"

#include "ui/CaptionRoom.h"
#include "ui/PlainText.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <vector>

namespace ui
{

namespace
{

// A label lies under the controls placed after it, as on the original. The substituted fonts draw a
// few pixels wider than the original's: a caption that would run under such a control, or past the
// label's own width, is condensed a little to fit, and wraps within what is left only when that is
// not enough. The caption is measured in the label's own font, once for each caption, font and
// place, not at every paint.
class CaptionLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Measured now{text(), font(), geometry(), alignment(), controlsAbove()};
        if (m_measured != now) {
            m_fit = fit(now);
            m_measured = std::move(now);
        }
        if (m_fit.asDesigned) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setFont(m_fit.font);
        style()->drawItemText(&painter, m_fit.area, m_fit.flags, palette(), isEnabled(), m_measured->caption,
                              foregroundRole());
    }

private:
    // What the way a caption is shown depends on.
    struct Measured {
        QString caption;
        QFont font;
        QRect place;
        Qt::Alignment alignment;
        std::vector<QRect> above;
        bool operator==(const Measured &) const = default;
    };
    struct Fit {
        bool asDesigned = true;
        QRect area;
        int flags = 0;
        QFont font;
    };

    Fit fit(const Measured &measured) const
    {
        const QFontMetricsF metrics(measured.font);
        const int room = captionRoom(measured.place, fontMetrics().height(), measured.above);
        const auto widthAt = [&](int stretch) {
            if (stretch == 100)
                return metrics.boundingRect(QRectF(), int(measured.alignment), measured.caption).width();
            QFont condensed = measured.font;
            condensed.setStretch(stretch);
            return QFontMetricsF(condensed)
                .boundingRect(QRectF(), int(measured.alignment), measured.caption)
                .width();
        };
        if (room >= width() && widthAt(100) <= width())
            return {};
        Fit shown{false, contentsRect(), int(measured.alignment), measured.font};
        shown.area.setWidth(std::min(shown.area.width(), room));
        const int stretch = captionStretch(widthAt, shown.area.width());
        if (stretch == 0)
            shown.flags |= Qt::TextWordWrap;
        else if (stretch != 100)
            shown.font.setStretch(stretch);
        return shown;
    }

    // Places of the visible controls stacked above this label in its container.
    std::vector<QRect> controlsAbove() const
    {
        std::vector<QRect> above;
        const QObjectList &siblings = parentWidget()->children();
        for (auto it = siblings.begin() + siblings.indexOf(this) + 1; it != siblings.end(); ++it)
            if (const auto *sibling = qobject_cast<const QWidget *>(*it); sibling && !sibling->isHidden())
                above.push_back(sibling->geometry());
        return above;
    }

    std::optional<Measured> m_measured;
    Fit m_fit;
};

} // namespace

Label::Label(Form &form, const ControlDesign &design)
    : Control(form, design, ControlKind::Label, new CaptionLabel(parentWidget(form, design)))
{
    setPlainText(*label(), QString());
    label()->setWordWrap(true);
    label()->setAlignment(toQtAlignment(m_alignment));
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

QString Label::text() const
{
    return label()->text();
}

void Label::setText(const QString &text)
{
    setPlainText(*label(), text);
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    label()->setAlignment(toQtAlignment(alignment));
}

void Label::setTransparent(bool transparent)
{
    m_transparent = transparent;
    showColours();
}

void Label::showColours()
{
    Control::showColours();
    widget()->setAutoFillBackground(!m_transparent);
}

} // namespace ui
