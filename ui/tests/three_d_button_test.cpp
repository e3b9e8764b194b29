/*
 * Tests a bevelled button control that splits its caption into lines, centres an optional picture
 * and those lines vertically, and draws the text over a highlight copy shifted by an offset. The
 * first two tests call the free functions for line splitting and layout directly. The fixture
 * builds a form with one button, renders it by grabbing its widget, and finds the bounding box of
 * each colour in the image. The rendering tests use that box to check text, highlight, picture
 * placement and redrawing after each change.
 */
#include "platform/Failure.h"
#include "ui/Form.h"
#include "ui/ThreeDButton.h"
#include "ui/ThreeDButtonLayout.h"
#include "ui/ThreeDCaption.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

TEST(ThreeDCaption, ARunOfBlanksStartsTheSecondLine)
{
    // Only a run of two or more blanks separates lines; a single blank stays inside a line, and
    // leading, trailing or all-blank input yields no empty lines.
    const struct {
        QString caption;
        QStringList lines;
    } cases[] = {
        {"Devis", {"Devis"}},
        {"Suivi des temps", {"Suivi des temps"}},
        {"Gest. comm." + QString(16, ' ') + "Fab. sur mesure", {"Gest. comm.", "Fab. sur mesure"}},
        {"Gestion des" + QString(22, ' ') + "stocks", {"Gestion des", "stocks"}},
        {"a  b", {"a", "b"}},
        {"a b  c   d", {"a b", "c", "d"}},
        {"  Quitter ", {"Quitter"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::threeDCaptionLines(c.caption), c.lines) << c.caption.toStdString();
}

TEST(ThreeDButtonLayout, CentresPictureAndLinesWithinTheButton)
{
    // The last argument, 13, is the line height, so one line in a 53-pixel button starts at (53 -
    // 13) / 2 = 20.
    const struct {
        // For 53, 16, 1 the top is 11, below the (53 - 29) / 2 = 12 that picture plus line alone
        // would give, which leaves room for the gap between them; content taller than the button
        // starts at 0.
        int buttonHeight, pictureHeight, lineCount, top;
    } cases[] = {
        {53, 0, 1, 20},                   // one line of 13
        {53, 0, 2, 13},  {53, 16, 0, 18}, // picture only: no line and no gap
        {53, 16, 1, 11}, {20, 16, 1, 0},  // taller than the button: from its top
        {10, 16, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::threeDContentTop(c.buttonHeight, c.pictureHeight, c.lineCount, 13), c.top)
            << c.buttonHeight << " " << c.pictureHeight << " " << c.lineCount;
}

class ThreeDButtonTest : public ::testing::Test
{
protected:
    // The form is declared before the button because the button's initializer adds it to this
    // form.
    ui::Form form{QStringLiteral("F")};
    // The 1500 by 795 rectangle renders as 100 by 53 pixels, at the 15 units per pixel implied by
    // the note at 202, matching the 53-pixel height in the layout cases.
    ui::ThreeDButton &button = form.add<ui::ThreeDButton>({"B", {0, 0, 1500, 795}, "WWW"});

    void SetUp() override
    {
        form.setClientSize(1500, 795);
        button.setFontSize(14);
        button.setFontBold(true);
        button.setBackColour(ui::rgb(255, 255, 255));
        button.setForeColour(0);
        button.setThreeDTextHighlightColor(ui::rgb(255, 0, 0));
    }

    QImage render() const { return button.widget()->grab().toImage(); }

    static bool isColour(QRgb pixel, int red, int green, int blue)
    {
        // A tolerance below 40 per channel lets blended edge pixels of the text still count as the
        // colour.
        return std::abs(qRed(pixel) - red) < 40 && std::abs(qGreen(pixel) - green) < 40 &&
               std::abs(qBlue(pixel) - blue) < 40;
    }

    // Bounding box of the pixels of one colour, inside the bevel.
    static QRect areaOf(const QImage &image, int red, int green, int blue)
    {
        QRect area;
        // The three-pixel margin on every side keeps the bevel's own colours out of the box; with
        // no match the box stays empty.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (isColour(image.pixel(x, y), red, green, blue))
                    area |= QRect(x, y, 1, 1);
        return area;
    }
};

TEST_F(ThreeDButtonTest, TextLiesOverItsHighlightCopyShiftedByTheOffset)
{
    button.setThreeDTextOffset(2);
    const QImage image = render();
    const QRect text = areaOf(image, 0, 0, 0);
    const QRect highlight = areaOf(image, 255, 0, 0);
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(highlight.isEmpty());
    // Only the right and bottom edges are compared, since the black text covers the overlapping
    // part of its red copy.
    EXPECT_EQ(highlight.right() - text.right(), 2);
    EXPECT_EQ(highlight.bottom() - text.bottom(), 2);
}

TEST_F(ThreeDButtonTest, NoOffsetDrawsNoHighlight)
{
    button.setThreeDTextOffset(0);
    EXPECT_TRUE(areaOf(render(), 255, 0, 0).isEmpty());
}

TEST_F(ThreeDButtonTest, ARunOfBlanksDrawsTwoLinesAndKeepsTheCaption)
{
    const QRect oneLine = areaOf(render(), 0, 0, 0);
    const QString caption = "WWW" + QString(10, ' ') + "WWW";
    button.setText(caption);
    const QRect twoLines = areaOf(render(), 0, 0, 0);
    EXPECT_EQ(button.text(), caption);
    // Two lines of "WWW" must be much taller than one but no wider, and the caption keeps its
    // blank run.
    EXPECT_GT(twoLines.height(), oneLine.height() * 3 / 2);
    EXPECT_LE(twoLines.width(), oneLine.width() + 1);
}

// Each look is drawn once and kept: a change of colour, caption, font or size shows at once, and
// coming back to a look shows it as it was.
TEST_F(ThreeDButtonTest, EveryChangeOfLookShowsAndTheOldLookComesBack)
{
    const QImage first = render();
    const QRect text = areaOf(first, 0, 0, 0);
    const struct {
        const char *change;
        std::function<void()> apply;
        std::function<bool(const QImage &)> shows;
    } cases[] = {
        {"back colour", [&] { button.setBackColour(ui::rgb(0, 255, 0)); },
         [](const QImage &image) { return isColour(image.pixel(image.width() / 2, 4), 0, 255, 0); }},
        {"text colour", [&] { button.setForeColour(ui::rgb(0, 0, 255)); },
         [](const QImage &image) { return !areaOf(image, 0, 0, 255).isEmpty(); }},
        {"caption", [&] { button.setText(QStringLiteral("W")); },
         [&](const QImage &image) { return areaOf(image, 0, 0, 0).width() < text.width() / 2; }},
        {"font size", [&] { button.setFontSize(8); },
         [&](const QImage &image) { return areaOf(image, 0, 0, 0).height() < text.height(); }},
        {"width", [&] { button.setWidth(750); },
         [&](const QImage &image) { return image.width() < first.width(); }},
    };
    for (const auto &each : cases) {
        each.apply();
        EXPECT_TRUE(each.shows(render())) << each.change;
        // Resetting every property the fixture set, plus caption and width, must reproduce the
        // first image pixel for pixel.
        SetUp();
        button.setText(QStringLiteral("WWW"));
        button.setWidth(1500);
        EXPECT_EQ(render(), first) << "after " << each.change;
    }
}

TEST_F(ThreeDButtonTest, ColoursGivenAsTextMustBeNumbers)
{
    button.setBackColour(QStringLiteral("14187366"));
    // A leading blank is accepted when the text is read as a number.
    button.setForeColour(QStringLiteral(" 255"));
    EXPECT_EQ(button.backColour(), 14187366);
    EXPECT_EQ(button.foreColour(), 255);
    try {
        button.setBackColour(QStringLiteral("rouge"));
        ADD_FAILURE() << "text accepted";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), 13);
    }
    EXPECT_EQ(button.backColour(), 14187366);
}

TEST_F(ThreeDButtonTest, ClickAndTags)
{
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.click();
    button.setEnabled(false);
    // A disabled button ignores click, so only the first call reaches onClick.
    button.click();
    EXPECT_EQ(clicks, 1);
    button.setCellTag(QStringLiteral("cellule"));
    button.setTag(QStringLiteral("marque"));
    EXPECT_EQ(button.cellTag(), "cellule");
    EXPECT_EQ(button.tag(), "marque");
    EXPECT_EQ(button.kind(), ui::ControlKind::ThreeDButton);
}

} // namespace

namespace
{

TEST_F(ThreeDButtonTest, PictureStandsAboveTheText)
{
    QPixmap picture(12, 12);
    picture.fill(QColor(0, 0, 255));
    button.setPicture(picture);
    const QImage image = render();
    const QRect drawn = areaOf(image, 0, 0, 255);
    const QRect text = areaOf(image, 0, 0, 0);
    ASSERT_EQ(drawn.size(), QSize(12, 12));
    EXPECT_LT(drawn.bottom(), text.top());
    // The picture is centred across the width within two pixels.
    EXPECT_NEAR(drawn.center().x(), image.width() / 2, 2);
}

TEST_F(ThreeDButtonTest, PictureWithoutCaptionIsCentredWhole)
{
    QPixmap picture(20, 20);
    picture.fill(QColor(0, 0, 255));
    button.setPicture(picture);
    button.setText(QString());
    // With no caption the 20-pixel picture fits alone and is centred vertically.
    button.setHeight(450); // 30 pixels: a picture and a caption line would not fit
    const QImage image = render();
    const QRect drawn = areaOf(image, 0, 0, 255);
    EXPECT_EQ(drawn.size(), QSize(20, 20));
    EXPECT_NEAR(drawn.center().y(), image.height() / 2, 1);
}

} // namespace
