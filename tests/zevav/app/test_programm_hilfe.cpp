// The help menu's manuals, web addresses, log-file dialog and key-figure
// directory.
#include "evaluations/cawauswahlliste.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/loggerkonfiguration.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/hauptfenster_testhilfen.h"
#include "zevav/app/auswahllisten_registrierung.h"
#include "zevav/app/fenster_kennziffern.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cinfobasis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QSet>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest/QTest>

namespace {

// Checks the help menu on three levels. Paths and web addresses are compared as plain return
// values. The dialog tests replace the address opener and the dialog execution with recorders, so
// no browser opens and the fixture keeps what would have been shown. The last test goes through
// the main window's slot with the real list, which a callback inspects, clicks and closes while it
// is on screen. Root, hooks, fillers, mode and catalogue entries are global and are put back in
// TearDown.
TEST(ProgrammHilfe, Anleitungspfad)
{
    // German and an empty language use the folder hilfe; other languages append their code, as
    // "fr" gives hilfe_fr. The number picks the file name, independently of the language.
    const struct {
        int nummer;
        const char* sprache;
        const char* pfad;
    } faelle[] = {{0, "de", "/opt/o/hilfe/pdf/svs_zevav_anleitung.pdf"},
                  {0, "", "/opt/o/hilfe/pdf/svs_zevav_anleitung.pdf"},
                  {0, "en", "/opt/o/hilfe_en/pdf/svs_zevav_anleitung.pdf"},
                  {1, "fr", "/opt/o/hilfe_fr/pdf/xuev-svs_anleitung.pdf"}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_anleitungspfad(QStringLiteral("/opt/o"), f.nummer, QString::fromLatin1(f.sprache)),
                  QString::fromLatin1(f.pfad));
}

TEST(ProgrammHilfe, Webadressen)
{
    // The version is appended directly, so the slash in between comes from the base address.
    EXPECT_EQ(gib_versionsverlauf_adresse(QStringLiteral("https://www.example.org/verlauf/")).toString(),
              QStringLiteral("https://www.example.org/verlauf/BETA"));
    EXPECT_TRUE(gib_versionsverlauf_adresse(QString()).toString().endsWith(QStringLiteral("BETA")));

    // The program name contains "&" and "=", the separators of a query. Put in unencoded, it would
    // split into further parameters.
    const QUrl adresse =
        gib_bugreport_adresse(QStringLiteral("https://bugs.example.org/melden"), QStringLiteral("Or&vesta=1"), QStringLiteral("Fernwärme"));
    EXPECT_EQ(adresse.host(), QStringLiteral("bugs.example.org"));
    EXPECT_EQ(adresse.path(), QStringLiteral("/melden"));
    const QUrlQuery abfrage(adresse);
    const QList<QPair<QString, QString>> erwartet{{QStringLiteral("program"), QStringLiteral("Or&vesta=1")},
                                                  {QStringLiteral("version"), QStringLiteral("BETA")},
                                                  {QStringLiteral("modul"), QStringLiteral("Fernwärme")}};
    // The whole list is compared, so order and number of the parameters count as well as their
    // values.
    EXPECT_EQ(abfrage.queryItems(QUrl::FullyDecoded), erwartet);
    // The encoded form is what goes over the wire: "ä" becomes the two UTF-8 bytes C3 A4.
    const QString gesendet = adresse.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(gesendet.contains(QStringLiteral("Fernw%C3%A4rme"))) << gesendet.toStdString();
    // No local path (the log file) leaves the machine.
    EXPECT_FALSE(gesendet.contains(QStringLiteral("prgfiles")));
}

class ProgrammHilfeDialoge : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fverz.qpfad()));
        // Returning true tells the caller that the address was opened.
        setze_adressoeffner([this](const QUrl& a) {
            fgeoeffnet << a;
            return true;
        });
        setze_dialog_ausfuehrung([this](QDialog& d) {
            ftitel << d.windowTitle();
            // Taken before the list below is run, so it is the size the calling code has set.
            fgroesse = d.size();
            if (auto* liste = qobject_cast<CAwAuswahlliste*>(&d)) {
                // Run for real, closed at once: the table is built as it is shown.
                orvesta::test::beim_zeigen<CAwAuswahlliste>([](CAwAuswahlliste& l) { l.reject(); });
                // exec() blocks until the dialog is closed. The callback that rejects it therefore
                // has to be registered first, or the test would hang.
                liste->exec();
                const QAbstractItemModel* m = liste->gib_tabelle()->model();
                fspalten.clear();
                for (int i = 0; i < m->columnCount(); ++i) fspalten << m->headerData(i, Qt::Horizontal).toString();
                fzeilen = m->rowCount();
            }
            if (auto* drag = qobject_cast<CDragFileDialog*>(&d)) fpfad = drag->gib_drag_feld()->gib_pfad();
            return 0;
        });
    }
    void TearDown() override
    {
        // Opener and execution hook capture this fixture and must be gone before it is destroyed.
        setze_adressoeffner({});
        setze_dialog_ausfuehrung({});
        setze_kennziffern_fueller(0, {});
        setze_orvesta_root(CQString(falte_wurzel));
    }

    QString falte_wurzel;
    QList<QUrl> fgeoeffnet;
    QStringList ftitel;
    QStringList fspalten;
    QSize fgroesse;
    // -1 differs from the 0 rows of an empty table, so a 0 shows that a list was really read.
    int fzeilen = -1;
    QString fpfad;
};

TEST_F(ProgrammHilfeDialoge, AnleitungNurWennSieDaIst)
{
    orvesta::test::CBVMeldungen meldungen;
    // No manual exists yet under the temporary root, so a warning naming the file takes the place
    // of opening an address.
    zeige_anleitung(nullptr, 1);
    EXPECT_TRUE(fgeoeffnet.isEmpty());
    ASSERT_EQ(meldungen.warnungen.size(), 1);
    EXPECT_TRUE(meldungen.warnungen.front().contains(QStringLiteral("xuev-svs_anleitung.pdf")));

    QDir().mkpath(fverz.qpfad(QStringLiteral("hilfe/pdf")));
    orvesta::test::schreibe_datei(fverz.pfad("hilfe/pdf/svs_zevav_anleitung.pdf"), "%PDF-1.4\n");
    zeige_anleitung(nullptr, 0);
    ASSERT_EQ(fgeoeffnet.size(), 1);
    EXPECT_EQ(fgeoeffnet.front(), QUrl::fromLocalFile(fverz.qpfad(QStringLiteral("hilfe/pdf/svs_zevav_anleitung.pdf"))));
}

TEST_F(ProgrammHilfeDialoge, Logdatei)
{
    zeige_logdatei_dialog(nullptr);
    ASSERT_EQ(ftitel.size(), 1);
    EXPECT_TRUE(ftitel.front().endsWith(QStringLiteral(" - LOG-Datei ziehen (drag&drop)"))) << ftitel.front().toStdString();
    EXPECT_EQ(fpfad, gib_logdatei());
}

TEST_F(ProgrammHilfeDialoge, Kennziffernverzeichnis)
{
    // Mode 5 gets no filler here: the list still opens, with its two columns and no rows.
    zeige_kennziffernverzeichnis(nullptr, 5);
    ASSERT_EQ(ftitel.size(), 1);
    EXPECT_EQ(ftitel.front(), QStringLiteral("Kennziffernverzeichnis ") + gib_modulname(5));
    EXPECT_EQ(fspalten, (QStringList{"Kennziffer", "Beschreibung"}));
    EXPECT_EQ(fzeilen, 0);
    EXPECT_EQ(fgroesse, QSize(600, 310));

    // The filler is registered for mode 0 and runs when that mode's list is built, which gives the
    // three rows expected below.
    setze_kennziffern_fueller(0, [](CAwAuswahlliste& l) {
        for (int i = 0; i < 3; ++i) l.neue_zeile({QString::number(i), QString()}, false);
    });
    zeige_kennziffernverzeichnis(nullptr, 0);
    EXPECT_EQ(fzeilen, 3);

    // Must exist before the loop, since the message boxes wait for an answer.
    orvesta::test::CBoxSchliesser boxen;
    for (unsigned modus : {2u, 3u, 4u}) {
        ftitel.clear();
        zeige_kennziffernverzeichnis(nullptr, modus);
        // The message comes instead of the list, not in addition to it: no dialog has reached the
        // hook.
        EXPECT_TRUE(ftitel.isEmpty());
        ASSERT_FALSE(boxen.texte().isEmpty());
        EXPECT_EQ(boxen.texte().back(), QStringLiteral("Modus: %1\nFunktion noch nicht realisiert.").arg(gib_modulname(modus)));
    }
}

// The main window's command with the registered list and filler: the
// electricity codes section by section, rows marked for reading, not taken.
class KennziffernBefehl : public orvesta::test::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        falter_modus = gib_app_modus();
        // Saved as a whole before registriere_auswahllisten() runs, so TearDown can undo changes
        // to the connection.
        falte_anbindung = gib_zevav_anbindung();
        CInfoBasis& netzart = gib_eingebaute_infobasis("Netzart");
        falte_netzart = netzart.gib_eintraege();
        // Two known entries replace the catalogue's own, so the expected section does not depend
        // on what the catalogue otherwise holds.
        CInfoEintraege eintraege(2);
        eintraege[0].fcode = CQString("K");
        eintraege[0].fkurztext = CQString("Kabelnetz");
        eintraege[1].fcode = CQString("F");
        eintraege[1].fkurztext = CQString("Freileitungsnetz");
        netzart.setze_eintraege(eintraege);
        registriere_auswahllisten();
        setze_app_modus(0);
    }
    void TearDown() override
    {
        setze_kennziffern_fueller(0, {});
        gib_zevav_anbindung() = falte_anbindung;
        gib_eingebaute_infobasis("Netzart").setze_eintraege(falte_netzart);
        setze_app_modus(falter_modus);
        HauptfensterTest::TearDown();
    }

    unsigned falter_modus = 0;
    SZevavAnbindung falte_anbindung;
    CInfoEintraege falte_netzart;
};

TEST_F(KennziffernBefehl, ZeigtDieAbschnitteZumNachschlagen)
{
    using Zeilen = std::vector<std::pair<CQString, CQString>>;
    // Filled inside the callback and compared after the slot has returned, when the list can no
    // longer be asked.
    Zeilen gezeigt;
    QStringList kopf;
    QList<int> markiert;
    bool offen_nach_klick = false;
    bool gesehen = false;
    orvesta::test::beim_zeigen<CAwAuswahlliste>(
        [&](CAwAuswahlliste& l) {
            // If the list never appeared, the checks in the callback would be skipped without a
            // failure; the ASSERT after the call catches that.
            gesehen = true;
            EXPECT_EQ(l.parentWidget(), fenster);
            EXPECT_EQ(l.windowTitle(), QStringLiteral("Kennziffernverzeichnis ") + gib_modulname(0));
            EXPECT_EQ(l.size(), QSize(600, 310));
            EXPECT_TRUE(l.AbbruchButton->isVisible());
            EXPECT_TRUE(l.DruckenButton->isVisible());
            EXPECT_EQ(l.DruckenButton->text(), QStringLiteral("Speichern"));
            EXPECT_EQ(l.DruckenButton->toolTip(), QStringLiteral("Tabelle als Excel speichern und Excel anzeigen"));
            EXPECT_FALSE(l.OkButton->isVisible());
            // Sorting would tear headings, entries and empty rows apart, as a section is held
            // together only by the row order.
            EXPECT_FALSE(l.gib_tabelle()->isSortingEnabled());
            EXPECT_EQ(l.gib_tabelle()->selectionMode(), QAbstractItemView::ExtendedSelection);
            const QAbstractItemModel* m = l.gib_tabelle()->model();
            for (int s = 0; s < m->columnCount(); ++s) kopf << m->headerData(s, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                gezeigt.emplace_back(CQString(l.gib_wert(r, 0).toString()), CQString(l.gib_wert(r, 1).toString()));
            EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&l));
            const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
            QDir().mkpath(ablage);
            EXPECT_TRUE(l.grab().save(ablage + QStringLiteral("/kennziffernverzeichnis.png")));

            // Clicks mark rows; the list stays open.
            QTableView* t = l.gib_tabelle();
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                              t->visualRect(m->index(1, 0)).center());
            // With Ctrl held, the click adds row 3 to the selection; a plain click would drop row
            // 1.
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              t->visualRect(m->index(3, 0)).center());
            offen_nach_klick = l.isVisible();
            // selectedIndexes() returns cells, so a row marked in both columns appears twice. The
            // set keeps each row once but in no fixed order, hence the sort.
            QSet<int> zeilen;
            for (const QModelIndex& i : t->selectionModel()->selectedIndexes()) zeilen.insert(i.row());
            markiert = zeilen.values();
            std::sort(markiert.begin(), markiert.end());
            // Ends the list, so that the slot called below can return.
            l.AbbruchButton->click();
        },
        true);
    // Called by name through Qt's meta-object, so the slot need not be accessible to the test.
    QMetaObject::invokeMethod(fenster, "SlotKennziffernverzeichnis");
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(kopf, (QStringList{"Kennziffer", "Beschreibung"}));
    EXPECT_TRUE(offen_nach_klick);
    EXPECT_EQ(markiert, (QList<int>{1, 3}));

    // Every section in order: heading, the catalogue's entries, an empty row.
    EXPECT_EQ(gezeigt, gib_kennziffernzeilen());
    // A heading is a row with an empty second column; searching for the whole pair avoids matching
    // a code with the same text.
    const auto netzart = std::find(gezeigt.begin(), gezeigt.end(), std::make_pair(CQString("Netzart XL"), CQString()));
    ASSERT_NE(netzart, gezeigt.end());
    // Four rows: the heading, the two entries from SetUp and the closing empty row.
    const Zeilen abschnitt(netzart, netzart + 4);
    EXPECT_EQ(abschnitt, (Zeilen{{CQString("Netzart XL"), CQString()},
                                 {CQString("K"), CQString("Kabelnetz")},
                                 {CQString("F"), CQString("Freileitungsnetz")},
                                 {CQString(), CQString()}}));
    // front() and back() on an empty vector are undefined, so the test stops here if nothing was
    // shown.
    ASSERT_FALSE(gezeigt.empty());
    EXPECT_EQ(gezeigt.front(), std::make_pair(CQString("Spannungsgruppe XU"), CQString()));
    EXPECT_EQ(gezeigt.back(), std::make_pair(CQString(), CQString()));
    int ueberschriften = 0;
    for (const auto& z : gezeigt)
        for (const char* titel : {"Ausfallart RAB", "Fehlerort E", "Störungsanlass A"})
            if (z.first == CQString(titel)) ++ueberschriften;
    // Three titles give five headings, so some of them head more than one section.
    EXPECT_EQ(ueberschriften, 5);
}

}  // namespace
