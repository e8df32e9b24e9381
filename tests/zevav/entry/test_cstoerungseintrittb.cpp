// Occurrence page B and its form: the form's tree, the customer page per
// customer version, loading a fault without changing it, each field written
// back, refused edits (invalid times, read-only faults, force majeure that
// the fault does not admit) and the page as the entry form builds it.
#include "zevav/entry/cstoerungseintrittb.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/cstoerungseintritt_droenmel.h"
#include "zevav/entry/cstoerungseintritt_energiequessa.h"
#include "zevav/entry/cstoerungseintritt_murvask.h"
#include "zevav/entry/cstoerungseintritt_plondrek.h"
#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"
#include "zevav/entry/eintritt_b_hilfen.h"
#include "zevav/entry/eintritt_logik.h"
#include "zevav/entry/stoerungseintritt_b_form.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/shell/ccombobutton.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTimer>
#include <QTest>
#include <QTableView>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>

using erfassung_test::ErfassungTest;

namespace {

// Arguments run day, month, year, the reverse of QDate's order, so zeit(5, 3, 2024, 10, 11) is 5
// March 2024, 10:11:00. Two swapped arguments still compile; with a day up to 12 they even give a
// valid but different date.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde = 0)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde)));
}

// Searches all descendants of w by object name and type. A misspelt name or a wrong type gives
// nullptr, which the caller passes on unchecked.
template <class T>
T* kind(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The next widget outside w in the focus chain is (or lies in) ziel.
bool folgt(QWidget* w, QWidget* ziel)
{
    // Composite widgets have focusable children of their own, so the chain is followed until it
    // leaves w. It is a ring: if nothing lies outside w, the walk ends at w itself instead of
    // running for ever.
    QWidget* n = w->nextInFocusChain();
    while (n && n != w && w->isAncestorOf(n)) n = n->nextInFocusChain();
    // The target may be a composite too, in which case the focus lands on one of its inner widgets
    // and not on ziel itself.
    return n == ziel || ziel->isAncestorOf(n);
}

// The fault a customer page shows (its protected member).
template <class T>
struct Zugriff : T {
    // A protected member may be named through the derived class. The result is a plain pointer to
    // member that can be applied to any T, so the page is neither cast nor does it have to be a
    // Zugriff. A null page gives nullptr.
    static CStoerung* von(T* seite) { return seite ? seite->*(&Zugriff::fstoerung) : nullptr; }
};
// Deduces T from the getter's return type, so each customer page can be asked in the same way. A
// page that was not built gives nullptr and fails the comparison instead of crashing.
template <class T>
CStoerung* fstoerung_von(T* seite)
{
    return Zugriff<T>::von(seite);
}

// ---- the form alone ----

TEST(EintrittBForm, NameBleibtOderWirdGesetzt)
{
    // setupUi supplies its own name only where the widget has none. A name set beforehand has to
    // survive, because the entry form's page is looked up as "fviewStoereintritt" in
    // FormBautSeiteB.
    QWidget ohne;
    CStoerungseintrittBForm f1;
    f1.setupUi(&ohne);
    EXPECT_EQ(ohne.objectName(), QStringLiteral("CStoerungseintrittB"));
    EXPECT_EQ(ohne.windowTitle(), QStringLiteral("CStoerungseintrittB"));

    QWidget mit;
    mit.setObjectName(QStringLiteral("fviewStoereintritt"));
    CStoerungseintrittBForm f2;
    f2.setupUi(&mit);
    EXPECT_EQ(mit.objectName(), QStringLiteral("fviewStoereintritt"));
}

TEST(EintrittBForm, AnfangszustandUndZellen)
{
    QWidget seite;
    CStoerungseintrittBForm f;
    f.setupUi(&seite);

    EXPECT_EQ(f.HR_NBL->text(), QStringLiteral("ausgewählter NB"));
    // Only direct children of the page are looked at. Line edits inside composites have another
    // parent and are left out, and HR_NBL starts with the text checked just above.
    for (QLineEdit* e : seite.findChildren<QLineEdit*>()) {
        if (e == f.HR_NBL || e->parent() != &seite) continue;
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    }
    for (QCheckBox* c : seite.findChildren<QCheckBox*>()) {
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_EQ(f.fanzMALabel->text(), QStringLiteral("Anzahl erforderliche MA \nfür Kundenverständigung"));
    EXPECT_EQ(f.fKommentarEingabeZaehlerLabel->text(), QString());
    EXPECT_TRUE(f.lineEditNaturkat->toolTip().contains(QStringLiteral("\"RAE\"")));

    // The expected cell of each widget as row, column and column span; {fstoeranlassAuswahl, 2, 2,
    // 5} means row 2, columns 2 to 6. The row span is read further down but not compared.
    struct Zelle {
        QWidget* w;
        int zeile, spalte, spalten;
    } zellen[] = {
        {f.Lc40_dauer_e, 6, 0, 1},          {f.fc40_dauer_eEdit, 6, 2, 1},  {f.L2c40_dauer_e, 6, 3, 1},
        {f.Lc40_dauer_de, 6, 4, 1},         {f.fc40_dauer_deEdit, 6, 5, 1}, {f.L2c40_dauer_de, 6, 6, 1},
        {f.Lc40_zevav_de, 7, 0, 1},         {f.fc40_zevav_deEdit, 7, 2, 1}, {f.L2c40_zevav_de, 7, 3, 1},
        {f.fstoeranlassAuswahl, 2, 2, 5},   {f.frueckwirkLabel, 10, 0, 2},  {f.fkatastropheCheck, 19, 1, 1},
        {f.fHGtextEdit, 21, 0, 7},          {f.fKommentarTextEdit, 23, 0, 7},
        {f.lineEditVerursacher, 27, 2, 5},
    };
    for (const Zelle& z : zellen) {
        SCOPED_TRACE(z.w->objectName().toStdString());
        // For a widget that is not in the grid, indexOf() gives -1 and getItemPosition() leaves
        // these start values alone. Row and column stay at -1 and match no entry of the table.
        int r = -1, c = -1, rs = 0, cs = 0;
        f.gridLayout->getItemPosition(f.gridLayout->indexOf(z.w), &r, &c, &rs, &cs);
        EXPECT_EQ(r, z.zeile);
        EXPECT_EQ(c, z.spalte);
        EXPECT_EQ(cs, z.spalten);
    }
    EXPECT_EQ(f.L2c40_dauer_e->text(), QStringLiteral("[Sek.]"));
    EXPECT_EQ(f.L2c40_dauer_de->text(), QStringLiteral("[Sek.]"));
    EXPECT_EQ(f.L2c40_zevav_de->text(), QStringLiteral("[A]"));
}

TEST(EintrittBForm, TabfolgeUndFirmenliste)
{
    QWidget seite;
    CStoerungseintrittBForm f;
    f.setupUi(&seite);
    EXPECT_TRUE(folgt(f.frueckwirkAuswahl, f.fmurvask_eintreffenEdit2));
    EXPECT_TRUE(folgt(f.ftimeEdit2, f.fstoeranlassAuswahl));
    EXPECT_TRUE(folgt(f.lineEditAnmerkung, f.lineEditNaturkat));
    // The EDFS list must not come straight after the cause in the tab order. The page shows it
    // only in certain cases, see EdfsKlasseNachAnlass.
    EXPECT_FALSE(folgt(f.fstoeranlassAuswahl, f.fstoeranlassAuswahlEDFS));

    // The default firm list has three entries; the third (empty) one is the
    // reset choice and must stay selectable.
    for (const char* firma : {"Murvask", "Fremdfirma", "", "Vierte"})
        f.cmurvask_bekanntgabe->fuege_eintrag_ein(CQString(firma));
    // All four calls must have added an entry, the empty text included. Index 2 is then the empty
    // entry, and selecting it must not fall back to another index.
    EXPECT_EQ(f.cmurvask_bekanntgabe->count(), 4);
    f.cmurvask_bekanntgabe->setCurrentIndex(2);
    EXPECT_EQ(f.cmurvask_bekanntgabe->currentIndex(), 2);
}

TEST(EintrittBForm, KundenseiteLiegtUnterDemFeldgitter)
{
    QWidget seite;
    CStoerungseintrittBForm f;
    f.setupUi(&seite);
    auto* extra = new QLabel(QStringLiteral("extra"), &seite);
    // Row 1, column 0 of the outer layout is the cell in which KundenseiteNachKundenversion looks
    // for the customer page. The label stands in for such a page.
    f.gridLayout_2->addWidget(extra, 1, 0);
    seite.resize(751, 940);
    // Geometries are computed only once the widget is shown and the layout has been activated.
    // Without these two steps the comparison below would run on unset rectangles.
    seite.show();
    QCoreApplication::processEvents();
    EXPECT_GE(extra->geometry().top(), f.gridLayout->geometry().bottom());
}

// ---- the page ----

class EintrittB : public ErfassungTest {
protected:
    // Puts known contents into the global catalogues so that the codes in the tests do not depend
    // on real data. Settings and firms are saved first, since they outlive a single test; the
    // destructor puts everything back.
    EintrittB()
    {
        // Tests that need another customer version call kunde() again. They must do so before the
        // page is created, because the customer page is already chosen in the page's constructor.
        kunde(0);
        katalog("Stoerungsanlass_B", {"10", "11", "12", "19", "20", "30", "96", "G4"});
        katalog("Stoerungsanlass_B_2006", {"10", "11", "12", "19", "20", "29", "30", "72", "89", "96", "G3", "G4"});
        katalog("Stoerungsanlass_DE_A", {"10", "30"});
        katalog("Stoerungsanlass EDFS", {"EDFS_A", "EDFS_B", "EDFS_C", "EDFS_D", "EDFS_E", "EDFS_F", "EDFS_G"});
        katalog("Stoerungsauswirkung", {"11", "21", "22", "23", "97"});
        katalog("Fehlerart", {"11", "40", "30", "81"});
        katalog("Versorgungsunterbrechung", {"0", "1"});
        katalog("Spannungseinbruch", {"0", "1"});
        katalog("Rueckwirkung aus nicht betrachtetem Netz", {"5", "7"});
        katalog("Hoehere Gewalt", {"0", "1", "2"});
        fvorgabe = gib_text_einstellung("/Orvesta/Default-Datum");
        ffirmen = CNetzBetreiberData::firmen();
    }
    ~EintrittB() override
    {
        // Restores in the order of saving. That yields the original contents only as long as each
        // catalogue is replaced once per test: a second katalog() call for the same name would
        // save the test entries, and those would be written back last.
        for (auto& [k, eintraege] : fkataloge) k->setze_eintraege(eintraege);
        setze_einstellung_wert("/Orvesta/Default-Datum", fvorgabe);
        CNetzBetreiberData::firmen() = ffirmen;
    }

    // Replaces the entries of a catalogue and remembers the former ones for the destructor. A
    // catalogue that does not exist yet is created. The order of the codes is kept and is what
    // ZeigtDieWerte compares.
    void katalog(const char* name, const std::vector<const char*>& codes)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        if (!k) k = new CInfoBasis(CQString(name));
        fkataloge.emplace_back(k, k->gib_eintraege());
        CInfoEintraege liste;
        for (const char* code : codes) {
            CInfoEintrag e;
            // Code, short text and long text are the same, so a selection reads "30" whichever of
            // them it displays, and the tests can compare gib_text() with the code.
            e.fcode = CQString(code);
            e.fkurztext = CQString(code);
            e.flangtext = CQString(code);
            liste.push_back(e);
        }
        k->setze_eintraege(liste);
    }

    // A writable medium-voltage fault of mode B.
    CStoerung* fall(int modus = 1, int spgruppe = 2, unsigned jahr = 2024)
    {
        // The preset values are the base line of all tests: cause 30, effect 22, fault type 11,
        // interruption 1. Tests that choose a value have to pick a different one or change the
        // preset first, otherwise an ignored choice would go unnoticed.
        CStoerung* s = stoerung(modus, spgruppe, true, jahr);
        s->setze_schreibstatus(true);
        // The begin lies in the fault's own year, since a begin outside it is refused as an edit
        // (UngueltigerBeginnWirdNichtGespeichert). The seconds are not zero, so a begin rewritten
        // to full minutes would differ.
        s->setze_ta(zeit(5, 3, static_cast<int>(jahr), 10, 11, 12));
        s->setze_anlass("30", true);
        s->setze_auswirkung_code("22", true);
        s->setze_fehlerart_code("11", true);
        s->setze_unterbrechung_code("1", true);
        return s;
    }

    // Builds the page for the customer version set at this moment and loads the fault. The caller
    // owns the page. The fault must be filled beforehand if the test is about loading, because
    // later changes to it are not shown until setze_stoerung() runs again.
    std::unique_ptr<CStoerungseintrittB> seite(CStoerung* s)
    {
        auto p = std::make_unique<CStoerungseintrittB>(nullptr, CQString("fviewStoereintritt"));
        p->setze_stoerung(s, nullptr);
        return p;
    }

    static void waehle(CPopupAuswahl* a, const char* code)
    {
        // setText() does not emit editingFinished(); QLineEdit does that only on Return or on
        // losing the focus. The signal is therefore sent by hand, so the choice arrives as if the
        // user had left the field.
        a->gib_edit()->setText(QString::fromLatin1(code));
        emit a->gib_edit()->editingFinished();
    }

    // Each replaced catalogue with the entries it had before. The pointers must stay valid until
    // the destructor has written the entries back.
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
    CQString fvorgabe;
    std::map<unsigned, CQString> ffirmen;
};

// Every value of the fault the page can show or write.
QStringList abbild(const CStoerung& s)
{
    // Two snapshots are compared position by position as text. A property missing from this list
    // can change without any test noticing, so a new field of the page belongs here as well.
    const auto z = [](const CZeitVDN& t) { return QString::fromStdString(t.gib_datum_zeit_text(true, false, true)); };
    // Ten significant digits keep 99999999 exact. With the default of six it would read 1e+08, and
    // neighbouring values would look the same.
    const auto d = [](double w) { return QString::number(w, 'g', 10); };
    return {z(s.gib_ta()),
            z(s.gib_te()),
            QString::fromStdString(s.gib_anlass_text()),
            QString::number(s.gib_auswirkung()),
            QString::number(s.gib_fehlerart()),
            QString::number(s.gib_unterbrechung()),
            QString::number(s.gib_spannungseinbruch()),
            QString::number(s.gib_hr()),
            QString::number(s.gib_hg()),
            QString::number(s.ist_hoehere_gewalt_direkt()),
            s.gib_naturkatastrophe(),
            s.gib_verursacher(),
            s.gib_kommentar_ko(),
            s.gib_leitsystem(),
            s.gib_bemerkung2(),
            QString::number(s.ist_aggregateinsatz()),
            QString::number(s.ist_hg_verwendet()),
            d(s.gib_c40_dauer_e()),
            d(s.gib_c40_dauer_de()),
            d(s.gib_c40_zevav_de()),
            z(s.gib_murvask_eintreffen()),
            z(s.gib_murvask_bekanntgabe()),
            QString::number(s.gib_murvask_cbekanntgabe()),
            QString::number(s.ist_murvask_eintreffen_vor_vu()),
            QString::number(s.gib_murvask_meldung()),
            QString::number(s.gib_murvask_zwangslage()),
            QString::number(s.gib_murvask_fehlbedienung_leitst()),
            s.gib_murvask_fehlbedienung_text(),
            s.gib_hr_NB(),
            QString::fromStdString(s.gib_anlass_edfs()),
            QString::number(s.ist_vdnrelevant()),
            QString::number(s.ist_texthg_mod())};
}

TEST_F(EintrittB, KundenseiteNachKundenversion)
{
    // Customer version and the class of its page. nullptr means that the version has no customer
    // page; versions 1 and 24 stand for that case.
    struct Fall {
        unsigned kv;
        const char* klasse;
    } faelle[] = {
        {29, "CStoerungseintritt_EnergieQuessa"}, {11, "CStoerungseintritt_Saltrevin"},
        {10, "CStoerungseintritt_Trasvel"},       {3, "CStoerungseintritt_DROENMEL"},
        {36, "CStoerungseintritt_PLONDREK"},      {2, "CStoerungseintritt_Murvask"},
        {1, nullptr},                             {24, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        // No fault is loaded: the customer page has to exist after construction alone.
        CStoerungseintrittB p(nullptr, CQString("fviewStoereintritt"));
        const QWidget* seite = nullptr;
        // The widget is taken from the layout and not from a getter, so the test also sees a page
        // that was built but put into the wrong cell or into none.
        for (int i = 0; i < p.form.gridLayout_2->count(); ++i) {
            int r = -1, c = -1, rs = 0, cs = 0;
            p.form.gridLayout_2->getItemPosition(i, &r, &c, &rs, &cs);
            if (r == 1 && c == 0 && p.form.gridLayout_2->itemAt(i)->widget())
                seite = p.form.gridLayout_2->itemAt(i)->widget();
        }
        const QWidget* erwartet[] = {p.gib_quessa(), p.gib_saltrevin(), p.gib_trasvel(),
                                     p.gib_droenmel(), p.gib_plondrek(), p.gib_murvask()};
        int gebaut = 0;
        // Adds 1 for each getter that returns a page. Exactly one may be built, so a page left
        // over from another version would give 2.
        for (const QWidget* w : erwartet) gebaut += w != nullptr;
        if (!f.klasse) {
            EXPECT_EQ(seite, nullptr);
            EXPECT_EQ(gebaut, 0);
            continue;
        }
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(gebaut, 1);
        EXPECT_STREQ(seite->metaObject()->className(), f.klasse);
        EXPECT_EQ(seite->objectName(), QString::fromLatin1(f.klasse));
        // With the page as its parent, the customer page is deleted together with it.
        EXPECT_EQ(seite->parentWidget(), &p);
    }
}

TEST_F(EintrittB, KundenseiteBekommtDieStoerung)
{
    struct Fall {
        unsigned kv;
        // The getters return different types, so each lambda reduces its page to the fault it
        // holds, and the loop needs only one signature.
        std::function<CStoerung*(CStoerungseintrittB&)> gezeigt;
    } faelle[] = {
        {29, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_quessa()); }},
        {11, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_saltrevin()); }},
        {10, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_trasvel()); }},
        {3, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_droenmel()); }},
        {36, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_plondrek()); }},
        {2, [](CStoerungseintrittB& p) { return fstoerung_von(p.gib_murvask()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        CStoerung* s = fall();
        auto p = seite(s);
        // Compares pointers: the customer page must work on the same fault as the page around it,
        // not on a copy.
        EXPECT_EQ(f.gezeigt(*p), s);
    }
}


TEST_F(EintrittB, AnzeigenAendertDieStoerungNicht)
{
    // Longer than the 500 characters the comment field accepts. If the shortening in the field
    // were written back while loading, the stored text would drop from 600 to 500 characters.
    const QString lang(600, QLatin1Char('k'));
    struct Fall {
        const char* name;
        unsigned kv;
        int modus, spgruppe;
        // Runs after fall() and before the snapshot, so each case starts from the preset fault and
        // changes just what it is about.
        std::function<void(CStoerung&)> fuelle;
    } faelle[] = {
        // Force majeure stored but not admissible for the cause: shown
        // cleared, kept in the fault; a long comment; seconds in the begin.
        {"nicht zulaessig", 0, 1, 2,
         [&](CStoerung& s) {
             s.setze_hg(1);
             s.setze_naturkatastrophe(CQString("Sturm"));
             s.setze_kommentar_ko(lang);
             s.setze_c40_dauer_e(12.5);
         }},
        // Austrian scheme, fault type not 6: the earth-fault values stay.
        {"modus OB", 0, 3, 2,
         [](CStoerung& s) {
             // ErdschlusswerteModusOB shows that choosing such a fault type by hand resets these
             // values to 99999999. Merely showing a fault that already has the type must not do
             // so.
             s.setze_c40_dauer_e(12.5);
             s.setze_c40_dauer_de(3);
             s.setze_c40_zevav_de(7.25);
             s.setze_leitsystem(CQString("VUV"));
         }},
        // Customer version 1 with a postcode: the prefix is shown only.
        {"plz praefix", 1, 1, 2,
         [](CStoerung& s) {
             s.setze_anlass("10", true);
             s.setze_hg(1);
             s.setze_naturkatastrophe(CQString("Sturm"));
             CVDNFehlerort* fe = s.neuer_fehlerort(true);
             fe->setze_plz(CQString("12345"));
             fe->setze_gemeinde(CQString("Musterort"));
             // The end lies a day before the begin of 5 March. An edited begin pulls an earlier
             // end along (EndeNachNeuemBeginn); loading has to leave the two as they are.
             s.setze_te(zeit(4, 3, 2024, 9, 0));
         }},
        // Customer version 2, planned cause: announcement and arrival kept.
        {"geplant kv 2", 2, 1, 2,
         [](CStoerung& s) {
             // Choosing G4 by hand clears the announcement (AnkunftUndBekanntgabeKunde2). Here the
             // cause is already stored when the page opens, and the announcement must survive.
             s.setze_anlass("G4", true);
             s.setze_murvask_eintreffen(zeit(5, 3, 2024, 11, 0));
             s.setze_murvask_bekanntgabe(zeit(1, 3, 2024, 8, 0));
             s.setze_murvask_cbekanntgabe(1);
             s.setze_murvask_meldung(1);
         }},
        // Customer version 24, cause 90: relevance and the unset end stay.
        {"kv 24", 24, 1, 2,
         [](CStoerung& s) {
             // Choosing G9 by hand reports relevance 0 to the form (RueckrufeAnDieForm). Loading
             // the same cause must leave the relevance alone.
             s.setze_anlass("G9", true);
             s.setze_unterbrechung_code("0", true);
         }},
        // Customer version 33: the stored EDFS class stays.
        {"kv 33", 33, 1, 2, [](CStoerung& s) { s.setze_anlass_edfs("EDFS_C"); }},
        // Low voltage: begin locked.
        {"niederspannung", 2, 0, 0, [](CStoerung& s) { s.setze_kommentar_ko(QStringLiteral("kurz")); }},
    };
    // In "kv 33" the stored class EDFS_C deliberately differs from EDFS_D, which
    // EdfsKlasseNachAnlass expects for cause 30. A class derived again while loading would
    // therefore show up in the snapshot.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kunde(f.kv);
        CStoerung* s = fall(f.modus, f.spgruppe);
        f.fuelle(*s);
        // Taken after the last change by the test itself, so every later difference comes from the
        // page.
        const QStringList vorher = abbild(*s);
        auto p = seite(s);
        EXPECT_EQ(abbild(*s), vorher);
        // The second load meets fields that are already filled, so their change signals fire under
        // other conditions than on an empty page.
        p->setze_stoerung(s, nullptr);
        EXPECT_EQ(abbild(*s), vorher);
        // Loading may block the page for a time, but must release it again. If the block stayed,
        // later edits would no longer reach the fault.
        EXPECT_FALSE(p->ist_blockiert());
        EXPECT_FALSE(p->signalsBlocked());
    }
}

TEST_F(EintrittB, ZeigtDieWerte)
{
    CStoerung* s = fall();
    s->setze_kommentar_ko(QStringLiteral("Kommentar"));
    auto p = seite(s);
    EXPECT_EQ(p->form.fstoeranlassAuswahl->gib_text(), QStringLiteral("30"));
    EXPECT_EQ(p->form.fstoerauswirkBAuswahl->gib_text(), QStringLiteral("22"));
    EXPECT_EQ(p->form.ffehlerartCAuswahl->gib_text(), QStringLiteral("11"));
    EXPECT_EQ(p->form.fversorgunsuntREAuswahl->gib_text(), QStringLiteral("1"));
    // Only the date is compared here; the begin with its time is covered by the tests that write
    // it.
    EXPECT_EQ(p->form.ftimeEdit2->gib_qdatetime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(p->form.fKommentarTextEdit->toPlainText(), QStringLiteral("Kommentar"));
    // "Kommentar" has nine characters, and the counter shows used and permitted length.
    EXPECT_EQ(p->form.fKommentarEingabeZaehlerLabel->text(), QStringLiteral("9/500"));
    // After loading, the fault refers to the input interfaces of this page's selections. The
    // pointers are compared, so interfaces belonging to another page would fail.
    EXPECT_EQ(s->feingabe_anlass, p->form.fstoeranlassAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_unterbrechung, p->form.fversorgunsuntREAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_hoehere_gewalt, p->form.fHGAuswahl->gib_eingabeinterface());
    // Mode B: no voltage dip; effect and fault type without the mode-I keys.
    EXPECT_TRUE(p->form.feinbruchUEAuswahl->isHidden());
    // Lists the codes a selection offers, in the order of its catalogue. The first half of each
    // pair is the code.
    const auto codes = [](CPopupAuswahl* a) {
        QStringList c;
        for (const auto& paar : a->gib_infobasis()->gib_alle_kurztext(false)) c << paar.first;
        return c;
    };
    // The catalogues from the fixture also hold 97 and 81. Mode B must not offer them, and the
    // remaining codes keep their order.
    EXPECT_EQ(codes(p->form.fstoerauswirkBAuswahl), (QStringList{"11", "21", "22", "23"}));
    EXPECT_EQ(codes(p->form.ffehlerartCAuswahl), (QStringList{"11", "40", "30"}));

    CStoerung* i = fall(4);
    auto pi = seite(i);
    EXPECT_FALSE(pi->form.feinbruchUEAuswahl->isHidden());
    EXPECT_EQ(codes(pi->form.fstoerauswirkBAuswahl), (QStringList{"11", "21", "22", "23", "97"}));
    EXPECT_TRUE(pi->form.HR_NBL->gib_pflicht());
}

TEST_F(EintrittB, SichtbarkeitNachJahrUndModus)
{
    // The rows sit on both sides of the year limits: in mode 1 the comment appears in 2024 but not
    // in 2023, and in mode 2 the HR operator becomes mandatory in 2015 but not in 2014. Mode 4 has
    // both in 2024.
    struct Fall {
        int modus;
        unsigned jahr;
        bool kommentar, hr_pflicht;
    } faelle[] = {
        {1, 2023, false, false}, {1, 2024, true, false}, {2, 2014, false, false},
        {2, 2015, false, true},  {4, 2024, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + "/" + std::to_string(f.jahr));
        CStoerung* s = fall(f.modus, 2, f.jahr);
        auto p = seite(s);
        EXPECT_EQ(!p->form.fKommentarTextEdit->isHidden(), f.kommentar);
        EXPECT_EQ(!p->form.fKommentarLabel->isHidden(), f.kommentar);
        EXPECT_EQ(p->form.HR_NBL->gib_pflicht(), f.hr_pflicht);
    }
}

TEST_F(EintrittB, FelderNachKundenversion)
{
    // A copy is needed because the function hands out the list itself, which the next line
    // overwrites. The list is restored at the end of the test, so the test body should use EXPECT
    // and not ASSERT: a return in between would leave the two test entries behind.
    const QStringList taetigkeiten = eintritt_logik::gib_taetigkeitsliste_ms();
    eintritt_logik::gib_taetigkeitsliste_ms() = QStringList{"Freischalten", "Messen"};
    struct Fall {
        const char* name;
        unsigned kv;
        int modus, spgruppe;
        std::function<void(CStoerungseintrittB&, CStoerung&)> pruefe;
    } faelle[] = {
        {"kv 0", 0, 1, 2,
         [](CStoerungseintrittB& p, CStoerung&) {
             EXPECT_TRUE(p.form.fmurvask_eintreffenEdit2->isHidden());
             EXPECT_TRUE(p.form.cmurvask_bekanntgabe->isHidden());
             EXPECT_TRUE(p.form.ftaetigkeitcomboBox->isHidden());
             EXPECT_TRUE(p.form.fanzMAspinBox->isHidden());
         }},
        {"kv 20", 20, 1, 2,
         [](CStoerungseintrittB& p, CStoerung&) {
             EXPECT_EQ(p.form.fmurvask_eintreffenLabel2->text(), QStringLiteral("Meldungseingang"));
             EXPECT_FALSE(p.form.fmurvask_eintreffenEdit2->isHidden());
             EXPECT_TRUE(p.form.fmurvask_eintreffen_vor_vucheckBox->isHidden());
         }},
        {"kv 1", 1, 1, 2,
         [](CStoerungseintrittB& p, CStoerung& s) {
             EXPECT_FALSE(p.form.ftaetigkeitcomboBox->isHidden());
             EXPECT_EQ(p.form.ftaetigkeitcomboBox->count(), 2);
             EXPECT_EQ(p.form.ftaetigkeitcomboBox->currentText(), QStringLiteral("Messen"));
             EXPECT_TRUE(p.form.faggregatcB->isChecked());
             p.form.ftaetigkeitcomboBox->setCurrentIndex(0);
             // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the
             // user. Only this signal brings "Freischalten", the entry at index 0, into the fault.
             emit p.form.ftaetigkeitcomboBox->activated(0);
             EXPECT_EQ(s.gib_bemerkung2(), QStringLiteral("Freischalten"));
             p.form.faggregatcB->setChecked(false);
             EXPECT_FALSE(s.ist_aggregateinsatz());
         }},
        // Low voltage, mode A: the begin is locked, effect and the other
        // keys are not asked.
        {"kv 2 niederspannung", 2, 0, 0,
         [](CStoerungseintrittB& p, CStoerung& s) {
             EXPECT_FALSE(p.form.ftimeEdit2->isEnabled());
             EXPECT_TRUE(p.form.fstoerauswirkBAuswahl->isHidden());
             EXPECT_TRUE(p.form.frueckwirkAuswahl->isHidden());
             EXPECT_EQ(p.form.fstoeranlassAuswahl->gib_infobasis(), finde_infobasis(CQString("Stoerungsanlass_DE_A")));
             // setDateTime() works on a disabled field too. 1 June lies in the fault's year, so
             // the begin stays unchanged because it is locked and not because the date is out of
             // range.
             p.form.ftimeEdit2->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
             EXPECT_EQ(s.gib_ta(), zeit(5, 3, 2024, 10, 11, 12));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kunde(f.kv);
        CStoerung* s = fall(f.modus, f.spgruppe);
        // Both values are set for every case, but only the case "kv 1" looks at them. "Messen" is
        // the second entry of the test list, which is why it is expected as the current text
        // there.
        s->setze_bemerkung2(CQString("Messen"));
        s->setze_aggregateinsatz(true);
        auto p = seite(s);
        f.pruefe(*p, *s);
    }
    eintritt_logik::gib_taetigkeitsliste_ms() = taetigkeiten;
}

TEST_F(EintrittB, AuswahlSchreibtInDieStoerung)
{
    // Selection, chosen code, getter and expected result. The first four codes differ from those
    // set by fall(), so a choice that is ignored cannot pass.
    struct Fall {
        const char* feld;
        const char* code;
        std::function<std::string(const CStoerung&)> gib;
        std::string erwartet;
    } faelle[] = {
        {"fstoeranlassAuswahl", "10", [](const CStoerung& s) { return s.gib_anlass_text(); }, "10"},
        {"fstoerauswirkBAuswahl", "21", [](const CStoerung& s) { return s.gib_auswirkung_code(); }, "21"},
        {"ffehlerartCAuswahl", "40", [](const CStoerung& s) { return s.gib_fehlerart_code(); }, "40"},
        {"fversorgunsuntREAuswahl", "0", [](const CStoerung& s) { return s.gib_unterbrechung_code(); }, "0"},
        {"feinbruchUEAuswahl", "1", [](const CStoerung& s) { return s.gib_spannungseinbruch_code(); }, "1"},
        {"frueckwirkAuswahl", "5", [](const CStoerung& s) { return s.gib_hr_code(); }, "5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        CStoerung* s = fall();
        auto p = seite(s);
        // feinbruchUEAuswahl is hidden in mode B. The choice goes through the inner line edit
        // directly and has to be written regardless of visibility.
        waehle(kind<CPopupAuswahl>(p.get(), f.feld), f.code);
        EXPECT_EQ(f.gib(*s), f.erwartet);
        EXPECT_FALSE(p->ist_blockiert());
    }
}

TEST_F(EintrittB, EdfsKlasseNachAnlass)
{
    kunde(33);
    // Each cause leads to one class. Only for cause 12 does the list become visible along with its
    // label; for the others the class is set while the list stays hidden.
    struct Fall {
        const char* anlass;
        const char* klasse;
        bool liste_sichtbar;
    } faelle[] = {{"12", "EDFS_G", true},  {"19", "EDFS_B", false}, {"29", "EDFS_C", false},
                  {"30", "EDFS_D", false}, {"72", "EDFS_E", false}, {"89", "EDFS_F", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anlass);
        CStoerung* s = fall();
        // fall() already sets cause 30. Starting from G4, which is not in the table, makes every
        // row a real change, including the one for 30.
        s->setze_anlass("G4", true);
        auto p = seite(s);
        waehle(p->form.fstoeranlassAuswahl, f.anlass);
        EXPECT_EQ(p->form.fstoeranlassAuswahlEDFS->gib_text(), QString::fromLatin1(f.klasse));
        EXPECT_EQ(s->gib_anlass_edfs(), f.klasse);
        EXPECT_EQ(!p->form.fstoeranlassAuswahlEDFS->isHidden(), f.liste_sichtbar);
        EXPECT_EQ(!p->form.fstoerklassEDFSLabel->isHidden(), f.liste_sichtbar);
    }
}

TEST_F(EintrittB, UngueltigerBeginnWirdNichtGespeichert)
{
    // For a fault of 2024 the two refused values are the first minute of 2025 and the last minute
    // of 2023, so both ends of the year are tested right at the limit.
    struct Fall {
        CZeitVDN wert;
        bool gespeichert;
    } faelle[] = {
        {zeit(17, 8, 2024, 14, 35), true},
        {zeit(1, 1, 2025, 0, 0), false},
        {zeit(31, 12, 2023, 23, 59), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.gib_datum_zeit_text(false, true, false));
        CStoerung* s = fall();
        const CZeitVDN vorher = s->gib_ta();
        auto p = seite(s);
        p->form.ftimeEdit2->setDateTime(f.wert.gib_qdatetime());
        // A refused begin must leave the earlier one, 5 March 10:11:12, untouched; it is neither
        // cleared nor moved to the limit.
        EXPECT_EQ(s->gib_ta(), f.gespeichert ? f.wert : vorher);
        EXPECT_FALSE(p->ist_blockiert());
    }
}

TEST_F(EintrittB, EndeNachNeuemBeginn)
{
    kunde(1);
    struct Fall {
        // Traced: with an end at 12:00, a new begin at 13:00 moves the end to 13:00, while a begin
        // at 09:00 leaves it at 12:00. An end that is not set stays unset.
        const char* name;
        CZeitVDN ende, beginn, erwartet;
    } faelle[] = {
        {"beginn nach dem ende", zeit(5, 3, 2024, 12, 0), zeit(5, 3, 2024, 13, 0), zeit(5, 3, 2024, 13, 0)},
        {"beginn vor dem ende", zeit(5, 3, 2024, 12, 0), zeit(5, 3, 2024, 9, 0), zeit(5, 3, 2024, 12, 0)},
        {"kein ende", CZeitVDN(), zeit(5, 3, 2024, 9, 0), CZeitVDN()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fall(1, 2, 2019);
        // Together with effect 22 from fall(), this interruption is a state in which the page
        // shows the end field. The ASSERT below guards that precondition.
        s->setze_unterbrechung_code("0", true);
        s->setze_te(f.ende);
        s->setze_ta(zeit(5, 3, 2019, 8, 0));
        // The fault starts out in 2019 with a begin in that year, well before every time in the
        // table. Its key is then moved to 2024, so that the new begin falls into the fault's year
        // and is accepted.
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        s->setze_schluessel(k);
        auto p = seite(s);
        ASSERT_FALSE(p->form.fendeEdit2->isHidden());
        p->form.ftimeEdit2->setDateTime(f.beginn.gib_qdatetime());
        EXPECT_EQ(s->gib_ta(), f.beginn);
        EXPECT_EQ(s->gib_te(), f.erwartet);
    }
}

TEST_F(EintrittB, EndeWirdNichtErfunden)
{
    struct Fall {
        const char* auswirkung;
        bool ende_sichtbar;
    } faelle[] = {{"22", true}, {"21", false}, {"23", false}};
    // Version 1 has no customer page and neither has version 24, so only the page itself could
    // write an end here.
    for (unsigned kv : {1u, 24u}) {
        kunde(kv);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(kv) + " " + f.auswirkung);
            CStoerung* s = fall();
            s->setze_unterbrechung_code("0", true);
            // Starts with an effect that does not occur in the table, so that choosing 22, the
            // preset of fall(), is a change as well.
            s->setze_auswirkung_code("11", true);
            auto p = seite(s);
            waehle(p->form.fstoerauswirkBAuswahl, f.auswirkung);
            EXPECT_EQ(!p->form.fendeEdit2->isHidden(), f.ende_sichtbar);
            // The end was never entered. Showing its field for effect 22 must not turn the
            // displayed value into a stored time, and hiding it must not set one either.
            EXPECT_TRUE(s->gib_te().ist_ungueltig());
        }
    }
}

TEST_F(EintrittB, ErdschlusswerteModusOB)
{
    CStoerung* s = fall(3);
    // Cause 10 with fault type 40 in mode 3 is the combination in which the page shows the
    // earth-fault fields.
    s->setze_anlass("10", true);
    s->setze_fehlerart_code("40", true);
    // 99999999 marks a value that is not given. The page shows it as an empty field and never as a
    // number.
    s->setze_c40_dauer_e(99999999);
    auto p = seite(s);
    EXPECT_FALSE(p->form.fc40_dauer_eEdit->isHidden());
    EXPECT_TRUE(p->form.fc40_dauer_eEdit->text().isEmpty());
    struct Fall {
        const char* text;
        double wert;
    } faelle[] = {{"12.5", 12.5}, {"", 99999999}, {"abc", 99999999}, {"7", 7}};
    // The rows run one after the other on the same page. The empty text has to remove the 12.5
    // stored before, text that is no number counts as not given, and 7 shows that the field
    // accepts values again afterwards.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        p->form.fc40_dauer_eEdit->setText(QString::fromLatin1(f.text));
        EXPECT_DOUBLE_EQ(s->gib_c40_dauer_e(), f.wert);
    }
    p->form.fc40_zevav_deEdit->setText(QStringLiteral("3.25"));
    EXPECT_DOUBLE_EQ(s->gib_c40_zevav_de(), 3.25);

    // Another fault type: the fields go and the values are no longer given.
    waehle(p->form.ffehlerartCAuswahl, "30");
    EXPECT_TRUE(p->form.fc40_dauer_eEdit->isHidden());
    EXPECT_TRUE(p->form.Lc40_zevav_de->isHidden());
    // Before the change the fault held 7 and 3.25. Both have to go back to 99999999, or values of
    // the former fault type would stay stored in fields nobody can see.
    EXPECT_DOUBLE_EQ(s->gib_c40_dauer_e(), 99999999);
    EXPECT_DOUBLE_EQ(s->gib_c40_zevav_de(), 99999999);
}

TEST_F(EintrittB, KommentarAufFuenfhundertBegrenzt)
{
    CStoerung* s = fall();
    auto p = seite(s);
    // The surplus is cut in the field and in the fault alike, so both hold 500 characters and the
    // counter agrees with them.
    p->form.fKommentarTextEdit->setPlainText(QString(600, QLatin1Char('x')));
    EXPECT_EQ(p->form.fKommentarTextEdit->toPlainText().size(), 500);
    EXPECT_EQ(s->gib_kommentar_ko().size(), 500);
    EXPECT_EQ(p->form.fKommentarEingabeZaehlerLabel->text(), QStringLiteral("500/500"));
    // setPlainText() puts the cursor at the start. Position 500 means the page moves it behind the
    // last character, so that typing continues at the end.
    EXPECT_EQ(p->form.fKommentarTextEdit->textCursor().position(), 500);
    p->form.fKommentarTextEdit->setPlainText(QStringLiteral("abc"));
    EXPECT_EQ(s->gib_kommentar_ko(), QStringLiteral("abc"));
    EXPECT_EQ(p->form.fKommentarEingabeZaehlerLabel->text(), QStringLiteral("3/500"));
}

TEST_F(EintrittB, HoehereGewaltNurWoZulaessig)
{
    // Cause "10" admits force majeure, "30" does not; the box is enabled
    // by hand to reach the slot.
    struct Fall {
        const char* anlass;
        bool zulaessig;
    } faelle[] = {{"10", true}, {"30", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anlass);
        CStoerung* s = fall(1, 2, 2005);
        s->setze_anlass(f.anlass, true);
        // Guards the premise: if the fault judged the cause differently, the expectations below
        // would test the wrong branch.
        ASSERT_EQ(s->ist_hoehere_gewalt_zulaessig(), f.zulaessig);
        auto p = seite(s);
        p->form.fkatastropheCheck->setEnabled(true);
        // For cause 30 the slot has to refuse and also take the tick back, so that box and fault
        // do not contradict each other.
        p->form.fkatastropheCheck->setChecked(true);
        EXPECT_EQ(s->ist_hoehere_gewalt_direkt(), f.zulaessig);
        EXPECT_EQ(p->form.fkatastropheCheck->isChecked(), f.zulaessig);
        p->form.lineEditNaturkat->setEnabled(true);
        p->form.lineEditNaturkat->setText(QStringLiteral("Orkan"));
        // Nothing was stored before, so for cause 30 the text remains empty in the fault even
        // though the field was enabled and filled.
        EXPECT_EQ(s->gib_naturkatastrophe(), f.zulaessig ? QStringLiteral("Orkan") : QString());
    }
}

TEST_F(EintrittB, PlzPraefixNurEinmalUndNurVorText)
{
    kunde(1);
    struct Fall {
        const char* text;
        const char* gezeigt;
    } faelle[] = {{"Sturm", "12345 Musterort:Sturm"},
                  {"12345 Musterort:Sturm", "12345 Musterort:Sturm"},
                  {"", ""}};
    // "Sturm" is shown with postcode, place and colon in front. Text that already has this prefix
    // is not given a second one, and an empty text stays empty instead of showing a bare prefix.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CStoerung* s = fall();
        s->setze_anlass("10", true);
        s->setze_hg(1);
        s->setze_naturkatastrophe(CQString(f.text));
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_plz(CQString("12345"));
        fe->setze_gemeinde(CQString("Musterort"));
        auto p = seite(s);
        // The prefix belongs to the force majeure text, so the fault must count as such; cause 10
        // together with the value 1 is meant to ensure that.
        ASSERT_TRUE(s->ist_hoehere_gewalt());
        EXPECT_EQ(p->form.fHGtextEdit->toPlainText(), QString::fromUtf8(f.gezeigt));
        EXPECT_EQ(s->gib_naturkatastrophe(), QString::fromUtf8(f.text));
        // Loading again must start from the stored text. Taking the text from the field would give
        // "12345 Musterort:12345 Musterort:Sturm".
        p->setze_stoerung(s, nullptr);
        EXPECT_EQ(p->form.fHGtextEdit->toPlainText(), QString::fromUtf8(f.gezeigt));
    }
}

TEST_F(EintrittB, HoehereGewaltVonDerForm)
{
    CStoerung* s = fall(1, 2, 2005);
    s->setze_anlass("10", true);
    s->setze_hg(1);
    s->setze_naturkatastrophe(CQString("Sturm"));
    auto p = seite(s);
    // The form decides from outside whether force majeure can be entered. The first call opens
    // text and box; the second closes both and leaves the text field empty.
    p->setze_hoehere_gewalt(true, true, false);
    EXPECT_TRUE(p->form.lineEditNaturkat->isEnabled());
    EXPECT_TRUE(p->form.fkatastropheCheck->isEnabled());
    p->setze_hoehere_gewalt(false, false, true);
    EXPECT_FALSE(p->form.lineEditNaturkat->isEnabled());
    EXPECT_FALSE(p->form.fkatastropheCheck->isEnabled());
    EXPECT_TRUE(p->form.lineEditNaturkat->text().isEmpty());

    // A read-only page stays closed whatever the form asks.
    p->setze_editierbar(false);
    // The same call that opened the fields above must have no effect now: the page's own read-only
    // state takes precedence over the form.
    p->setze_hoehere_gewalt(true, true, false);
    EXPECT_FALSE(p->form.lineEditNaturkat->isEnabled());
    EXPECT_FALSE(p->form.fkatastropheCheck->isEnabled());
    EXPECT_FALSE(p->form.fHGtextEdit->isEnabled());
}

// The entry form's side as the page sees it, recording its calls.
class CFormProtokoll : public CErfassungsform {
public:
    // The form reports that it is not loading and holds no fault. The calls recorded below
    // therefore depend on what the page itself does and not on a state of the form.
    CStoerung* gib_formstoerung() const override { return nullptr; }
    bool ist_ladend() const override { return false; }
    void blockiere_signale(bool) override {}
    // The bool is inserted as a number, so a relevance that was switched off appears as
    // "vdnrelevant 0". The value comes by reference but is only read here.
    void setze_vdnrelevant(bool& wert) override { aufrufe << QStringLiteral("vdnrelevant %1").arg(wert); }
    void setze_unterbrechung_vorhanden(bool&) override {}
    void uebernimm_stufenzeiten() override {}
    void aktualisiere_eintritt() override { aufrufe << QStringLiteral("eintritt"); }
    void aktualisiere_hoehere_gewalt() override {}
    void zeige_bemerkung() override {}
    QStringList aufrufe;
};

TEST_F(EintrittB, RueckrufeAnDieForm)
{
    kunde(24);
    registriere_eintrittsseite_b();
    // Declared before the page, so it is destroyed after it. The page is given its address and
    // must not outlive it.
    CFormProtokoll protokoll;
    CStoerung* s = fall();
    s->setze_anlass("G9", true);
    ASSERT_TRUE(s->ist_anlass_90());
    // Takes the way of the entry form: the registered factory builds the page and returns it as
    // the base type. The registration above has to come first.
    std::unique_ptr<CEintrittsseite> p(
        gib_erfassungsseiten().erzeuge_eintrittsseite(nullptr, EEintrittsseite::B, &protokoll));
    ASSERT_NE(p, nullptr);
    p->zeige_stoerung(s);
    // Showing the fault switches nothing off.
    EXPECT_TRUE(protokoll.aufrufe.isEmpty());
    EXPECT_TRUE(s->ist_vdnrelevant());

    auto* b = dynamic_cast<CStoerungseintrittB*>(p.get());
    ASSERT_NE(b, nullptr);
    waehle(b->form.fstoerauswirkBAuswahl, "21");
    // One choice leads to exactly one call. A double signal would give a second "eintritt".
    EXPECT_EQ(protokoll.aufrufe, QStringList{"eintritt"});
    protokoll.aufrufe.clear();
    waehle(b->form.fstoeranlassAuswahl, "10");
    waehle(b->form.fstoeranlassAuswahl, "G9");
    // Cause 10 gives only "eintritt". G9 first reports the relevance and then asks for the update,
    // so the form already knows the new relevance when it refreshes.
    EXPECT_EQ(protokoll.aufrufe, (QStringList{"eintritt", "vdnrelevant 0", "eintritt"}));
}

TEST_F(EintrittB, SchreibgeschuetzteStoerungNimmtNichtsAn)
{
    // Two separate locks: in the first row the fault itself is not writable, in the second the
    // page was set to read-only while the fault would accept changes.
    struct Fall {
        const char* name;
        bool schreibstatus;
        bool editierbar;
    } faelle[] = {{"gesperrt", false, true}, {"nicht editierbar", true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Version 2 brings the arrival and announcement fields, and mode 3 with cause 10 and fault
        // type 40 the earth-fault fields. As many of the writing slots as possible thus have
        // something to refuse.
        kunde(2);
        CStoerung* s = fall(3);
        s->setze_anlass("10", true);
        s->setze_fehlerart_code("40", true);
        s->setze_schreibstatus(f.schreibstatus);
        const QStringList vorher = abbild(*s);
        auto p = seite(s);
        p->setze_editierbar(f.editierbar);
        // Only the read-only page has to lock its widgets visibly. Comments may stay enabled if
        // they are read-only, so that long text can still be scrolled and copied.
        if (!f.editierbar) {
            for (CPopupAuswahl* a : p->findChildren<CPopupAuswahl*>())
                EXPECT_FALSE(a->gib_edit()->isEnabled()) << a->objectName().toStdString();
            for (QTextEdit* t : {p->form.fKommentarTextEdit, p->form.fHGtextEdit})
                EXPECT_TRUE(t->isReadOnly() || !t->isEnabled()) << t->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{
                     p->form.ftimeEdit2, p->form.fendeEdit2, p->form.lineEditAnmerkung, p->form.lineEditNaturkat,
                     p->form.fc40_dauer_eEdit, p->form.fkatastropheCheck, p->form.cmurvask_bekanntgabe,
                     p->form.fmurvask_eintreffenEdit2, p->form.HR_NBL, p->form.lineEditVerursacher, p->gib_nbbutton()})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
        // Enables everything by hand. The edits below then reach the slots, and the test proves
        // that the slots refuse and not just that the widgets were grey.
        for (QWidget* w : p->findChildren<QWidget*>()) w->setEnabled(true);

        waehle(p->form.fstoeranlassAuswahl, "30");
        waehle(p->form.fstoerauswirkBAuswahl, "21");
        waehle(p->form.ffehlerartCAuswahl, "30");
        waehle(p->form.fHGAuswahl, "1");
        p->form.ftimeEdit2->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        p->form.fKommentarTextEdit->setPlainText(QStringLiteral("neu"));
        p->form.lineEditAnmerkung->setText(QStringLiteral("neu"));
        p->form.lineEditNaturkat->setText(QStringLiteral("neu"));
        p->form.fc40_dauer_eEdit->setText(QStringLiteral("5"));
        p->form.fkatastropheCheck->setChecked(true);
        p->form.fmurvask_eintreffen_vor_vucheckBox->setChecked(true);
        // Called directly, since these two ways into the fault need no input widget and have to
        // check the lock themselves.
        p->setze_versorgungsunterbrechung(false);
        p->deleteNBSlot();
        EXPECT_EQ(abbild(*s), vorher);
        // The refused choice must not remain on display either: the selections return to the
        // stored codes 10 and 22.
        EXPECT_EQ(p->form.fstoeranlassAuswahl->gib_text(), QStringLiteral("10"));
        EXPECT_EQ(p->form.fstoerauswirkBAuswahl->gib_text(), QStringLiteral("22"));
        EXPECT_TRUE(p->tab_gewaehlt_pruefen());
    }
}

TEST_F(EintrittB, AnkunftUndBekanntgabeKunde2)
{
    kunde(2);
    // The empty third entry is the reset choice at index 2. The list is global; the fixture's
    // destructor restores it.
    CNetzBetreiberData::firmen() = {{0, CQString("Murvask")}, {1, CQString("Fremdfirma")}, {2, CQString("")}};
    CStoerung* s = fall();
    s->setze_anlass("G3", true);
    s->setze_murvask_cbekanntgabe(1);
    s->setze_murvask_bekanntgabe(zeit(1, 3, 2024, 8, 0));
    auto p = seite(s);
    EXPECT_EQ(p->form.cmurvask_bekanntgabe->count(), 3);
    EXPECT_EQ(p->form.cmurvask_bekanntgabe->currentIndex(), 1);

    // Cause with internal number 49: the announcement is reset and hidden.
    waehle(p->form.fstoeranlassAuswahl, "G4");
    EXPECT_TRUE(p->form.cmurvask_bekanntgabe->isHidden());
    // The combo box goes to the empty entry, the time becomes invalid and the stored firm becomes
    // 99999999. All three have to agree, or the hidden field would keep an old announcement.
    EXPECT_EQ(p->form.cmurvask_bekanntgabe->currentIndex(), 2);
    EXPECT_TRUE(s->gib_murvask_bekanntgabe().ist_ungueltig());
    EXPECT_EQ(s->gib_murvask_cbekanntgabe(), 99999999);
    EXPECT_TRUE(p->form.fmurvask_eintreffenEdit2->isHidden());

    // An unplanned cause: arrival shown and written; an invalid arrival is
    // refused.
    waehle(p->form.fstoeranlassAuswahl, "10");
    EXPECT_FALSE(p->form.fmurvask_eintreffenEdit2->isHidden());
    EXPECT_FALSE(p->form.fmurvask_eintreffen_vor_vucheckBox->isHidden());
    p->form.fmurvask_eintreffenEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(11, 30)));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 11, 30));
    {
        // The blocker keeps the field from reporting the new time at once. It ends with the
        // braces, so the slot called below finds the bad value in the field while signals work
        // normally.
        const QSignalBlocker sperre(p->form.fmurvask_eintreffenEdit2);
        p->form.fmurvask_eintreffenEdit2->setDateTime(QDateTime(QDate(2024, 4, 5), QTime(11, 30)));
    }
    p->murvask_eintreffen_changed_slot(false);
    // The refused time is a month after the begin. The arrival accepted before, 5 March 11:30,
    // must remain.
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 11, 30));
    p->form.fmurvask_eintreffen_vor_vucheckBox->setChecked(true);
    EXPECT_TRUE(s->ist_murvask_eintreffen_vor_vu());
}

TEST_F(EintrittB, NetzbetreiberAuswahl)
{
    using eintritt_logik::gib_netzbetreiber_auswahl;
    using Map = std::map<CQString, CQString>;
    // The full catalogue holds the own operator 10042; andere is the same without it and forms the
    // base of every expected list.
    const Map namen = {{CQString("10042"), CQString("Eigen")},
                       {CQString("2000"), CQString("Zwei")},
                       {CQString("3000"), CQString("Drei")},
                       {CQString("ab1"), CQString("Klein")}};
    const Map andere = {{CQString("2000"), CQString("Zwei")},
                        {CQString("3000"), CQString("Drei")},
                        {CQString("ab1"), CQString("Klein")}};
    // Stored text, offered entries and preselection. For "77;3000" the offer grows from three to
    // four entries; preselected are the whole text and 3000, while 77 has no name in the catalogue
    // and is not listed on its own.
    const struct {
        const char* gespeichert;
        Map eintraege;
        Map vorauswahl;
    } faelle[] = {
        {"", andere, {}},
        // Unknown as a whole: an entry of its own; its known parts preselected too.
        {"77;3000", [&] { Map m = andere; m[CQString("77;3000")] = CQString("77;3000"); return m; }(),
         {{CQString("77;3000"), CQString("77;3000")}, {CQString("3000"), CQString("Drei")}}},
        // A known number.
        {"ab1", andere, {{CQString("ab1"), CQString("Klein")}}},
        // The catalogue does not know it in this case; the list compares
        // without regard to case.
        {"AB1", [&] { Map m = andere; m[CQString("AB1")] = CQString("AB1"); return m; }(),
         {{CQString("AB1"), CQString("AB1")}, {CQString("ab1"), CQString("Klein")}}},
        // The own operator is never offered, even when stored.
        {"10042", andere, {}},
    };
    CVDNmisc* katalog = CVDNmisc::gib_instanz();
    const CNetzbetreiberMap* alt = katalog->gib_netzbetreiber_namen();
    // The catalogue is handed the address of a local map. The former pointer has to be set again
    // before the test ends, so nothing in between may return early.
    katalog->setze_netzbetreiber_namen(&namen);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        const auto a = gib_netzbetreiber_auswahl(QString::fromUtf8(f.gespeichert), QStringLiteral("10042"), namen);
        EXPECT_EQ(a.eintraege, f.eintraege);
        EXPECT_EQ(a.vorauswahl, f.vorauswahl);
    }
    katalog->setze_netzbetreiber_namen(alt);
}

TEST_F(EintrittB, NetzbetreiberAuswahlImDialog)
{
    CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    // namen refers to the global map itself, so a real copy is needed to restore it at the end.
    const CNetzbetreiberMap alt = namen;
    namen = {{CQString("2000"), CQString("Zwei")}, {CQString("3000"), CQString("Drei")}};
    CVDNmisc* katalog = CVDNmisc::gib_instanz();
    const CNetzbetreiberMap* katalog_alt = katalog->gib_netzbetreiber_namen();
    katalog->setze_netzbetreiber_namen(&namen);
    CStoerung* s = fall(4);
    s->setze_anlass("96", true);
    s->setze_hr_nb(CQString("2000"), true);
    auto p = seite(s);

    // Cancelled: the stored operator stays.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->form.AbbruchButton->click();
    });
    p->starte_auswahl(0);
    EXPECT_EQ(QString(s->gib_hr_NB()), QStringLiteral("2000"));

    QStringList zeilen;
    QString rot;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("Netzbetreiberauswahl"));
        EXPECT_FALSE(d->form.filtergB->isVisible());
        QTableView* t = d->form.tabelle;
        for (int r = 0; r < t->model()->rowCount(); ++r) zeilen << t->model()->index(r, 0).data().toString();
        // Read before the click, so this is the preselection the dialog opened with and not the
        // new choice.
        if (d->gib_auswahl().size() == 1) rot = d->gib_auswahl().begin()->second;
        // Row 0 is the stored operator and row 1 the separator, so row 2 is 3000. No button is
        // pressed afterwards: the click alone has to take the row and close the dialog.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                          t->visualRect(t->model()->index(2, 0)).center());
    });
    p->starte_auswahl(0);
    // The stored operator in red on top, the separator, then the others.
    EXPECT_EQ(zeilen, (QStringList{"2000", "", "3000"}));
    EXPECT_EQ(rot, QStringLiteral("Zwei"));
    EXPECT_EQ(QString(s->gib_hr_NB()), QStringLiteral("3000"));
    EXPECT_EQ(p->form.HR_NBL->text(), QStringLiteral("3000 Drei"));

    // Read-only: no dialog at all.
    s->setze_schreibstatus(false);
    bool geoeffnet = false;
    // Closes any dialog that opens against expectation, so that the test fails instead of hanging.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            geoeffnet = true;
            w->close();
        }
    });
    p->starte_auswahl(0);
    // Without a dialog no event loop has run yet. The timer must fire here, while geoeffnet, which
    // it refers to, still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(geoeffnet);
    EXPECT_EQ(QString(s->gib_hr_NB()), QStringLiteral("3000"));
    katalog->setze_netzbetreiber_namen(katalog_alt);
    namen = alt;
}

TEST_F(EintrittB, NetzbetreiberHrNachFehlerortart)
{
    // The value set on the fault location decides about button text and input: 25 and 26 only
    // display the operator, 27 and 28 accept text, and 24 shows neither field nor button.
    struct Fall {
        int ltg;
        const char* knopf;
        bool editierbar;
    } faelle[] = {{25, "Netzbetreiber HR", false},
                  {26, "Netzbetreiber HR", false},
                  {27, "Netzbetreiber/Kunde HR", true},
                  {28, "Kraftwerk HR", true},
                  {24, nullptr, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ltg);
        CStoerung* s = fall(3);
        s->setze_anlass("91", true);
        ASSERT_TRUE(s->ist_anlass_kategorie_r());
        s->neuer_fehlerort(true)->setze_ltg(f.ltg);
        auto p = seite(s);
        EXPECT_EQ(!p->form.HR_NBL->isHidden(), f.knopf != nullptr);
        EXPECT_EQ(!p->gib_nbbutton()->isHidden(), f.knopf != nullptr);
        if (!f.knopf) continue;
        EXPECT_EQ(p->gib_nbbutton()->currentText(), QString::fromUtf8(f.knopf));
        EXPECT_EQ(p->form.HR_NBL->isEnabled(), f.editierbar);
        // Where the field is for display only, its signals are blocked as well, so text put there
        // by the page is not taken for an entry and written to the fault.
        EXPECT_EQ(p->form.HR_NBL->signalsBlocked(), !f.editierbar);
        if (!f.editierbar) continue;
        p->form.HR_NBL->setText(QStringLiteral("4711"));
        EXPECT_EQ(s->gib_hr_NB(), QStringLiteral("4711"));
    }
}

TEST_F(EintrittB, NetzbetreiberLoeschenUndRechtsklick)
{
    CStoerung* s = fall(4);
    s->setze_anlass("96", true);
    s->setze_hr_nb(CQString("77"), true);
    auto p = seite(s);
    EXPECT_FALSE(p->form.HR_NBL->isHidden());
    // The number 77 is shown alone, in contrast to "3000 Drei" in the dialog test, where the
    // catalogue has a name for it.
    EXPECT_EQ(p->form.HR_NBL->text(), QStringLiteral("77"));
    p->deleteNBSlot();
    EXPECT_TRUE(p->form.HR_NBL->text().isEmpty());
    EXPECT_TRUE(s->gib_hr_NB().isEmpty());

    s->setze_schreibstatus(false);
    // On a locked fault the right click must not create a menu at all, since its entries would
    // change the operator.
    p->rm_NBbuttonSlot(p->gib_nbbutton());
    EXPECT_EQ(p->gib_nbbutton()->findChild<QMenu*>(), nullptr);
}

TEST_F(EintrittB, FormBautSeiteB)
{
    // Must come before the form shows the fault, because the form gets its pages from the
    // registered factories.
    registriere_eintrittsseite_b();
    CStoerung* s = fall();
    s->setze_schreibstatus(false);
    s->setze_kommentar_ko(QStringLiteral("Kommentar"));
    auto* f = form();
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);
    // Finds the page by the name that setupUi has to leave untouched. A null result means the form
    // built no page B or renamed it.
    auto* p = f->findChild<CStoerungseintrittB*>(QStringLiteral("fviewStoereintritt"));
    ASSERT_NE(p, nullptr);
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    EXPECT_EQ(reiter->widget(0), p);
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("Störungseintritt"));
    EXPECT_EQ(p->gib_stoerung(), s);
    EXPECT_EQ(p->form.fstoeranlassAuswahl->gib_text(), QStringLiteral("30"));
    reiter->setCurrentWidget(p);

    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save() does not create folders and would return false if the path were missing.
    QDir().mkpath(ablage);
    f->resize(1100, 1000);
    f->show();
    // Lets the layout and the first painting happen before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(ablage + QStringLiteral("/stoerungserfassung_eintritt_b.png")));
}

TEST_F(EintrittB, TextePassen)
{
    kunde(2);
    CNetzBetreiberData::firmen() = {{0, CQString("Murvask")}, {1, CQString("Fremdfirma")}, {2, CQString("")}};
    // Version 2 with mode 3, cause 10 and fault type 40 shows the firm fields and the earth-fault
    // fields together, which makes the page especially full and the check of text widths strict.
    CStoerung* s = fall(3);
    s->setze_anlass("10", true);
    s->setze_fehlerart_code("40", true);
    s->setze_kommentar_ko(QStringLiteral("Kommentar"));
    auto p = seite(s);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(p.get()));
    // The same size as in KundenseiteLiegtUnterDemFeldgitter. It applies to the picture only; the
    // text check above has already run at the page's own size.
    p->resize(751, 940);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(p->grab().save(ablage + QStringLiteral("/eintritt_b.png")));
}

}  // namespace
