// What the desktop's start-up plugs into the program-wide hooks of the
// shared layers, seen through their callers: the job protocol's viewer, the
// staff chooser's table, the evaluation type names, the fault-location
// supplement, the anonymised networks, the plausibility refresh of the fault
// entry form and the supplying-network choice of the XUEV network page.
#include "zevav/app/orvestaqt_dienste.h"

#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/model/netz_testhilfe.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cgbrowser.h"
#include "evaluations/cwauswahltabelle.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "zevav/app/auswahl_zusatz_plausi.h"
#include "zevav/db/stoerungen_jahr.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/master/cnetzallg_a_xuev.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCodec>

#include <map>

namespace {

class OrvestaQtHaken : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { registriere_orvestaqt_dienste(); }
};

// The protocol file goes with the job's window: the viewer shows what the
// file held when it was called, in the report window, non-modally.
TEST_F(OrvestaQtHaken, VorgangsprotokollImBerichtsfenster)
{
    const QString datei = fverz.qpfad(QStringLiteral(".protokoll.html"));
    const QByteArray inhalt = QTextCodec::codecForName("Windows-1252")->fromUnicode(
        QStringLiteral("<html><body><p>Störung übernommen</p></body></html>"));
    orvesta::test::schreibe_datei(datei.toStdString(), inhalt.toStdString());
    zeige_protokolldatei(nullptr, CQString("Vorgangsprotokoll"), CQString(datei), CQString("Vorgangsprotokoll"));
    QFile::remove(datei);

    CGBrowserDiag* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CGBrowserDiag*>(w); d && d->objectName() == QLatin1String("Vorgangsprotokoll"))
            fenster = d;
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->isModal());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Vorgangsprotokoll"));
    auto* seite = fenster->findChild<QTextBrowser*>();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->toPlainText().contains(QStringLiteral("Störung übernommen"))) << seite->toPlainText().toStdString();
    fenster->close();
}

// A staff list of records made of field maps.
class Mitarbeiter : public CMitarbeiterQuelle {
public:
    using Satz = std::map<int, QString>;
    std::vector<Satz> saetze{{{MA_PERSONALNUMMER, "P1"}, {MA_NAME, "Muster"}, {MA_BEREICH, "Netz"}},
                             {{MA_PERSONALNUMMER, "P2"}, {MA_NAME, "Beispiel"}, {MA_BEREICH, "Netz"}}};
    std::vector<CMitarbeiter*> gib_mitarbeiterliste() const override
    {
        std::vector<CMitarbeiter*> liste;
        for (const Satz& s : saetze) liste.push_back(reinterpret_cast<CMitarbeiter*>(const_cast<Satz*>(&s)));
        return liste;
    }
    CQString gib_string(const CMitarbeiter* m, int feld) const override
    {
        const auto* s = reinterpret_cast<const Satz*>(m);
        const auto it = s->find(feld);
        return it == s->end() ? CQString() : CQString(it->second);
    }
};

// The chooser shows the staff in the evaluation layer's table; a click on a
// row takes that person.
TEST_F(OrvestaQtHaken, MitarbeiterauswahlZeigtUndNimmtDieZeile)
{
    Mitarbeiter quelle;
    CMitarbeiterQuelle* vorher = setze_mitarbeiter_quelle(&quelle);
    {
        CMitarbeiterauswahl d(nullptr, CQString("Auswahl"), CQString("Netz"));
        auto* tabelle = d.findChild<CWAuswahlTabelle*>();
        ASSERT_NE(tabelle, nullptr);
        EXPECT_TRUE(d.fhinweis->isHidden());
        ASSERT_EQ(tabelle->gib_modell()->rowCount(), 2);
        QSortFilterProxyModel* proxy = tabelle->gib_proxy();
        int zeile = 0;
        while (zeile < proxy->rowCount() && proxy->index(zeile, 0).data().toString() != QLatin1String("P2")) ++zeile;
        ASSERT_LT(zeile, proxy->rowCount());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        tabelle->stations_itemSelected(proxy->index(zeile, 0));
        EXPECT_EQ(d.result(), 1);
        ASSERT_NE(d.gib_gewaehlten_mitarbeiter(), nullptr);
        EXPECT_EQ(quelle.gib_string(d.gib_gewaehlten_mitarbeiter(), MA_PERSONALNUMMER), CQString("P2"));
    }
    setze_mitarbeiter_quelle(vorher);
}

class Sektor : public CBasisAWInterface {
public:
    CQString gib_auswertungsname(int typ) override { return CQString(QStringLiteral("Auswertung %1").arg(typ)); }
};

// The crash line of an evaluation names its type as the current sector does.
TEST_F(OrvestaQtHaken, AuswertungstypNachDemAktuellenSektor)
{
    Sektor sektor;
    CBasisAWInterface* vorher = gib_aw_interface();
    setze_aw_interface(&sektor);
    EXPECT_EQ(auswertungstyp_text(7), CQString("Auswertung 7"));
    setze_aw_interface(vorher);
}

// Supplementing a held fault from an imported record of it fills the fault
// locations from the other's first one; with overwrite off, own values stay.
TEST_F(OrvestaQtHaken, StoerungErgaenztIhreFehlerorte)
{
    CStoerung eigen(0, 2);
    CStoerung anders(0, 2);
    CVDNFehlerort* ziel = eigen.neuer_fehlerort(true);
    CVDNFehlerort* quelle = anders.neuer_fehlerort(true);
    ziel->setze_strasse(CQString("Hauptstraße"));
    quelle->setze_strasse(CQString("Nebenweg"));
    quelle->setze_ort(CQString("Bergdorf"));
    eigen.ergaenze_stoerung(anders, false);
    EXPECT_EQ(ziel->gib_ort(), CQString("Bergdorf"));
    EXPECT_EQ(ziel->gib_strasse(), CQString("Hauptstraße"));
}

// "Anonymisieren" of networks in FNN form writes the file (here: a year
// without networks).
TEST_F(OrvestaQtHaken, NetzeAnonymisierenSchreibtDieDatei)
{
    const CQString datei(fverz.qpfad(QStringLiteral("anonym.xml")));
    CImport::Anonymisieren(nullptr, datei, 2031, 3);
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_NE(orvesta::test::lese_datei(datei.toStdString()).find("2031"), std::string::npos);
}

// The fault entry form that opened the plausibility dialog refreshes its
// own display after a switch.
class Erfassungsform : public CStoerungserfassungWidgetImpl {
public:
    Erfassungsform() : CStoerungserfassungWidgetImpl(nullptr, CQString("CStoerungsfenster")) {}
    void zeige_pruefstatus(unsigned& status) override { fstatus.push_back(status); }
    std::vector<unsigned> fstatus;
};

TEST_F(OrvestaQtHaken, ZusatzplausiFrischtDieErfassungsformAuf)
{
    Erfassungsform form;
    form.fstatus.clear();
    CStoerung st(1, 2);
    st.gib_pruefstatus_vek() = {{0, true}, {2, false}};
    CAuswahl_Zusatz_Plausi d(&form, CQString());
    d.setze_stoerung(&st);
    d.gib_form().cB1->setChecked(true);
    EXPECT_EQ(form.fstatus, std::vector<unsigned>{99999999u});
}

class EinspeisenetzWahl : public netz_test::NetzTest {
protected:
    void SetUp() override
    {
        // Stand-alone: every network may be read without a rights table.
        CSessionVars::gib_instanz().setze_modus_wert(0);
        registriere_orvestaqt_dienste();
    }
};

// The XUEV page's button opens the supplying-network dialog; the network
// chosen there is stored as the record's supplying network.
TEST_F(EinspeisenetzWahl, KnopfDerXuevSeiteWaehltImDialog)
{
    auto mittel = netz_test::geladen(netz_test::schluessel(2, "1234", "MS1", 2016), 2);
    mittel->setze_iddatenbank(11);
    auto ns = netz_test::geladen(netz_test::schluessel(0, "1234", "NS1", 2016), 2);
    ns->setze_schreibschutz(false);
    Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
    seite.setze_netz(ns, false);

    QString gezeigt;
    orvesta::test::beim_zeigen<CAuswahl_mitFilter>([&gezeigt](CAuswahl_mitFilter& d) {
        gezeigt = d.objectName();
        QAbstractItemModel* m = d.form.tabelle->model();
        for (int z = 0; z < m->rowCount(); ++z) {
            const QModelIndex i = m->index(z, 0);
            if (i.data().toString() != QLatin1String("11")) continue;
            d.form.tabelle->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            d.itemSelected(i);
        }
    }, true);
    seite.combobutton_gedrueckt(0);
    EXPECT_EQ(gezeigt, QStringLiteral("CNBAuswahl"));
    EXPECT_EQ(ns->gib_keyeinspeisenetz().netz_nr, QStringLiteral("MS1"));
}

}  // namespace
