// The customer fault-location items of customer versions 17 and 44: what
// binding shows (and that it writes nothing), what each choice writes where,
// clearing, read-only faults, free text reaching the look-ups, the forms,
// and the items as the fault-location container builds them.
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/cfehlerorteitem_grevtal.h"
#include "zevav/entry/cfehlerorteitem_ns_grevtal.h"
#include "zevav/entry/fehlerort_items.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/grevtal_testhilfe.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace grevtal_test;

namespace {

// The record's values the items read or write.
struct SWerte {
    // The order is part of the contract: the medium-voltage test compares only the first eight
    // entries through mid(0, 8), so a new value belongs at the end of the list.
    QStringList w;
    explicit SWerte(const CVDNFehlerort& f)
        : w{f.gib_stknam(),     f.gib_betriebsmittelname(), f.gib_betriebsmittelkenn(), f.gib_zwischenstat(),
            f.gib_undstat(),    f.gib_schutz_fehlerorter(), f.gib_schutz_uebergriff(),  f.gib_plz(),
            f.gib_stkabk(),     f.gib_meldnum(),            f.gib_gemeindeschluessel(), f.gib_gemeinde(),
            f.gib_ort(),        f.gib_strasse()}
    {
    }
    // Compares every recorded value at once, so an item that changes a field it has no business
    // with is noticed too.
    bool operator==(const SWerte& o) const { return w == o.w; }
};

// Plays a user's choice in a combo box. A missing text fails the test, but ASSERT_GE only leaves
// this helper, and the calling test carries on with the old selection. The empty text is a valid
// choice and finds the empty entry.
void waehle(CComboBox* box, const char* text)
{
    const int i = box->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
    // Qt emits activated only for user interaction, not for setCurrentIndex, so it is sent by
    // hand. It also goes out when the index did not change, and it reaches the handlers of a
    // disabled box, which the read-only test relies on.
    emit box->activated(i);
}

// Fixture for all items, run once per database. It owns the faults, the parent window and the
// container, and the records must outlive the widgets bound to them.
class GrevtalItems : public GrevtalDatenbank {
protected:
    // The customer version is global state. It is remembered here, before a test can change it,
    // and put back in TearDown.
    GrevtalItems() : GrevtalDatenbank("orv_grevtal_items"), fkv(gib_ovmisc_kundenversion()) {}

    void SetUp() override
    {
        GrevtalDatenbank::SetUp();
        // A plain return from SetUp does not keep GoogleTest from running the test body, which is
        // why each test repeats this check.
        if (!fbereit) return;
        // Columns: operator, network, substation, its short name, line, station, station key,
        // postcode. The row of network "8" and the one of operator "B2" each match only half of
        // the pair B1/7, so a look-up that drops either condition shows a foreign entry. "Nord"
        // has three rows and must still be listed once.
        stationen({{"B1", "7", "Nord", "UWN", "L1", "St A", "SA", "11111"},
                   {"B1", "7", "Nord", "UWN", "L1", "St B", "SB", "22222"},
                   {"B1", "7", "Nord", "UWN", "L2", "St C", "SC", "33333"},
                   {"B1", "7", "Süd", "UWS", "L1", "St D", "SD", "44444"},
                   {"B1", "8", "Fremdnetz", "F", "L1", "St F", "SF", "0"},
                   {"B1", "V9", "Virtuell", "UWV", "L1", "St V", "SV", "9"},
                   {"B2", "7", "Fremdbetreiber", "F", "L1", "St F", "SF", "0"}});
        // Columns: operator, network, municipality, its key, place, postcode. Adorf has two places
        // and must appear once among the municipalities, and "Fremd" must stay hidden from network
        // "7".
        gemeinden({{"B1", "7", "Adorf", "G1", "Adorf Mitte", "01001"},
                   {"B1", "7", "Adorf", "G1", "Oberdorf", "01002"},
                   {"B1", "7", "Bstadt", "G2", "Bstadt", "02001"},
                   {"B1", "8", "Fremd", "G9", "Fremd", "09999"}});
    }

    void TearDown() override
    {
        // The widgets go first because they hold raw pointers to the records of the faults cleared
        // below.
        fcontainer.reset();
        ffenster.reset();
        // Objects handed to deleteLater are destroyed only when this event is delivered, and no
        // event loop runs here. It has to happen while the faults still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fstoerungen.clear();
        // The source function is shared by all tests, and one test installs a lambda that captures
        // a local variable by reference. Left in place, it would refer to a dead variable.
        gib_gemeinden_des_jahres() = {};
        setze_kundenversion(fkv);
        GrevtalDatenbank::TearDown();
    }

    // A writable fault of the voltage group in network "7" of operator
    // "B1" (virtual: network "V9" under that mother), with one record.
    CStoerung* fall(int spgruppe, bool virtuell = false)
    {
        auto s = std::make_unique<CStoerung>(1, spgruppe);
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        // The look-ups filter by this number together with the operator's, so both must match the
        // rows inserted in SetUp.
        k.netz_nr = CQString("7");
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        netz->setze_BNA_EVUNr(CQString("B1"));
        if (virtuell) {
            auto v = std::make_shared<CGGDatensatzVirtuell>();
            // The mother has already taken its copy of the key and keeps "7"; only the virtual
            // network and the fault get "V9".
            k.netz_nr = CQString("V9");
            v->schluessel = k;
            // No inserted row has this operator. If an item asked with the virtual network's own
            // number instead of the mother's, its lists would hold no substation.
            v->setze_BNA_EVUNr(CQString("falsch"));
            v->setze_mutternetz(netz);
            s->setze_schluessel(k);
            s->setze_gg(v);
        } else {
            s->setze_schluessel(k);
            s->setze_gg(netz);
        }
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        fstoerungen.push_back(std::move(s));
        // The pointer stays valid when later calls grow the vector, because the vector moves only
        // the unique_ptr and not the fault. It ends with TearDown.
        return fstoerungen.back().get();
    }
    // Needs a fault with at least one record, since front() on an empty list is undefined; fall()
    // provides one.
    static CVDNFehlerort* ort(CStoerung* s) { return s->gib_fehlerorte().front(); }

    QWidget* fenster()
    {
        // Created on first use and shared by all items of a test, so that resetting it in TearDown
        // removes them together.
        if (!ffenster) ffenster = std::make_unique<QWidget>();
        return ffenster.get();
    }
    template <class T>
    T* item(CVDNFehlerort* fo)
    {
        // Binding happens right here, so a test has to fill the record before calling this
        // function. Values set afterwards are not part of what binding shows.
        auto* i = new T(fenster());
        i->setze_fehlerort(fo);
        return i;
    }
    void zeige_und_pruefe(QWidget* w, const char* datei)
    {
        // Each dimension is the larger of the form's hint and 900 x 100: a hint of 1100 x 60 gives
        // 1100 x 100.
        w->resize(w->sizeHint().expandedTo(QSize(900, 100)));
        w->show();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        // QPixmap::save does not create directories, so the target must exist before the picture
        // is stored. The picture is not compared with anything; only the saving is checked.
        QDir().mkpath(ablage);
        EXPECT_TRUE(w->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
    }

    unsigned fkv;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::unique_ptr<QWidget> ffenster;
    std::unique_ptr<CFehlerortContainerWidget> fcontainer;
};

// ---- medium voltage, customer version 17 ----

TEST_P(GrevtalItems, MittelspannungZeigtDieGespeichertenWerteUndSchreibtNichts)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    fo->setze_stknam(CQString("UWN"));
    fo->setze_betriebsmittelname(CQString("Nord"));
    fo->setze_betriebsmittelkenn(CQString("L1"));
    fo->setze_zwischenstat(CQString("St A"));
    fo->setze_undstat(CQString("St B"));
    // Key and postcode deliberately differ from those of "St A" in the table (SA, 11111). A
    // binding that looked them up again and stored them would break the comparison with the
    // earlier values.
    fo->setze_schutz_fehlerorter(CQString("alt1"));
    fo->setze_plz(CQString("alt"));
    fo->setze_stkabk(CQString("Muffe 3"));
    fo->setze_meldnum(CQString("4711"));
    // Taken after the last setter and before binding, so any difference later comes from the item.
    const SWerte vorher(*fo);
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    EXPECT_TRUE(SWerte(*fo) == vorher);
    // The empty entry comes first, each substation appears once despite its several rows, and the
    // foreign network and operator are missing.
    EXPECT_EQ(eintraege(i->cuwBox), (QStringList{"", "Nord", "Süd"}));
    EXPECT_EQ(i->cuwBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(eintraege(i->cleitungBox), (QStringList{"", "L1", "L2"}));
    EXPECT_EQ(i->cleitungBox->currentText(), QStringLiteral("L1"));
    EXPECT_EQ(eintraege(i->cstation1Box), (QStringList{"", "St A", "St B"}));
    EXPECT_EQ(eintraege(i->cstation2Box), eintraege(i->cstation1Box));
    EXPECT_EQ(i->cstation1Box->currentText(), QStringLiteral("St A"));
    EXPECT_EQ(i->cstation2Box->currentText(), QStringLiteral("St B"));
    EXPECT_EQ(i->ffoEdit->text(), QStringLiteral("Muffe 3"));
    EXPECT_EQ(i->fauftragsnummerEdit->text(), QStringLiteral("4711"));
    i->setze_nummer(3);
    EXPECT_EQ(i->fnrLabel->text(), QStringLiteral("3"));
}

TEST_P(GrevtalItems, MittelspannungUnbekanntesUmspannwerkZeigtLeerUndBehaeltDenWert)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    fo->setze_betriebsmittelname(CQString("Weg"));
    fo->setze_stknam(CQString("W"));
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    // Index 0 is the empty entry. Falling back to the first real substation would show the user a
    // value the record does not hold.
    EXPECT_EQ(i->cuwBox->currentIndex(), 0);
    EXPECT_EQ(eintraege(i->cuwBox), (QStringList{"", "Nord", "Süd"}));
    // The lines are looked up with the stored name "Weg", which has no rows, so only the empty
    // entry remains.
    EXPECT_EQ(eintraege(i->cleitungBox), QStringList{""});
    EXPECT_EQ(QString(fo->gib_betriebsmittelname()), QStringLiteral("Weg"));
    EXPECT_EQ(QString(fo->gib_stknam()), QStringLiteral("W"));
}

TEST_P(GrevtalItems, MittelspannungJedeWahlSchreibtIhreWerte)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    // One choice with the state expected after it. The steps build on each other on the same
    // record, so moving or removing one changes what all later ones must expect.
    struct Schritt {
        CComboBox* box;
        const char* wahl;
        // stknam, betriebsmittelname, kenn, zwischenstat, undstat, key 1, key 2, plz
        QStringList werte;
        // Content of the line box after the step; it shows which choices reload the lines and
        // which leave them alone.
        QStringList leitungen;
    };
    // Only the first station carries the postcode: "St B" there writes SB and 22222, while "St A"
    // as second station writes SA as key 2 and leaves 22222 standing. Emptying the substation
    // clears its name and short name but does not reload the lines, so "L1" is still offered at
    // the end.
    const Schritt schritte[] = {
        {i->cuwBox, "Nord", {"UWN", "Nord", "", "", "", "", "", ""}, {"", "L1", "L2"}},
        {i->cleitungBox, "L1", {"UWN", "Nord", "L1", "", "", "", "", ""}, {"", "L1", "L2"}},
        {i->cstation1Box, "St B", {"UWN", "Nord", "L1", "St B", "", "SB", "", "22222"}, {"", "L1", "L2"}},
        {i->cstation2Box, "St A", {"UWN", "Nord", "L1", "St B", "St A", "SB", "SA", "22222"}, {"", "L1", "L2"}},
        // The same station before and after.
        {i->cstation2Box, "St B", {"UWN", "Nord", "L1", "St B", "St B", "SB", "SB", "22222"}, {"", "L1", "L2"}},
        // Another substation refills the lines only; L1 stays selected.
        {i->cuwBox, "Süd", {"UWS", "Süd", "L1", "St B", "St B", "SB", "SB", "22222"}, {"", "L1"}},
        // Emptied: the station takes its key and postcode along.
        {i->cstation1Box, "", {"UWS", "Süd", "L1", "", "St B", "", "SB", ""}, {"", "L1"}},
        {i->cstation2Box, "", {"UWS", "Süd", "L1", "", "", "", "", ""}, {"", "L1"}},
        {i->cleitungBox, "", {"UWS", "Süd", "", "", "", "", "", ""}, {"", "L1"}},
        {i->cuwBox, "", {"", "", "", "", "", "", "", ""}, {"", "L1"}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.wahl);
        waehle(s.box, s.wahl);
        const SWerte w(*fo);
        // The first eight values are exactly those listed in the step; the remaining ones belong
        // to the text fields and the low-voltage form.
        EXPECT_EQ(w.w.mid(0, 8), s.werte);
        EXPECT_EQ(eintraege(i->cleitungBox), s.leitungen);
    }
    // Texts: every intermediate text, and clearing.
    QTest::keyClicks(i->ffoEdit, QStringLiteral("ab"));
    EXPECT_EQ(QString(fo->gib_stkabk()), QStringLiteral("ab"));
    i->fauftragsnummerEdit->setText(QStringLiteral("4712"));
    EXPECT_EQ(QString(fo->gib_meldnum()), QStringLiteral("4712"));
    i->ffoEdit->clear();
    i->fauftragsnummerEdit->clear();
    EXPECT_TRUE(fo->gib_stkabk().isEmpty());
    EXPECT_TRUE(fo->gib_meldnum().isEmpty());
}

TEST_P(GrevtalItems, MittelspannungNeueLeitungLaedtBeideStationslisten)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    // The short name stays unset on purpose: the line and station look-ups work from the
    // substation's name alone.
    fo->setze_betriebsmittelname(CQString("Nord"));
    fo->setze_betriebsmittelkenn(CQString("L1"));
    fo->setze_zwischenstat(CQString("St A"));
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    waehle(i->cleitungBox, "L2");
    // "L2" has the single station "St C", and both boxes are refilled from the same look-up.
    EXPECT_EQ(eintraege(i->cstation1Box), (QStringList{"", "St C"}));
    EXPECT_EQ(eintraege(i->cstation2Box), (QStringList{"", "St C"}));
    EXPECT_EQ(i->cstation1Box->currentIndex(), 0);
    // Reloading the lists is no choice. The box falls back to the empty entry, yet the record
    // keeps "St A" until the user picks a station.
    EXPECT_EQ(QString(fo->gib_zwischenstat()), QStringLiteral("St A"));
}

TEST_P(GrevtalItems, VirtuellesNetzFragtMitBetreiberDerMutterUndEigenerNetznummer)
{
    if (!fbereit) return;
    auto* i = item<CFehlerorteItem_grevtal>(ort(fall(2, true)));
    // The operator comes from the mother and the network number from the virtual network itself.
    // Only the "Virtuell" row has the pair B1/V9.
    EXPECT_EQ(QString(i->gib_bnetza_nr()), QStringLiteral("B1"));
    EXPECT_EQ(QString(i->gib_netz_nr()), QStringLiteral("V9"));
    EXPECT_EQ(eintraege(i->cuwBox), (QStringList{"", "Virtuell"}));
}

TEST_P(GrevtalItems, EingabetexteErreichenDieNachschlagenGebunden)
{
    if (!fbereit) return;
    // Pasted into the SQL text, the quote would end the literal and the OR would match other rows,
    // so lines would turn up in the box. Passed as a bound value it is merely a name nobody has.
    const char* boese = "Nord' OR '1'='1";
    CVDNFehlerort* fo = ort(fall(2));
    fo->setze_betriebsmittelname(CQString(boese));
    fo->setze_betriebsmittelkenn(CQString("L1' OR 'a'='a"));
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    EXPECT_EQ(eintraege(i->cleitungBox), QStringList{""});
    EXPECT_EQ(eintraege(i->cstation1Box), QStringList{""});
    CVDNFehlerort* ns = ort(fall(0));
    ns->setze_gemeinde(CQString("Adorf'; DROP TABLE ux_gemeinden; --"));
    auto* g = item<CFehlerorteItem_ns_grevtal>(ns);
    EXPECT_EQ(eintraege(g->cortBox), QStringList{""});
    // These are the row counts inserted in SetUp, four municipalities and seven stations, so
    // nothing was removed.
    EXPECT_EQ(zeilen("ux_gemeinden"), 4);
    EXPECT_EQ(zeilen("ux_stationen"), 7);
}

// ---- read-only ----

TEST_P(GrevtalItems, SchreibgeschuetztOderNichtBearbeitbarNimmtKeineEingabe)
{
    if (!fbereit) return;
    struct Fall {
        const char* was;
        // The two conditions are tried one at a time: first a write-protected fault in an editable
        // form, then a writable fault in a form that is not editable. Either one alone has to lock
        // the item.
        bool schreibgeschuetzt, bearbeitbar;
    } faelle[] = {{"fremd gesperrt", true, true}, {"nicht bearbeitbar", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CStoerung* s = fall(2);
        CStoerung* sn = fall(0);
        CStoerung* sp = fall(2);
        // The version 44 item takes its municipalities from here. Without "Adorf" in the list the
        // choice made further down would not find its entry.
        gib_gemeinden_des_jahres() = [](int) { return QStringList{"Adorf"}; };
        for (CStoerung* x : {s, sn, sp}) {
            ort(x)->setze_stkabk(CQString("alt"));
            x->setze_schreibstatus(!f.schreibgeschuetzt);
        }
        auto* i = item<CFehlerorteItem_grevtal>(ort(s));
        auto* n = item<CFehlerorteItem_ns_grevtal>(ort(sn));
        auto* p = item<CFehlerorteItem_pravoly>(ort(sp));
        for (CFehlerortKundenitem* k : std::initializer_list<CFehlerortKundenitem*>{i, n, p})
            k->setze_bearbeitbar(f.bearbeitbar);
        // Taken after binding and locking, so that only the attempted inputs below can cause a
        // difference.
        const SWerte vi(*ort(s)), vn(*ort(sn)), vp(*ort(sp));
        EXPECT_FALSE(i->cuwBox->isEnabled());
        EXPECT_FALSE(i->ffoEdit->isEnabled());
        EXPECT_FALSE(n->cgemeindeBox->isEnabled());
        EXPECT_FALSE(n->fstrasseEdit->isEnabled());
        EXPECT_FALSE(p->cortBox->isEnabled());
        // Disabling a widget stops the user but not signals or setText from code. The following
        // inputs therefore check that the handlers themselves refuse to write, not merely that the
        // boxes are grey.
        waehle(i->cuwBox, "Nord");
        waehle(i->cleitungBox, "");
        i->ffoEdit->setText(QStringLiteral("neu"));
        waehle(n->cgemeindeBox, "Bstadt");
        n->fstrasseEdit->setText(QStringLiteral("neu"));
        waehle(p->cgemeindeBox, "Adorf");
        EXPECT_TRUE(SWerte(*ort(s)) == vi);
        EXPECT_TRUE(SWerte(*ort(sn)) == vn);
        EXPECT_TRUE(SWerte(*ort(sp)) == vp);
        EXPECT_EQ(QString(ort(s)->gib_stkabk()), QStringLiteral("alt"));
    }
    // Editable again once the fault is open and the form allows it.
    CStoerung* s = fall(2);
    auto* i = item<CFehlerorteItem_grevtal>(ort(s));
    // Locking must be reversible: after false and true the choice is written again, here with the
    // short name UWN of "Nord".
    i->setze_bearbeitbar(false);
    i->setze_bearbeitbar(true);
    EXPECT_TRUE(i->cuwBox->isEnabled());
    waehle(i->cuwBox, "Nord");
    EXPECT_EQ(QString(ort(s)->gib_stknam()), QStringLiteral("UWN"));
}

TEST_P(GrevtalItems, OhneFehlerBleibtDasItemLeerUndSchreibtTrotzdem)
{
    if (!fbereit) return;
    CStoerung* s = fall(2);
    // A record whose owner is no fault.
    CVDNFehlerort fo(nullptr);
    auto* i = item<CFehlerorteItem_grevtal>(&fo);
    // Without a fault there is neither operator nor network to ask for, so the box is not filled
    // at all. An unknown name, in contrast, still leaves the empty entry.
    EXPECT_EQ(i->cuwBox->count(), 0);
    // Only a fault can be write-protected, so a record without one accepts the text.
    i->ffoEdit->setText(QStringLiteral("x"));
    EXPECT_EQ(QString(fo.gib_stkabk()), QStringLiteral("x"));
    (void)s;
}

// ---- low voltage, customer version 17 ----

TEST_P(GrevtalItems, NiederspannungZeigtGemeindeOrtUndPlz)
{
    if (!fbereit) return;
    struct Fall {
        const char* gemeinde;
        const char* ort;
        // What the label shows, not what is stored: the record holds 01002 in all three cases, but
        // the postcode appears only where the stored place is found in the list.
        const char* plz_gezeigt;
        QStringList orte;
    } faelle[] = {
        {"Adorf", "Oberdorf", "01002", {"", "Adorf Mitte", "Oberdorf"}},
        // The stored place is not in the list: the postcode is not shown.
        {"Adorf", "Unbekannt", "", {"", "Adorf Mitte", "Oberdorf"}},
        {"Nirgends", "Oberdorf", "", {""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ort);
        CVDNFehlerort* fo = ort(fall(0));
        fo->setze_gemeinde(CQString(f.gemeinde));
        fo->setze_gemeindeschluessel(CQString("G1"));
        fo->setze_ort(CQString(f.ort));
        fo->setze_plz(CQString("01002"));
        fo->setze_strasse(CQString("Weg 1"));
        fo->setze_stkabk(CQString("Muffe"));
        fo->setze_meldnum(CQString("42"));
        const SWerte vorher(*fo);
        auto* i = item<CFehlerorteItem_ns_grevtal>(fo);
        // The postcode that is not shown must still be in the record, so a blank label must not be
        // written back.
        EXPECT_TRUE(SWerte(*fo) == vorher);
        EXPECT_EQ(eintraege(i->cgemeindeBox), (QStringList{"", "Adorf", "Bstadt"}));
        EXPECT_EQ(eintraege(i->cortBox), f.orte);
        EXPECT_EQ(i->LPLZ->text(), QString::fromUtf8(f.plz_gezeigt));
        EXPECT_EQ(i->fstrasseEdit->text(), QStringLiteral("Weg 1"));
        EXPECT_EQ(i->ffoEdit->text(), QStringLiteral("Muffe"));
        EXPECT_EQ(i->fauftragsnummerEdit->text(), QStringLiteral("42"));
    }
}

TEST_P(GrevtalItems, NiederspannungWahlenUndLeeren)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(0));
    fo->setze_gemeinde(CQString("Adorf"));
    fo->setze_ort(CQString("Oberdorf"));
    fo->setze_plz(CQString("01002"));
    auto* i = item<CFehlerorteItem_ns_grevtal>(fo);
    struct Schritt {
        CComboBox* box;
        const char* wahl;
        // gkz, gemeinde, ort, plz
        QStringList werte;
        QStringList orte;
        const char* lplz;
    };
    // Choosing a municipality writes its key and drops place and postcode, as they belonged to the
    // previous one: Adorf, Oberdorf, 01002 becomes G2, Bstadt and two empty values. Choosing the
    // place then brings 02001, and emptying it takes the postcode away but leaves the
    // municipality.
    const Schritt schritte[] = {
        {i->cgemeindeBox, "Bstadt", {"G2", "Bstadt", "", ""}, {"", "Bstadt"}, ""},
        {i->cortBox, "Bstadt", {"G2", "Bstadt", "Bstadt", "02001"}, {"", "Bstadt"}, "02001"},
        {i->cortBox, "", {"G2", "Bstadt", "", ""}, {"", "Bstadt"}, ""},
        {i->cortBox, "Bstadt", {"G2", "Bstadt", "Bstadt", "02001"}, {"", "Bstadt"}, "02001"},
        // The empty municipality clears it all and keeps the places shown.
        {i->cgemeindeBox, "", {"", "", "", ""}, {"", "Bstadt"}, ""},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.wahl);
        waehle(s.box, s.wahl);
        EXPECT_EQ((QStringList{fo->gib_gemeindeschluessel(), fo->gib_gemeinde(), fo->gib_ort(), fo->gib_plz()}),
                  s.werte);
        EXPECT_EQ(eintraege(i->cortBox), s.orte);
        EXPECT_EQ(i->LPLZ->text(), QString::fromUtf8(s.lplz));
    }
    struct Text {
        CLineEdit* edit;
        // Reads the bound record afresh at each call, so the same loop can check the typed and the
        // cleared state of each field.
        std::function<CQString()> wert;
    } texte[] = {{i->fstrasseEdit, [fo] { return fo->gib_strasse(); }},
                 {i->ffoEdit, [fo] { return fo->gib_stkabk(); }},
                 {i->fauftragsnummerEdit, [fo] { return fo->gib_meldnum(); }}};
    for (const Text& t : texte) {
        // All three fields start empty because the record was given no such texts; otherwise the
        // result would not be exactly "xy".
        QTest::keyClicks(t.edit, QStringLiteral("xy"));
        EXPECT_EQ(QString(t.wert()), QStringLiteral("xy"));
        t.edit->clear();
        EXPECT_TRUE(t.wert().isEmpty());
    }
}

// ---- customer version 44 ----

TEST_P(GrevtalItems, PravolyGemeindenAusDerStammlisteDesBerichtsjahres)
{
    if (!fbereit) return;
    int gefragtes_jahr = 0;
    // Stands in for the master list and records the year it is asked for, which must be the 2024
    // that fall() puts into the key.
    gib_gemeinden_des_jahres() = [&](int jahr) {
        gefragtes_jahr = jahr;
        // Unsorted and with a duplicate on purpose: the item shows the list as delivered, whereas
        // the municipalities read from the table appear once each.
        return QStringList{"Bstadt", "Adorf", "Adorf", "Cdorf"};
    };
    CVDNFehlerort* fo = ort(fall(0));
    fo->setze_gemeinde(CQString("Adorf"));
    fo->setze_ort(CQString("Adorf Mitte"));
    fo->setze_plz(CQString("01001"));
    fo->setze_strasse(CQString("Weg"));
    const SWerte vorher(*fo);
    auto* i = item<CFehlerorteItem_pravoly>(fo);
    EXPECT_EQ(gefragtes_jahr, 2024);
    EXPECT_TRUE(SWerte(*fo) == vorher);
    EXPECT_EQ(eintraege(i->cgemeindeBox), (QStringList{"", "Bstadt", "Adorf", "Adorf", "Cdorf"}));
    EXPECT_EQ(i->cgemeindeBox->currentText(), QStringLiteral("Adorf"));
    EXPECT_EQ(i->LPLZ->text(), QStringLiteral("01001"));
    EXPECT_EQ(i->cstrasseBox->count(), 0);
    // A name without rows in ux_gemeinden: empty key, only the empty place.
    waehle(i->cgemeindeBox, "Cdorf");
    EXPECT_TRUE(fo->gib_gemeindeschluessel().isEmpty());
    EXPECT_EQ(QString(fo->gib_gemeinde()), QStringLiteral("Cdorf"));
    EXPECT_EQ(eintraege(i->cortBox), QStringList{""});
    waehle(i->cgemeindeBox, "Bstadt");
    // The names come from the master list, but key, place and postcode still come from
    // ux_gemeinden, here G2 and 02001.
    waehle(i->cortBox, "Bstadt");
    EXPECT_EQ((QStringList{fo->gib_gemeindeschluessel(), fo->gib_ort(), fo->gib_plz()}),
              (QStringList{"G2", "Bstadt", "02001"}));
    // The municipality can be cleared.
    waehle(i->cgemeindeBox, "");
    EXPECT_TRUE(fo->gib_gemeinde().isEmpty());
    EXPECT_TRUE(fo->gib_ort().isEmpty());
    // Clearing the municipality takes the place along but leaves the street alone.
    EXPECT_EQ(QString(fo->gib_strasse()), QStringLiteral("Weg"));
}

TEST_P(GrevtalItems, PravolyUnbekannteGemeindeZeigtKeineAndere)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    fo->setze_gemeinde(CQString("Zdorf"));
    gib_gemeinden_des_jahres() = [](int) { return QStringList{"Adorf", "Bstadt"}; };
    auto* i = item<CFehlerorteItem_pravoly>(fo);
    // The empty entry is selected rather than "Adorf", so the form does not claim a municipality
    // the record lacks.
    EXPECT_EQ(i->cgemeindeBox->currentIndex(), 0);
    EXPECT_TRUE(i->cgemeindeBox->currentText().isEmpty());
    EXPECT_EQ(QString(fo->gib_gemeinde()), QStringLiteral("Zdorf"));
    // Without the master list only the empty entry.
    gib_gemeinden_des_jahres() = {};
    auto* j = item<CFehlerorteItem_pravoly>(ort(fall(2)));
    EXPECT_EQ(eintraege(j->cgemeindeBox), QStringList{""});
}

// ---- forms ----

TEST_P(GrevtalItems, FormenPassen)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = ort(fall(2));
    fo->setze_betriebsmittelname(CQString("Nord"));
    fo->setze_betriebsmittelkenn(CQString("L1"));
    fo->setze_zwischenstat(CQString("St A"));
    fo->setze_stkabk(CQString("Abschnitt 12"));
    auto* i = item<CFehlerorteItem_grevtal>(fo);
    i->setze_nummer(1);
    EXPECT_EQ(i->objectName(), QStringLiteral("CFehlerorteItem_grevtal"));
    EXPECT_EQ(i->fuwLabel->text(), QStringLiteral("Umspannwerk"));
    EXPECT_EQ(i->LFort->text(), QStringLiteral("Fehlerh. Ltg.abschn./Muffe/Station"));
    zeige_und_pruefe(i, "fehlerortitem_grevtal.png");

    CVDNFehlerort* ns = ort(fall(0));
    ns->setze_gemeinde(CQString("Adorf"));
    ns->setze_ort(CQString("Oberdorf"));
    ns->setze_plz(CQString("01002"));
    auto* n = item<CFehlerorteItem_ns_grevtal>(ns);
    n->setze_nummer(2);
    EXPECT_EQ(n->objectName(), QStringLiteral("CFehlerorteItem_ns_grevtal"));
    EXPECT_EQ(n->Lstrasse->text(), QStringLiteral("Straße"));
    zeige_und_pruefe(n, "fehlerortitem_ns_grevtal.png");

    // Must be installed before the item is bound, since the municipalities are fetched by then.
    gib_gemeinden_des_jahres() = [](int) { return QStringList{"Adorf", "Bstadt"}; };
    auto* p = item<CFehlerorteItem_pravoly>(ns);
    p->setze_nummer(1);
    EXPECT_EQ(p->objectName(), QStringLiteral("CFehlerorteItem_pravoly"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("CFehlerorteItem_pravoly"));
    zeige_und_pruefe(p, "fehlerortitem_pravoly.png");
}

// ---- through the container ----

TEST_P(GrevtalItems, ContainerBautDasItemDerKundenversion)
{
    if (!fbereit) return;
    registriere_fehlerortitems_grevtal();
    gib_gemeinden_des_jahres() = [](int) { return QStringList{"Adorf"}; };
    struct Fall {
        unsigned version;
        int spgruppe;
        // Expected class of the built widget; nullptr means that the container must build no
        // customer item for this combination.
        const char* klasse;
    } faelle[] = {
        {17, 2, "CFehlerorteItem_grevtal"},
        {17, 0, "CFehlerorteItem_ns_grevtal"},
        {17, 5, nullptr},
        {44, 0, "CFehlerorteItem_pravoly"},
        {44, 6, "CFehlerorteItem_pravoly"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.version) + "/" + std::to_string(f.spgruppe));
        setze_kundenversion(f.version);
        CStoerung* s = fall(f.spgruppe);
        ort(s)->setze_betriebsmittelname(CQString("Nord"));
        ort(s)->setze_gemeinde(CQString("Adorf"));
        // Faults outside voltage group 0 get a second record, so that numbering and the assignment
        // of items to records are checked with more than one item.
        if (f.spgruppe != 0) s->neuer_fehlerort(true);
        // Created only after the customer version is set and the records are filled. Assigning
        // also destroys a container left over from the case that ends early with continue.
        fcontainer = std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget"));
        fcontainer->setze_stoerung(s);
        const std::vector<CFehlerortKundenitem*> kunden = fcontainer->gib_kundenitems();
        if (!f.klasse) {
            EXPECT_TRUE(kunden.empty());
            continue;
        }
        // One item per record. The assertion is fatal because back() and front() below need a list
        // that is not empty.
        ASSERT_EQ(kunden.size(), s->gib_fehlerorte().size());
        QWidget* w = kunden.back()->gib_widget();
        EXPECT_STREQ(w->metaObject()->className(), f.klasse);
        // Items are numbered from 1 in record order, so the last one shows the count: "2" for a
        // fault with two records.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("fnrLabel"))->text(), QString::number(kunden.size()));
        if (f.version == 17 && f.spgruppe == 2) {
            auto* g = static_cast<CFehlerorteItem_grevtal*>(w);
            // The last item belongs to the last record, while the first still shows "Nord", which
            // only the first record was given.
            EXPECT_EQ(g->gib_fehlerort(), s->gib_fehlerorte().back());
            EXPECT_EQ(static_cast<CFehlerorteItem_grevtal*>(kunden.front()->gib_widget())->cuwBox->currentText(),
                      QStringLiteral("Nord"));
        }
        fcontainer->setze_bearbeitbar(false);
        // An item without a box of this name gives a null pointer, and the short-circuit then
        // makes the check pass for it.
        EXPECT_FALSE(w->findChild<CComboBox*>(QStringLiteral("cortBox")) &&
                     w->findChild<CComboBox*>(QStringLiteral("cortBox"))->isEnabled());
        // The container and anything it passed to deleteLater are gone before the next round
        // switches the customer version.
        fcontainer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes back the registration made at the start, so that later tests do not find these items
    // registered.
    entferne_kundenitem_registrierung(EKundenitem::grevtal);
    entferne_kundenitem_registrierung(EKundenitem::ns_grevtal);
    entferne_kundenitem_registrierung(EKundenitem::pravoly);
}

// Runs each test once against SQLite and once against MariaDB, since the look-ups must give the
// same lists on both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GrevtalItems,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
