// Widgets run headless; printing to PDF, charts, form loading and the web
// engine's widgets link.
#include "tests/support/testhilfen.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QUiLoader>
#include <QWebEngineView>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

using orvesta::test::ImTempVerzeichnis;

// Touches the parts of Qt's user interface one by one with the smallest useful object and checks a
// result that can be read without a screen: a text, a file header, a count or a class name.
TEST(Oberflaeche, WidgetLaeuftOhneBildschirm)
{
    QWidget w;
    auto* feld = new QLineEdit(&w);
    feld->setText("Netz 4");
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(feld->text(), "Netz 4");
}

TEST_F(ImTempVerzeichnis, DruckInPdfDatei)
{
    const QString datei = fverz.qpfad("seite.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    QPainter maler;
    ASSERT_TRUE(maler.begin(&drucker));
    maler.drawText(100, 100, "Störungsbericht");
    // Completes the PDF; before this the file need not be readable.
    maler.end();
    EXPECT_EQ(orvesta::test::lese_datei(datei.toStdString()).substr(0, 5), "%PDF-");
}

TEST(Oberflaeche, FormularAusUiText)
{
    const QByteArray ui =
        "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"form\">"
        "<widget class=\"QLabel\" name=\"titel\"><property name=\"text\"><string>Netzdaten</string>"
        "</property></widget></widget></ui>";
    QBuffer puffer;
    // The buffer is handed over unopened; the loader opens it for reading.
    puffer.setData(ui);
    QUiLoader lader;
    // Loaded without a parent, the form belongs to the caller, and deleting it deletes the label
    // too.
    std::unique_ptr<QWidget> form(lader.load(&puffer));
    ASSERT_TRUE(form);
    auto* titel = form->findChild<QLabel*>("titel");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text(), "Netzdaten");
}

TEST(Oberflaeche, DiagrammMitReihe)
{
    auto* reihe = new QtCharts::QLineSeries();
    reihe->append(2020, 14.5);
    reihe->append(2021, 12.0);
    QtCharts::QChartView ansicht;
    // The chart takes ownership of the series, so reihe is not deleted here.
    ansicht.chart()->addSeries(reihe);
    EXPECT_EQ(ansicht.chart()->series().size(), 1);
    EXPECT_EQ(reihe->count(), 2);
}

TEST(Oberflaeche, WebEngineWidgetsGelinkt)
{
    // Naming the meta object needs the library at link time without starting a web engine.
    EXPECT_STREQ(QWebEngineView::staticMetaObject.className(), "QWebEngineView");
}
