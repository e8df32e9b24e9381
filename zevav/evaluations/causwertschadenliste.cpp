#include "zevav/evaluations/causwertschadenliste.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schadensorte.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cmath>
#include <exception>
#include <memory>

ORV_KLASSE_DEF(CAuswertSchadenliste, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;
constexpr unsigned int KW = 99999999u;

// Registration of a column: always, only outside scheme C, only in it.
enum class EReg { immer, nicht_c, nur_c };

struct SSpalte {
    unsigned int id;
    EReg reg;
    bool gezeigt;
};

const SSpalte SPALTEN[] = {
    {1, EReg::immer, false},    {5, EReg::immer, true},     {67, EReg::nicht_c, true},  {6, EReg::immer, false},
    {10, EReg::immer, false},   {8, EReg::immer, false},    {9, EReg::immer, false},    {11, EReg::immer, false},
    {12, EReg::immer, false},   {14, EReg::immer, true},    {15, EReg::nicht_c, false}, {16, EReg::nicht_c, false},
    {17, EReg::nicht_c, false}, {18, EReg::nicht_c, false}, {19, EReg::nicht_c, false}, {20, EReg::nicht_c, false},
    {21, EReg::nicht_c, false}, {22, EReg::nicht_c, false}, {23, EReg::nicht_c, false}, {24, EReg::nicht_c, false},
    {25, EReg::immer, false},   {26, EReg::nicht_c, false}, {27, EReg::immer, false},   {28, EReg::nicht_c, false},
    {29, EReg::nicht_c, false}, {30, EReg::nicht_c, false}, {31, EReg::nicht_c, false}, {32, EReg::nicht_c, false},
    {33, EReg::nicht_c, false}, {34, EReg::nicht_c, false}, {35, EReg::nicht_c, false}, {36, EReg::nicht_c, false},
    {38, EReg::nicht_c, false}, {39, EReg::nicht_c, false}, {40, EReg::immer, false},   {75, EReg::nur_c, false},
    {41, EReg::nicht_c, false}, {42, EReg::nicht_c, false}, {64, EReg::immer, false},   {43, EReg::immer, false},
    {44, EReg::immer, false},   {45, EReg::immer, false},   {63, EReg::nicht_c, false}, {62, EReg::nicht_c, false},
    {46, EReg::immer, false},   {47, EReg::immer, false},   {48, EReg::nicht_c, false}, {49, EReg::nicht_c, false},
    {50, EReg::nicht_c, false}, {51, EReg::nicht_c, false}, {52, EReg::nicht_c, false}, {65, EReg::nicht_c, false},
    {66, EReg::nicht_c, false}, {53, EReg::nicht_c, false}, {54, EReg::nicht_c, false}, {55, EReg::immer, false},
    {74, EReg::nur_c, false},   {76, EReg::nur_c, false},   {56, EReg::nicht_c, false}, {57, EReg::nicht_c, false},
    {58, EReg::nicht_c, false}, {59, EReg::nicht_c, false}, {61, EReg::immer, false},   {60, EReg::immer, false},
};

// Data-type codes of the table description.
enum : unsigned int { TYP_DOUBLE = 4, TYP_STRING = 18, TYP_ZEIT = 19, TYP_DATUMZEIT = 20, TYP_VDNZEIT = 21 };

// Component codes of the plant-type entries 84 to 87.
constexpr int ANLAGEN_CODES[] = {1, 6, 10, 13};

CQString gui_name(unsigned int id)
{
    const CDBTabelle* t = gib_schadens_tabelle();
    return t ? t->gib_gui_name(id) : CQString("?gui?");
}

unsigned int datentyp(unsigned int id)
{
    const CDBTabelle* t = gib_schadens_tabelle();
    return t ? t->gib_datentyp(id) : KW;
}

CQString ueberschrift(unsigned int id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, CAuswertSchadenliste::METHODE, static_cast<int>(id));
    if (!gespeichert.isEmpty()) return gespeichert;
    return gui_name(id);
}

QVariant zahl(unsigned int wert) { return wert == KW ? QVariant() : QVariant(static_cast<int>(wert)); }

QVariant dezimal(double wert) { return wert == 99999999.0 ? QVariant() : QVariant(wert); }

QVariant zeitpunkt(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QVariant();
    const QDateTime dt = zeit.gib_qdatetime();
    return dt.isValid() ? QVariant(dt) : QVariant();
}

QString ja_nein(bool ja) { return ja ? CAuswertSchadenliste::tr("Ja") : CAuswertSchadenliste::tr("Nein"); }

QString ja_nein_text(const QString& text)
{
    if (text == QLatin1String("1")) return CAuswertSchadenliste::tr("Ja");
    if (text == QLatin1String("0")) return CAuswertSchadenliste::tr("Nein");
    return CAuswertSchadenliste::tr("??");
}

// The log window is a GUI action: from a worker it is handed to the GUI
// thread.
void zeige_protokoll()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        zeige_protokollfenster();
        return;
    }
    QMetaObject::invokeMethod(app, [] { zeige_protokollfenster(); }, Qt::QueuedConnection);
}

}  // namespace

CQString CAuswertSchadenliste::gib_komponentenfilter_text(unsigned int einstellung)
{
    if (!ist_erfassungsschema_c() || einstellung < 84 || einstellung > 108) return gib_einstellungs_text(einstellung);
    if (einstellung <= 87) return CQString(gib_anlagentyp_text(ANLAGEN_CODES[einstellung - 84], true));
    return CQString(gib_anlagennummer_text(static_cast<int>(einstellung - 87), true));
}

CAuswertSchadenliste::CAuswertSchadenliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const bool schema_c = ist_erfassungsschema_c();
    ergall.clear();
    ergall_base.clear();
    erg_all = 0;
    for (const SSpalte& s : SPALTEN) {
        if ((s.reg == EReg::nicht_c && schema_c) || (s.reg == EReg::nur_c && !schema_c)) continue;
        ergall.append(Ergebnis(static_cast<int>(s.id), s.gezeigt));
        ++erg_all;
    }
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_komponentenfilter_text(84), false, 84, 4, CQString(), CQString());
    for (unsigned int id = 85; id <= 108; ++id)
        if (!schema_c || id == 97 || id == 98 || id == 99) fuege_filtereintrag_an(gib_komponentenfilter_text(id), 84);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    setze_auswahl_zwei(gui_name(CSchaden::SPALTE_NR), true, 47, 10, CQString(), CQString());
    for (const Ergebnis& e : ergall) {
        const unsigned int id = static_cast<unsigned int>(e.first);
        const unsigned int typ = datentyp(id);
        if (id == CSchaden::SPALTE_KOMMENTAR || typ == TYP_STRING || typ == TYP_VDNZEIT)
            fuege_filtereintrag_an(gui_name(id), 47);
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    const auto variation = [this](int id, bool gewaehlt, int art) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned int>(id)), gewaehlt, id, art, CQString(), CQString());
    };
    variation(2, false, 0);
    variation(1, false, 0);
    variation(5, true, 0);
    markiere_variante(5);
    variation(3, true, 2);
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    variation(22, true, 0);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertSchadenliste::~CAuswertSchadenliste() = default;

CQString CAuswertSchadenliste::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return ueberschrift(static_cast<unsigned int>(erg_typ[i]));
}

CQString CAuswertSchadenliste::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return ueberschrift(static_cast<unsigned int>(ergall[i].first));
}

int CAuswertSchadenliste::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    switch (datentyp(static_cast<unsigned int>(erg_typ[i]))) {
    case TYP_DOUBLE: return 1;
    case TYP_ZEIT:
    case TYP_DATUMZEIT:
    case TYP_VDNZEIT: return -2;
    default: return -1;
    }
}

CQString CAuswertSchadenliste::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_schadenliste().gib_qwert();
}

void CAuswertSchadenliste::schreibe_konfiguration(CQString text)
{
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(gib_modus())));
    if (gib_modus() == 1)
        gib_sv_privat_auswertung_konfiguration_schadenliste_hm().setze_qwert(text);
    else
        gib_sv_privat_auswertung_konfiguration_schadenliste().setze_qwert(text);
}

CQString CAuswertSchadenliste::gib_titel()
{
    if (gib_modus() == 1) return gib_auswertungsname();
    return CAuswertungen::gib_titel();
}

CQString CAuswertSchadenliste::gib_standardkonfiguration()
{
    return CQString(QStringLiteral("1;") + tr("Schadensliste") + QStringLiteral(";") + tr("Schadensliste") +
                    QStringLiteral(";") + tr("Alle") + QStringLiteral(";20;5,14,55,61;48,47::Nummer,44;2,1,5,3,9,22;"));
}

std::unique_ptr<CBasisAuswertKonf> CAuswertSchadenliste::gib_modulkonfiguration()
{
    CQString text = gib_sv_privat_auswertung_konfiguration_schadenliste_hm().gib_qwert();
    if (text.isEmpty()) text = gib_standardkonfiguration();
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Schadensliste von HM Konf:%1").arg(QString(text))));
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(text));
    if (!konf) return nullptr;
    konf->setze_nummer(METHODE);
    konf->setze_evu(text_alle());
    konf->setze_spg(20);
    konf->setze_awmode(1);
    return konf;
}

bool CAuswertSchadenliste::starte_vom_schadensmodul(bool rechnen)
{
    std::unique_ptr<CBasisAuswertKonf> konf = gib_modulkonfiguration();
    if (!konf) return false;
    bool zeigen = true;
    int modus = 1;
    if (!CAutoAuswert::fuehre_auswertung_aus(konf.get(), 0, konf->gib_evu(), true, &zeigen, &rechnen, &modus)) {
        // A refused method leaves the configuration here; a failed start has
        // handed it to the evaluation already.
        if (ist_auswertungsklasse_registriert(METHODE)) konf.release();
        return false;
    }
    konf.release();
    return true;
}

QVariant CAuswertSchadenliste::gib_zelle(const CSchaden& s, unsigned int spalte)
{
    switch (spalte) {
    case 1: return QVariant(s.gib_id());
    case 2: return QVariant(QString(s.gib_nummer()));
    case 3:
    case 19:
    case 22:
    case 23:
    case 24:
    case 38:
    case 40:
    case 41:
    case 49:
    case 76: return zahl(s.gib_uint(spalte));
    case 5:
    case 8:
    case 11:
    case 15:
    case 16:
    case 28:
    case 42:
    case 51:
    case 52:
    case 61:
    case 67: return QVariant(QString(s.gib_string(spalte)));
    case 6: {
        const QDateTime dt(s.gib_datum(), s.gib_uhrzeit());
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case 9:
    case 12:
    case 31:
    case 33: return zeitpunkt(s.gib_zeit(spalte));
    case 10:
    case 75: return QVariant(ja_nein(s.gib_bool(spalte)));
    case 14: return QVariant(QString(s.gib_schadenort_text()));
    case 35:
    case 36:
    case 39:
    case 58: return dezimal(s.gib_double(spalte));
    case 47: {
        const double d = s.gib_double(spalte);
        if (d == 99999999.0 || !std::isfinite(d)) return QVariant();
        return QVariant(static_cast<int>(std::trunc(d)));
    }
    case 55:
    case 74: return QVariant(ja_nein_text(s.gib_string(spalte)));
    case 60: return QVariant(QString(s.gib_bemerkungen()));
    case 17:
    case 18:
    case 20:
    case 21:
    case 25:
    case 26:
    case 27:
    case 29:
    case 30:
    case 32:
    case 34:
    case 43:
    case 44:
    case 45:
    case 46:
    case 48:
    case 50:
    case 53:
    case 54:
    case 56:
    case 57:
    case 59:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66: return QVariant(QString(s.gib_codetext(spalte)));
    default: return QVariant();
    }
}

bool CAuswertSchadenliste::berechne()
{
    summiere_geaendert(false);
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;

    // Component filter: 0 none, 1 to 4 a plant type, 5 to 25 component code
    // state - 4.
    int komponentenfilter = 0;
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != 84 || !ist_filter_gewaehlt(i)) continue;
        const CQString text = gib_filtername(i, false);
        for (unsigned int id = 84; id <= 108; ++id) {
            if (text == gib_komponentenfilter_text(id)) {
                komponentenfilter = static_cast<int>(id) - 83;
                break;
            }
        }
    }
    const bool schadensfilter = set_schadens_filter();

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString("?");
    bool mit_betreiber = false;
    for (int i = 0; i < var_typ.size() && i < var_col; ++i)
        if (var_typ[i] == 1) mit_betreiber = true;
    if (!mit_betreiber && (fawschluessel.evunummer == text_alle() || auswerteevu == text_alle() ||
                           ist_auswerteevu_zugeordnet(this))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();

    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    const std::vector<CSchaden*> schaeden = CSchaeden::gib_liste();
    const bool schema_c = ist_erfassungsschema_c();
    int ohne_netz = 0;
    int ausserhalb = 0;
    int gefiltert = 0;
    int ohne_details = 0;
    bool abgebrochen = false;
    for (size_t position = 0; position < schaeden.size(); ++position) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        CSchaden* schaden = schaeden[position];
        if (!schaden) continue;
        try {
            const std::shared_ptr<CGGDatensatzBasis> netz = schaden->gib_netz();
            if (!netz) {
                ++ohne_netz;
                continue;
            }
            if (!darf_netz_auswerten(netz.get())) {
                ++ausserhalb;
                continue;
            }
            const CSchluessel& ns = netz->gib_schluessel_wert();
            const uint32_t schema = netz->gib_schema();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(ns, schema == 0 || schema == 2, passt);
            if (!passt) {
                ++ausserhalb;
                continue;
            }
            k.spgruppe = ns.spgruppe;
            k.sternpunkt = ns.sternpunkt;
            k.erdschluss = ns.erdschluss;
            k.evunummer = ns.evunummer;
            k.netz_nr = ns.netz_nr;
            k.netzart = ns.netzart;
            k.jahr = ns.jahr;
            k.spar = schaden->gib_nummer();
            // Damages of one number stay apart: record id and list position.
            k.upar = schaden->gib_id();
            k.upar1 = static_cast<int32_t>(position);

            // Details not loaded yet are read into a record of the run's own;
            // the damage in the module's list stays untouched.
            std::unique_ptr<CSchaden> kopie;
            if (!schaden->ist_geladen()) {
                if (dienste.lies_details) {
                    CQString fehler;
                    kopie = dienste.lies_details(*schaden, fehler);
                    if (!fehler.isEmpty()) {
                        CQCat::gib_instanz()->error(fehler);
                        zeige_protokoll();
                    }
                } else {
                    ++ohne_details;
                }
            }
            const CSchaden& quelle = kopie ? *kopie : *schaden;

            if (komponentenfilter != 0) {
                bool behalten = false;
                switch (komponentenfilter) {
                case 1: behalten = ist_umspannwerk(quelle.gib_komponente(), schema_c); break;
                case 2: behalten = ist_netzstation(quelle.gib_komponente(), schema_c); break;
                case 3: behalten = ist_kabelanlage(quelle.gib_komponente(), schema_c); break;
                case 4: behalten = ist_freileitung(quelle.gib_komponente(), schema_c); break;
                default: behalten = quelle.gib_komponente() == komponentenfilter - 4; break;
                }
                if (!behalten) {
                    ++gefiltert;
                    continue;
                }
            }
            if (schadensfilter && !pruefe_schadensfilter(const_cast<CSchaden*>(&quelle))) {
                ++gefiltert;
                continue;
            }

            std::vector<QVariant> zellen;
            zellen.reserve(static_cast<size_t>(std::max(erg_col, 0)));
            for (int j = 0; j < erg_col && j < erg_typ.size(); ++j)
                zellen.push_back(gib_zelle(quelle, static_cast<unsigned int>(erg_typ[j])));
            ergv[k] = std::move(zellen);
        } catch (const CFehler& f) {
            CQCat::gib_instanz()->error(CQString(tr("Schaden %1: %2").arg(QString(schaden->gib_nummer()),
                                                                         QString::fromStdString(f.gib_text()))));
        } catch (const CFehlerBasis&) {
            CQCat::gib_instanz()->error(CQString(tr("Schaden %1: %2").arg(QString(schaden->gib_nummer()), "?")));
        } catch (const std::exception& e) {
            CQCat::gib_instanz()->error(
                CQString(tr("Schaden %1: %2").arg(QString(schaden->gib_nummer()), QString::fromUtf8(e.what()))));
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    if (ohne_details > 0)
        CQCat::gib_instanz()->warn(CQString(
            tr("Schadensliste: %1 Schäden ohne geladene Einzelheiten; das Schadensmodul bietet kein Lesen an")
                .arg(ohne_details)));
    if (num_of_rows == 0 && !abgebrochen)
        CQCat::gib_instanz()->info(
            CQString(tr("Schadensliste leer: %1 Schäden, davon %2 ohne Netz, %3 außerhalb der Auswahl, %4 gefiltert")
                         .arg(schaeden.size())
                         .arg(ohne_netz)
                         .arg(ausserhalb)
                         .arg(gefiltert)));
    // A cancelled walk keeps its rows but does not report success.
    return !abgebrochen;
}

void CAuswertSchadenliste::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6:
            value_vector.append(k.netzart == NICHT_GESETZT
                                    ? QString()
                                    : QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart))));
            break;
        case 7: value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt)))); break;
        case 22: value_vector.append(QString(k.spar)); break;
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

void CAuswertSchadenliste::zeige_maske(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 22);
    CSchaden* schaden = finde_schaden(b.jahr, b.evu, b.netz_nr, b.nummer);
    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    if (schaden && !dienste.oeffne)
        CQCat::gib_instanz()->warn(CQString(tr("Schadensliste: das Schadensmodul kann keinen Schaden öffnen")));
    if (!schaden || !dienste.oeffne || !dienste.oeffne(schaden)) signalton();
}

ORV_AUSWERTUNG_REGISTRIEREN(20, CAuswertSchadenliste)
