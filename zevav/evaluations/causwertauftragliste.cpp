// The job-order list: construction, headings and formats, the run, the
// cells, the row output and the row action.
#include "zevav/evaluations/causwertauftragliste.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertauftragliste_anbindung.h"
#include "zevav/evaluations/datensatzliste_zellen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "evaluations/spaltenbeschreibung.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stromglobal.h"

#include <algorithm>
#include <utility>

ORV_KLASSE_DEF(CAuswertAuftragliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(34, CAuswertAuftragliste)

namespace {

constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr int kSparteStrom = 0;

// Catalogue columns, then job-order columns (500 + enumerator), shown flag.
const std::vector<std::pair<int, bool>>& angebot()
{
    static const std::vector<std::pair<int, bool>> spalten = [] {
        std::vector<std::pair<int, bool>> s = {
            {414, false}, {93, false},  {84, false},  {86, false},  {95, false},  {96, false},  {97, false},
            {98, false},  {100, false}, {99, false},  {125, false}, {313, true},  {173, true},  {172, true},
            {286, true},  {171, true},  {151, false}, {152, false}, {153, false}, {169, false}};
        const unsigned auftrag[] = {804, 825, 800, 802, 803, 810, 827, 805, 806, 815, 808, 809, 831, 832, 812,
                                    813, 846, 814, 807, 817, 818, 819, 820, 822, 823, 824, 828, 811, 830};
        for (unsigned c : auftrag)
            s.emplace_back(CAuswertAuftragliste::FFELD_OFFSET + static_cast<int>(c), c == CAuftrag::SPALTE_STATUS);
        return s;
    }();
    return spalten;
}

// Text of a code in a key catalogue; empty when it lacks the code.
CQString katalogtext(const char* katalog, const QString& code)
{
    if (code.isEmpty()) return CQString();
    const CInfoBasis* basis = finde_infobasis(CQString(katalog));
    if (!basis || !basis->existiert_code(CQString(code), false)) return CQString();
    return basis->gib_kurztext(CQString(code));
}

const CDBTabelle* auftragstabelle() { return gib_db_tabelle(CAuftrag::TABELLE); }

}  // namespace

SAuftraglisteAnbindung& gib_auftragliste_anbindung()
{
    static SAuftraglisteAnbindung anbindung;
    return anbindung;
}

int32_t CAuswertAuftragliste::gib_status_der_wahl(unsigned einstellung)
{
    switch (einstellung) {
    case 131: return 1;
    case 132: return 2;
    case 133: return 3;
    case 134: return 4;
    case 135: return 6;
    case 136: return 7;
    case 137: return 8;
    default: return NG;
    }
}

CQString CAuswertAuftragliste::gib_statuslabel(unsigned einstellung)
{
    // Each choice is labelled with the status it selects (5 is never
    // selected), so the label and the selection always agree.
    const int32_t status = einstellung == 130 ? 0 : gib_status_der_wahl(einstellung);
    if (status == NG) return CQString();
    const CQString t = katalogtext("Auftragsstatus", QString::number(status));
    return t.isEmpty() ? CQString(QString::number(status)) : t;
}

CAuswertAuftragliste::CAuswertAuftragliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ffeld_offset = FFELD_OFFSET;
    stoe_gemeinsam::biete_spalten_an(*this, angebot());

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_statuslabel(130), false, 130, 4, CQString(tr("nur Status")), CQString());
    for (unsigned id = 131; id <= 137; ++id) fuege_filtereintrag_an(gib_statuslabel(id), 130);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(0);
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        for (size_t i = 1; i < such.size(); ++i) {
            const bool angeboten = std::any_of(angebot().begin(), angebot().end(),
                                               [&](const std::pair<int, bool>& a) { return a.first == such[i]; });
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(such[i]), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    for (unsigned v : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(v), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    stoe_gemeinsam::registriere_spannungsvariation(*this);
    markiere_variante(3);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertAuftragliste::~CAuswertAuftragliste() = default;

// ---- headings, formats, configuration ----

CQString CAuswertAuftragliste::gib_spaltenueberschrift_id(int32_t id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (id < ffeld_offset) return gib_spalten_ueberschrift(id);
    const CDBTabelle* t = auftragstabelle();
    return t ? t->gib_gui_name(static_cast<unsigned>(id - ffeld_offset)) : CQString("?gui?");
}

int CAuswertAuftragliste::gib_aktives_format(int i)
{
    if (!ist_aktive_spalte(i)) return 0;
    const int id = erg_typ[i];
    if (id < ffeld_offset) return gib_wert_nachkommastellen(id);
    return datensatzliste::gib_spaltenformat(auftragstabelle(), static_cast<unsigned>(id - ffeld_offset));
}

CQString CAuswertAuftragliste::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_auftragliste().gib_qwert();
}

void CAuswertAuftragliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_auftragliste().setze_qwert(text);
}

// ---- cells ----

QVariant CAuswertAuftragliste::gib_auftragszelle(const CAuftrag& auftrag, unsigned spalte,
                                                 const CDBTabelle* tabelle) const
{
    if (!tabelle) return QVariant(QString(QLatin1String("")));
    switch (tabelle->gib_datentyp(spalte)) {
    case 21: return datensatzliste::gib_zeitzelle(auftrag.gib_zeit(spalte));
    case 18: {
        const CQString t = auftrag.gib_string(spalte);
        if (spalte == CAuftrag::SPALTE_ART) return QVariant(QString(katalogtext("Auftragsart", t)));
        if (spalte == CAuftrag::SPALTE_EINSATZORT) return QVariant(QString(katalogtext("Einsatzort", t)));
        return QVariant(t.isNull() ? QString(QLatin1String("")) : QString(t));
    }
    case 8:
    case 17: {
        const int wert = auftrag.gib_int(spalte);
        // An unset number is shown empty.
        if (wert == NG) return QVariant(QString(QLatin1String("")));
        const QString zahl = QStringLiteral("%1").arg(wert, 0, 10);
        if (spalte == CAuftrag::SPALTE_STATUS) return QVariant(QString(katalogtext("Auftragsstatus", zahl)));
        return QVariant(zahl);
    }
    default: return QVariant(QString(QLatin1String("")));
    }
}

QVariant CAuswertAuftragliste::gib_zelle(int32_t id, CStoerung& st, const CAuftrag& auftrag, const CASchluessel& zeile,
                                         const CDBTabelle* tabelle)
{
    if (id >= ffeld_offset) return gib_auftragszelle(auftrag, static_cast<unsigned>(id - ffeld_offset), tabelle);
    if (datensatzliste::ist_stoerungsspalte(id)) return datensatzliste::gib_stoerungszelle(id, st, zeile);
    auto text = [](const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); };
    switch (id) {
    case 313: return text(st.gib_netzbereich());
    case 173: return text(st.gib_moart());
    case 172: return text(st.gib_motext());
    case 171: return text(st.gib_mostatus());
    case 151: return text(st.gib_vadromitarbeiter());
    case 152: return text(st.gib_vadrofomess());
    case 153: return text(st.gib_vadrouebergriff());
    case 169: return text(st.gib_droenmel_betriebsstelle());
    case 286: {
        if (st.gib_motext().isEmpty()) return text(QString());
        const auto schluessel = std::make_tuple(QString(st.gib_kokrs_nr()), QString(st.gib_moart()),
                                                QString(st.gib_motext()));
        auto it = fbeschreibungen.find(schluessel);
        if (it == fbeschreibungen.end()) {
            CQString beschreibung;
            const auto& frage = gib_auftragliste_anbindung().gib_abrechnungsbeschreibung;
            // The module reads the assignment table on its own thread.
            if (frage)
                fuehre_im_gui_thread_aus([&] { beschreibung = frage(st.gib_kokrs_nr(), st.gib_moart(), st.gib_motext()); });
            it = fbeschreibungen.emplace(schluessel, beschreibung).first;
        }
        return text(it->second);
    }
    default: return text(QString());
    }
}

// ---- the run ----

bool CAuswertAuftragliste::berechne()
{
    summiere_geaendert(false);

    int32_t status = NG;
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != 130 || !ist_filter_gewaehlt(i)) continue;
        const CQString gewaehlt = gib_filtername(i, false);
        for (unsigned id = 131; id <= 137 && status == NG; ++id)
            if (gewaehlt == gib_statuslabel(id)) status = gib_status_der_wahl(id);
    }

    const bool mit_filter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = fawschluessel.upar1 = fawschluessel.upar2 = fawschluessel.upar3 = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    bool mit_evu = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 1) mit_evu = true;
    if (!mit_evu && (fawschluessel.evunummer == QLatin1String("Alle") || fawschluessel.evunummer == text_alle() ||
                     ist_regionsname(fawschluessel.evunummer))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    fuege_gruppierung_ein(5, -1);
    fuege_gruppierung_ein(9, -1);
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    fbeschreibungen.clear();

    CDatenInterface* schnittstelle = gib_auswertungs_daten_interface();
    const CDBTabelle* tabelle = auftragstabelle();
    const bool mit_zeit = stoe_gemeinsam::ist_zeitschnitt(fawschluessel.stime);
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));

    // A copy: the list may grow while the GUI thread loads faults.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    bool abgebrochen = false;
    int gelesen = 0;
    int zugelassen = 0;
    int32_t laufend = 0;
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        ++gelesen;
        const int32_t nummer = laufend++;
        stoe_gemeinsam::fange_je_stoerung(st, "CAuswertAuftragliste::berechne", [&] {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
            if (!netz) return;
            if (!darf_netz_auswerten(netz.get()) || !darf_stoerung_auswerten(st)) return;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.spar = datensatzliste::gib_stoerungsnummer_text(*st);
            // Two faults with one number text keep their own rows: the
            // fault's record id and its place in the walk join the key.
            k.upar1 = st->gib_iddatenbank();
            k.upar2 = nummer;
            if (mit_zeit) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            if (schnittstelle) schnittstelle->setze_stoerung(st);
            if (mit_filter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) return;
            ++zugelassen;

            // The rows of one fault are made first and stored together, so a
            // fault whose cells fail leaves none behind.
            VariantMap zeilen;
            int32_t position = 0;
            for (CAuftrag* auftrag : st->gib_auftraege()) {
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    break;
                }
                const int32_t pos = position++;
                if (!auftrag) continue;
                if (status != NG && auftrag->gib_int(CAuftrag::SPALTE_STATUS) != status) continue;
                CASchluessel z = k;
                z.upar = pos;
                std::vector<QVariant> zellen;
                zellen.reserve(static_cast<size_t>(spalten));
                for (int c = 0; c < spalten; ++c) zellen.push_back(gib_zelle(erg_typ[c], *st, *auftrag, z, tabelle));
                zeilen[z] = std::move(zellen);
            }
            for (auto& [z, zellen] : zeilen) ergv[z] = std::move(zellen);
        });
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    if (num_of_rows == 0) datensatzliste::melde_leeres_ergebnis("CAuswertAuftragliste", gelesen, zugelassen);
    return !abgebrochen;
}

// ---- rows and row action ----

void CAuswertAuftragliste::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    datensatzliste::haenge_schluesselzellen_an(*this, ergv_it->first);
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

CStoerung* CAuswertAuftragliste::suche_stoerung_zeile(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 9);
    return datensatzliste::finde_stoerung(b.netz_nr, b.evu, b.jahr, b.nummer);
}

void CAuswertAuftragliste::zeige_maske(int zeile)
{
    CStoerung* st = suche_stoerung_zeile(zeile);
    const SStoelisteAnbindung& anbindung = gib_stoeliste_anbindung();
    if (!st || !anbindung.oeffne_stoerung) {
        signalton();
        return;
    }
    anbindung.oeffne_stoerung(st);
}
