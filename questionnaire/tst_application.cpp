// What a program's start sets up for its windows to draw with: PNG images read by Qt's own
// decoder without any image-format plugin, and the window icon, drawn at build time, as Qt
// would draw the program's SVG icon for a window; the toolkit's texts in Russian, the
// message box, and the run that the main window's closing ends.
#include "windowlayer.h"
#include "questionnaire/testing/windowsystem.h"
#include "tst_layerfixtures.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace questionnaire;
using namespace questionnaire::layerfixtures;

namespace {

// The image-format plugins mapped into this process.
QStringList ImagePluginsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString file = QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
            if (!plugins.contains(file))
                plugins << file;
        }
    }
    return plugins;
}

QImage Argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First, while no image has loaded a plugin in this process.
    void imagesReadWithoutPlugins_data();
    void imagesReadWithoutPlugins();
    void windowIconIsTheSvgAsQtDrawsIt_data();
    void windowIconIsTheSvgAsQtDrawsIt();
    void closingMainWindowEndsTheRun();
    void messageHasOneButtonAndBlocksInput();
    void toolkitTextsAreRussian();
};

void TestApplication::initTestCase()
{
    questionnaire::testing::IgnoreOffscreenPlatformNotes();
    questionnaire::InitializeApplication();
}

void TestApplication::imagesReadWithoutPlugins_data()
{
    QTest::addColumn<QString>("file");
    // Fusion draws a group box's frame from this image, and the menu bar's extension button
    // shows the style's icon; both load as a window is made or first painted.
    QTest::newRow("the style's group box frame")
            << QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    QTest::newRow("a window icon") << QStringLiteral(":/questionnaire/icon-32.png");
    QTest::newRow("the menu bar's extension icon") << QString();
}

void TestApplication::imagesReadWithoutPlugins()
{
    QFETCH(QString, file);
    QImage read;
    if (file.isEmpty()) {
        read = QApplication::style()
                       ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                       .pixmap(16)
                       .toImage();
    } else {
        read = QPixmap(file).toImage();
        QImageReader builtIn(file, "png");
        builtIn.setAutoDetectImageFormat(false);
        QCOMPARE(read, builtIn.read().convertToFormat(read.format()));
    }
    QVERIFY(!read.isNull());
    QCOMPARE(ImagePluginsMapped(), QStringList());
}

void TestApplication::windowIconIsTheSvgAsQtDrawsIt_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 64, 128})
        QTest::addRow("%d pixels", size) << size;
}

// A window manager on X11 is handed the icon at each size it has, in that order, each
// converted to ARGB32; Qt hands it an SVG icon drawn at 16, 32, 64 and 128 pixels.
void TestApplication::windowIconIsTheSvgAsQtDrawsIt()
{
    QFETCH(int, size);
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> handed{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    QCOMPARE(icon.availableSizes(), handed);
    const QIcon drawn(QStringLiteral(QUESTIONNAIRE_TEST_ICON));
    const QImage expected = Argb(drawn.pixmap(QSize(size, size)));
    QVERIFY2(!expected.isNull(), "Qt's SVG support (libqt6svg6) draws the icon for the comparison");
    QCOMPARE(Argb(icon.pixmap(QSize(size, size))), expected);
}

void TestApplication::closingMainWindowEndsTheRun()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    TForm other(Design(QStringLiteral("Form2"), QRect(50, 50, 200, 200)));
    QTimer::singleShot(0, &other, [&] {
        other.show();
        main.close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(ExecApplication(main), 0);
    QVERIFY(!other.isVisible());
    QVERIFY(!main.isVisible());
}

void TestApplication::messageHasOneButtonAndBlocksInput()
{
    TForm main(Design(QStringLiteral("Form1"), QRect(0, 0, 400, 400)));
    main.show();
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("tst_application"));
        QCOMPARE(box->text(), QStringLiteral("Автор: ученик 10 класса"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        const QPoint offCentre = box->geometry().center() - box->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString::number(offCentre.manhattanLength())));
        box->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(5000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    ShowMessage(QStringLiteral("Автор: ученик 10 класса"));
    QVERIFY(seen);
}

void TestApplication::toolkitTextsAreRussian()
{
    LoadToolkitTranslations();
    TMemo memo(nullptr, QStringLiteral("Memo1"), QRect(0, 0, 100, 100), {QStringLiteral("Текст")});
    const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    QStringList commands;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            commands << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    QCOMPARE(commands, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                    "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));

    // The Russian translation keeps the message's button as "OK".
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
