// The switchgear page: rows by customer version and capture mode, counts
// shown and read back by item code, the named spin box.
#include "zevav/master/cnetzsch.h"
#include "zevav/master/cqspinbox.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/master/bestandsseiten_testhilfe.h"

#include "foundation/gui/formularhilfen.h"
#include "foundation/widgets/cqlabel.h"

#include <QLabel>

using namespace bestandsseiten_test;

namespace {

// Builds the page for a customer version and a network, then reaches its rows through gib_zeile by
// item code. The rows depend on both inputs and are in place once the constructor returns, so a
// test sets the customer version first. Counts and previous-year figures go in by code, and
// gib_bestandswert reads the count back. A code without a row gives a null row and NG.
class Schaltgeraete : public NetzseitenTest {
protected:
    static QStringList beschriftungen(const CNetzSch& seite)
    {
        QStringList texte;
        // findChildren follows the order of the object tree, so comparing the lists also checks
        // the order of the rows, not just their texts.
        for (const QLabel* l : seite.findChildren<QLabel*>(QStringLiteral("w_label"))) texte << l->text();
        return texte;
    }
};

TEST_F(Schaltgeraete, ZeilenNachKundenversionUndErfassungsmodus)
{
    // Customer version 23 splits the combined disconnector row in two, and mode 4 appends the
    // truck row; the fourth case shows that both apply together.
    const struct {
        unsigned kunde;
        int schema;  // -1: no network
        QStringList zeilen;
    } faelle[] = {
        {0, 1, {"Leistungsschalter", "Trenn/Lasttrennschalter:"}},
        {23, 1, {"Leistungsschalter", "Lasttrennschalter", "Trennschalter"}},
        {0, 4, {"Leistungsschalter", "Trenn/Lasttrennschalter:", "Fahrwagenanlage"}},
        {23, 4, {"Leistungsschalter", "Lasttrennschalter", "Trennschalter", "Fahrwagenanlage"}},
        {0, 3, {"Leistungsschalter", "Trenn/Lasttrennschalter:"}},
        {0, -1, {"Leistungsschalter", "Trenn/Lasttrennschalter:"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Kunde " << f.kunde << " Schema " << f.schema);
        kunde(f.kunde);
        CNetzZeiger n = f.schema < 0 ? CNetzZeiger() : netz(static_cast<unsigned>(f.schema), 2, 2020);
        CNetzSch seite(n, nullptr, CQString("wi_sch"));
        EXPECT_EQ(f.zeilen, beschriftungen(seite));
        // Code 93 exists only with the split rows and code 116 only in mode 4; otherwise the
        // lookup gives null.
        EXPECT_EQ(f.kunde == 23, seite.gib_zeile(93) != nullptr);
        EXPECT_EQ(f.schema == 4, seite.gib_zeile(116) != nullptr);
        EXPECT_EQ(CQString("wi_sch"), seite.gib_name());
    }
}

TEST_F(Schaltgeraete, ZaehlerNachKennzifferZeigenUndLesen)
{
    CNetzSch seite(netz(1, 2, 2020), nullptr, CQString("wi_sch"));
    // NG and 0 both show as count 0 and read back as 0. Only the previous-year text tells them
    // apart, empty against "0".
    const struct {
        int wert;
        int gezeigt;
        const char* vorjahr;
    } faelle[] = {{NG, 0, ""}, {0, 0, "0"}, {17, 17, "17"}, {99999, 99999, "99999"}};
    for (unsigned code : {19u, 20u}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << code << ": " << f.wert);
            seite.zeige_netzdaten(code, f.wert);
            seite.zeige_vorjahr(code, f.wert);
            EXPECT_EQ(f.gezeigt, seite.gib_bestandswert(code));
            EXPECT_EQ(QString::fromLatin1(f.vorjahr), seite.gib_zeile(code)->w_old_anzahl->text());
        }
    }
    // Codes without a row: ignored when shown, not set when read.
    seite.zeige_netzdaten(19, 5);
    // Different counts in the two rows, so a 77 landing in the wrong row, or a mix-up of the two,
    // would be seen below.
    seite.zeige_netzdaten(20, 6);
    for (unsigned code : {93u, 116u, 0u}) {
        seite.zeige_netzdaten(code, 77);
        seite.zeige_vorjahr(code, 77);
        EXPECT_EQ(NG, seite.gib_bestandswert(code));
    }
    EXPECT_EQ(5, seite.gib_bestandswert(19));
    EXPECT_EQ(6, seite.gib_bestandswert(20));
    // Left over from the last case of the loop above: neither the new count 5 nor the 77 for
    // unknown codes may touch it.
    EXPECT_EQ(QString("99999"), seite.gib_zeile(19)->w_old_anzahl->text());
}

TEST_F(Schaltgeraete, EingabenSindBenannteSpinboxenVonNullBis99999)
{
    // Mode 4 is needed for the row with code 116 to exist.
    CNetzSch seite(netz(4, 2, 2020), nullptr, CQString("wi_sch"));
    for (unsigned code : {19u, 20u, 116u}) {
        const CNetzSchZeile* z = seite.gib_zeile(code);
        ASSERT_TRUE(z);
        // The meta-object gives the class's own name only if the class declares Q_OBJECT; without
        // it the name of the base class would appear here.
        EXPECT_STREQ("CQSpinBox", z->w_anzahl->metaObject()->className());
        EXPECT_EQ(QString("w_anzahl"), z->w_anzahl->objectName());
        EXPECT_EQ(0, z->w_anzahl->minimum());
        EXPECT_EQ(99999, z->w_anzahl->maximum());
    }
    // The form's input switch reaches the counts, not the labels.
    setze_eingaben_aktiv(&seite, false);
    EXPECT_FALSE(seite.gib_zeile(19)->w_anzahl->isEnabled());
    // Disabling the page as a whole would disable its labels too, since Qt passes the state on to
    // children; the switch therefore has to act on the inputs themselves.
    EXPECT_TRUE(seite.gib_zeile(19)->w_old_anzahl->isEnabled());
    setze_eingaben_aktiv(&seite, true);
    EXPECT_TRUE(seite.gib_zeile(19)->w_anzahl->isEnabled());
}

TEST_F(Schaltgeraete, TextePassenUndBild)
{
    // Version 23 together with mode 4 gives the longest form, four rows, for the fit check and the
    // picture.
    kunde(23);
    CNetzSch seite(netz(4, 2, 2020), nullptr, CQString("wi_sch"));
    seite.zeige_netzdaten(19, 12);
    seite.zeige_vorjahr(19, 11);
    seite.zeige_netzdaten(116, 99999);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    bild(&seite, "netz_schaltgeraete.png");
}

}  // namespace
