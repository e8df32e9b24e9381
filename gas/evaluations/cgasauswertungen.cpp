#include "gas/evaluations/cgasauswertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenaufbau.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/widgets/ctable.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cbasisschluessel.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/db/cgasdatabase.h"
#include "gas/evaluations/cgasauswertungcontrol.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"


#include <tuple>

ORV_KLASSE_DEF(CGasAuswertungen, CBasisAuswertungen)

namespace {

constexpr int kSparteGas = 1;
constexpr int32_t kOffen = CGasAuswertSchluessel::kOffen;

bool offen_gleich(int32_t a, int32_t b) { return a == b || a == kOffen || b == kOffen; }
bool text_gleich(const CQString& a, const CQString& b) { return a == b || a.isEmpty() || b.isEmpty(); }
bool null_gleich(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }


// The numbers the chooser offers, in ascending order.
QList<int> angebotene_nummern()
{
    const bool oesterreich = ist_oesterreich_variante();
    QList<int> liste;
    for (int n = 0; n < gas_auswertung_anzahl; ++n) {
        if (n >= 6 && n <= 9) continue;
        if (n >= 19 && n <= 22) {
            if (oesterreich) liste.append(n);
            continue;
        }
        if ((n == 4 || n == 5 || (n >= 10 && n <= 18) || n == 28) && oesterreich) continue;
        liste.append(n);
    }
    return liste;
}

}  // namespace

// ---- row key

CGasAuswertSchluessel::CGasAuswertSchluessel(const CBasisSchluessel& schluessel)
    : fdruckstufe(schluessel.gib_nummer()),
      fbetreiber(schluessel.gib_text()),
      fnetznr(schluessel.gib_text2()),
      fjahr(schluessel.gib_wert()),
      fperiode(kOffen)
{
}

bool CGasAuswertSchluessel::passt_zu(const CGasAuswertSchluessel& b) const
{
    return offen_gleich(fdruckstufe, b.fdruckstufe) && text_gleich(fbetreiber, b.fbetreiber) &&
           text_gleich(fnetznr, b.fnetznr) && null_gleich(fjahr, b.fjahr) && offen_gleich(fperiode, b.fperiode) &&
           null_gleich(fstatistikart, b.fstatistikart) && text_gleich(ftext, b.ftext) &&
           offen_gleich(fwert1, b.fwert1) && offen_gleich(fwert2, b.fwert2) && offen_gleich(fwert3, b.fwert3) &&
           offen_gleich(fwert4, b.fwert4);
}

bool CGasAuswertSchluessel::operator<(const CGasAuswertSchluessel& b) const
{
    // Descending: the other key's parts on the left; the period ascending.
    const QString& t1 = fbetreiber;
    const QString& t2 = b.fbetreiber;
    const QString& n1 = fnetznr;
    const QString& n2 = b.fnetznr;
    const QString& x1 = ftext;
    const QString& x2 = b.ftext;
    return std::forward_as_tuple(b.fdruckstufe, t2, n2, static_cast<uint32_t>(b.fjahr), fperiode, b.fzeilennr,
                                 b.fstatistikart, x2, b.fwert1, b.fwert2, b.fwert3, b.fwert4) <
           std::forward_as_tuple(fdruckstufe, t1, n1, static_cast<uint32_t>(fjahr), b.fperiode, fzeilennr,
                                 fstatistikart, x1, fwert1, fwert2, fwert3, fwert4);
}

bool CGasAuswertSchluessel::operator==(const CGasAuswertSchluessel& b) const
{
    return fdruckstufe == b.fdruckstufe && fbetreiber == b.fbetreiber && fnetznr == b.fnetznr && fjahr == b.fjahr &&
           fzeilennr == b.fzeilennr && fperiode == b.fperiode && fstatistikart == b.fstatistikart &&
           fwert1 == b.fwert1 && fwert2 == b.fwert2 && fwert3 == b.fwert3 && fwert4 == b.fwert4 && ftext == b.ftext;
}

// ---- evaluation object

CGasAuswertungen::CGasAuswertungen(QObject* parent, const CQString& name) : CBasisAuswertungen(parent, name)
{
    if (!name.isEmpty()) setObjectName(name);
    fawmode = 0;
    gib_angebotene_auswertungen() = angebotene_nummern();
    fauswahlsatz = CGasAuswertSchluessel();
    ffiltersatz = CGasAuswertSchluessel();
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty()) {
        if (!name.isEmpty())
            zeige_auswertungswarnung(tr("Auswertung"), tr("Abbruch") + QStringLiteral("\n") + tr("Es sind keine Eventdaten vorhanden"));
    } else {
        auswertejahr = *jahre.rbegin();
    }
    fauswahlsatz.fjahr = auswertejahr;
    fauswahlsatz.fbetreiber = auswerteevu;
    fauswahlsatz.fdruckstufe = auswertespg;
    fzeit_von.setze_werte(1, 1, auswertejahr, 0, 0, 0, 0);
    fzeit_bis.setze_werte(31, 12, auswertejahr, 23, 59, 59, 0);
}

CGasAuswertungen::~CGasAuswertungen()
{
    for (CGasAuswertungen*& auswertung : fauswertungen) {
        delete auswertung;
        auswertung = nullptr;
    }
}

bool CGasAuswertungen::starte_steuerung()
{
    auto* control = new CGasAuswertungControl(this, CQString("CGasAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CGasAuswertungControl"));
    connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CGasAuswertungen::auswertung_slot);
    if (!starte_mit_steuerung(control)) return false;
    auswertung_slot(0);
    return true;
}

void CGasAuswertungen::registriere()
{
    CBasisAuswertungen::registriere();
    if (auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung))
        connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CGasAuswertungen::auswertung_slot,
                Qt::UniqueConnection);
}

std::set<CQString> CGasAuswertungen::gib_evu_menge()
{
    std::set<CQString> menge;
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(auswertejahr))
        if (netz) menge.insert(netz->gib_schluessel().gib_evunummer());
    return menge;
}

QMap<CQString, CQString> CGasAuswertungen::gib_evu_liste()
{
    QMap<CQString, CQString> liste;
    for (const CQString& evu : gib_evu_menge()) liste.insert(evu, CGasNetzBetreiberData::gib_netzbetreibername(evu));
    return liste;
}

std::set<int> CGasAuswertungen::gib_spannungsgruppen()
{
    if (gib_ovmisc_kundenversion() == 24) return {99};
    switch (aktuelle_auswertung) {
    case 8: return {4};
    case 9: return {5};
    case 6:
    case 7: return {9};
    case 19:
    case 21: return {11, 12, 99};
    case 20:
    case 22: return {13, 99};
    default: break;
    }
    std::set<int> stufen;
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(auswertejahr))
        if (netz) stufen.insert(netz->gib_schluessel().gib_druckstufe());
    stufen.insert({11, 12, 13, 99});
    return stufen;
}

CQString CGasAuswertungen::gib_ergebnisbedeutung(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return QStringLiteral("???");
    return gib_spaltenbedeutung(kSparteGas, aktuelle_auswertung, ergall[i].first);
}

CQString CGasAuswertungen::gib_auswertungsname()
{
    if (!sauswertungsname.isEmpty()) return sauswertungsname;
    return gib_blattname();
}

CQString CGasAuswertungen::gib_blattname() { return CGasmisc::gib_auswertungsname(aktuelle_auswertung); }

CQString CGasAuswertungen::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return QStringLiteral("???");
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(ergall[i].first));
}

CQString CGasAuswertungen::gib_gruppierungsueberschrift(int i)
{
    if (i < 0 || i >= var_col || i >= var_typ.size()) return QStringLiteral("???");
    return CGasmisc::gib_variablentitel(var_typ[i]);
}

int CGasAuswertungen::gib_gruppierungsformat(int i)
{
    if (i < 0 || i >= var_col || i >= var_typ.size()) return 0;
    return var_typ[i] == 2 ? 0 : -1;
}

void CGasAuswertungen::summiere_geaendert(bool b)
{
    bildesummen = b;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) tabelle->setze_summenzeile(b, true);
}

bool CGasAuswertungen::erste_zeile()
{
    if (num_of_rows <= 0) return false;
    fzeiger = fwerte.begin();
    if (fzeiger == fwerte.end()) return false;
    act_row = 1;
    fuelle_zeile();
    return true;
}

bool CGasAuswertungen::naechste_zeile()
{
    if (num_of_rows <= 0) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    if (fzeiger == fwerte.end() || ++fzeiger == fwerte.end()) return false;
    fuelle_zeile();
    return true;
}

bool CGasAuswertungen::fuelle_zeile()
{
    value_vector.clear();
    if (fzeiger == fwerte.end()) return true;
    const CGasAuswertSchluessel& k = fzeiger->first;
    auto periode = [](int32_t p) { return (p == -1 || p == 0) ? kOffen : p; };
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(k.fzeilennr)); break;
        case 1: value_vector.append(QString(k.fbetreiber)); break;
        case 2: value_vector.append(k.fjahr); break;
        case 4: value_vector.append(QString(CGasmisc::gib_text_druckstufe(k.fdruckstufe))); break;
        case 5: value_vector.append(QString(k.fnetznr)); break;
        case 10:
            value_vector.append(QString(CGasmisc::gib_text_schadensursache(k.fwert1 == -1 ? kOffen : k.fwert1)));
            break;
        case 11:
        case 13:
        case 14: value_vector.append(periode(k.fperiode)); break;
        case 12: {
            const int32_t p = periode(k.fperiode);
            value_vector.append(QStringLiteral("%1_%2")
                                    .arg(p, 2, 10, QLatin1Char('0'))
                                    .arg(QString(gib_monatsname(static_cast<unsigned>(p)))));
            break;
        }
        default: break;
        }
    }
    for (double wert : fzeiger->second) value_vector.append(wert);
    return true;
}

CQString CGasAuswertungen::gib_titel() { return tr("Auswertung %1").arg(QString(gib_auswertungsname())); }

std::set<int> CGasAuswertungen::gib_jahre() { return CGasNetze::gib_jahre(); }

void CGasAuswertungen::setze_jahr(unsigned int jahr)
{
    auswertejahr = static_cast<int>(jahr);
    fauswahlsatz.fjahr = static_cast<int32_t>(jahr);
}

void CGasAuswertungen::baue_spalten() { baue_spalten_aus_formaten(*this); }

CQString CGasAuswertungen::gib_auswertungstypname(int typ)
{
    if (typ < 0) return QStringLiteral("?aw?");
    return CGasmisc::gib_auswertungs_id(static_cast<unsigned>(typ));
}

CDBTabelle* CGasAuswertungen::gib_tabellenbeschreibung(int kennung)
{
    // The description the gas records are built on (the gas database's).
    const CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    const CDBDatenstruktur* struktur = zugriff ? zugriff->gib_datenstruktur() : nullptr;
    if (!struktur) return nullptr;
    unsigned tabelle = e_t_gasstoerungen;
    if (kennung == 0) {
        switch (aktuelle_auswertung) {
        case 0:
        case 26: tabelle = e_t_gasnetze; break;
        case 10:
        case 28: tabelle = e_t_odorierung; break;
        case 2: tabelle = e_t_gasversorgu; break;
        case 3: tabelle = e_t_gasschadensort; break;
        default: tabelle = e_t_gasstoerungen; break;
        }
    } else {
        switch (CGasmisc::gib_spaltenklasse(kennung)) {
        case CGasmisc::klasse_netz: tabelle = e_t_gasnetze; break;
        case CGasmisc::klasse_schaeden: tabelle = e_t_gasschadensort; break;
        case CGasmisc::klasse_vu: tabelle = e_t_gasversorgu; break;
        case CGasmisc::klasse_odorierung: tabelle = e_t_odorierung; break;
        default: tabelle = e_t_gasstoerungen; break;
        }
    }
    return struktur->finde_tabelle(tabelle);
}

CDBTabelle* CGasAuswertungen::gib_suchkatalog(int* schluessel)
{
    return gib_tabellenbeschreibung(schluessel ? *schluessel : 0);
}

bool CGasAuswertungen::berechne_lokal()
{
    b_fehler = false;
    fehlertext = CQString();
    // Rows of an earlier run are not counted again.
    num_of_rows = 0;
    int modus = fawmode;
    const bool ok = auswerten(&modus);
    baue_spalten();
    if (num_of_rows <= 0) num_of_rows = static_cast<int>(std::max(fwerte.size(), fzellen.size()));
    return ok && !b_fehler;
}

bool CGasAuswertungen::auswerten(int*) { return true; }

bool CGasAuswertungen::setze_auswertungsnummer(int nummer)
{
    aktuelle_auswertung = nummer;
    return lade_spaltenbeschreibung(kSparteGas);
}

void CGasAuswertungen::setze_auswahlsatz(const CGasAuswertSchluessel& satz) { fauswahlsatz = satz; }

void CGasAuswertungen::setze_filtersatz(const CGasAuswertSchluessel& satz) { ffiltersatz = satz; }

CGasAuswertSchluessel CGasAuswertungen::gib_filtersatz() { return ffiltersatz; }

void CGasAuswertungen::uebertrage_einstellungen(CGasAuswertungen* ziel)
{
    if (!ziel) return;
    ziel->setze_netzbetreiber(auswerteevu);
    ziel->setze_jahr(static_cast<unsigned int>(auswertejahr));
    ziel->setze_druckstufe(auswertespg);
    ziel->setze_auswahlsatz(fauswahlsatz);
    ziel->setze_filtersatz(ffiltersatz);
}

void CGasAuswertungen::setze_netzbetreiber(const CQString& evu)
{
    auswerteevu = evu;
    fauswahlsatz.fbetreiber = evu;
}

int CGasAuswertungen::gib_druckstufe() { return auswertespg; }

void CGasAuswertungen::setze_druckstufe(int druckstufe)
{
    auswertespg = druckstufe;
    fauswahlsatz.fdruckstufe = druckstufe;
}

QObject* CGasAuswertungen::gib_steuerung() { return fsteuerung; }

void CGasAuswertungen::tabellen_aktion(CQLogBase*) {}

void CGasAuswertungen::auswertung_slot(int nummer)
{
    if (nummer == -1 || nummer == aktuelle_auswertung) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    if (!control) return;

    auto* vorher = dynamic_cast<CGasAuswertungen*>(control->gib_auswertung());
    const bool mit_vorher = aktuelle_auswertung != NICHT_GESETZT && vorher;
    int jahr = 0;
    CQString evu;
    int druckstufe = NICHT_GESETZT;
    CGasAuswertSchluessel vorlage;
    if (mit_vorher) {
        jahr = vorher->gib_jahr();
        evu = vorher->auswerteevu;
        druckstufe = vorher->gib_druckstufe();
        vorlage = vorher->gib_filtersatz();
    }

    if (nummer < 0 || nummer >= gas_auswertung_anzahl) {
        zeige_auswertungswarnung(tr("Auswertungen"),
                      tr("'%1' ist keine gültige Auswertungs-Methode!").arg(QString(CGasmisc::gib_auswertungsname(nummer))));
        return;
    }
    CGasAuswertungen*& zelle = fauswertungen[static_cast<size_t>(nummer)];
    if (!zelle) {
        const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(nummer);
        if (fabrik) zelle = fabrik();
    }
    if (!zelle) {
        // The evaluation of this number is not part of this program yet.
        meldung_nicht_implementiert(QStringLiteral("Auswertung"));
        return;
    }

    control->setze_auswertung(zelle, nummer);
    aktuelle_auswertung = nummer;
    CGasAuswertungen* neu = zelle;
    neu->setze_steuerung(control);
    if (mit_vorher) {
        neu->setze_jahr(static_cast<unsigned int>(jahr));
        neu->setze_netzbetreiber(evu);
        neu->setze_druckstufe(druckstufe);
        neu->uebernimm_filtersatz(vorlage);
    }
    neu->uebernehme_konfiguration(nullptr);
    control->starte_auswertung(1);
}

uint32_t CGasAuswertungen::gib_zeilennummer(const CGasAuswertSchluessel& k) const
{
    // Modulo 2^32 throughout.
    uint32_t n = 0;
    if (k.fjahr != 0) n = (static_cast<uint32_t>(k.fjahr) - 1990u) * 100000000u;
    if (ffiltersatz.fdruckstufe == kOffen && k.fdruckstufe != kOffen)
        n += (static_cast<uint32_t>(k.fdruckstufe) + 1u) * 1000000u;
    if (ffiltersatz.fperiode != kOffen) n += (static_cast<uint32_t>(k.fperiode) + 1u) * 100000u;
    return n;
}
