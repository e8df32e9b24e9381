/*
 * Checks how a picture name and a size code lead to a pixmap or an icon. Names are matched
 * exactly, an unknown name or size code ends in a null pixmap, and a name's icon offers the sizes
 * its pictures have. The pair functions are compared with the lookup by name through object
 * addresses or icon sizes. The tests need the picture files on disk.
 */
#include "users/verwaltung/benannte_bilder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(BenannteBilder, GroessencodeWaehltDatei)
{
    // For "data", code 0 gives 16x16, 1 and 7 give 22x22, and 2 gives nothing. "Data" fails
    // because of its capital letter.
    struct SFall {
        const char* name;
        int groesse;
        int breite;
        int hoehe;  // 0: null pixmap
    } const faelle[] = {
        {"data", 0, 16, 16},         {"data", 1, 22, 22},  {"data", 7, 22, 22},
        {"data", 2, 0, 0},           {"sleft", 0, 10, 14}, {"sright", 0, 10, 14},
        {"durchschnitt", 0, 15, 16}, {"home", 1, 22, 22},  {"Data", 0, 0, 0},
        {"gibtsnicht", 0, 0, 0},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(fall.groesse));
        const QPixmap& bild = gib_pixmap(CQString(fall.name), fall.groesse, 0);
        if (fall.hoehe == 0) {
            EXPECT_TRUE(bild.isNull());
        } else {
            // Leaves the test on an unexpected null pixmap, so later cases are not run.
            ASSERT_FALSE(bild.isNull());
            EXPECT_EQ(bild.width(), fall.breite);
            EXPECT_EQ(bild.height(), fall.hoehe);
        }
    }
}

TEST(BenannteBilder, ZweiteZahlWaehltNichts)
{
    EXPECT_FALSE(gib_pixmap(CQString("lock"), 0, 5).isNull());
    EXPECT_EQ(gib_pixmap(CQString("lock"), 0, 5).size(), gib_pixmap(CQString("lock"), 0, 0).size());
}

TEST(BenannteBilder, JederStandardnameHatBeideGroessen)
{
    const QStringList& namen = gib_standard_bildnamen();
    // Fixed count: adding or removing a standard name means changing this number too.
    ASSERT_EQ(namen.size(), 39);
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(gib_bildverzeichnis() + name + "_16.png"));
        EXPECT_EQ(gib_pixmap(CQString(name), 0, 0).size(), QSize(16, 16));
        EXPECT_EQ(gib_pixmap(CQString(name), 1, 0).size(), QSize(22, 22));
        EXPECT_FALSE(gib_icon(CQString(name)).isNull());
    }
}

TEST(BenannteBilder, PaarfunktionenFragenIhrenNamen)
{
    // Same file, so the loader hands out the same pixmap.
    EXPECT_EQ(&gib_pixmap_wizard(0, 0), &gib_pixmap(CQString("wizard"), 0, 0));
    EXPECT_EQ(&gib_pixmap_editcopy(0, 0), &gib_pixmap(CQString("editcopy"), 0, 0));
    EXPECT_EQ(&gib_pixmap_netzexport_vdn(1, 0), &gib_pixmap(CQString("netzexport_vdn"), 1, 0));
    EXPECT_EQ(gib_icon_minicross().availableSizes(),
              gib_icon(CQString("minicross")).availableSizes());
}

TEST(BenannteBilder, IconBietetBeideGroessen)
{
    const QList<QSize> groessen = gib_icon_lock().availableSizes();
    EXPECT_TRUE(groessen.contains(QSize(16, 16)));
    EXPECT_TRUE(groessen.contains(QSize(22, 22)));
}

TEST(BenannteBilder, UnbekannterNameGibtLeeresIcon)
{
    // Differs from the working name "lock" in case alone.
    EXPECT_TRUE(gib_icon(CQString("Lock")).isNull());
    EXPECT_TRUE(gib_icon(CQString("gibtsnicht")).availableSizes().isEmpty());
    // A name with only the small picture.
    EXPECT_EQ(gib_icon(CQString("sleft")).availableSizes(), QList<QSize>{QSize(10, 14)});
}

}  // namespace
