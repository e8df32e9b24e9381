#include "fernwaerme/evaluations/cfwauswertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenaufbau.h"
#include "evaluations/spaltenbeschreibung.h"
#include "fernwaerme/evaluations/cfwauswertnetz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/cfwauswertungcontrol.h"
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/ctable.h"

#include <tuple>

ORV_KLASSE_DEF(CFWAuswertungen, CBasisAuswertungen)

namespace {

constexpr int kSparteFernwaerme = 3;
constexpr int32_t kOffen = Zeilenschluessel::kOffen;
// The tables of the district-heating description.
constexpr unsigned int kTabelleNetze = 0;
constexpr unsigned int kTabelleStoerungen = 1;

bool text_gleich(const CQString& a, const CQString& b) { return a == b || a.isEmpty() || b.isEmpty(); }
bool null_gleich(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }
bool offen_gleich(int32_t a, int32_t b) { return a == b || a == kOffen || b == kOffen; }

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

// ---- row key

Zeilenschluessel::Zeilenschluessel(const CFWSchluessel& schluessel)
    : netzbetreiber(fw_evu(schluessel)), netz_nummer(fw_netznummer(schluessel)), jahr(fw_jahr(schluessel))
{
}

bool Zeilenschluessel::operator<(const Zeilenschluessel& b) const
{
    const QString& e1 = netzbetreiber;
    const QString& e2 = b.netzbetreiber;
    const QString& n1 = netz_nummer;
    const QString& n2 = b.netz_nummer;
    const QString& s1 = stoerungs_nummer;
    const QString& s2 = b.stoerungs_nummer;
    return std::forward_as_tuple(e1, n1, jahr, modus, s1, zusatz1, zusatz2, zusatz3, zusatz4) <
           std::forward_as_tuple(e2, n2, b.jahr, b.modus, s2, b.zusatz1, b.zusatz2, b.zusatz3, b.zusatz4);
}

bool Zeilenschluessel::operator==(const Zeilenschluessel& b) const { return !(*this < b) && !(b < *this); }

bool Zeilenschluessel::passt_zu(const Zeilenschluessel& b) const
{
    return text_gleich(netzbetreiber, b.netzbetreiber) && text_gleich(netz_nummer, b.netz_nummer) &&
           null_gleich(jahr, b.jahr) && null_gleich(modus, b.modus) && offen_gleich(zusatz1, b.zusatz1) &&
           offen_gleich(zusatz2, b.zusatz2) && offen_gleich(zusatz3, b.zusatz3) && offen_gleich(zusatz4, b.zusatz4) &&
           text_gleich(stoerungs_nummer, b.stoerungs_nummer);
}

// ---- evaluation object

CFWAuswertungen::CFWAuswertungen(QObject* parent, const CQString& name) : CBasisAuswertungen(parent, name)
{
    if (!name.isEmpty()) setObjectName(name);
    aktuelle_auswertung = NICHT_GESETZT;
    fawmode = 0;
    b_filter = false;
    // The window's method choice.
    gib_angebotene_auswertungen() = {0, 1};
    const std::set<int> jahre = gib_jahre();
    if (jahre.empty()) {
        // Only the dispatcher warns: the methods it makes have no name.
        if (!name.isEmpty())
            zeige_auswertungswarnung(tr("Auswertung"),
                                     tr("Abbruch") + QStringLiteral("\n") + tr("Es sind keine Eventdaten vorhanden"));
    } else {
        auswertejahr = *jahre.rbegin();
    }
    auswahljahr = auswertejahr;
    auswahlschluessel.netzbetreiber = auswerteevu;
    von.setze_werte(1, 1, auswertejahr, 0, 0, 0, 0);
    bis.setze_werte(31, 12, auswertejahr, 23, 59, 59, 0);
}

CFWAuswertungen::~CFWAuswertungen() = default;

bool CFWAuswertungen::starte_steuerung()
{
    auto* control = new CFWAuswertungControl(this, CQString("CFWAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CFWAuswertungControl"));
    connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CFWAuswertungen::auswertung_slot);
    if (!starte_mit_steuerung(control)) return false;
    auswertung_slot(0);
    return true;
}

void CFWAuswertungen::registriere()
{
    CBasisAuswertungen::registriere();
    if (auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung))
        connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CFWAuswertungen::auswertung_slot,
                Qt::UniqueConnection);
}

void CFWAuswertungen::auswertung_beendet() {}

std::set<CQString> CFWAuswertungen::gib_evu_menge()
{
    std::set<CQString> menge;
    for (CFWNetz* netz : fw_netze_des_jahres(auswertejahr))
        if (netz) menge.insert(fw_evu(fw_schluessel(*netz)));
    return menge;
}

QMap<CQString, CQString> CFWAuswertungen::gib_evu_liste()
{
    QMap<CQString, CQString> liste;
    for (const CQString& evu : gib_evu_menge()) liste.insert(evu, fw_netzbetreibername(evu));
    return liste;
}

CQString CFWAuswertungen::gib_ergebnisbedeutung(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return CQString(gib_spaltenbedeutung(kSparteFernwaerme, aktuelle_auswertung, ergall[i].first));
}

CQString CFWAuswertungen::gib_auswertungsname()
{
    if (!sauswertungsname.isEmpty()) return sauswertungsname;
    return gib_fw_auswertungsname(aktuelle_auswertung);
}

CQString CFWAuswertungen::gib_blattname() { return gib_fw_auswertungsname(aktuelle_auswertung); }

CQString CFWAuswertungen::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_fw_spaltentag(ergall[i].first);
}

CQString CFWAuswertungen::gib_gruppierungsueberschrift(int i)
{
    if (!im_bereich(i, var_col, var_typ.size())) return CQString("???");
    return gib_fw_variationstext(var_typ[i]);
}

int CFWAuswertungen::gib_gruppierungsformat(int i)
{
    if (!im_bereich(i, var_col, var_typ.size())) return 0;
    return gib_fw_variationsformat(var_typ[i]);
}

void CFWAuswertungen::summiere_geaendert(bool b)
{
    bildesummen = b;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) tabelle->setze_summenzeile(b, true);
}

bool CFWAuswertungen::erste_zeile()
{
    if (num_of_rows < 0 || wertezeilen.empty()) return false;
    act_row = 1;
    aktuelle_wertezeile = wertezeilen.begin();
    gib_zeile();
    return true;
}

bool CFWAuswertungen::naechste_zeile()
{
    if (num_of_rows < 0) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    if (aktuelle_wertezeile == wertezeilen.end() || ++aktuelle_wertezeile == wertezeilen.end()) return false;
    gib_zeile();
    return true;
}

bool CFWAuswertungen::gib_zeile()
{
    value_vector.clear();
    if (aktuelle_wertezeile == wertezeilen.end()) return true;
    const Zeilenschluessel& k = aktuelle_wertezeile->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(k.seq)); break;
        case 1: value_vector.append(QString(k.netzbetreiber)); break;
        case 2: value_vector.append(k.jahr); break;
        case 5: value_vector.append(QString(k.netz_nummer)); break;
        default: break;
        }
    }
    for (double wert : aktuelle_wertezeile->second) value_vector.append(wert);
    return true;
}

CQString CFWAuswertungen::gib_titel() { return tr("Auswertung %1").arg(QString(gib_auswertungsname())); }

void CFWAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                         CQString tooltip)
{
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    if (art != 17 && art != 18) return;
    QStringList liste;
    if (art == 18)
        for (const CQString& inhalt : fw_meldungsinhalte()) liste.append(inhalt);
    for (int i = 0; i < num_of_settings; ++i) {
        if (gib_filterkennung(i) != static_cast<unsigned int>(kennung)) continue;
        if (i < combo_settings_vector.size()) combo_settings_vector[i] = liste;
        if (art == 17) continue;
        if (!liste.isEmpty()) {
            if (i < name_settings_vector.size()) name_settings_vector[i] = CQString(liste.first());
            if (i < buttname_settings_vector.size()) buttname_settings_vector[i] = CQString(liste.first());
        }
        if (i < label_settings_vector.size()) label_settings_vector[i] = label;
        if (i < type_settings_vector.size()) type_settings_vector[i] = 4;
    }
}

std::set<int> CFWAuswertungen::gib_jahre() { return fw_netzjahre(); }

void CFWAuswertungen::setze_jahr(unsigned int jahr)
{
    auswertejahr = static_cast<int>(jahr);
    auswahljahr = static_cast<int>(jahr);
}

void CFWAuswertungen::baue_spalten() { baue_spalten_aus_formaten(*this); }

CQString CFWAuswertungen::gib_auswertungstypname(int typ) { return gib_fw_auswertungstyp(typ); }

CDBTabelle* CFWAuswertungen::gib_suchkatalog(int*)
{
    const CDBDatenstruktur* struktur = gib_fw_auswertungsstruktur();
    if (!struktur) return nullptr;
    switch (aktuelle_auswertung) {
    case 0: return struktur->gib_tabelle(kTabelleNetze);
    case 1: return struktur->gib_tabelle(kTabelleStoerungen);
    default: return nullptr;
    }
}

bool CFWAuswertungen::berechne_lokal()
{
    b_fehler = false;
    fehlertext = CQString();
    num_of_rows = 0;
    const bool ok = auswerten() && !b_fehler;
    if (!ok) {
        // No partial result stands for a failed run.
        ergebnisse.clear();
        wertezeilen.clear();
        aktuelle_zeile = ergebnisse.end();
        aktuelle_wertezeile = wertezeilen.end();
        num_of_rows = 0;
    }
    return ok;
}

bool CFWAuswertungen::auswerten() { return true; }

bool CFWAuswertungen::setze_methode(int methode)
{
    aktuelle_auswertung = methode;
    return lade_spaltenbeschreibung(kSparteFernwaerme);
}

void CFWAuswertungen::setze_schluesselvorlage(const Zeilenschluessel& schluessel)
{
    schluesselvorlage = schluessel;
    for (int i = 0; i < num_of_variation; ++i) {
        switch (gib_variationskennung(i)) {
        case 1: setze_variation_gewaehlt(i, schluessel.netzbetreiber.isEmpty()); break;
        case 2: setze_variation_gewaehlt(i, schluessel.jahr == 0); break;
        default: break;
        }
    }
}

void CFWAuswertungen::setze_auswahlschluessel(const Zeilenschluessel& schluessel) { auswahlschluessel = schluessel; }

void CFWAuswertungen::speichere_schluesselvorlage(const Zeilenschluessel& schluessel)
{
    schluesselvorlage = schluessel;
}

Zeilenschluessel CFWAuswertungen::lies_schluesselvorlage() { return schluesselvorlage; }

void CFWAuswertungen::uebertrage_auswahl(CFWAuswertungen* ziel)
{
    if (!ziel) return;
    ziel->setze_netzbetreiber(auswerteevu);
    ziel->setze_jahr(static_cast<unsigned int>(auswertejahr));
    ziel->setze_auswahlschluessel(auswahlschluessel);
    ziel->speichere_schluesselvorlage(schluesselvorlage);
}

void CFWAuswertungen::setze_netzbetreiber(const CQString& evu)
{
    auswerteevu = evu;
    auswahlschluessel.netzbetreiber = evu;
}

Zeilenschluessel CFWAuswertungen::gib_zeilenschluessel(const CFWSchluessel& schluessel, bool& ausgewaehlt)
{
    ausgewaehlt = false;
    Zeilenschluessel r(schluessel);
    if (auswertejahr != 0 && r.jahr != auswertejahr) return r;
    if (auswerteevu == QLatin1String("Alle"))
        r.netzbetreiber = CQString();
    else if (auswerteevu != r.netzbetreiber)
        return r;
    if (!schluesselvorlage.netz_nummer.isEmpty()) r.netz_nummer = CQString();
    if (schluesselvorlage.netzbetreiber.isEmpty()) {
        const CQString evu = fw_evu(schluessel);
        if (evu.isEmpty()) return r;
        r.netzbetreiber = evu;
    } else {
        r.netzbetreiber = auswerteevu;
    }
    ausgewaehlt = true;
    return r;
}

Zeilenschluessel CFWAuswertungen::gib_netz_zeilenschluessel(const CFWNetz& netz, bool& ausgewaehlt)
{
    return gib_zeilenschluessel(fw_schluessel(netz), ausgewaehlt);
}

Zeilenschluessel CFWAuswertungen::gib_netz_zeilenschluessel(const CFWStoerung& stoerung, bool& ausgewaehlt)
{
    return gib_zeilenschluessel(fw_schluessel(stoerung), ausgewaehlt);
}

Zeilenschluessel CFWAuswertungen::gib_schluesselvorlage(bool mit_seq)
{
    Zeilenschluessel t;
    t.netzbetreiber = auswerteevu;
    t.netz_nummer = CQString("?");
    t.jahr = auswertejahr;

    bool seq = mit_seq;
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == 0 && ist_filter_gewaehlt(i)) seq = true;

    loesche_zaehler();
    if (seq) fuege_gruppierung_ein(0, -1);
    for (int j = 0; j < num_of_variation; ++j) {
        if (!ist_variation_gewaehlt(j)) continue;
        const unsigned int kennung = gib_variationskennung(j);
        switch (kennung) {
        case 1: t.netzbetreiber = CQString(); break;
        case 2: {
            t.jahr = 0;
            const CQString wert = gib_variationswert(j);
            int stufe = 0;
            const int kennungen[] = {1, 5, 4, 6};
            for (int k = 0; k < 4; ++k) {
                if (wert == gib_fw_variationstext_einzeilig(kennungen[k])) {
                    stufe = k + 1;
                    break;
                }
            }
            if (stufe >= 1) t.netzbetreiber = CQString();
            if (stufe >= 2) t.netz_nummer = CQString();
            break;
        }
        case 5: t.netz_nummer = CQString(); break;
        default: break;
        }
        fuege_gruppierung_ein(static_cast<int>(kennung), -1);
    }
    return t;
}

QObject* CFWAuswertungen::gib_steuerung() { return fsteuerung; }

void CFWAuswertungen::fuehre_aktion_aus(int) {}

bool CFWAuswertungen::ist_erlaubt(int) { return true; }

int64_t CFWAuswertungen::gib_seq_basis(const Zeilenschluessel& schluessel)
{
    if (schluessel.jahr == 0) return 0;
    return (static_cast<int64_t>(schluessel.jahr) - 1990) * 100000000LL;
}

void CFWAuswertungen::ergaenze_zeilen(bool varianten)
{
    const size_t anzahl = static_cast<size_t>(erg_col < 0 ? 0 : erg_col);
    std::vector<Zeilenschluessel> schluessel;
    if (varianten) {
        for (const auto& eintrag : ergebnisse) schluessel.push_back(eintrag.first);
    } else {
        for (const auto& eintrag : wertezeilen) schluessel.push_back(eintrag.first);
    }
    if (schluessel.empty()) {
        Zeilenschluessel k;
        k.netzbetreiber = schluesselvorlage.netzbetreiber;
        k.netz_nummer = schluesselvorlage.netz_nummer;
        k.jahr = schluesselvorlage.jahr;
        schluessel.push_back(k);
    }
    if (aktuelle_auswertung != 0) return;
    for (Zeilenschluessel k : schluessel) {
        k.seq = gib_seq_basis(k);
        bool vorhanden = false;
        if (varianten) {
            for (const auto& eintrag : ergebnisse)
                if (eintrag.first.passt_zu(k)) vorhanden = true;
            if (!vorhanden) ergebnisse.emplace(k, std::vector<QVariant>(anzahl));
        } else {
            for (const auto& eintrag : wertezeilen)
                if (eintrag.first.passt_zu(k)) vorhanden = true;
            if (!vorhanden) wertezeilen.emplace(k, std::vector<double>(anzahl, 99999999.0));
        }
    }
}

CQString CFWAuswertungen::gib_pruefspaltentitel(int kennung)
{
    return gib_fw_pruefklassentext(kennung - erste_pruefspalte) + CQString("-") + tr("Status");
}

CQString CFWAuswertungen::gib_spaltentitel_zu(int kennung)
{
    const QString katalog = gib_spaltenueberschrift(kSparteFernwaerme, aktuelle_auswertung, kennung);
    if (!katalog.isEmpty()) return CQString(katalog);
    if (kennung < erste_pruefspalte) return gib_fw_spaltentitel(kennung);
    return gib_pruefspaltentitel(kennung);
}

CQString CFWAuswertungen::gib_aktive_ueberschrift(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_spaltentitel_zu(erg_typ[i]);
}

CQString CFWAuswertungen::gib_ergebnisueberschrift(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_spaltentitel_zu(ergall[i].first);
}

bool CFWAuswertungen::erste_zellenzeile()
{
    if (num_of_rows < 0 || ergebnisse.empty()) return false;
    act_row = 1;
    aktuelle_zeile = ergebnisse.begin();
    gib_zeile();
    return true;
}

bool CFWAuswertungen::naechste_zellenzeile()
{
    if (num_of_rows < 0) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    if (aktuelle_zeile == ergebnisse.end() || ++aktuelle_zeile == ergebnisse.end()) return false;
    gib_zeile();
    return true;
}

void CFWAuswertungen::fuege_schluesselzellen_an(const Zeilenschluessel& k, bool mit_seq)
{
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0:
            if (mit_seq) value_vector.append(QString::number(k.seq));
            break;
        case 1: value_vector.append(QString(k.netzbetreiber)); break;
        case 2: value_vector.append(k.jahr); break;
        case 5: value_vector.append(QString(k.netz_nummer)); break;
        case 6: value_vector.append(QString(k.stoerungs_nummer)); break;
        default: break;
        }
    }
}

CQString CFWAuswertungen::gib_zellentext(int zeile, int spalte)
{
    if (fzellentext) return fzellentext(zeile, spalte);
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    auto* fenster = control ? control->fpresentation.data() : nullptr;
    CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr;
    return tabelle ? tabelle->gib_zellen_text(zeile, spalte) : CQString();
}

int CFWAuswertungen::finde_suchspalte(const CQString& text)
{
    int schluessel = 0;
    CDBTabelle* tabelle = gib_suchkatalog(&schluessel);
    if (!tabelle) return NICHT_GESETZT;
    for (int i = 0; i < erg_all && i < ergall.size(); ++i) {
        const int kennung = ergall[i].first;
        QString name = tabelle->gib_gui_name(static_cast<unsigned int>(kennung));
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (name == text) return kennung;
    }
    return NICHT_GESETZT;
}

void CFWAuswertungen::auswertung_slot(int methode)
{
    if (methode == -1 || methode == aktuelle_auswertung) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    if (!control) return;

    auto* vorher = dynamic_cast<CFWAuswertungen*>(control->gib_auswertung());
    const bool mit_vorher = aktuelle_auswertung != NICHT_GESETZT && vorher;
    int jahr = 0;
    CQString evu;
    Zeilenschluessel vorlage;
    if (mit_vorher) {
        jahr = vorher->gib_jahr();
        evu = vorher->auswerteevu;
        vorlage = vorher->lies_schluesselvorlage();
    }

    CFWAuswertungen* neu = nullptr;
    if (methode == 0) {
        if (!netz_auswertung) netz_auswertung = std::make_unique<CFWAuswertNetz>(nullptr, CQString());
        neu = netz_auswertung.get();
    } else if (methode == 1) {
        if (!stoeliste_auswertung) stoeliste_auswertung = std::make_unique<CFWAuswertStoeliste>(nullptr, CQString());
        neu = stoeliste_auswertung.get();
    } else {
        zeige_auswertungswarnung(
            tr("Auswertungen"),
            tr("'%1' ist keine gültige Auswertungs-Methode!").arg(QString(gib_fw_auswertungsname(methode))));
        return;
    }

    control->setze_auswertung(neu, methode);
    aktuelle_auswertung = methode;
    neu->setze_steuerung(control);
    if (mit_vorher) {
        neu->setze_jahr(static_cast<unsigned int>(jahr));
        neu->setze_netzbetreiber(evu);
        neu->setze_schluesselvorlage(vorlage);
    }
    neu->uebernehme_konfiguration(nullptr);
    control->starte_auswertung(1);
}
