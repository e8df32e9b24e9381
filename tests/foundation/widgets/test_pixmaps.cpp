/*
 * Writes small one-coloured PNG files into a temporary folder and checks what the pixmap and icon
 * loaders make of them. The file name carries the size as a suffix, and the colour shows which
 * file a loaded picture came from. A last test leaves the disk out and checks the greying of
 * single pixels.
 */
#include "foundation/widgets/pixmaps.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

// The ASSERT ends only this helper when saving fails. The calling test records the failure and
// runs on, so later size checks may fail as well.
void schreibe_png(const QString& pfad, int groesse, QColor farbe)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(pfad, "PNG")) << pfad.toStdString();
}

class Pixmaps : public orvesta::test::ImTempVerzeichnis {};

TEST_F(Pixmaps, IconAusOrdnerMitZweiGroessen)
{
    // The relative mkdir and the absolute path from fverz must mean the same folder, so the
    // fixture's temporary folder has to be the current one.
    QDir().mkdir("bilder");
    schreibe_png(fverz.qpfad("bilder/netz_16.png"), 16, Qt::red);
    schreibe_png(fverz.qpfad("bilder/netz_22.png"), 22, Qt::blue);
    const CQString ordner(fverz.qpfad("bilder") + "/");
    const QIcon icon = erzeuge_icon(ordner, CQString("netz"), false);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(22, 22)}));
    // Index 2 finds no file here and gives a null pixmap, while index 0 in a later test finds the
    // _16 file.
    EXPECT_EQ(lade_pixmap(ordner, CQString("netz"), 2, 0, true)->isNull(), true);
}

TEST_F(Pixmaps, SupportSucheNimmtSchlichtesBildAlsGrosses)
{
    schreibe_png(fverz.qpfad("schalter_16.png"), 16, Qt::red);
    schreibe_png(fverz.qpfad("schalter.png"), 32, Qt::green);
    const QIcon icon = gib_icon(CQString("schalter"), false);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));

    schreibe_png(fverz.qpfad("allein_16.png"), 16, Qt::red);
    EXPECT_EQ(gib_icon(CQString("allein"), false).availableSizes(), (QList<QSize>{QSize(16, 16)}));
}

TEST_F(Pixmaps, OhneDateiLeer)
{
    QPixmap* pixmap = lade_pixmap(CQString(), CQString("gibtsnicht"), 0, 0, false);
    // A missing file gives a valid pointer to an empty pixmap, so callers test isNull() and not
    // the pointer.
    ASSERT_NE(pixmap, nullptr);
    EXPECT_TRUE(pixmap->isNull());
    EXPECT_TRUE(gib_icon(CQString("gibtsnicht"), false).availableSizes().isEmpty());
    EXPECT_TRUE(gib_standard_icon(CQString("gibtsnicht")).availableSizes().isEmpty());
}

TEST_F(Pixmaps, ZweimalGleicherInhaltKeinFremderOrdner)
{
    QDir().mkdir("a");
    QDir().mkdir("b");
    schreibe_png(fverz.qpfad("a/knoten_16.png"), 16, Qt::red);
    schreibe_png(fverz.qpfad("b/knoten_16.png"), 16, Qt::blue);
    const CQString a(fverz.qpfad("a") + "/");
    const CQString b(fverz.qpfad("b") + "/");
    QPixmap* erstes = lade_pixmap(a, CQString("knoten"), 0, 0, true);
    QPixmap* zweites = lade_pixmap(a, CQString("knoten"), 0, 0, true);
    EXPECT_FALSE(erstes->isNull());
    EXPECT_EQ(erstes->toImage(), zweites->toImage());
    QPixmap* anderes = lade_pixmap(b, CQString("knoten"), 0, 0, true);
    EXPECT_EQ(anderes->toImage().pixelColor(0, 0), QColor(Qt::blue));
    // The first pixmap is looked at again after the other folder's load, which must not have
    // changed the picture behind the earlier pointer.
    EXPECT_EQ(erstes->toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST(GrauPixmap, HelltAufUndBehaeltAlpha)
{
    QImage bild(4, 1, QImage::Format_ARGB32);
    bild.setPixel(0, 0, qRgba(0, 0, 0, 255));
    bild.setPixel(1, 0, qRgba(255, 255, 255, 128));
    bild.setPixel(2, 0, qRgba(170, 170, 170, 255));
    bild.setPixel(3, 0, qRgba(255, 255, 255, 255));
    const QImage grau =
        grau_pixmap(QPixmap::fromImage(bild)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grau.pixel(0, 0), qRgba(114, 114, 114, 255));
    // a half-transparent pixel loses a step in the pixmap's premultiplied form
    EXPECT_NEAR(qRed(grau.pixel(1, 0)), 198, 1);
    EXPECT_EQ(grau.pixel(3, 0), qRgba(198, 198, 198, 255));
    EXPECT_EQ(qAlpha(grau.pixel(1, 0)), 128);
    EXPECT_EQ(grau.pixel(2, 0), qRgba(170, 170, 170, 255));
}

}  // namespace
