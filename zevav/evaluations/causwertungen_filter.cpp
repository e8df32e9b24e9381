#include "zevav/evaluations/causwertungen.h"

#include "evaluations/zeitfilter.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "foundation/widgets/zeittexte.h"

namespace {

// Setting classes read by the fault filter.
enum : unsigned int {
    KL_SEQ = 0,
    KL_STATION = 43,
    KL_VON = 45,
    KL_BIS = 46,
    KL_SUCHEN = 47,
    KL_MONAT = 69,
    KL_RELEVANT = 114,
    KL_ANLASS = 144,
    KL_GEMEINDE = 145,
    KL_EGEBIET = 146,
    KL_ZUVRELEVANT = 154,
    KL_RUECKWIRKUNG = 158,
    KL_UW = 165,
    KL_ABZWEIG = 166,
    KL_AMT = 167,
    KL_KREIS = 168,
};

const char* const KATALOG_ANLASS = "Stoerungsanlass_B";
const char* const KATALOG_RUECKWIRKUNG = "Rueckwirkung aus nicht betrachtetem Netz";

// The cause codes offered by the cause setting: the catalogue with the
// planned meter change added and the trees left out.
CInfoEintraege gib_anlassliste()
{
    CInfoEintraege liste;
    if (const CInfoBasis* katalog = finde_infobasis(CQString(KATALOG_ANLASS))) liste = katalog->gib_eintraege();
    CInfoEintrag g4;
    g4.fcode = CQString("G4");
    g4.fkurztext = umlaute_aus_kuerzeln(CQString("Gepl. Ausschaltung, Z#aehlerwechsel"));
    liste.push_back(g4);
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        if (it->fcode == QLatin1String("B0") && it->fkurztext == QString::fromUtf8("Bäume")) {
            liste.erase(it);
            break;
        }
    }
    return liste;
}

// Cause number c against the filter code; group codes stand for groups.
bool passt_anlass(const CQString& code, int c, bool mit_geplant_kennung)
{
    if (mit_geplant_kennung && code == QLatin1String("#1")) return ist_anlass_geplant(c);
    if (code == QLatin1String("00")) return ist_anlass_kein_erkennbarer(c);
    if (code == QLatin1String("10")) return ist_anlass_atmosphaerisch(c);
    if (code == QLatin1String("20")) return ist_anlass_fremde_einwirkung(c);
    if (code == QLatin1String("50")) return ist_anlass_sonstiger(c);
    if (code == QLatin1String("70")) return ist_anlass_hilfseinrichtung(c);
    if (code == QLatin1String("90")) return ist_anlass_rueckwirkung(c);
    const int nummer = gib_vdn_stoerungsanlass(code.toStdString());
    return nummer != CAuswertungen::NICHT_GESETZT && nummer == c;
}

// Feedback test: a low-voltage record by its first fault location, any
// other by the recorded feedback voltage group.
bool passt_rueckwirkung(const CSt_base& datensatz, const CQString& code)
{
    if (datensatz.ist_niederspannung()) {
        const bool ab_2020 = datensatz.gib_jahr() >= 2020;
        if (const CStoerung* st = datensatz.als_stoerung()) {
            const CVDNFehlerort* erster = st->gib_erster_fehlerort();
            return erster && erster->ist_rueckwirkungscode(ab_2020);
        }
        const CFe_base* erster = datensatz.gib_ersten_basis_fe();
        return erster && erster->ist_rueckwirkungscode(ab_2020);
    }
    int gruppe = CAuswertungen::NICHT_GESETZT;
    try {
        gruppe = gib_vdn_spannungsgruppe(code.toStdString());
    } catch (const CFehler&) {
        return false;
    }
    return gruppe != CAuswertungen::NICHT_GESETZT && gruppe == datensatz.gib_hr();
}

// Some stage of the fault whose field equals the text exactly.
template <class Feld>
bool hat_stufe_mit(const CStoerung& st, const CQString& text, Feld feld)
{
    for (const CVersorgungsstufen* stufe : st.gib_versorgungsstufen())
        if (stufe && (stufe->*feld)() == text) return true;
    return false;
}

// The time bounds; both inclusive.
bool passt_zeit(const CAuswertungen& a, const CZeitVDN& t)
{
    if (a.b_filter_sbegvon && !(t >= a.filter_sbegvon)) return false;
    if (a.b_filter_sbegbis && !(a.filter_sbegbis >= t)) return false;
    return true;
}

}  // namespace

// Whether a SEQ setting is ticked.
bool CAuswertungen::hat_filter()
{
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == KL_SEQ && ist_filter_gewaehlt(i)) return true;
    return false;
}

bool CAuswertungen::pruefe_suchfilter_netz(CGGDatensatz* netz)
{
    if (!b_filter) return true;
    if (!netz) return false;
    switch (s_filter) {
    case 55: {
        const CQString name = netz->gib_name();
        return !name.isEmpty() && passt_muster(suchbegriff, name);
    }
    case 92: return passt_muster(suchbegriff, netz->gib_schluessel_wert().netz_nr);
    default: return true;
    }
}

CQString CAuswertungen::gib_gemeinde_schluessel() const
{
    const int auf = suchGemeinde.lastIndexOf(QLatin1Char('('));
    if (auf < 0) return CQString();
    const int zu = suchGemeinde.indexOf(QLatin1Char(')'), auf + 1);
    if (zu < 0) return CQString();
    return CQString(suchGemeinde.mid(auf + 1, zu - auf - 1));
}

void CAuswertungen::lies_zeitgrenze(int i, bool intervall, const char* methode)
{
    const unsigned int klasse = gib_filterkennung(i);
    const bool von = klasse == KL_VON;
    QString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
    if (text.isEmpty() || !ist_filter_gewaehlt(i) || !fdatumvalidator) return;
    CZeitVDN grenze;
    bool minuten = false;
    const bool gueltig = lies_zeitfiltergrenze(*fdatumvalidator, auswertejahr, text, grenze, &minuten);
    if (minuten && intervall) b_filter_intervall = von;
    if (gueltig) {
        if (von) {
            filter_sbegvon = grenze;
            b_filter_sbegvon = true;
        } else {
            filter_sbegbis = grenze;
            b_filter_sbegbis = true;
        }
        CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(von, grenze)));
        return;
    }
    b_fehler = true;
    fehlertext = CQString(QStringLiteral("'") + text + QStringLiteral("' ") + tr("ist keine gültige Zeitangabe !"));
    protokolliere_meldung(E_EINGABEFEHLER, CAuswertungen::klassen_id(), CQString(methode), fehlertext);
}

bool CAuswertungen::set_stoerungs_filter()
{
    b_filter_stoerung = false;
    b_filter = false;
    b_filter_sbegvon = false;
    b_filter_sbegbis = false;
    i_filter = 0;
    suchbegriff = CQString();
    suchAnlass = CQString();
    suchHR = CQString();
    suchGemeinde = CQString();
    suchAmt = CQString();
    suchKreis = CQString();
    suchEGebiet = CQString();

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int klasse = gib_filterkennung(i);
        const bool gewaehlt = ist_filter_gewaehlt(i);
        const CQString auswahl = gib_filterwert(i);
        switch (klasse) {
        case KL_STATION:
        case KL_SUCHEN: {
            const CQString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
            if (text.isEmpty()) break;
            lies_suchtext(text);
            if (klasse == KL_SUCHEN) {
                const CQString spalte = gib_filterart(i) == 16 ? gib_filtername(i, false) : auswahl;
                s_filter = gib_suchspalte(spalte);
                CQCat::gib_instanz()->debug(
                    CQString(QStringLiteral("Suchfilter:'%1' in %2").arg(suchbegriff, spalte)));
                b_filter = s_filter != NICHT_GESETZT;
            }
            break;
        }
        case KL_VON:
        case KL_BIS: lies_zeitgrenze(i, true, "set_stoerungs_filter"); break;
        case KL_MONAT: {
            if (!gewaehlt) break;
            const int jahr = filter_sbegvon.gib_jahr();
            if (jahr == 0 || !gib_monatsgrenzen(auswahl, jahr, filter_sbegvon, filter_sbegbis)) break;
            b_filter_sbegvon = true;
            b_filter_sbegbis = true;
            CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(true, filter_sbegvon) + QStringLiteral(" ") +
                                                gib_zeitfilter_zeile(false, filter_sbegbis)));
            break;
        }
        case KL_RELEVANT:
            b_nurrelevant = false;
            b_nurnichtrelevant = false;
            if (!gewaehlt) break;
            if (aktuelle_auswertung != 3) b_filter_stoerung = true;
            if (auswahl == gib_einstellungs_text(KL_RELEVANT) || auswahl == gib_einstellungs_text(KL_ZUVRELEVANT))
                b_nurrelevant = true;
            else
                b_nurnichtrelevant = true;
            break;
        case KL_ANLASS:
            if (!gewaehlt) break;
            for (const CInfoEintrag& e : gib_anlassliste()) {
                if (e.fkurztext == auswahl) {
                    suchAnlass = e.fcode;
                    b_filter_stoerung = true;
                    break;
                }
            }
            break;
        case KL_RUECKWIRKUNG:
            if (!gewaehlt) break;
            if (const CInfoBasis* katalog = finde_infobasis(CQString(KATALOG_RUECKWIRKUNG))) {
                const QString gesucht = QStringLiteral("Nennspannung ") + auswahl;
                for (const CInfoEintrag& e : katalog->eintraege()) {
                    if (e.fkurztext == gesucht) {
                        suchHR = e.fcode;
                        b_filter_stoerung = true;
                        break;
                    }
                }
            }
            break;
        case KL_GEMEINDE:
        case KL_EGEBIET:
        case KL_AMT:
        case KL_KREIS: {
            if (!gewaehlt) break;
            CQString& ziel = klasse == KL_GEMEINDE ? suchGemeinde
                             : klasse == KL_EGEBIET ? suchEGebiet
                             : klasse == KL_AMT     ? suchAmt
                                                    : suchKreis;
            ziel = auswahl;
            b_filter_stoerung = true;
            break;
        }
        case KL_UW:
        case KL_ABZWEIG:
            if (gewaehlt) b_filter_stoerung = true;
            break;
        default: break;
        }
    }
    if (b_filter || b_filter_sbegvon || b_filter_sbegbis) b_filter_stoerung = true;
    return b_filter_stoerung;
}

// Every test that applies must pass. A ticked setting that carries no value
// (a region, substation or feeder without a selection, a column without a
// test) tests nothing, so it rejects nothing.
bool CAuswertungen::pruefe_stoerungsfilter(CStoerung* stoerung, CVDNFehlerort* fehlerort, CVu_base* stufe)
{
    if (!stoerung) return false;
    if (b_nurrelevant) {
        if (!stoerung->ist_vdnrelevant(false)) return false;
        if (stufe && !stufe->ist_vdnrelevant()) return false;
    }
    if (b_nurnichtrelevant) {
        const bool relevant = stoerung->ist_vdnrelevant(false);
        if (stufe ? (relevant && stufe->ist_vdnrelevant()) : relevant) return false;
    }
    if (!b_filter_stoerung) return true;

    if (!suchAnlass.isEmpty() && !passt_anlass(suchAnlass, stoerung->gib_anlass(), true)) return false;
    if (!suchHR.isEmpty() && !passt_rueckwirkung(*stoerung, suchHR)) return false;
    if (!suchGemeinde.isEmpty() &&
        !hat_stufe_mit(*stoerung, gib_gemeinde_schluessel(), &CVersorgungsstufen::gib_gemeindeschluessel))
        return false;
    if (!suchAmt.isEmpty() && !hat_stufe_mit(*stoerung, suchAmt, &CVersorgungsstufen::gib_uw)) return false;
    if (!suchKreis.isEmpty() && !hat_stufe_mit(*stoerung, suchKreis, &CVersorgungsstufen::gib_abgang)) return false;
    if (!suchEGebiet.isEmpty() &&
        !hat_stufe_mit(*stoerung, suchEGebiet, &CVersorgungsstufen::gib_droenmel_station_text))
        return false;
    if (!suchUW.isEmpty() && stoerung->gib_suldrakuw() != suchUW) return false;
    if (!suchAbzweig.isEmpty() && stoerung->gib_morbrinleitung() != suchAbzweig) return false;
    if (b_filter && pruefe_suchspalte(stoerung, fehlerort, stufe) == 0) return false;
    if ((b_filter_sbegvon || b_filter_sbegbis) && !passt_zeit(*this, stoerung->gib_ta())) return false;
    return true;
}

// The same on a bare record: its relevance is not known, so only-relevant
// lets it through and only-not-relevant rejects it; the region tests do not
// apply and the search knows the number columns only.
bool CAuswertungen::pruefe_stoerungsfilter_basis(CSt_base* datensatz)
{
    if (!datensatz) return false;
    if (b_nurnichtrelevant) return false;
    if (!b_filter_stoerung) return true;

    if (!suchAnlass.isEmpty() && !passt_anlass(suchAnlass, datensatz->gib_anlass(), false)) return false;
    if (!suchHR.isEmpty() && !passt_rueckwirkung(*datensatz, suchHR)) return false;
    if (b_filter) {
        if (s_filter == 90 && !passt_muster(suchbegriff, datensatz->gib_o())) return false;
        if (s_filter == 92 && !passt_muster(suchbegriff, datensatz->gib_schluessel().netz_nr)) return false;
    }
    if ((b_filter_sbegvon || b_filter_sbegbis) && !passt_zeit(*this, datensatz->gib_ta())) return false;
    return true;
}
