// Sums of per-fault figures over sets of faults. A full fault answers with
// its stage sums; a base record with the stored values of its base stages,
// each stage in its own duration class.
#include "zevav/model/stoerung_summen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vu_auswahl.h"

#include <cmath>
#include <functional>

using namespace vu_auswahl;

namespace {

// ---- figures of a base record ----

double basis_gewichtung(const CSt_base& st, int auswahl)
{
    if (auswahl != 8) return 1.0;
    if (st.ist_hoehere_gewalt()) return 0.0;
    const int a = st.gib_anlass();
    if ((a >= 45 && a <= 49) || (a >= 75 && a <= 79)) return a == 49 ? 0.0 : 0.5;
    return st.ist_erster_fe_rueckwirkung() ? 0.0 : 1.0;
}

bool basis_ausgewaehlt(const CVu_base& vu, int dauerklasse, int auswahl)
{
    return vu.ist_vdnrelevant() && vu.ist_dauer_in_klasse(dauerklasse) && passt_art(gib_art(vu), auswahl, false);
}

// A stage of fvutyp 1 under selection 0 in modes OA and OB counts only when
// the linked real network's stage-count check sets both flags; without a
// real network it counts.
bool basis_passt_netz(const CSt_base& st, const CVu_base& vu, int auswahl)
{
    if (!st.ist_erfassungsmodus_2_oder_3() || auswahl != 0 || vu.gib_vutyp() != 1) return true;
    const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(st.gib_gg());
    if (!netz) return true;
    const std::pair<bool, bool> flags = netz->zaehle_unterlagerte_trafos();
    return flags.first && flags.second;
}

CZeitVDN basis_beginn(const CSt_base& st, int dauerklasse, int auswahl)
{
    CZeitVDN beginn;
    for (const CVu_base* vu : st.gib_basisvu())
        if (vu && basis_ausgewaehlt(*vu, dauerklasse, auswahl) && zeiten_gueltig(*vu) &&
            (beginn.ist_ungueltig() || vu->gib_beginn_direkt() < beginn))
            beginn = vu->gib_beginn_direkt();
    return beginn;
}

double basis_summe(const CSt_base& st, int dauerklasse, int auswahl, double (*wert)(const CVu_base&))
{
    const double w = basis_gewichtung(st, auswahl);
    if (w == 0.0) return NGD;
    double summe = NGD;
    for (const CVu_base* vu : st.gib_basisvu()) {
        if (!vu || !basis_ausgewaehlt(*vu, dauerklasse, auswahl) || !basis_passt_netz(st, *vu, auswahl)) continue;
        const double v = wert(*vu);
        if (v != NGD) summe = summe == NGD ? v : summe + v;
    }
    if (summe != NGD && w == 0.5) summe *= 0.5;
    return summe;
}

double zahl(uint32_t wert) { return wert == NG ? NGD : static_cast<double>(wert); }
double scheinleistung(const CVu_base& vu) { return vu.gib_unterbr_scheinleistung_direkt(); }
double kunden(const CVu_base& vu) { return zahl(vu.gib_anz_unterbr_kunden_direkt()); }
double stationen(const CVu_base& vu) { return zahl(vu.gib_anz_unterbr_stationen_direkt()); }
double mvamin(const CVu_base& vu) { return vu.gib_ausgef_mvamin_direkt(); }
double kundenmin(const CVu_base& vu) { return vu.gib_ausgef_kundenmin_direkt(); }

int basis_anzahl(double wert) { return wert == NGD ? static_cast<int>(NG) : static_cast<int>(std::trunc(wert + 0.1)); }

// ---- the walk over the set ----

template <typename T>
using Wertfunktion = std::function<T(const CStoerung* voll, const CSt_base& basis)>;

template <typename T>
std::pair<T, int> summiere(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int auswahl,
                           int dauerklasse, const Wertfunktion<T>& wert, const std::function<bool(T)>& weglassen)
{
    std::pair<T, int> ergebnis{T(0), 0};
    for (const CSt_base* element : stoerungen) {
        if (!element) continue;
        const CStoerung* voll = dynamic_cast<const CStoerung*>(element);
        const CZeitVDN beginn =
            voll ? voll->gib_vu_beginn(dauerklasse, auswahl) : basis_beginn(*element, dauerklasse, auswahl);
        if (!(von <= beginn && beginn < bis)) continue;
        const T v = wert(voll, *element);
        if (weglassen(v)) continue;
        ergebnis.first += v;
        ++ergebnis.second;
    }
    return ergebnis;
}

bool ist_ng_ganz(int wert) { return wert == static_cast<int>(NG); }
bool ist_ng(double wert) { return wert == NGD; }

int ganz(unsigned wert) { return static_cast<int>(wert); }

}  // namespace

std::pair<int, int> summiere_vu_anzahl(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                       int auswahl, int dauerklasse, unsigned gebiet)
{
    return summiere<int>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? ganz(voll->gib_vu_anzahl(dauerklasse, auswahl, {}, gebiet))
                        : basis_anzahl(basis_summe(basis, dauerklasse, auswahl, kunden));
        },
        ist_ng_ganz);
}

std::pair<double, int> summiere_vu_summe(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                         int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            const double w = voll ? voll->gib_gewichtung(auswahl) : basis_gewichtung(basis, auswahl);
            const double s =
                voll ? voll->gib_vu_summe(dauerklasse, auswahl) : basis_summe(basis, dauerklasse, auswahl, scheinleistung);
            return w == 0.0 || s == NGD ? NGD : w * s;
        },
        ist_ng);
}

std::pair<int, int> summiere_vu_stationen(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                          const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return summiere<int>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? ganz(voll->gib_vu_stationen(dauerklasse, auswahl))
                        : basis_anzahl(basis_summe(basis, dauerklasse, auswahl, stationen));
        },
        ist_ng_ganz);
}

std::pair<double, int> summiere_vu_kundenminuten(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, int auswahl, int dauerklasse, unsigned gebiet)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert_gefiltert(dauerklasse, auswahl, {}, gebiet)
                        : basis_summe(basis, dauerklasse, auswahl, kundenmin);
        },
        ist_ng);
}

std::pair<double, int> summiere_vu_wert(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_wert(dauerklasse, auswahl) : basis_summe(basis, dauerklasse, auswahl, mvamin);
        },
        ist_ng);
}

std::pair<double, int> summiere_vu_stationenmin(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                const CZeitVDN& bis, int auswahl, int dauerklasse)
{
    return summiere<double>(
        stoerungen, von, bis, auswahl, dauerklasse,
        [&](const CStoerung* voll, const CSt_base& basis) {
            return voll ? voll->gib_vu_stationenmin(dauerklasse, auswahl)
                        : basis_summe(basis, dauerklasse, auswahl, kundenmin);
        },
        ist_ng);
}
