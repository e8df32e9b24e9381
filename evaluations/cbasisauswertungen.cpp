#include "evaluations/cbasisauswertungen.h"

#include "foundation/core/fangen.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungen_intern.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cdatumvalidator.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

ORV_KLASSE_DEF(CBasisAuswertungen, CObjekt)

using basisauswertung::im_bereich;

namespace {

// Evaluations in order of registration; used on the GUI thread only.
QList<CBasisAuswertungen*>& registratur()
{
    static QList<CBasisAuswertungen*> liste;
    return liste;
}

}  // namespace

CBasisAuswertungen::CBasisAuswertungen(QObject* parent, const CQString& name) : QObject(parent)
{
    fsja = tr("J");
    fsnein = tr("N");
    fspace = QStringLiteral(" ");
    fdatumvalidator = new CDatumValidator(this, QStringLiteral("CDatumValidator"));
    fdatumvalidator->setObjectName(QStringLiteral("CDatumValidator"));
    if (CBasisAWInterface* sektor = gib_aw_interface()) auswertespg = sektor->gib_code_alle_spannungen();
    if (!name.isEmpty()) registratur().append(this);
}

CBasisAuswertungen::~CBasisAuswertungen()
{
    delete fdatumvalidator;
    fdatumvalidator = nullptr;
    delete fprotokoll;
    fprotokoll = nullptr;
    if (registratur().removeAll(this) > 0) {
        QObject* steuerung = fsteuerung;
        fsteuerung = nullptr;
        delete steuerung;
        CBasisAuswertKonf* konf = fkonfiguration;
        fkonfiguration = nullptr;
        delete konf;
    }
}

void CBasisAuswertungen::ausgabe(std::ostream&) const {}

bool CBasisAuswertungen::ist_registriert() const
{
    return registratur().contains(const_cast<CBasisAuswertungen*>(this));
}

// Lifecycle, identity and selection.

bool CBasisAuswertungen::starte_steuerung() { return false; }

void CBasisAuswertungen::registriere()
{
    if (!ist_registriert()) registratur().append(this);
}

void CBasisAuswertungen::auswertung_beendet() {}
int CBasisAuswertungen::gib_aktuelle_auswertung() { return aktuelle_auswertung; }
std::set<CQString> CBasisAuswertungen::gib_evu_menge() { return {}; }
QMap<CQString, CQString> CBasisAuswertungen::gib_evu_liste() { return {}; }
int CBasisAuswertungen::gib_anzahl_sondereintraege() { return 0; }
std::set<int> CBasisAuswertungen::gib_spannungsgruppen() { return {}; }
bool CBasisAuswertungen::werte_aus(bool) { return false; }
bool CBasisAuswertungen::gib_zusatzmerker() { return false; }

// Result texts, configuration and names.

CQString CBasisAuswertungen::gib_aktive_ueberschrift(int) { return QStringLiteral("???"); }
int CBasisAuswertungen::gib_aktives_format(int) { return 0; }
CQString CBasisAuswertungen::lese_konfiguration() { return CQString(); }
void CBasisAuswertungen::schreibe_konfiguration(CQString) {}
CQString CBasisAuswertungen::gib_ergebnisueberschrift(int) { return QStringLiteral("?c?"); }
CQString CBasisAuswertungen::gib_ergebnisbedeutung(int) { return QStringLiteral("?info?"); }
void CBasisAuswertungen::setze_modus(int modus) { fawmode = modus; }
int CBasisAuswertungen::gib_modus() { return fawmode; }
CQString CBasisAuswertungen::gib_auswertungsname() { return sauswertungsname; }
void CBasisAuswertungen::setze_auswertungsname(CQString name) { sauswertungsname = name; }
CQString CBasisAuswertungen::gib_blattname() { return QStringLiteral("?awsheetname?"); }

// Display capabilities.

bool CBasisAuswertungen::zeige_einstellungen() { return true; }
bool CBasisAuswertungen::ohne_jahr() { return false; }
bool CBasisAuswertungen::ohne_netzbetreiber() { return false; }
bool CBasisAuswertungen::ohne_spannungsgruppe() { return false; }
bool CBasisAuswertungen::zeige_variationen() { return true; }
bool CBasisAuswertungen::zeige_konfiguration() { return true; }

// Row actions.

void CBasisAuswertungen::setze_hoehere_gewalt(int) {}
CQString CBasisAuswertungen::gib_text_hoehere_gewalt() { return tr("Setzen Höhere Gewalt"); }
CQString CBasisAuswertungen::gib_tipp_hoehere_gewalt() { return CQString(); }
bool CBasisAuswertungen::mit_hoeherer_gewalt() { return false; }
void CBasisAuswertungen::zeige_maske(int) {}
CQString CBasisAuswertungen::gib_text_maske() { return tr("Maske"); }
CQString CBasisAuswertungen::gib_tipp_maske() { return CQString(); }
bool CBasisAuswertungen::mit_maske() { return false; }
void CBasisAuswertungen::loesche_zeile(int) {}
CQString CBasisAuswertungen::gib_text_loeschen() { return tr("Löschen"); }
CQString CBasisAuswertungen::gib_tipp_loeschen() { return CQString(); }
bool CBasisAuswertungen::mit_loeschen() { return false; }
void CBasisAuswertungen::verschiebe_zeile(int) {}
CQString CBasisAuswertungen::gib_text_verschieben() { return tr("Verschieben"); }
CQString CBasisAuswertungen::gib_tipp_verschieben() { return CQString(); }
bool CBasisAuswertungen::mit_verschieben() { return false; }
void CBasisAuswertungen::setze_bearbeitung_abgeschlossen(int) {}
CQString CBasisAuswertungen::gib_text_bearbeitung_abgeschlossen()
{
    return tr("Setzen des Flags „Bearbeitung abgeschlossen für ausgewählte Störungen");
}
CQString CBasisAuswertungen::gib_tipp_bearbeitung_abgeschlossen() { return CQString(); }
bool CBasisAuswertungen::mit_bearbeitung_abgeschlossen() { return false; }
bool CBasisAuswertungen::mit_aktion() { return false; }
void CBasisAuswertungen::fuehre_aktion_aus() {}
CQString CBasisAuswertungen::gib_text_aktion() { return CQString(); }
CQString CBasisAuswertungen::gib_tipp_aktion() { return CQString(); }

// Result kinds.

int CBasisAuswertungen::gib_anzahl_aktive_ergebnisse() { return erg_col; }

void CBasisAuswertungen::baue_aktive_varianten()
{
    erg_col = 0;
    erg_typ.clear();
    // The initial order is kept once; later calls only add kinds not yet in it.
    for (int i = 0; i < erg_all && i < ergall.size(); ++i) {
        if (i >= ergall_base.size()) ergall_base.append(Ergebnis(ergall[i].first, false));
        if (ergall[i].second) {
            erg_typ.append(ergall[i].first);
            ++erg_col;
        }
    }
}

unsigned int CBasisAuswertungen::gib_hoechste_ergebnisnummer()
{
    unsigned int hoechste = 0;
    for (int i = 0; i < erg_all && i < ergall.size(); ++i)
        hoechste = std::max(hoechste, static_cast<unsigned int>(ergall[i].first));
    return hoechste;
}

int CBasisAuswertungen::gib_anzahl_ergebnisse() { return erg_all; }

bool CBasisAuswertungen::ist_ergebnis_aktiv(int i)
{
    return im_bereich(ergall, i, erg_all) && ergall[i].second;
}

unsigned int CBasisAuswertungen::gib_ergebnisnummer(int i)
{
    return im_bereich(ergall, i, erg_all) ? static_cast<unsigned int>(ergall[i].first) : kUngueltig;
}

CQString CBasisAuswertungen::gib_ergebnisvariable(int) { return CQString(); }

void CBasisAuswertungen::setze_ergebnis_aktiv(int i, bool b)
{
    if (im_bereich(ergall, i, erg_all)) ergall[i].second = b;
}

bool CBasisAuswertungen::ist_summierbar(int) { return true; }
bool CBasisAuswertungen::gib_exportmerker() { return false; }

int CBasisAuswertungen::gib_ergebnisindex(int a) const
{
    if (!im_bereich(erg_typ, a, erg_col)) return 0;
    for (int i = 0; i < erg_all && i < ergall.size(); ++i)
        if (ergall[i].first == erg_typ[a]) return i;
    return 0;
}

// Grouping kinds.

void CBasisAuswertungen::fuege_gruppierung_ein(int art, const int& position)
{
    var_typ.resize(qBound(0, var_col, var_typ.size()));
    const int alt = var_typ.indexOf(art);
    const bool neu = alt < 0;
    if (position < 0) {
        if (neu) var_typ.append(art);
    } else {
        // Place 0 counts as place 1; a place beyond the list appends.
        if (!neu) var_typ.remove(alt);
        const int ziel = qBound(0, qMax(position, 1) - 1, var_typ.size());
        var_typ.insert(ziel, art);
    }
    var_col = var_typ.size();
}

int CBasisAuswertungen::gib_anzahl_gruppierungen() { return var_col; }

unsigned int CBasisAuswertungen::gib_gruppierung(int i)
{
    return im_bereich(var_typ, i, var_col) ? static_cast<unsigned int>(var_typ[i]) : kUngueltig;
}

void CBasisAuswertungen::loesche_zaehler()
{
    var_col = 0;
    var_typ.clear();
}

CQString CBasisAuswertungen::gib_gruppierungsueberschrift(int) { return QStringLiteral("?col?"); }
int CBasisAuswertungen::gib_gruppierungsformat(int) { return 0; }

// Columns, rows and sums.

int CBasisAuswertungen::gib_anzahl_zeilen() { return num_of_rows; }
int CBasisAuswertungen::gib_anzahl_spalten() { return num_of_colums; }
int CBasisAuswertungen::gib_start_summenspalte() { return start_summe_col; }
void CBasisAuswertungen::setze_start_summenspalte(int spalte) { start_summe_col = spalte; }

bool CBasisAuswertungen::ist_summenspalte(int j)
{
    return im_bereich(bsumme_vector, j, num_of_colums) && bsumme_vector[j];
}

bool CBasisAuswertungen::bilde_summen() { return bildesummen; }
void CBasisAuswertungen::summiere_geaendert(bool) {}

void CBasisAuswertungen::setze_summiere(bool b)
{
    b_summiere = b;
    summiere_geaendert(b);
}

int CBasisAuswertungen::gib_genauigkeit(int j)
{
    return im_bereich(precision_vector, j, num_of_colums) ? precision_vector[j] : 0;
}

int CBasisAuswertungen::gib_farbe(int) { return -1; }

unsigned int CBasisAuswertungen::gib_spaltentyp(int j)
{
    return im_bereich(type_vector, j, num_of_colums) ? static_cast<unsigned int>(type_vector[j]) : 0;
}

CQString CBasisAuswertungen::gib_spaltenname(int j)
{
    return im_bereich(name_vector, j, num_of_colums) ? name_vector[j] : CQString(QStringLiteral("?aw"));
}

CQString CBasisAuswertungen::gib_spalteninfo(int j)
{
    return im_bereich(info_vector, j, num_of_colums) ? info_vector[j] : CQString(QStringLiteral("?ai"));
}

QVariant CBasisAuswertungen::gib_wert(int j)
{
    return im_bereich(value_vector, j, num_of_colums) ? value_vector[j] : QVariant();
}

bool CBasisAuswertungen::erste_zeile() { return false; }
bool CBasisAuswertungen::naechste_zeile() { return false; }
bool CBasisAuswertungen::lade_zeile(int) { return false; }
bool CBasisAuswertungen::mit_farben() { return false; }
CQString CBasisAuswertungen::gib_titel() { return tr("Auswertung %1").arg(gib_auswertungsname()); }

// Year, columns, matching and names.

std::set<int> CBasisAuswertungen::gib_jahre() { return {}; }
int CBasisAuswertungen::gib_jahr() { return auswertejahr; }
void CBasisAuswertungen::setze_jahr(unsigned int) {}
void CBasisAuswertungen::baue_spalten() {}
bool CBasisAuswertungen::hat_filter() { return false; }
bool CBasisAuswertungen::hat_filteraktion() { return false; }
CQString CBasisAuswertungen::gib_filter_aktionstext() { return CQString(); }
CQString CBasisAuswertungen::gib_filter_tooltip() { return CQString(); }
void CBasisAuswertungen::filteraktion() {}
void CBasisAuswertungen::setze_steuerung(QObject* steuerung) { fsteuerung = steuerung; }
CQString CBasisAuswertungen::gib_auswertungstypname(int) { return QStringLiteral("?auswertnametyp?"); }
CDBTabelle* CBasisAuswertungen::gib_suchkatalog(int*) { return nullptr; }

CQString gib_sektor_auswertungsname(int typ)
{
    CBasisAWInterface* sektor = gib_aw_interface();
    return sektor ? sektor->gib_auswertungsname(typ) : CQString(QStringLiteral("?saw_name?"));
}

void registriere_auswertungstyp_namen() { setze_auswertungstyp_hook(gib_sektor_auswertungsname); }

bool ist_auswertungsversion()
{
    const unsigned int version = gib_ovmisc_kundenversion();
    return version == 91 || version == 92;
}

bool CBasisAuswertungen::starte_mit_steuerung(CBasisAuswertungControl* control)
{
    setze_steuerung(control);
    if (control && control->zeige_und_starte()) return true;
    setze_steuerung(nullptr);
    delete control;
    return false;
}

void zeige_auswertungswarnung(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ok = box.addButton(CBasisAuswertungen::tr("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}
