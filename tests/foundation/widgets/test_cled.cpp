#include "foundation/widgets/cled.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

// Lamp that counts its paint events.
class CZaehlLed : public CLed {
public:
    using CLed::CLed;
    int fmalungen = 0;

protected:
    void paintEvent(QPaintEvent* ereignis) override
    {
        ++fmalungen;
        CLed::paintEvent(ereignis);
    }
};

QImage male(CLed& led)
{
    QImage bild(led.size(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    led.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return bild;
}

bool ist_leer(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != 0)
                return false;
    return true;
}

std::vector<std::string>& warnungen()
{
    static std::vector<std::string> liste;
    return liste;
}

void sammle(QtMsgType typ, const QMessageLogContext&, const QString& text)
{
    if (typ == QtWarningMsg)
        warnungen().push_back(text.toStdString());
}

// Shows the lamp and lets it paint, then forgets the count.
void zeige(CZaehlLed& led)
{
    led.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    led.fmalungen = 0;
}

}  // namespace

TEST(Led, Vorgaben)
{
    CLed led;
    EXPECT_EQ(led.gib_zustand(), CLed::On);
    EXPECT_EQ(led.gib_ansicht(), CLed::Raised);
    EXPECT_EQ(led.gib_form(), CLed::Circular);
    EXPECT_EQ(led.gib_farbe(), QColor(Qt::green));
    EXPECT_EQ(led.gib_dunkelfaktor(), 300);
    EXPECT_EQ(led.gib_aus_farbe(), QColor(Qt::green).darker(300));
    EXPECT_EQ(led.sizeHint(), QSize(16, 16));
    EXPECT_EQ(led.minimumSizeHint(), QSize(16, 16));
    EXPECT_EQ(led.property("look").toInt(), 1);

    CLed rot(QColor(Qt::red), CLed::Off, CLed::Sunken, CLed::Rectangular);
    EXPECT_EQ(rot.gib_zustand(), CLed::Off);
    EXPECT_EQ(rot.gib_aus_farbe(), QColor(Qt::red).darker(300));
}

TEST(Led, FarbeUndDunkelfaktor)
{
    CZaehlLed led;
    led.resize(16, 16);
    zeige(led);
    led.setze_farbe(QColor(Qt::green));
    QApplication::processEvents();
    EXPECT_EQ(led.fmalungen, 0);

    led.setze_dunkelfaktor(200);
    EXPECT_EQ(led.gib_aus_farbe(), QColor(Qt::green).darker(200));
    QApplication::processEvents();
    EXPECT_GE(led.fmalungen, 1);

    led.fmalungen = 0;
    led.setze_ok_farbe(false);
    EXPECT_EQ(led.gib_farbe(), QColor(Qt::red));
    EXPECT_EQ(led.gib_zustand(), CLed::On);
    QApplication::processEvents();
    EXPECT_GE(led.fmalungen, 1);
}

TEST(Led, UmschaltenUndSlots)
{
    CLed led;
    led.setze_zustand(5);
    led.toggle();
    EXPECT_EQ(led.gib_zustand(), CLed::On);
    led.toggle();
    EXPECT_EQ(led.gib_zustand(), CLed::Off);
    led.on();
    EXPECT_EQ(led.gib_zustand(), CLed::On);
    led.off();
    EXPECT_EQ(led.gib_zustand(), CLed::Off);
    led.setProperty("state", QVariant::fromValue(CLed::On));
    EXPECT_EQ(led.gib_zustand(), CLed::On);
}

TEST(Led, KreisGroesseFolgtDerKleinerenSeite)
{
    CLed led(QColor(Qt::blue), CLed::On, CLed::Flat, CLed::Circular);
    led.resize(10, 30);
    const QImage bild = male(led);
    EXPECT_EQ(QColor(bild.pixel(5, 5)), QColor(Qt::blue));
    EXPECT_EQ(bild.pixel(5, 20), 0u);
    EXPECT_EQ(bild.pixel(0, 5), 0u);
    EXPECT_NE(bild.pixel(1, 5), 0u);

    led.resize(1, 30);
    const QImage schmal = male(led);
    EXPECT_EQ(schmal.pixel(0, 15), 0u);
}

TEST(Led, UnbekannteAnsichtWarntUndMaltNichts)
{
    warnungen().clear();
    const QtMessageHandler alt = qInstallMessageHandler(sammle);
    CLed led;
    led.resize(16, 16);
    led.setze_ansicht(3);
    const QImage bild = male(led);
    led.setze_ansicht(CLed::Flat);
    led.setze_form(7);
    male(led);
    qInstallMessageHandler(alt);

    EXPECT_TRUE(ist_leer(bild));
    const std::string programm = QApplication::arguments().first().toStdString();
    ASSERT_EQ(warnungen().size(), 2u);
    EXPECT_EQ(warnungen()[0], programm + ": in class CLed: no CLed::Look set");
    EXPECT_EQ(warnungen()[1], programm + ": in class CLed: no CLed::Shape set");
}

TEST(Led, RechteckAusZeigtStreifenAlle4Pixel)
{
    CLed led(QColor(200, 100, 50), CLed::Off, CLed::Flat, CLed::Rectangular);
    led.setze_dunkelfaktor(150);
    led.resize(13, 8);
    const QImage bild = male(led);
    const QColor streifen = QColor(200, 100, 50).darker(300);
    const QColor flaeche = QColor(200, 100, 50).darker(150);
    for (int x : {0, 4, 8, 12})
        EXPECT_EQ(bild.pixel(x, 4), streifen.rgb()) << x;
    for (int x : {2, 6, 10})
        EXPECT_EQ(bild.pixel(x, 4), flaeche.rgb()) << x;

    led.on();
    const QImage an = male(led);
    EXPECT_EQ(QColor(an.pixel(6, 4)), QColor(200, 100, 50));
}

TEST(Led, AlleFormenMalen)
{
    for (int form : {CLed::Rectangular, CLed::Circular}) {
        for (int ansicht : {CLed::Flat, CLed::Raised, CLed::Sunken}) {
            CLed led(QColor(Qt::red), CLed::On, static_cast<CLed::Look>(ansicht),
                     static_cast<CLed::Shape>(form));
            led.resize(20, 20);
            const QImage bild = male(led);
            EXPECT_FALSE(ist_leer(bild)) << form << " " << ansicht;
        }
    }
}
