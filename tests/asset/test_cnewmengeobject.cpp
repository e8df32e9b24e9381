// The quantity object dialog: a new record starts on the default key and
// learns of a stored key only when it is written, the checks of the
// values, editing with and without the right, and the CSV import it starts.
#include "asset/cnewmengeobject.h"

#include "asset/cbasismengefilter.h"
#include "asset/cmengethread.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CMengenFensterRahmen;

class MengeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString();
        fid = CMengenFensterRahmen::speichere(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1980), 2.5);
    }
    void TearDown() override { setze_mit_benutzerverwaltung(false); }

    static void setze_bearbeiter(CNewMengeObject& d, const char* name)
    {
        d.findChild<CComboBox*>("eAnwender")->setEditText(QString::fromUtf8(name));
    }
    static QDoubleSpinBox* laenge(CNewMengeObject& d) { return d.findChild<QDoubleSpinBox*>("laengeSpinBox"); }
    static QPushButton* knopf(CNewMengeObject& d, const char* name) { return d.findChild<QPushButton*>(name); }
    static QSpinBox* baujahr(CNewMengeObject& d) { return d.gib_filter()->findChild<QSpinBox*>("baujahrspinBox"); }
    double gespeicherte_laenge(int id)
    {
        CMengeObject o;
        EXPECT_TRUE(o.db_lese(static_cast<unsigned>(id)));
        return o.gib_dwert();
    }

    CMengenFensterRahmen frahmen;
    int fid = -1;
};

TEST_F(MengeDialog, NeuerSatzBeginntLeerOhneVorhandenMeldung)
{
    CNewMengeObject dialog(nullptr, CQString(), true);
    setze_bearbeiter(dialog, "tester");
    dialog.filter_slot(0);
    const CBasisMengeKey& k = dialog.gib_objekt()->fschluessel;
    EXPECT_EQ(k.fnetzschluessel.jahr, static_cast<uint32_t>(QDate::currentDate().year()));
    EXPECT_TRUE(QString(k.fnetzschluessel.evunummer).isEmpty());
    EXPECT_EQ(k.fclass, 99999999u);
    EXPECT_EQ(k.fbjahr, 0u);
    EXPECT_EQ(dialog.gib_status(), QStringLiteral("Objektschlüssel unvollständig !"));
    EXPECT_FALSE(knopf(dialog, "bNNOk")->isEnabled());
    EXPECT_FALSE(knopf(dialog, "bImport")->isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Objekt für Mengengerüst"));
}

TEST_F(MengeDialog, VorhandenerSchluesselWirdErstBeimSchreibenGemeldet)
{
    CNewMengeObject dialog(nullptr, CQString(), false);
    QSignalSpy aktualisiert(&dialog, &CNewMengeObject::update_signal);
    setze_bearbeiter(dialog, "tester");
    ASSERT_TRUE(dialog.lade_objekt(fid, true));
    // The template's key is stored: the check passes, the write refuses.
    EXPECT_EQ(dialog.gib_status(), QString());
    EXPECT_TRUE(knopf(dialog, "bNNWeiter")->isVisible() || !knopf(dialog, "bNNWeiter")->isHidden());
    EXPECT_DOUBLE_EQ(laenge(dialog)->value(), 2.5);
    knopf(dialog, "bNNOk")->click();
    EXPECT_EQ(dialog.gib_status(), QStringLiteral("Objekt ist in der Datenbank bereits vorhanden !"));
    EXPECT_FALSE(knopf(dialog, "bNNOk")->isEnabled());
    EXPECT_EQ(frahmen.anzahl_saetze(), 1);
    EXPECT_EQ(aktualisiert.count(), 0);

    // Another construction year is free; lengths below 0.1 are missing.
    baujahr(dialog)->setValue(1999);
    laenge(dialog)->setValue(0.09);
    EXPECT_EQ(dialog.gib_status(), QStringLiteral("Fehlende Angabe zu Stromkreislänge [km] !"));
    laenge(dialog)->setValue(0.1);
    EXPECT_EQ(dialog.gib_status(), QString());
    knopf(dialog, "bNNOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(frahmen.anzahl_saetze(), 2);
    ASSERT_EQ(aktualisiert.count(), 1);
    EXPECT_EQ(aktualisiert.at(0).at(0).value<CBasisMengeKey>().fbjahr, 1999u);
}

TEST_F(MengeDialog, WeiterSchreibtUndBleibtOffen)
{
    CNewMengeObject dialog(nullptr, CQString(), false);
    setze_bearbeiter(dialog, "tester");
    ASSERT_TRUE(dialog.lade_objekt(fid, true));
    baujahr(dialog)->setValue(2001);
    CBoxAntworten boxen;
    knopf(dialog, "bNNWeiter")->click();
    EXPECT_EQ(boxen.texte(), QStringList({"Objekt in Datenbank ergänzt"}));
    EXPECT_EQ(frahmen.anzahl_saetze(), 2);
    // The same key again is refused on the next write.
    knopf(dialog, "bNNWeiter")->click();
    EXPECT_EQ(dialog.gib_status(), QStringLiteral("Objekt ist in der Datenbank bereits vorhanden !"));
    EXPECT_EQ(frahmen.anzahl_saetze(), 2);
}

TEST_F(MengeDialog, BearbeitenMitUndOhneRecht)
{
    {
        CNewMengeObject dialog(nullptr, CQString(), false);
        QSignalSpy aktualisiert(&dialog, &CNewMengeObject::update_signal);
        setze_bearbeiter(dialog, "tester");
        ASSERT_TRUE(dialog.lade_objekt(fid, false));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bearbeiten Objekt aus Mengengerüst"));
        EXPECT_TRUE(knopf(dialog, "bNNWeiter")->isHidden());
        EXPECT_FALSE(baujahr(dialog)->isEnabled());
        laenge(dialog)->setValue(0.0);
        // In edit mode a zero value is accepted.
        EXPECT_EQ(dialog.gib_status(), QString());
        laenge(dialog)->setValue(4.75);
        knopf(dialog, "bNNOk")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(aktualisiert.count(), 0);
        EXPECT_DOUBLE_EQ(gespeicherte_laenge(fid), 4.75);
    }
    setze_mit_benutzerverwaltung(true);
    CNewMengeObject dialog(nullptr, CQString(), false);
    setze_bearbeiter(dialog, "tester");
    ASSERT_TRUE(dialog.lade_objekt(fid, false));
    laenge(dialog)->setValue(9.0);
    knopf(dialog, "bNNOk")->click();
    EXPECT_EQ(dialog.gib_status(), QStringLiteral("Das Objekt konnte in der Datenbank nicht angelegt werden!\n"
                                                  "Keine Berechtigung zum Ändern des Mengengerüstes !"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(gespeicherte_laenge(fid), 4.75);
    EXPECT_FALSE(dialog.lade_objekt(99999, false));
}

TEST_F(MengeDialog, ImportAusDemDialog)
{
    orvesta::test::schreibe_datei("import.csv", "! Mengengerüst\nNr;Bezeichnung;x;y;1970;1980;2019\n7;Kabel VPE;;;12,5;0;3\n");
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("import.csv"));
    const orvesta::test::CMengeKunde kunde(38);
    CNewMengeObject dialog(nullptr, CQString(), true);
    EXPECT_FALSE(knopf(dialog, "bImport")->isHidden());
    QSignalSpy aktualisiert(&dialog, &CNewMengeObject::update_signal);
    setze_bearbeiter(dialog, "tester");
    ASSERT_TRUE(dialog.lade_objekt(fid, true));

    // Abort: nothing happens, the dialog stays.
    orvesta::test::beim_zeigen<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Abort)->click(); });
    knopf(dialog, "bImport")->click();
    EXPECT_EQ(aktualisiert.count(), 0);
    EXPECT_EQ(frahmen.anzahl_saetze(), 1);

    orvesta::test::beim_zeigen<QMessageBox>([datei](QMessageBox& box) {
        orvesta::test::beim_zeigen<QFileDialog>([datei](QFileDialog& wahl) {
            orvesta::test::beim_zeigen<CMengeThread>([](CMengeThread& job) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return job.gib_thread() == nullptr; }, 20000));
                job.close();
            });
            wahl.selectFile(datei);
            QMetaObject::invokeMethod(&wahl, "accept", Qt::QueuedConnection);
        });
        box.button(QMessageBox::Yes)->click();
    });
    knopf(dialog, "bImport")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(aktualisiert.count(), 1);
    const CBasisMengeKey k = aktualisiert.at(0).at(0).value<CBasisMengeKey>();
    EXPECT_EQ(k.fnetzschluessel.jahr, 2019u);
    EXPECT_EQ(k.fclass, 999u);
    EXPECT_EQ(static_cast<int>(k.fnetzschluessel.spgruppe), 20);
    EXPECT_GT(frahmen.anzahl_saetze(), 1);
}

TEST_F(MengeDialog, FormPasstUndBild)
{
    CNewMengeObject dialog(nullptr, CQString(), false);
    setze_bearbeiter(dialog, "tester");
    ASSERT_TRUE(dialog.lade_objekt(fid, true));
    orvesta::test::pruefe_texte_passen(&dialog);
    EXPECT_TRUE(dialog.grab().save(CMengenFensterRahmen::artefakt("menge_dialog.png")));
}

}  // namespace
