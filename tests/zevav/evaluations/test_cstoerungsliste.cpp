// The fault-list window in its three modes, filled from faults and networks
// in memory and from records of the table of not documented faults handed
// in through the window's hooks; faults made from those records.
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "zevav/model/erfassungsmodus.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/formpruefung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Creates the area on first use and hands the same one to every caller. It is never deleted here,
// so a test has to clear its windows out of it instead.
QMdiArea* test_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1200, 700);
        m->show();
        return m;
    }();
    return mdi;
}

// Times are relative to now because the list filters by age. Rebuilding the time from hour, minute
// and second cuts the milliseconds: 14:05:09.730 becomes 14:05:09.000.
CZeitVDN vor_tagen(int tage, int sekunden = 0)
{
    QDateTime t = QDateTime::currentDateTime().addDays(-tage).addSecs(sekunden);
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return CZeitVDN(t);
}

CStoerungND satz(uint32_t id, const char* netz, const char* xu, uint32_t kunden, const CZeitVDN& ta,
                 const CZeitVDN& te)
{
    CStoerungND s;
    // The id is shown in column 0, and as text it is the key of the window's record map, for
    // example "31".
    s.fstndid = id;
    s.fjahr = 2024;
    s.fnetzid = 5;
    s.fevunummer = CQString("10042");
    s.fnetz_nr = CQString(netz);
    s.fxu = CQString(xu);
    s.fta = ta;
    s.fte = te;
    s.fkeyuw = CQString("U1");
    s.fuw = CQString("UW Nord");
    s.fkeyabzweig = CQString("K7");
    s.fabzweig = CQString("Abzweig 7");
    s.fg3e_fid_uw = 901;
    s.fg3e_fid_ab = 902;
    // This text stays "60" whatever ta and te say. The duration filter therefore has to work from
    // the two times, which is why the tests vary those.
    s.fdauer = CQString("60");
    s.fkunden = kunden;
    s.fkundenminuten = kunden * 60;
    s.fkomment = CQString("vom Leitsystem");
    return s;
}

// Replaces the window's surroundings with data in memory. Records go from fsaetze through the
// reading hook into the window. Faults it makes end up in the global list, and the other hooks
// note in the fixture's fields what was opened, put in the tree, closed or warned about. Faults,
// networks and records must be in place before a window is constructed, since the constructor
// already fills the list.
class Stoerungsliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings changed here are global, so the old values are kept for TearDown. The
        // version is read after the switch to mode 1 and restored before the mode is.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_mdi_bereich(test_mdi());
        // The table's description: its screen texts head the mode-3 columns.
        fstruktur = std::make_unique<CDBDatenstruktur>(CQString(), CQString("001"), nullptr);
        CDBTabelle* t = fstruktur->neue_tabelle(e_t_stoerungen_nd, CQString("UX_STOERUNGEN_ND"));
        // Seventeen texts are given, one more than the window takes, so "Xu" finds no column.
        // "Dauer\\nmin" at index 6 holds a backslash and an n, not a line break, and "invisible"
        // stands at index 10.
        const char* const texte[] = {"ID", "Netzid", "Jahr", "Netzname", "Ta", "Te", "Dauer\\nmin", "Kunden",
                                     "Kundenminuten", "G3e fid uw", "invisible", "Uw", "G3e fid ab", "Keyabzweig",
                                     "Abzweig", "Komment", "Xu"};
        unsigned id = 900;
        // Columns get the ids 900 to 916. The id is raised in the last of the three calls, so all
        // three address the same column.
        for (const char* text : texte) {
            t->neue_spalte(id, CQString(text));
            t->setze_datentyp(id, QStringLiteral("s"));
            t->setze_gui_name(id++, CQString(text));
        }
        SNetzXmlDienste d;
        // The service hands out a plain pointer while fstruktur keeps ownership. TearDown
        // therefore replaces the services before the fixture and its structure go away.
        const CDBDatenstruktur* struktur = fstruktur.get();
        d.datenstruktur = [struktur] { return struktur; };
        setze_netzxml_dienste(d);
        fnetz = netz("N1", 2, "Nordnetz");
        gib_netzliste().push_back(fnetz);
        SStoerungslisteAnbindung& a = gib_stoerungsliste_anbindung();
        // Starts from empty hooks so that none is left over from elsewhere. The ones set below
        // capture the fixture, so they must not outlive it.
        a = SStoerungslisteAnbindung();
        // Notes each reading as year, network and the flag for more than one customer: "0||1" is a
        // reading without year or network but with the flag. The year is noted but does not narrow
        // the records; network and flag do.
        a.lies_stoerungen_nd = [this](unsigned jahr, const CQString& netz_nr, bool mehr) {
            fgelesen.push_back(QStringLiteral("%1|%2|%3").arg(jahr).arg(QString(netz_nr)).arg(mehr));
            std::vector<CStoerungND> v;
            for (const CStoerungND& s : fsaetze)
                if ((!mehr || s.fkunden > 1) && (netz_nr.isEmpty() || s.fnetz_nr == netz_nr)) v.push_back(s);
            return v;
        };
        a.lies_jahre_nd = [] { return std::vector<CQString>{CQString("2023"), CQString("2024")}; };
        // Offers N1, which is in the network list, and X9, which is not. The keys are copied from
        // fnetz and differ in the network number alone.
        a.lies_netze_nd = [this] {
            std::vector<CSchluessel> v;
            for (const char* nr : {"N1", "X9"}) {
                CSchluessel k = fnetz->schluessel;
                k.netz_nr = CQString(nr);
                v.push_back(k);
            }
            return v;
        };
        a.oeffne_stoerungsmaske = [this](CStoerung* st, bool neu, bool bearbeiten) {
            fgeoeffnet.push_back({st, neu, bearbeiten});
        };
        a.fuege_stoerung_in_baum_ein = [this](CStoerung* st) { fim_baum.push_back(st); };
        a.liste_geschlossen = [this](int modus) { fgeschlossen.push_back(modus); };
        a.warnung = [this](const CQString&, const CQString& text) { fwarnungen << QString(text); };
    }
    void TearDown() override
    {
        // Windows are closed and their queued deletions carried out while hooks, networks and
        // faults still exist. Closing calls back into the fixture, so clearing the hooks has to
        // come afterwards.
        test_mdi()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_stoerungsliste_anbindung() = SStoerungslisteAnbindung();
        setze_netzxml_dienste(SNetzXmlDienste());
        // The faults are deleted from a copy after the global list has been emptied, so the list
        // never holds a deleted pointer and the loop does not depend on it.
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        gib_alle_stoerungen().clear();
        for (CStoerung* st : alle) delete st;
        gib_netzliste().clear();
        setze_mdi_bereich(nullptr);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // The key always has year 2024 and number 10042, as the records from satz() do. A record finds
    // its network through matching key parts.
    std::shared_ptr<CGGDatensatz> netz(const char* nr, int spgruppe, const char* beschreibung)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = 2024;
        n->schluessel.evunummer = CQString("10042");
        n->schluessel.setze_netz_nr(CQString(nr));
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        n->setze_beschreibung(CQString(beschreibung));
        n->setze_iddatenbank(1);
        return n;
    }
    // Takes the key of fnetz, so the year column shows 2024 whatever the begin is. The global list
    // keeps the fault and TearDown deletes it; the reference lets a test change it further.
    CStoerung& stoerung(const char* nummer, const CZeitVDN& beginn, const char* bemerkung = "")
    {
        auto* s = new CStoerung();
        s->setze_schluessel(fnetz->schluessel);
        s->setze_gg(fnetz);
        s->setze_o(CQString(nummer));
        s->setze_ta(beginn);
        s->setze_bemerkung(CQString(bemerkung));
        gib_alle_stoerungen().push_back(s);
        return *s;
    }
    // Adds a supply step that starts with the fault and lasts the given seconds. The local time is
    // a copy which is moved on and reused as the end, so the begin of the fault does not change.
    static void stufe(CStoerung& st, int sekunden)
    {
        auto* vu = new CVersorgungsstufen(&st);
        CZeitVDN beginn = st.gib_ta();
        vu->setze_beginn_direkt(beginn);
        beginn.addiere_sekunden(sekunden);
        vu->setze_ende_direkt(beginn);
        vu->setze_vdnrelevant(true);
        st.gib_versorgungsstufen().push_back(vu);
    }
    // Reads the sorted and filtered model, which is the order and choice of rows the user sees.
    // Headings are read from the source model instead.
    static QStringList spalte(const CStoerungsliste& l, int s)
    {
        QStringList t;
        const QAbstractItemModel* m = l.gib_sortiermodell();
        for (int z = 0; z < m->rowCount(); ++z) t << m->index(z, s).data().toString();
        return t;
    }
    static QStringList koepfe(const CStoerungsliste& l)
    {
        QStringList t;
        for (int s = 0; s < l.gib_spaltenzahl(); ++s)
            t << l.gib_quellmodell()->headerData(s, Qt::Horizontal).toString();
        return t;
    }
    // Clears the old selection first, so that the given row alone is chosen whatever a test did
    // before.
    static void waehle_zeile(CStoerungsliste& l, int zeile)
    {
        QTableView* v = l.gib_form().tableView;
        v->selectionModel()->clearSelection();
        v->selectRow(zeile);
    }
    struct SGeoeffnet {
        CStoerung* st;
        bool neu;
        bool bearbeiten;
    };
    int fmodus = 0;
    unsigned fversion = 0;
    std::unique_ptr<CDBDatenstruktur> fstruktur;
    std::shared_ptr<CGGDatensatz> fnetz;
    // Records that the reading hook hands out as copies. Marks the window makes on its own records
    // do not come back with the next reading.
    std::vector<CStoerungND> fsaetze;
    // The hooks append to these fields in call order, so tests can check the last reading, the
    // number of forms opened and the exact warnings.
    QStringList fgelesen;
    std::vector<SGeoeffnet> fgeoeffnet;
    std::vector<CStoerung*> fim_baum;
    std::vector<int> fgeschlossen;
    QStringList fwarnungen;
};

TEST(StoerungslisteStichtag, MonateZurueck)
{
    struct SFall {
        QDateTime jetzt;
        unsigned monate;
        QDateTime stichtag;
    };
    const QTime zeit(10, 30, 0);
    // Going back 13 months from March 2024 crosses the year and gives February 2023, and one month
    // back from January gives December. A count of 0 still goes back one month, to 15 February
    // 2024.
    const SFall faelle[] = {
        {QDateTime(QDate(2024, 3, 15), zeit), 12, QDateTime(QDate(2023, 3, 15), zeit)},
        {QDateTime(QDate(2024, 3, 15), zeit), 13, QDateTime(QDate(2023, 2, 15), zeit)},
        {QDateTime(QDate(2024, 3, 15), zeit), 24, QDateTime(QDate(2022, 3, 15), zeit)},
        {QDateTime(QDate(2024, 3, 15), zeit), 0, QDateTime(QDate(2024, 2, 15), zeit)},
        {QDateTime(QDate(2024, 1, 15), zeit), 1, QDateTime(QDate(2023, 12, 15), zeit)},
        // A day the month lacks: its last day.
        {QDateTime(QDate(2024, 3, 31), zeit), 1, QDateTime(QDate(2024, 2, 29), zeit)},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(CStoerungsliste::gib_stichtag(f.jetzt, f.monate), f.stichtag)
            << f.jetzt.toString().toStdString() << " - " << f.monate;
}

// The recent faults: period, switching failures and faults without network
// left out, the duration filter at 180/181 seconds, the case-sensitive
// search and its end.
TEST_F(Stoerungsliste, Modus0ZeitraumFilterUndSuche)
{
    setze_kundenversion(0);
    // The two remarks differ only in their first letter, which is what the search for "Kabel" has
    // to tell apart.
    CStoerung& kabel = stoerung("A-1", vor_tagen(3), "Kabelfehler");
    stufe(kabel, 181);
    // Exactly 180 seconds must fail the duration filter and 181 must pass. The next fault, A-3,
    // has no supply step at all and fails it too.
    stufe(stoerung("A-2", vor_tagen(4), "kabelfehler"), 180);
    stoerung("A-3", vor_tagen(5));
    // These three must be missing from the list for different reasons: one is 400 days old, one is
    // a switching failure and one has no network.
    stoerung("alt", vor_tagen(400));
    stoerung("SV", vor_tagen(2)).setze_schaltversager(true);
    stoerung("ohne", vor_tagen(2)).setze_gg(nullptr);

    CStoerungsliste liste(test_mdi(), 0);
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Störungsliste"));
    EXPECT_EQ(koepfe(liste).mid(0, 3), (QStringList{"Jahr", "Störungsnummer", "Status"}));
    EXPECT_EQ(spalte(liste, 1), (QStringList{"A-1", "A-2", "A-3"}));
    EXPECT_EQ(spalte(liste, 0).first(), QStringLiteral("2024"));

    // Ticking and unticking the box is enough to change the rows; no refresh is called in between.
    liste.gib_form().VUgt3checkBox->setChecked(true);
    EXPECT_EQ(spalte(liste, 1), (QStringList{"A-1"}));
    liste.gib_form().VUgt3checkBox->setChecked(false);

    // Typing enables the search button, but the rows are narrowed by the click. Emptying the text
    // releases the button again and brings back all three rows.
    liste.gib_form().SuchenLE->setText(QStringLiteral("Kabel"));
    EXPECT_TRUE(liste.gib_form().fsuchen->isEnabled());
    liste.gib_form().fsuchen->click();
    EXPECT_EQ(spalte(liste, 1), (QStringList{"A-1"}));
    liste.gib_form().SuchenLE->clear();
    EXPECT_FALSE(liste.gib_form().fsuchen->isChecked());
    EXPECT_EQ(spalte(liste, 1).size(), 3);
}

// The column sets of the customer versions and the switching-failure list.
TEST_F(Stoerungsliste, SpaltenJeKundenversionUndModus)
{
    // One ordinary fault and one switching failure, so that in each case exactly one of the two
    // belongs in the list.
    stoerung("A-1", vor_tagen(1));
    stoerung("SV-1", vor_tagen(1)).setze_schaltversager(true);
    struct SFall {
        unsigned version;
        int modus;
        int spalten;
        const char* erste;
        const char* zweite;
    };
    // Joins a capture mode to a case. Capture mode 2 shows two columns fewer than mode 1: 11
    // instead of 13 for version 0, and 14 instead of 16 for version 24.
    struct SModus {
        unsigned erfassung;
        SFall fall;
    };
    // Effect and fault type follow the capture-mode setting.
    const SModus faelle[] = {
        {1, {24, 0, 16, "STID", "Störungsbeginn"}},
        {1, {25, 0, 13, "Jahr", "Störungsbeginn\nDatum Uhrzeit"}},
        {1, {0, 0, 13, "Jahr", "Störungsnummer"}},
        {2, {0, 0, 11, "Jahr", "Störungsnummer"}},
        {2, {24, 0, 14, "STID", "Störungsbeginn"}},
        {1, {24, 1, 15, "Jahr", "Störungsnummer"}},
    };
    CErfassungsmodusSicherung vorher;
    for (const SModus& m : faelle) {
        const SFall& f = m.fall;
        // Capture mode and customer version must be set before the window is constructed, as its
        // columns are checked right after that. The window lives for one pass, so each case starts
        // with a new one.
        setze_erfassungsmodus(m.erfassung);
        setze_kundenversion(f.version);
        CStoerungsliste liste(test_mdi(), f.modus);
        const QStringList k = koepfe(liste);
        ASSERT_EQ(liste.gib_spaltenzahl(), f.spalten) << f.version << "/" << f.modus << ": " << k.join("|").toStdString();
        EXPECT_EQ(k.at(0), QString::fromUtf8(f.erste)) << f.version;
        EXPECT_EQ(k.at(1), QString::fromUtf8(f.zweite)) << f.version;
        ASSERT_EQ(liste.gib_sortiermodell()->rowCount(), 1);
        // Year and number lead the rows where their headings stand.
        if (k.at(0) == QLatin1String("Jahr")) EXPECT_EQ(spalte(liste, 0).at(0), QStringLiteral("2024"));
    }
    setze_kundenversion(0);
    // Mode 1 is the reverse of mode 0: the switching failure is listed and the ordinary fault is
    // left out.
    CStoerungsliste sv(test_mdi(), 1);
    EXPECT_EQ(sv.windowTitle(), QStringLiteral("Schaltversagerliste"));
    EXPECT_EQ(spalte(sv, 1), (QStringList{"SV-1"}));
}

// A double-click opens the fault of the row, also after sorting; after a
// refresh the same source row is selected again.
TEST_F(Stoerungsliste, DoppelklickOeffnetDieStoerungDerZeile)
{
    setze_kundenversion(0);
    // B is entered before A and also begins earlier, so sorting by number turns the order of entry
    // round.
    CStoerung& b = stoerung("B", vor_tagen(2));
    CStoerung& a = stoerung("A", vor_tagen(1));
    CStoerungsliste liste(test_mdi(), 0);
    liste.gib_form().tableView->sortByColumn(1, Qt::AscendingOrder);
    ASSERT_EQ(spalte(liste, 1), (QStringList{"A", "B"}));
    // The index belongs to the sorted model, where row 1 is B. The window has to map it back to
    // the source row before it looks up the fault.
    liste.maske(liste.gib_sortiermodell()->index(1, 3));
    ASSERT_EQ(fgeoeffnet.size(), 1u);
    EXPECT_EQ(fgeoeffnet[0].st, &b);
    EXPECT_FALSE(fgeoeffnet[0].neu);
    EXPECT_FALSE(fgeoeffnet[0].bearbeiten);

    liste.gib_form().tableView->sortByColumn(1, Qt::DescendingOrder);
    // The descending sort has moved B to the top since it was opened. The refresh must find it
    // again by its source row and not by its old place in the view.
    liste.SlotRefresh();
    // The cells from the remembered one to the row's end.
    const QModelIndexList gewaehlt = liste.gib_form().tableView->selectionModel()->selectedIndexes();
    // The double-click was in column 3, so the columns before it stay unselected. With 13 columns
    // that leaves 10 cells.
    ASSERT_EQ(gewaehlt.size(), liste.gib_spaltenzahl() - 3);
    EXPECT_EQ(gewaehlt[0].siblingAtColumn(1).data().toString(), QStringLiteral("B"));
    // Copied: the headings of the selected cells' columns, then the cells.
    liste.mcopy();
    const QStringList kopie = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The copied headings begin with that of column 3, because year, number and status lie outside
    // the selection.
    ASSERT_GE(kopie.size(), 2);
    EXPECT_TRUE(kopie[0].startsWith(QStringLiteral("Spg.- gruppe\tNetzname"))) << kopie[0].toStdString();
    EXPECT_TRUE(kopie[1].contains(QStringLiteral("Nordnetz"))) << kopie[1].toStdString();
    liste.gib_form().tableView->selectRow(spalte(liste, 1).indexOf("B"));
    liste.SlotMaske();
    ASSERT_EQ(fgeoeffnet.size(), 2u);
    EXPECT_EQ(fgeoeffnet[1].st, &b);

    // A fault deleted while the list was not refreshed opens nothing.
    auto& alle = gib_alle_stoerungen();
    // Removed from the global list before it is deleted, so TearDown does not delete it a second
    // time. The window still shows its row.
    alle.erase(std::remove(alle.begin(), alle.end(), &a), alle.end());
    delete &a;
    // The row of A can still be found because its text stands in the model. Opening it must check
    // against the global list first, so the count of opened forms stays at 2.
    const QModelIndex zeile_a = liste.gib_sortiermodell()->index(spalte(liste, 1).indexOf("A"), 1);
    liste.maske(zeile_a);
    EXPECT_EQ(fgeoeffnet.size(), 2u);
}

// Mode 3: the choices of year and network, the filters handed to the
// reading, the duration filter and records of unknown networks.
TEST_F(Stoerungsliste, Modus3AuswahlUndFilter)
{
    const CZeitVDN ta = vor_tagen(1);
    CZeitVDN te180 = ta, te181 = ta;
    te180.addiere_sekunden(180);
    te181.addiere_sekunden(181);
    // Record 11 passes both filters. Record 12 fails both, with one customer and exactly 180
    // seconds. Record 13 has no times, and record 14 names a network that is not in the list.
    fsaetze = {satz(11, "N1", "2", 3, ta, te181), satz(12, "N1", "2", 1, ta, te180),
               satz(13, "N1", "2", 5, CZeitVDN(), CZeitVDN()), satz(14, "X9", "2", 7, ta, te181)};
    CStoerungsliste liste(test_mdi(), 3);
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Liste noch nicht dokumentierter Störungen"));
    EXPECT_TRUE(liste.gib_form().NBgt1checkBox->isChecked());
    // isVisibleTo() tells whether the button would show along with the window, so the check works
    // although the window itself was never shown.
    EXPECT_FALSE(liste.gib_form().buttonOk->isVisibleTo(&liste));
    EXPECT_TRUE(liste.gib_form().buttonErstellenND->isVisibleTo(&liste));
    ASSERT_EQ(liste.gib_form().NetzCB->count(), 2);
    EXPECT_EQ(liste.gib_form().NetzCB->itemText(0), QStringLiteral("N1 (Nordnetz)"));
    EXPECT_EQ(liste.gib_form().NetzCB->currentText(), QString());
    EXPECT_EQ(liste.gib_form().SuchenInCB->count(), 3);
    EXPECT_EQ(liste.gib_form().SuchenInCB->currentText(), QString());
    // The box for more than one customer starts ticked, so the first reading has the flag set,
    // while year and network are still unchosen.
    EXPECT_EQ(fgelesen.last(), QStringLiteral("0||1"));
    // Only the network with a record gets a row; its record stays in the map.
    EXPECT_EQ(spalte(liste, 0), (QStringList{"11", "13"}));
    // Records 11, 13 and 14 were read and kept, but 14 has no row. The size of the map is
    // therefore not the number of rows.
    EXPECT_EQ(liste.gib_nd_saetze().size(), 3u);
    EXPECT_EQ(spalte(liste, 3).at(0), QStringLiteral("Nordnetz"));
    // At most 16 headings; "\\n" a line break; "invisible" hides its column.
    ASSERT_EQ(liste.gib_spaltenzahl(), 16);
    EXPECT_EQ(koepfe(liste).at(6), QStringLiteral("Dauer\nmin"));
    EXPECT_TRUE(liste.gib_form().tableView->isColumnHidden(10));
    EXPECT_FALSE(liste.gib_form().tableView->isColumnHidden(11));

    // Unticking reads again without the flag, which brings in record 12 with its single customer.
    liste.gib_form().NBgt1checkBox->setChecked(false);
    EXPECT_EQ(spalte(liste, 0), (QStringList{"11", "12", "13"}));
    liste.gib_form().VUgt3checkBox->setChecked(true);
    // Record 12 drops out at exactly 180 seconds. Record 13 stays, so a record without times is
    // not treated as a short one.
    EXPECT_EQ(spalte(liste, 0), (QStringList{"11", "13"}));
    liste.gib_form().SuchenInCB->setCurrentIndex(1);
    liste.gib_form().NetzCB->setCurrentIndex(0);
    // The choices show up in the reading as "2024|N1|0"; the last field is 0 because the customer
    // box was unticked above.
    liste.SlotRefreshND();
    EXPECT_EQ(fgelesen.last(), QStringLiteral("2024|N1|0"));
}

// A record made into a fault: its fields, the next number, the form and
// the tree; the same record again (button twice, double-click, after a
// refresh) is refused and makes no second fault.
TEST_F(Stoerungsliste, ErstelltEineStoerungJeSatz)
{
    const CZeitVDN ta = vor_tagen(1);
    CZeitVDN te = ta;
    te.addiere_sekunden(3600);
    fsaetze = {satz(21, "N1", "2", 3, ta, te), satz(22, "N1", "2", 4, ta, te)};
    // The user has to be set before the fault is made, as the name is written into it as the first
    // one to change it.
    setze_anwender(CQString("anna"));
    CStoerungsliste liste(test_mdi(), 3);
    ASSERT_EQ(liste.gib_sortiermodell()->rowCount(), 2);
    waehle_zeile(liste, 0);
    liste.SlotErstellenND();
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    CStoerung* st = gib_alle_stoerungen().front();
    // With no other fault present the numbering starts at 1, padded to five digits.
    EXPECT_EQ(QString(st->gib_o()), QStringLiteral("00001"));
    EXPECT_EQ(st->gib_gg(), fnetz);
    EXPECT_EQ(st->gib_iddatenbank(), -1);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(QString(st->gib_userersteaenderung()), QStringLiteral("anna"));
    EXPECT_EQ(st->gib_ta(), ta);
    EXPECT_EQ(st->gib_te(), te);
    // The fields of the record land in members with unrelated names: fkeyuw and fuw in the first
    // pair, fkeyabzweig and fabzweig in the second, and the two G3E ids in gib_vadroideinsatz()
    // and gib_vadroidegebiet().
    EXPECT_EQ(QString(st->gib_suldrakkeyuw()), QStringLiteral("U1"));
    EXPECT_EQ(QString(st->gib_suldrakuw()), QStringLiteral("UW Nord"));
    EXPECT_EQ(QString(st->gib_morbrinkeyleitung()), QStringLiteral("K7"));
    EXPECT_EQ(QString(st->gib_morbrinleitung()), QStringLiteral("Abzweig 7"));
    EXPECT_EQ(st->gib_vadroideinsatz(), 901);
    EXPECT_EQ(st->gib_vadroidegebiet(), 902);
    EXPECT_EQ(QString(st->gib_bemerkung()), QStringLiteral("vom Leitsystem"));
    ASSERT_EQ(fgeoeffnet.size(), 1u);
    // A newly made fault opens as new and for editing, whereas a double-click in mode 0 opens it
    // with both flags false.
    EXPECT_TRUE(fgeoeffnet[0].neu && fgeoeffnet[0].bearbeiten);
    EXPECT_EQ(fim_baum, std::vector<CStoerung*>{st});
    EXPECT_TRUE(fwarnungen.isEmpty());

    // Twice, by double-click, and after a refresh: refused each time.
    liste.SlotErstellenND();
    liste.maske(liste.gib_sortiermodell()->index(0, 2));
    // The refresh brings fresh copies without a fault number. The third attempt is still refused,
    // so the window must recognise the record by more than the mark on its old copy.
    liste.SlotRefreshND();
    waehle_zeile(liste, 0);
    liste.SlotErstellenND();
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    ASSERT_EQ(fwarnungen.size(), 3);
    for (const QString& w : fwarnungen) EXPECT_EQ(w, QStringLiteral("Störung 00001 ist bereits in Datenbank vorhanden !"));
    // The record stays listed.
    EXPECT_EQ(liste.gib_sortiermodell()->rowCount(), 2);

    // Another record: the next number, by double-click (which selects the
    // row first).
    waehle_zeile(liste, 1);
    // Record 22 gets 00002: the three refused attempts have used up no number.
    liste.maske(liste.gib_sortiermodell()->index(1, 4));
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
    EXPECT_EQ(QString(gib_alle_stoerungen().back()->gib_o()), QStringLiteral("00002"));
}

// Two rows naming the same record (delivered twice): one fault.
TEST_F(Stoerungsliste, ZweiZeilenEinesSatzesErgebenEineStoerung)
{
    const CZeitVDN ta = vor_tagen(1);
    // Both rows carry id 51, so they share one entry in the map keyed by id. The first row makes
    // the fault and the second is refused with that fault's number.
    fsaetze = {satz(51, "N1", "2", 3, ta, ta), satz(51, "N1", "2", 3, ta, ta)};
    CStoerungsliste liste(test_mdi(), 3);
    ASSERT_EQ(liste.gib_sortiermodell()->rowCount(), 2);
    for (int zeile : {0, 1}) {
        waehle_zeile(liste, zeile);
        liste.SlotErstellenND();
    }
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    EXPECT_EQ(fwarnungen, QStringList{QStringLiteral("Störung 00001 ist bereits in Datenbank vorhanden !")});
}

// Without the write right of the network, or with a record of an unknown
// network: told, nothing made, the form not opened.
TEST_F(Stoerungsliste, ErstellenOhneRechtOderNetzWirdAbgelehnt)
{
    const CZeitVDN ta = vor_tagen(1);
    fsaetze = {satz(31, "N1", "2", 3, ta, ta), satz(32, "N9", "2", 3, ta, ta)};
    CStoerungsliste liste(test_mdi(), 3);
    // The right is withdrawn after the window has read its records, so it has to be checked at the
    // moment of making the fault.
    fnetz->setze_sschreibrechte(false);
    waehle_zeile(liste, 0);
    liste.SlotErstellenND();
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_TRUE(fgeoeffnet.empty());
    ASSERT_EQ(fwarnungen.size(), 1);
    EXPECT_TRUE(fwarnungen[0].startsWith(QStringLiteral("Keine Schreibberechtigung"))) << fwarnungen[0].toStdString();
    // A refusal must leave the record without a number. Otherwise the next attempt, with the right
    // restored, would be taken for a repeat.
    EXPECT_TRUE(liste.gib_nd_saetze().at(CQString("31")).fstoerungsnummer.isEmpty());

    // The right back: the fault is made.
    fnetz->setze_sschreibrechte(true);
    // Row 0 is still selected from the refused attempt, so no new selection is needed.
    liste.SlotErstellenND();
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);

    // The unknown network's record has no row: a network gone between
    // reading and making is told with the record's key.
    gib_netzliste().clear();
    waehle_zeile(liste, 0);
    fwarnungen.clear();
    liste.SlotErstellenND();
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    ASSERT_EQ(fwarnungen.size(), 1);
    // The key is put together from year, number, network and xu of the record. The record already
    // belongs to fault 00001, yet the missing network is reported and not the duplicate, so the
    // network is checked first.
    EXPECT_EQ(fwarnungen[0], QStringLiteral("Netz :2024 10042 N1 2 für Störung 00001 ist NICHT vorhanden !"));
}

// The window's texts fit; closing tells the module; screenshot.
TEST_F(Stoerungsliste, FensterTexteUndBild)
{
    setze_kundenversion(0);
    stoerung("A-1", vor_tagen(1), "Kabelfehler");
    const CZeitVDN ta = vor_tagen(1);
    fsaetze = {satz(41, "N1", "2", 3, ta, ta)};
    for (int modus : {0, 3}) {
        // Created on the heap because mclose() leads to the deletion of the window; the test must
        // not delete it as well.
        auto* liste = new CStoerungsliste(test_mdi(), modus);
        ASSERT_NE(liste->gib_unterfenster(), nullptr);
        EXPECT_EQ(liste->gib_unterfenster()->mdiArea(), test_mdi());
        liste->zeige_listenfenster();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(liste)) << modus;
        if (modus == 3) {
            const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
            QDir().mkpath(ablage);
            EXPECT_TRUE(liste->gib_unterfenster()->grab().save(ablage + QStringLiteral("/stoerungsliste.png")));
        }
        QPointer<CStoerungsliste> weg(liste);
        liste->mclose();
        // The window is deleted through a queued event, so the event has to be delivered before
        // the QPointer can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(weg.isNull()) << modus;
    }
    // Closing reports the mode once per window, in the order in which the windows were closed.
    EXPECT_EQ(fgeschlossen, (std::vector<int>{0, 3}));
}

}  // namespace
