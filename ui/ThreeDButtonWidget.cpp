/*
 * Paints a 3-D button from a cached face pixmap and adds a focus rectangle on top. paintEvent asks
 * face() for the pixmap. face() builds a key with faceKey() from everything the drawing depends
 * on, and returns the pixmap from QPixmapCache when the key is found. Otherwise it renders a new
 * pixmap through drawFace at the device pixel ratio and stores it. The widget keeps a reference to
 * the ThreeDButton, so the button must outlive the widget.
 */
#include "ui/ThreeDButtonWidget.h"

#include "ui/ThreeDButton.h"
#include "ui/ThreeDButtonLayout.h"
#include "ui/ThreeDCaption.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTextStream>
#include <qdrawutil.h>

namespace ui
{

ThreeDButtonWidget::ThreeDButtonWidget(QWidget *parent, const ThreeDButton &button)
    : QAbstractButton(parent), m_button(button)
{
    // StrongFocus lets both Tab and a click give focus, and paintEvent marks focus with a
    // rectangle.
    setFocusPolicy(Qt::StrongFocus);
}

void ThreeDButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, face());
    if (hasFocus()) {
        painter.setPen(toQColor(m_button.foreColour()));
        // On a 100x40 button the mark runs from (4,4) to (94,34), which keeps it inside the
        // 2-pixel shaded edge that drawFace draws.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

// The button without its focus mark, drawn once for each look (size, colours, caption, font,
// picture, pressed) and kept: a menu repaints its buttons as the focus moves and windows pass over.
QPixmap ThreeDButtonWidget::face() const
{
    const QString key = faceKey();
    QPixmap face;
    // A hit skips all painting. The cache may drop entries, and then the face is simply drawn
    // again.
    if (QPixmapCache::find(key, &face))
        return face;
    // The size is in device pixels and the ratio is set on the pixmap, so drawFace still works in
    // widget coordinates. For example, 100x40 at ratio 2 gives a 200x80 pixmap.
    const qreal ratio = devicePixelRatioF();
    face = QPixmap(size() * ratio);
    face.setDevicePixelRatio(ratio);
    QPainter painter(&face);
    // drawFace measures lines with the widget's font, so the painter must draw with that same
    // font.
    painter.setFont(font());
    drawFace(painter);
    painter.end();
    QPixmapCache::insert(key, face);
    return face;
}

QString ThreeDButtonWidget::faceKey() const
{
    QString key;
    // Anything drawFace reads must appear in this key, or a changed button would show an old face.
    // hasFocus is left out because the focus mark is painted after the cached face.
    QTextStream(&key) << "torb-3d " << width() << 'x' << height() << '@' << devicePixelRatioF() << ' '
                      << isDown() << ' ' << m_button.backColour() << ' ' << m_button.foreColour() << ' '
                      << m_button.threeDTextHighlightColor() << ' ' << m_button.threeDTextOffset() << ' '
                      << palette().cacheKey() << ' ' << m_button.picture().cacheKey() << ' ' << font().key()
                      << ' ' << m_button.m_caption;
    return key;
}

void ThreeDButtonWidget::drawFace(QPainter &painter) const
{
    painter.fillRect(rect(), toQColor(m_button.backColour()));
    // Line width 2, sunken while the button is down. A null fill keeps the back colour painted
    // just before.
    qDrawShadePanel(&painter, rect(), palette(), isDown(), 2, nullptr);

    const QStringList lines = threeDCaptionLines(m_button.m_caption);
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height();
    const QPixmap &picture = m_button.picture();
    const int pictureHeight =
        picture.isNull() ? 0 : picture.height() / std::max(1.0, picture.devicePixelRatio());
    const int lineCount = static_cast<int>(lines.size());
    // Pressing moves the picture and every caption line one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    int top = threeDContentTop(height(), pictureHeight, lineCount, lineHeight) + shift;

    if (!picture.isNull()) {
        const int pictureWidth = picture.width() / std::max(1.0, picture.devicePixelRatio());
        // The picture is centred horizontally: a 32-wide picture on a 100-wide button starts at x
        // 34, or 35 when pressed.
        painter.drawPixmap((width() - pictureWidth) / 2 + shift, top, picture);
        top += pictureHeight + ThreeDPictureGap;
    }

    const int offset = m_button.threeDTextOffset();
    const QColor highlight = toQColor(m_button.threeDTextHighlightColor());
    const QColor fore = toQColor(m_button.foreColour());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
    for (const QString &line : lines) {
        // Each line spans the full width from the shift, so AlignHCenter centres it.
        // TextShowMnemonic underlines the character after '&'.
        const QRect lineRect(shift, top, width(), lineHeight);
        // The highlight is drawn first so the text colour lands on top of it. With offset 2, the
        // highlight copy sits 2 pixels right and down. At offset 0 it would be hidden, so it is
        // skipped.
        if (offset != 0) {
            painter.setPen(highlight);
            painter.drawText(lineRect.translated(offset, offset), flags, line);
        }
        painter.setPen(fore);
        painter.drawText(lineRect, flags, line);
        top += lineHeight;
    }
}

} // namespace ui
