// Supplementing a fault from a second record of the same fault.
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

namespace {

constexpr int NG = 99999999;
constexpr unsigned NGU = 99999999;
constexpr double NGD = 99999999.0;

CStoerung::FFehlerortErgaenzung& fehlerort_ergaenzung()
{
    // A function-local static, so the hook exists at its first use, even if it is registered
    // during the static initialisation of another source file.
    static CStoerung::FFehlerortErgaenzung f;
    return f;
}

// Takes over the other value when it is set and the own one is not (or
// always with ueberschreiben).
template <class T>
void ergaenze(T& eigen, const T& anders, const T& leer, bool ueberschreiben)
{
    // Own 5 and other 7 stay 5, or become 7 with ueberschreiben; an other value equal to leer
    // never replaces anything. For flags leer is false, so a true can be taken over but a false
    // cannot clear one.
    if (anders != leer && (eigen == leer || ueberschreiben)) eigen = anders;
}

}  // namespace

void CStoerung::setze_fehlerort_ergaenzung(FFehlerortErgaenzung funktion)
{
    fehlerort_ergaenzung() = std::move(funktion);
}

bool CStoerung::ist_fehlerort_ergaenzung_gesetzt() { return static_cast<bool>(fehlerort_ergaenzung()); }

void CStoerung::ergaenze_stoerung(const CStoerung& other, const bool& ueberschreiben)
{
    const bool ueber = ueberschreiben;
    // The same rule as ergaenze(), for values that go through a setter or have their own test for
    // being set. The order of the two flags matters: the other fault's comes first.
    const auto nimm = [ueber](bool anders_gesetzt, bool eigen_gesetzt) {
        return anders_gesetzt && (!eigen_gesetzt || ueber);
    };

    if (nimm(!other.fanlass1->ist_ohne_anlass(), !fanlass1->ist_ohne_anlass()))
        setze_anlass(other.gib_anlass_text(), false);
    const std::string auswirkung = other.gib_auswirkung_code();
    if (nimm(!auswirkung.empty(), !gib_auswirkung_code().empty())) setze_auswirkung_code(auswirkung, false);
    const std::string fehlerart = other.gib_fehlerart_code();
    if (nimm(!fehlerart.empty(), !gib_fehlerart_code().empty())) setze_fehlerart_code(fehlerart, false);

    ergaenze(fursache, other.fursache, NG, ueber);
    ergaenze(funterbrechung, other.funterbrechung, NG, ueber);
    ergaenze(fspannungseinbruch, other.fspannungseinbruch, NG, ueber);
    // fhg has 0 as its unset mark, where fhr has 99999999.
    if (nimm(other.fhr != NG, fhr != NG)) setze_hr(other.fhr);
    if (nimm(other.fhg != 0, fhg != 0)) setze_hg(other.fhg);
    if (nimm(!other.fnaturkatastrophe.isEmpty(), !fnaturkatastrophe.isEmpty()))
        setze_naturkatastrophe(other.fnaturkatastrophe);
    if (nimm(!other.fta.ist_ungueltig(), !fta.ist_ungueltig())) setze_ta(other.fta);
    ergaenze(fvadroausfall, other.fvadroausfall, NGD, ueber);
    // nimm() passes only when the other fault is relevant, so the flag can be turned on here but
    // not off.
    if (nimm(other.ist_vdnrelevant(false), ist_vdnrelevant(false))) fvdnrelevant = true;

    // Pointers to members apply one rule to a group of fields with the same type and the same
    // unset mark: false here, -1 for the ids below. A new field has to join a group with its own
    // mark, or its unset value would count as set and be copied.
    for (auto merkmal : {&CStoerung::fclosed, &CStoerung::fvadrol1, &CStoerung::fvadrol2, &CStoerung::fvadrol3,
                         &CStoerung::fvadrom, &CStoerung::fvadroaus, &CStoerung::fvadrot1, &CStoerung::fvadrozwang,
                         &CStoerung::fvadroueber})
        ergaenze(this->*merkmal, other.*merkmal, false, ueber);
    for (auto id : {&CStoerung::fvadroideinsatz, &CStoerung::fvadroidegebiet, &CStoerung::fvadroidgservice,
                    &CStoerung::fkm_vudauer})
        ergaenze(this->*id, other.*id, -1, ueber);
    ergaenze(fanzahl_awe, other.fanzahl_awe, NGU, ueber);
    ergaenze(fanzahl_ausloesungen, other.fanzahl_ausloesungen, NGU, ueber);
    for (auto wert : {&CStoerung::ffortimpedanz, &CStoerung::fausgef_zevav, &CStoerung::fc40_dauer_e,
                      &CStoerung::fc40_dauer_de, &CStoerung::fc40_zevav_de})
        ergaenze(this->*wert, other.*wert, NGD, ueber);
    for (auto merkmal : {&CStoerung::fvadrousausl, &CStoerung::fvadroerflprobesch, &CStoerung::fvadrokutastung,
                         &CStoerung::fvadrodiffschutz, &CStoerung::fvadrobuchholz, &CStoerung::fvadrossschutz,
                         &CStoerung::fvadroueberstrtrafo})
        ergaenze(this->*merkmal, other.*merkmal, false, ueber);
    ergaenze(fmoausgefmw, other.fmoausgefmw, NGD, ueber);
    ergaenze(fschaltversager, other.fschaltversager, false, ueber);
    for (auto code : {&CStoerung::fmurvask_zwangslage, &CStoerung::fmurvask_meldung,
                      &CStoerung::fmurvask_fehlbedienung_leitst, &CStoerung::fmurvask_fehlbedienung_kunde})
        ergaenze(this->*code, other.*code, NG, ueber);
    ergaenze(fmurvask_eintreffen_vor_vu, other.fmurvask_eintreffen_vor_vu, false, ueber);
    ergaenze(faggregateinsatz, other.faggregateinsatz, false, ueber);

    const CVDNFehlerort* quelle = other.gib_erster_fehlerort();
    const FFehlerortErgaenzung& f = fehlerort_ergaenzung();
    // Leaves the own locations as they are; the fields above are already supplemented by then.
    if (!quelle || !f) return;
    // The first location of the other fault is the single source and supplements each own
    // location. No location is added.
    for (CVDNFehlerort* fe : ffehlerorte)
        if (fe) f(*fe, *quelle, ueberschreiben);
}
