// General data page B: the values shown and taken back, the previous-year
// labels, the energy and final-consumer rows, the key selections written
// into the network's key at once, the industrial-network choice and the
// radio buttons under the write permission.

#include "tests/zevav/master/netzallgemein_testhilfe.h"

#include "zevav/master/cnetzallg_b.h"
#include "zevav/master/netzseiten_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"

#include <QGroupBox>

#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>

using namespace netzallgemein_test;

namespace {

class NetzAllgB : public NetzseitenTest {
protected:
    ~NetzAllgB() override { netzseiten::erfassungsvorlage_aktualisierung() = nullptr; }
    Cnetzallg_b* seite(const std::shared_ptr<CGGDatensatz>& n)
    {
        auto* s = new Cnetzallg_b(&feltern, CQString("wi_allgb"));
        s->setze_netz(n, false);
        return s;
    }
    static void waehle(CPopupAuswahl* feld, const char* code)
    {
        feld->gib_edit()->setText(QString::fromLatin1(code));
        emit feld->gib_edit()->editingFinished();
    }
};

CNetzWerte werte_b()
{
    CNetzWerte w;
    w.fnennspannung = CQString("20.000");
    w.fanzahl_netze = 3;
    w.fkunden = 4711;
    w.fenergie = CQString("12.345678");
    w.fnetzart_industrie = 1;
    return w;
}

}  // namespace

// The key's codes, the counts, the energy and the industrial choice go to
// the inputs and come back; unset counts show 0 and come back as 0.
TEST_F(NetzAllgB, WerteHinUndZurueck)
{
    auto n = netz(4, 2);
    n->schluessel.sternpunkt = E_STERNPUNKT_NIEDEROHMIG;
    Cnetzallg_b* s = seite(n);
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    ASSERT_TRUE(s->ist_seite_aktiv());
    EXPECT_EQ(s->wNANa->gib_text(), QStringLiteral("2"));
    EXPECT_EQ(s->wNASp->gib_text(), QStringLiteral("3"));
    EXPECT_EQ(s->wNAEf->gib_text(), QStringLiteral("2"));
    EXPECT_EQ(s->vNANa->value(), 3);
    EXPECT_EQ(s->vNANk->value(), 4711);
    EXPECT_EQ(s->vNAEn->text(), QStringLiteral("12.345678"));
    EXPECT_TRUE(s->radio_industrie->isChecked());
    EXPECT_FALSE(s->group_industrie->isHidden());

    CNetzWerte zurueck;
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fnennspannung, CQString("20.000"));
    EXPECT_EQ(zurueck.fnetzart, 1);
    EXPECT_EQ(zurueck.fsternpunkt, 3);
    EXPECT_EQ(zurueck.ferdschluss, 1);
    EXPECT_EQ(zurueck.fanzahl_netze, 3);
    EXPECT_EQ(zurueck.fkunden, 4711);
    EXPECT_EQ(zurueck.fenergie, CQString("12.345678"));
    EXPECT_EQ(zurueck.fnetzart_industrie, 1);

    CNetzWerte leer = werte_b();
    leer.fanzahl_netze = NICHT;
    leer.fkunden = NICHT;
    leer.fnetzart_industrie = 2;
    s->zeige_netzdaten(n->schluessel, leer, true);
    EXPECT_EQ(s->vNANa->value(), 0);
    EXPECT_EQ(s->vNANk->value(), 0);
    EXPECT_TRUE(s->radio_ind_oeffentl->isChecked());
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fanzahl_netze, 0);
    EXPECT_EQ(zurueck.fkunden, 0);
    EXPECT_EQ(zurueck.fnetzart_industrie, 2);
}

// Outside capture mode I the industrial choice is not shown and the value
// record keeps what the form put in.
TEST_F(NetzAllgB, IndustrieNurImSchemaI)
{
    auto n = netz(1, 2);
    Cnetzallg_b* s = seite(n);
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    EXPECT_TRUE(s->group_industrie->isHidden());
    CNetzWerte zurueck;
    zurueck.fnetzart_industrie = 7;
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fnetzart_industrie, 7);
}

// Which capture modes and voltage groups the page holds.
TEST_F(NetzAllgB, AktivNachSchema)
{
    struct SFall {
        uint32_t schema;
        int spgruppe;
        bool aktiv;
    } faelle[] = {{0, 2, false}, {1, 0, false}, {4, 0, true}, {1, 2, true}, {1, 5, true}};
    for (const SFall& f : faelle) {
        auto n = netz(f.schema, f.spgruppe);
        Cnetzallg_b* s = seite(n);
        s->zeige_netzdaten(n->schluessel, werte_b(), false);
        EXPECT_EQ(s->ist_seite_aktiv(), f.aktiv) << f.schema << "/" << f.spgruppe;
        CNetzWerte zurueck;
        zurueck.fkunden = 5;
        s->uebernehme_netzdaten(zurueck);
        EXPECT_EQ(zurueck.fkunden, f.aktiv ? 4711 : 5);
        gib_netzliste().clear();
    }
}

// Energy only for high voltage up to 2005, final consumers only for
// medium voltage.
TEST_F(NetzAllgB, EnergieUndLetztverbraucher)
{
    struct SFall {
        int spgruppe;
        uint32_t jahr;
        bool energie, kunden;
    } faelle[] = {{5, 2005, true, false}, {5, 2006, false, false}, {2, 2005, false, true}, {6, 2020, false, false}};
    for (const SFall& f : faelle) {
        auto n = netz(1, f.spgruppe, f.jahr);
        Cnetzallg_b* s = seite(n);
        s->zeige_netzdaten(n->schluessel, werte_b(), false);
        EXPECT_EQ(!s->vNAEn->isHidden(), f.energie) << f.spgruppe << "/" << f.jahr;
        EXPECT_EQ(!s->vNANk->isHidden(), f.kunden) << f.spgruppe << "/" << f.jahr;
        gib_netzliste().clear();
    }
}

TEST_F(NetzAllgB, VorjahrUndWertebereiche)
{
    auto n = netz(1, 2);
    Cnetzallg_b* s = seite(n);
    EXPECT_EQ(s->aNASp->text(), QStringLiteral("aNASp"));
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    CNetzWerte v = werte_b();
    v.fnetzart = 3;
    v.fsternpunkt = 2;
    v.ferdschluss = NICHT;
    s->zeige_vorjahr(v);
    EXPECT_EQ(s->aNANa->text(), QStringLiteral("3"));
    EXPECT_EQ(s->aNASp->text(), QStringLiteral("2"));
    EXPECT_EQ(s->aNAEf->text(), QString());
    EXPECT_EQ(s->aNANa1->text(), QStringLiteral("3"));
    EXPECT_EQ(s->aNANk->text(), QStringLiteral("4711"));
    EXPECT_EQ(s->aNAEn->text(), QStringLiteral("12.345678"));

    EXPECT_EQ(s->vNANa->maximum(), 9999999);
    EXPECT_EQ(s->vNANk->maximum(), 99999998);
    for (const auto& [text, erwartet] : std::vector<std::pair<const char*, QValidator::State>>{
             {"99998.123456", QValidator::Acceptable}, {"100000", QValidator::Invalid}, {"1.1234567", QValidator::Invalid}}) {
        QString t = QString::fromLatin1(text);
        int pos = t.size();
        EXPECT_EQ(s->vNAEn->validator()->validate(t, pos), erwartet) << text;
    }
}

// The three selections go into the network's key at once; a changed
// neutral point rebuilds the entry views, the same one does not; an empty
// field stores "not set".
TEST_F(NetzAllgB, AuswahlInDenSchluessel)
{
    int neu_gebaut = 0;
    netzseiten::erfassungsvorlage_aktualisierung() = [&] { ++neu_gebaut; };
    auto n = netz(1, 2);
    Cnetzallg_b* s = seite(n);
    waehle(s->wNASp, "4");
    EXPECT_EQ(n->schluessel.sternpunkt, E_STERNPUNKT_KOMPENSIERT);  // before the first display
    s->zeige_netzdaten(n->schluessel, werte_b(), false);

    waehle(s->wNASp, "4");
    EXPECT_EQ(n->schluessel.sternpunkt, E_STERNPUNKT_KURZZEITIG_GEERDET);
    EXPECT_EQ(neu_gebaut, 1);
    s->wNASp->gib_edit()->setText(QStringLiteral("1"));
    s->auswahl_geandert_slot(s->wNASp);
    s->auswahl_geandert_slot(s->wNASp);
    EXPECT_EQ(neu_gebaut, 2);
    waehle(s->wNANa, "1");
    EXPECT_EQ(n->schluessel.netzart, E_NETZART_FREILEITUNG);
    waehle(s->wNAEf, "3");
    EXPECT_EQ(n->schluessel.erdschluss, E_ERDSCHLUSS_VOLLSTAENDIG);
    waehle(s->wNAEf, "");
    EXPECT_EQ(static_cast<int>(n->schluessel.erdschluss), NICHT);
}

// A key whose neutral point has no code: showing it leaves the field empty,
// choosing a new one fails with the warning box, empties the field and keeps
// the key.
TEST_F(NetzAllgB, SternpunktOhneKennziffer)
{
    auto n = netz(1, 2);
    n->schluessel.sternpunkt = E_STERNPUNKT_1_2_4;
    Cnetzallg_b* s = seite(n);
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    EXPECT_EQ(s->wNASp->gib_text(), QString());
    schliesse_naechste_box();
    waehle(s->wNASp, "2");
    EXPECT_EQ(fboxtitel, QStringLiteral("Fehler in Auswahl"));
    EXPECT_EQ(fboxtext, QStringLiteral("2 ist keine gültige Kennziffer!"));
    EXPECT_EQ(s->wNASp->gib_text(), QString());
    EXPECT_EQ(n->schluessel.sternpunkt, E_STERNPUNKT_1_2_4);
}

// A network not open for editing keeps its key; the radio buttons follow
// the record's write status.
TEST_F(NetzAllgB, Schreibschutz)
{
    auto n = netz(4, 2);
    Cnetzallg_b* s = seite(n);
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    n->fschreibstatus = false;
    waehle(s->wNANa, "3");
    EXPECT_EQ(n->schluessel.netzart, E_NETZART_GEMISCHT);
    EXPECT_EQ(s->wNANa->gib_text(), QStringLiteral("2"));

    for (bool berechtigt : {false, true}) {
        s->setze_schreibberechtigung(berechtigt);
        EXPECT_FALSE(s->radio_industrie->isEnabled()) << berechtigt;
        EXPECT_TRUE(s->radio_industrie->isChecked());
    }
    n->fschreibstatus = true;
    for (bool berechtigt : {false, true}) {
        s->setze_schreibberechtigung(berechtigt);
        EXPECT_TRUE(s->radio_industrie->isEnabled()) << berechtigt;
        EXPECT_TRUE(s->radio_ind_oeffentl->isEnabled()) << berechtigt;
        EXPECT_TRUE(s->radio_industrie->isChecked());
    }
}

// Customer version 23 shows a blank for 0 and colours the count by its
// value; other versions mark it as outside the FNN format.
TEST_F(NetzAllgB, LetztverbraucherFarbe)
{
    auto n = netz(1, 2);
    Cnetzallg_b* andere = seite(n);
    EXPECT_EQ(andere->vNANk->palette().color(andere->vNANk->backgroundRole()), gib_sv_farbe_nichtvdn().gib_qcolor());
    setze_infobasis_kundenversion(23);
    Cnetzallg_b* s = seite(n);
    EXPECT_EQ(s->vNANk->specialValueText(), QStringLiteral(" "));
    s->vNANk->setValue(0);
    s->vNANk_slot(0);
    EXPECT_EQ(s->vNANk->palette().color(s->vNANk->backgroundRole()), gib_sv_farbe_pflichteintrag().gib_qcolor());
    s->vNANk->setValue(2);
    EXPECT_EQ(s->vNANk->palette().color(s->vNANk->backgroundRole()), QColor(Qt::white));
}

TEST_F(NetzAllgB, TexteUndBild)
{
    auto n = netz(4, 2, 2005);
    auto* s = new Cnetzallg_b(nullptr, CQString("wi_allgb"));
    s->setze_netz(n, false);
    s->zeige_netzdaten(n->schluessel, werte_b(), false);
    s->zeige_vorjahr(werte_b());
    s->setze_vorjahresfarbe();
    EXPECT_EQ(s->objectName(), QStringLiteral("ui_NetzAllg_B"));
    pruefe_form(s, "netz_allg_b.png");
    delete s;
}

// "Industrie" for a network with a public supply interruption: the box,
// network value 8 at 2 and "Industrie/Öffentlich" selected again; without
// one the choice stays.
TEST_F(NetzAllgB, IndustrieMitOeffentlicherVU)
{
    auto n = netz(4, 2);
    n->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 1.0);
    Cnetzallg_b* s = seite(n);
    CNetzWerte w = werte_b();
    w.fnetzart_industrie = 2;
    s->zeige_netzdaten(n->schluessel, w, false);
    s->setze_werte(w);

    auto* st = new CStoerung(4, 2);
    st->setze_gg(n);
    CVersorgungsstufen* stufe = st->neue_versorgungsstufe(true);
    stufe->setze_vdnrelevant(true);
    stufe->setze_vutyp(1);
    gib_alle_stoerungen().push_back(st);

    s->radio_industrie->click();
    EXPECT_TRUE(s->radio_industrie->isChecked());
    EXPECT_TRUE(fboxtext.isEmpty());
    EXPECT_EQ(n->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ), 1.0);

    stufe->setze_vutyp(2);
    schliesse_naechste_box();
    s->radio_industrie->click();
    EXPECT_EQ(fboxtitel, QStringLiteral("Orvesta"));
    EXPECT_EQ(fboxtext, QStringLiteral("Mindestens eine VU, verschlüsselt als öffentlich, ist vorhanden!\nKeine "
                                       "Umschaltung auf Industrienetz möglich!"));
    EXPECT_TRUE(s->radio_ind_oeffentl->isChecked());
    EXPECT_EQ(n->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ), 2.0);

    auto& alle = gib_alle_stoerungen();
    alle.erase(std::remove(alle.begin(), alle.end(), st), alle.end());
    delete st;
}
