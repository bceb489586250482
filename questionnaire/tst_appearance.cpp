/*
 * Checks how design fonts and colour constants resolve to what Qt draws with. Fonts go through
 * ResolveFont and are compared by the face and pixel size that QFontInfo reports, so the expected
 * faces must be available to Qt; weight is also measured by drawing a sample and summing its
 * darkness. Colours are compared with exact values or with a palette that the test sets for the
 * whole application and resets at the end.
 */
#include "appearance.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace questionnaire;

namespace {

// How many pixels a text darkens, drawn black on white.
int InkOf(const QFont &font, const QString &text)
{
    // The font must be sized in pixels, since pixelSize() is -1 otherwise. There is a 5 pixel
    // margin all round: at size 13 the image is 36 high with the baseline at 18, leaving room for
    // descenders.
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 10, 2 * font.pixelSize() + 10,
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(5, 5 + font.pixelSize(), text);
    // Painting has to be finished before the pixels are read.
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        // Darkness is summed, so smoothed edges count in part: a black pixel adds 255, a grey one
        // of value 155 adds 100. The loop stops at the width because scan lines can be padded.
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - line[x];
    }
    return ink;
}

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void fontRendersAtItsHeightAndWeight_data();
    void fontRendersAtItsHeightAndWeight();
    void denserScreensDrawEveryTextScalable_data();
    void denserScreensDrawEveryTextScalable();
    void fixedColoursAreExact();
    void systemColoursFollowThePalette();
};

void TestAppearance::fontRendersAtItsHeightAndWeight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("face");
    // Scalable faces are sized by their em, which is the character height; the bitmap
    // face by its cell, which adds 2 pixels of internal leading to the character height.
    QTest::addColumn<int>("pixelSize");

    // The one row that expects the bitmap face: 11 + 2 = 13 pixels. Bold at the same height, or
    // any other height listed, expects Tahoma at the height itself.
    QTest::newRow("MS Sans Serif 11 is the bitmap face") << "MS Sans Serif" << 11 << false << "MS Sans Serif" << 13;
    QTest::newRow("MS Sans Serif 11 bold is scaled") << "MS Sans Serif" << 11 << true << "Tahoma" << 11;
    QTest::newRow("MS Sans Serif 5 is scaled") << "MS Sans Serif" << 5 << false << "Tahoma" << 5;
    QTest::newRow("MS Sans Serif 13 is scaled") << "MS Sans Serif" << 13 << false << "Tahoma" << 13;
    QTest::newRow("MS Sans Serif 13 bold is scaled") << "MS Sans Serif" << 13 << true << "Tahoma" << 13;
    QTest::newRow("MS Sans Serif 19 is scaled") << "MS Sans Serif" << 19 << false << "Tahoma" << 19;
    QTest::newRow("MS Sans Serif 24 bold is scaled") << "MS Sans Serif" << 24 << true << "Tahoma" << 24;
    QTest::newRow("Times New Roman 13 bold") << "Times New Roman" << 13 << true << "Liberation Serif" << 13;
    QTest::newRow("Times New Roman 16 bold") << "Times New Roman" << 16 << true << "Liberation Serif" << 16;
    QTest::newRow("Times New Roman 19 bold") << "Times New Roman" << 19 << true << "Liberation Serif" << 19;
    QTest::newRow("Tahoma 19 bold") << "Tahoma" << 19 << true << "Tahoma" << 19;
    QTest::newRow("Tahoma 24 bold") << "Tahoma" << 24 << true << "Tahoma" << 24;
}

void TestAppearance::fontRendersAtItsHeightAndWeight()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);

    // Named because constData() points into it, and it is used for both the design font and the
    // regular one below.
    const QByteArray latin = name.toLatin1();
    const TFont design{latin.constData(), height, bold};
    const QFont font = ResolveFont(design);
    // QFontInfo tells which font Qt really uses; QFont would only repeat what was asked for,
    // hiding a substitution.
    const QFontInfo info(font);
    QCOMPARE(info.family(), face);
    QCOMPARE(info.pixelSize(), pixelSize);
    // The leading is not part of the ascent, so the 13 pixel bitmap face must have an ascent of
    // 11.
    if (face == QLatin1String("MS Sans Serif"))
        QCOMPARE(QFontMetrics(font).ascent(), height);
    QCOMPARE(info.bold(), bold);
    QVERIFY(QFontMetrics(font).inFont(QChar(u'Ж')));

    // A bold face really draws heavier strokes than the regular one, not only wider spacing.
    if (bold) {
        const QFont regular = ResolveFont(TFont{latin.constData(), height, false});
        const QString sample = QStringLiteral("Результат тестирования");
        const int boldInk = InkOf(font, sample);
        const int regularInk = InkOf(regular, sample);
        // Bold needs over a quarter more ink: for a regular 1000 the limit is 1250. The
        // multiplication has to come first, as 5 / 4 alone is 1 in integers.
        QVERIFY2(boldInk > regularInk * 5 / 4,
                 qPrintable(QStringLiteral("ink %1 against %2").arg(boldInk).arg(regularInk)));
    }
}

void TestAppearance::denserScreensDrawEveryTextScalable_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("ratio 1 keeps the bitmap") << 1.0 << "MS Sans Serif" << 13;
    // The size stays 11 and is not multiplied by the ratio; the bitmap's 13 falls back to the
    // plain character height.
    QTest::newRow("ratio 1.25 is scaled") << 1.25 << "Tahoma" << 11;
    QTest::newRow("ratio 2 is scaled") << 2.0 << "Tahoma" << 11;
}

// Layout stays in pixels at 96 dots per inch: a scaled face keeps the character height.
void TestAppearance::denserScreensDrawEveryTextScalable()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, face);
    QFETCH(int, pixelSize);
    const QFontInfo info(ResolveFont(TFont{}, ratio));
    QCOMPARE(info.family(), face);
    QCOMPARE(info.pixelSize(), pixelSize);
    // A face that is scalable already must stay the same at every ratio listed.
    QCOMPARE(ResolveFont(TFont{"Times New Roman", 13, true}, ratio).family(), QStringLiteral("Liberation Serif"));
}

void TestAppearance::fixedColoursAreExact()
{
    QCOMPARE(clRed.Resolve(), QColor(255, 0, 0));
    QCOMPARE(clLime.Resolve(), QColor(0, 255, 0));
    QCOMPARE(clBlue.Resolve(), QColor(0, 0, 255));
    QCOMPARE(clYellow.Resolve(), QColor(255, 255, 0));
    QCOMPARE(clGreen.Resolve(), QColor(0, 128, 0));
    QCOMPARE(clNavy.Resolve(), QColor(0, 0, 128));
    QCOMPARE(clTeal.Resolve(), QColor(0, 128, 128));
    QVERIFY(!clRed.IsSystem());
}

void TestAppearance::systemColoursFollowThePalette()
{
    QPalette palette = QApplication::palette();
    // Unusual colours, so that a match can only come from the palette and not from a built-in
    // default.
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    QApplication::setPalette(palette);
    QCOMPARE(clBtnFace.Resolve(), QColor(1, 2, 3));
    QCOMPARE(clActiveCaption.Resolve(), QColor(4, 5, 6));
    QVERIFY(clWindow.IsSystem());
    QApplication::setPalette(QPalette());
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
