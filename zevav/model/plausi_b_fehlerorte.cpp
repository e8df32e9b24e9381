/*
 * Checks one fault location at a time: first its codes, damage, outage type and duration against
 * the cause and effect of the fault, then the outage type against the location code, the key and
 * the other locations. Both steps report through SPlausiB and adjust entry fields. They can also
 * write: an outage type or duration that does not belong there is dropped unless the fault is
 * read-only. The catalogues are fetched by name at first need and kept for the run.
 */
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fe_hilfen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_b_nach_stufen.h"

using namespace plausi_b;
using namespace plausi_feld;
using fe_hilfen::als_text;

namespace {

// 99999999 marks a value that was not entered, so a duration of 0 counts as given.
bool ist_gegeben(double wert) { return wert != 99999999.0; }

bool ist_im_katalog(const CInfoBasis& katalog, const std::string& code)
{
    return katalog.existiert_code(CQString(als_text(code)), true);
}

}  // namespace

const CInfoBasis& SPlausiB::ausfallarten()
{
    // Only the address is kept, so the catalogue has to outlive this object.
    if (!fausfallarten) fausfallarten = &gib_eingebaute_infobasis("Ausfallart");
    return *fausfallarten;
}

const CInfoBasis& SPlausiB::ursachen()
{
    if (!fursachen) fursachen = &gib_eingebaute_infobasis("Fehlerursache");
    return *fursachen;
}

void pruefe_b_fehlerort_codes(SPlausiB& p, CVDNFehlerort& fe)
{
    CStoerung& st = p.stoerung;
    const unsigned kunde = gib_kundenversion();
    const bool geplant = ist_geplant(st);
    const QStringList& gruppen = p.anlassgruppen();
    const int auswirkung = st.gib_auswirkung();
    // Low-voltage keys are excused from the mandatory outage type and duration, except in scheme
    // I.
    const bool ns_ohne_i = p.niederspannung_schluessel && !st.ist_schema_i();
    const bool hochspannung = st.ist_hochspannung();

    // The not-given mark is positive, so a missing duration does not break this rule.
    if (fe.gib_ausdauer() < 0) p.melde(E_REGELWERK_B, "R02");

    const std::string code = fe.gib_vdn_code();
    if (!code.empty()) {
        bool gueltig = fe.ist_fehlerort_gueltig();
        if (gueltig) {
            const CInfoBasis* katalog = fe.gib_fehlerort_katalog();
            const bool streng = kunde != 17 && kunde != 43;
            // A location without a catalogue has only its own validity test to pass. Customer
            // versions 17 and 43 are looked up with the strict flag off.
            gueltig = !katalog || katalog->existiert_code(CQString(als_text(code)), streng);
        }
        if (!gueltig) p.melde(E_REGELWERK_B, "R19", {als_text(code)});
        if (fe.gib_schaden() != 0 && fe.gib_schaden() != 1 && !geplant) p.melde(E_REGELWERK_B, "R21");
    }

    if (!geplant) {
        const std::string art = fe.gib_ausfallart_code();
        // An empty code passes here; a missing outage type is left to R49 below.
        if (!art.empty() && !ist_im_katalog(p.ausfallarten(), art)) p.melde(E_REGELWERK_B, "KZ13", {als_text(art)});
        const std::string ursache = fe.gib_ursache_code();
        if (!ursache.empty() && !ist_im_katalog(p.ursachen(), ursache))
            p.melde(E_REGELWERK_B, "KZ14", {als_text(ursache)});
    }

    if (hochspannung && ist_nicht_variante_23() && eins_von(fe.gib_t1(), {15, 12, 9, 6, 16}))
        p.melde(E_REGELWERK_B, "R32", {p.netz ? QString(p.netz->gib_ms_obergrenze_text(true)) : QString()});

    if (ist_nicht_variante_23()) {
        // Customer version 24 keeps the location open below high voltage even for a planned
        // interruption, and R46 then stays quiet.
        const bool ausgenommen = kunde == 24 && !hochspannung;
        verlange_oder_sperre(fe.feingabe_fehlerort, !geplant || ausgenommen, 263, 262);
        if (geplant && !ausgenommen && !code.empty()) p.melde(E_REGELWERK_B, "R46", gruppen);
    } else {
        verlange_oder_sperre(fe.feingabe_fehlerort, true, 263, 262);
    }

    if (geplant)
        setze_sperre(fe.feingabe_ausfallart, 264);
    else
        loesche_sperre(fe.feingabe_ausfallart, 264);

    const std::string art = fe.gib_ausfallart_code();
    if (geplant && !art.empty()) p.melde(E_REGELWERK_B, "R48", gruppen);

    // From 2012 on only effect 0 excuses a missing outage type, before that 1 and 3 do as well. An
    // unplanned fault with effect 1 and no type therefore passes in 2011 and gives R49 in 2012.
    const bool ohne_auswirkung = p.ab_2012 ? auswirkung == 0 : eins_von(auswirkung, {0, 1, 3});
    if (!geplant && !ns_ohne_i && !ohne_auswirkung && art.empty()) {
        p.melde(E_REGELWERK_B, "R49", gruppen);
        // The request stands only while the type is missing; the next run after an entry releases
        // it.
        setze_pflicht(fe.feingabe_ausfallart, 265);
    } else {
        loesche_pflicht(fe.feingabe_ausfallart, 265);
    }

    const bool dauer = ist_gegeben(fe.gib_ausdauer());
    if (geplant && dauer) p.melde(E_REGELWERK_B, "R50", gruppen);
    // Locations 000 and 9xx may not carry a duration (see R107), so none is demanded there. The
    // same holds for outage type 0 from 2012 on, where R111A forbids one.
    if (!geplant && !dauer && !ns_ohne_i && !eins_von(auswirkung, {0, 1, 3}) && !fe.ist_fehlerort_000() &&
        !fe.ist_fehlerort_900er() && (!p.ab_2012 || art != "0"))
        p.melde(E_REGELWERK_B, "R51", gruppen);
    if (geplant && fe.gib_schaden() == 1) p.melde(E_REGELWERK_B, "R52", gruppen);

    // The count spans all locations of the fault, so a type 5 or 7 at another location is enough
    // to allow type 0 here.
    if (kunde != 23 && !p.ab_2012 && art == "0" && zaehle_ausfallarten(st, {"5", "7"}) == 0)
        p.melde(E_REGELWERK_B, "R96");

    // Without an outage the outage type stays empty: the field is locked,
    // an editable fault loses the value, and a given value is reported.
    const bool alt = kunde != 23 && !p.ab_2012;
    if (alt ? eins_von(auswirkung, {0, 1, 3}) : auswirkung == 0) {
        // This reason is separate from 264, so the lock for a planned interruption and this one
        // come and go independently.
        setze_sperre(fe.feingabe_ausfallart, 2109);
        // Taken before the clearing; afterwards the code is empty and the rule could not tell that
        // one had been given.
        const bool gegeben = !fe.gib_ausfallart_code().empty();
        if (gegeben && !st.ist_schreibgeschuetzt()) fe.setze_ausfallart_code(std::string(), true);
        if (gegeben) p.melde(E_REGELWERK_B, alt ? "R93A" : "R93");
    } else {
        loesche_sperre(fe.feingabe_ausfallart, 2109);
    }
    // Unlike the lock above, this applies in every year and customer version, and a duration of 0
    // triggers it too.
    if (eins_von(auswirkung, {0, 1, 3}) && dauer) p.melde(E_REGELWERK_B, "R94");
}

void pruefe_b_fehlerort_ausfallart(SPlausiB& p, CVDNFehlerort& fe)
{
    CStoerung& st = p.stoerung;
    const unsigned kunde = gib_kundenversion();
    const int auswirkung = st.gib_auswirkung();
    const std::string art = fe.gib_ausfallart_code();
    const bool gegeben = !art.empty();
    const std::string code = fe.gib_vdn_code();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();

    if (auswirkung == 18 || auswirkung == 19) {
        // The choice lists name the allowed types and the messages test the forbidden ones, so
        // both have to change together. The two periods differ only in type 0, which is allowed
        // from 2012 on.
        if (p.ab_2012) {
            if (gegeben && ist_code(art, {"1", "4", "5"})) p.melde(E_REGELWERK_B, "R112A");
            setze_auswahl(fe.feingabe_ausfallart, 11113,
                          {CQString("0"), CQString("2"), CQString("U"), CQString("8"), CQString("F"),
                           CQString("6"), CQString("7"), CQString("9")});
        } else {
            if (gegeben && ist_code(art, {"0", "1", "4", "5"})) p.melde(E_REGELWERK_B, "R112");
            setze_auswahl(fe.feingabe_ausfallart, 11113,
                          {CQString("2"), CQString("U"), CQString("8"), CQString("F"), CQString("6"),
                           CQString("7"), CQString("9")});
        }
    } else {
        loesche_auswahl(fe.feingabe_ausfallart, 11113);
    }

    // The count includes this location: a lone type 2 gives 1 and is reported, while two of them
    // let each other pass. R101 works the same way for type 4.
    if (art == "2" && zaehle_ausfallarten(st, {"2"}) < 2) p.melde(E_REGELWERK_B, "R98");

    if (kunde == 23) {
        if (auswirkung == 1 || auswirkung == 3) {
            // An empty outage type differs from 0 as well and is reported.
            if (art != "0") p.melde(E_REGELWERK_B, "TYVOK93");
            setze_auswahl(fe.feingabe_ausfallart, 11114, {CQString("0")});
        } else {
            loesche_auswahl(fe.feingabe_ausfallart, 11114);
        }
    }

    if (st.schluessel().gib_vdn_sternpunkt_text() == "3" && art == "4") p.melde(E_REGELWERK_B, "R99");

    if (gegeben) {
        if (art == "4") {
            setze_pflichteintrag(st.feingabe_fehlerart, 2116, "40");
            if (!st.gib_fehlerart_code().empty() && st.gib_fehlerart() != 6) p.melde(E_REGELWERK_B, "R100");
        } else {
            loesche_pflichteintrag(st.feingabe_fehlerart, 2116);
        }
    }

    if (art == "4" && zaehle_ausfallarten(st, {"4"}) < 2) p.melde(E_REGELWERK_B, "R101");

    if (gegeben && !st.ist_erster_fehlerort(&fe)) {
        if (art == "5") {
            setze_pflichteintrag(fe.feingabe_fehlerort, 2120, "910");
            // An empty location code is not reported here, since R47 covers it for unplanned
            // faults.
            if (!code.empty() && !fe.ist_fehlerort_910()) p.melde(E_REGELWERK_B, "R104");
        } else {
            loesche_pflichteintrag(fe.feingabe_fehlerort, 2120);
        }
    }

    if (art == "6" && !code.empty() && !fe.ist_fehlerort_910() && !fe.ist_stationselement_9())
        p.melde(E_REGELWERK_B, "R105");

    // No duration on the 000 and 9xx locations: reported, and dropped
    // unless the fault is read-only.
    if ((fe.ist_fehlerort_000() || fe.ist_fehlerort_900er()) && ist_gegeben(fe.gib_ausdauer())) {
        // The entry mode outranks the year: modes 2 and 3 give R107 even from 2020 on.
        p.melde(E_REGELWERK_B, oe ? "R107" : p.ab_2020 ? "R107B" : "B107");
        if (!st.ist_schreibgeschuetzt()) fe.setze_ausdauer(99999999.0, true);
    }

    // The damage is only reported and stays as entered, unlike the duration above.
    if ((fe.ist_fehlerort_000() || fe.ist_fehlerort_900_940_bis_970()) &&
        (fe.gib_schaden() == 1 || fe.gib_schaden() == 2))
        p.melde(E_REGELWERK_B, oe ? "R108" : "B108");

    if (!ist_geplant(st) && code.empty()) p.melde(E_REGELWERK_B, "R47", p.anlassgruppen());

    if (gegeben && art == "0" && ist_gegeben(fe.gib_ausdauer()) && !fe.ist_fehlerort_000() &&
        !fe.ist_fehlerort_900er()) {
        // With outage type 0, a duration of 0 breaks the rule from 2012 on but is accepted before.
        if (p.ab_2012)
            p.melde(E_REGELWERK_B, "R111A");
        else if (fe.gib_ausdauer() != 0)
            p.melde(E_REGELWERK_B, "R111");
    }

    if (p.ab_2006 && gegeben) {
        const bool rueckwirkung = fe.ist_fehlerort_ausgenommen(p.ab_2020);
        if (art == "F" && !rueckwirkung) p.melde(E_REGELWERK_B, "R116");
        if (rueckwirkung) {
            // With effects 0, 1 and 3 the choice stays open; otherwise these locations take only
            // types 4 and F. Type F in turn is reported at any location outside this group.
            if (!eins_von(auswirkung, {0, 1, 3})) {
                setze_auswahl(fe.feingabe_ausfallart, 1233, {CQString("4"), CQString("F")});
                if (art != "F" && art != "4") p.melde(E_REGELWERK_B, p.ab_2020 ? "R147B" : "R147");
            } else {
                loesche_auswahl(fe.feingabe_ausfallart, 1233);
            }
        }
    }
}
