// The fault list's surroundings: built-in configurations and the start from
// the module's commands, title, result rows, server conversion, the row
// helpers of the actions and the customer-category totals of a fault.
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/vdncodes.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <memory>

// One instance for the whole process, created at the first call and returned by non-const
// reference so that the hooks can be filled in. The actions read the same object through their
// const anbindung().
SStoelisteAnbindung& gib_stoeliste_anbindung()
{
    static SStoelisteAnbindung anbindung;
    return anbindung;
}

namespace {

// The rest must begin with a semicolon: ";20;" gives "1;Störungsliste;Störungsliste;Alle;20;". The
// name is translated, so the text depends on the language.
CQString eingebaut(const QString& rest)
{
    const QString name = QObject::tr("Störungsliste");
    return CQString(QStringLiteral("1;") + name + QLatin1Char(';') + name + QStringLiteral(";Alle") + rest);
}

CQString eingebaut(const char* rest) { return eingebaut(QString::fromUtf8(rest)); }

}  // namespace

CQString CAuswertStoeliste::gib_konf_stoerungsliste()
{
    return eingebaut(";20;93,99,100,101,102,103,108,109,114,178;44;2,5,3,9;");
}

CQString CAuswertStoeliste::gib_konf_stoerungsliste_station()
{
    return eingebaut(";20;230,206,221,222;47;2,5,3,9;");
}

// auswerten() recognises filter values by comparing names with gib_einstellungs_text(), so label
// 51 is filled in at run time; a fixed text could miss the comparison in the other variant.
CQString CAuswertStoeliste::gib_konf_stoerung_suchen()
{
    // Filter 51 ("mit Reg. außerg. Ereignis") by the label it has in this
    // variant: outside Austria "mit Höhere Gewalt".
    return eingebaut(QStringLiteral(";20;99,206,302,100;148:,15:VU>1s,51:%1,48,"
                                    "47:Bitte Eingabe:Störungsnummer,44;2,1,5,3:Spannungsgruppe,9;")
                         .arg(QString(gib_einstellungs_text(51))));
}

CQString CAuswertStoeliste::gib_titel()
{
    const CQString basis = CAuswertungen::gib_titel();
    switch (fawmode) {
    case 1: return gib_auswertungsname();
    case 2: return CQString(QString(basis) + QStringLiteral(" (") + tr("Stationsfilter") + QLatin1Char(')'));
    case 3: return CQString(tr("Störung suchen"));
    default: return basis;
    }
}

// Turns the entry at ergv_it into one row: first the grouping cells from the key, then the stored
// results. The caller places the iterator; at the end of ergv the row stays empty and the result
// is still true.
bool CAuswertStoeliste::baue_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return true;
    value_vector.reserve(var_col + static_cast<int>(ergv_it->second.size()));
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QStringLiteral("%1").arg(static_cast<qulonglong>(k.seq), 0, 10)); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 9: value_vector.append(QString(k.spar)); break;
        case 26:
        case 28:
        case 29:
        case 39: value_vector.append(static_cast<int>(k.stime)); break;
        case 27: {
            // The month number is padded to two digits, so 3 becomes " 3" and then "03". With
            // "03_" in front of the month name, sorting by text keeps the order of the calendar.
            const QString nummer = QStringLiteral("%1").arg(k.stime, 2, 10, QChar(' ')).replace(QChar(' '), QChar('0'));
            value_vector.append(
                QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned int>(k.stime)))));
            break;
        }
        case 40: value_vector.append(QString(k.region)); break;
        case 41: value_vector.append(QString(k.standort)); break;
        default: break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
    return true;
}

void CAuswertStoeliste::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Fetching the mutable submessage is enough to select this case of the oneof, even with no
    // field set. rpcDeserialize() tests the case in the request that the answer carries.
    anfrage->mutable_stoeliste();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertStoeliste::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kStoeListe) {
        qDebug() << "Typ der Auswertung falsch in CAuswertStoeliste::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}

namespace {

// The text of a cell of the result table as shown (the user may have sorted
// it); without a view the row of ergv in key order as baue_zeile builds it.
CQString gib_zellentext(CAuswertStoeliste& liste, int zeile, int spalte)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(liste.fsteuerung);
    CBasisAuswertungPresentation* fenster = control ? control->fpresentation.data() : nullptr;
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) return tabelle->gib_zellen_text(zeile, spalte);
    if (zeile < 0 || zeile >= static_cast<int>(liste.ergv.size())) return CQString();
    // baue_zeile() works on ergv_it and value_vector, which a pass over the rows may be using, so
    // both are saved and put back. The range check above keeps std::next inside ergv.
    const auto vorher = liste.ergv_it;
    const QVector<QVariant> vorherige_werte = liste.value_vector;
    liste.ergv_it = std::next(liste.ergv.begin(), zeile);
    liste.baue_zeile();
    const QVector<QVariant> werte = liste.value_vector;
    liste.ergv_it = vorher;
    liste.value_vector = vorherige_werte;
    if (spalte < 0 || spalte >= werte.size()) return CQString();
    return CQString(werte[spalte].toString());
}

}  // namespace

CStoerung* CAuswertStoeliste::suche_stoerung_zeile(int zeile)
{
    // The selection of the evaluation is the starting value, and a grouping column replaces it
    // with the row's own cell. The grouping index serves as column index because baue_zeile() puts
    // the grouping cells first.
    CQString evu = auswerteevu;
    unsigned jahr = static_cast<unsigned>(auswertejahr);
    CQString netz_nr;
    CQString nummer;
    const int n = gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        switch (gib_gruppierung(i)) {
        case 1: evu = gib_zellentext(*this, zeile, i); break;
        case 2: jahr = static_cast<unsigned>(QString(gib_zellentext(*this, zeile, i)).toInt(nullptr, 10)); break;
        case 5: netz_nr = gib_zellentext(*this, zeile, i); break;
        case 9: nummer = gib_zellentext(*this, zeile, i); break;
        default: break;
        }
    }
    // For this customer version auswerten() appends "_" and gib_kokrs_nr() to the fault number,
    // and the search needs the bare number. At most one ending is cut: "123_AWE" matches neither
    // "_A" nor "_V", then "_AWE", and leaves "123". A bare "_" remains when nothing was appended
    // behind it.
    if (gib_ovmisc_kundenversion() == 33) {
        for (const char* marke : {"_A", "_V", "_AWE", "_"}) {
            if (nummer.endsWith(QLatin1String(marke))) {
                nummer.chop(static_cast<int>(qstrlen(marke)));
                break;
            }
        }
    }
    return finde_stoerung(netz_nr, evu, jahr, nummer);
}

// Gives 0 for low voltage, 1 for medium voltage, 2 for the rest and -1 when the row leads to no
// fault. verschiebe_zeile() hands the value to the network picker and to the check.
int CAuswertStoeliste::gib_spgklasse_zeile(int zeile)
{
    CStoerung* stoerung = suche_stoerung_zeile(zeile);
    if (!stoerung) return -1;
    if (stoerung->ist_mittelspannung()) return 1;
    if (stoerung->ist_niederspannung()) return 0;
    return 2;
}

CQString CAuswertStoeliste::gib_netzbetreiber_zeile(int zeile)
{
    // "Alle" names no single evu and becomes empty; a grouping column 1 still supplies the row's
    // own value.
    CQString evu = auswerteevu == QLatin1String("Alle") ? CQString() : auswerteevu;
    const int n = gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i)
        if (gib_gruppierung(i) == 1) evu = gib_zellentext(*this, zeile, i);
    return evu;
}


bool starte_stoerungsliste(const CQString& konfiguration, int modus, bool eigene_auswahl, bool zeigen, bool rechnen)
{
    std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(konfiguration));
    if (!konf) return false;
    konf->setze_nummer(1);
    // Without an own selection the values read from the text are overwritten, so the start covers
    // "Alle" whatever the configuration says.
    if (!eigene_auswahl) {
        konf->setze_spg(20);
        konf->setze_evu(CQString("Alle"));
    }
    konf->setze_awmode(modus);
    const CQString evu = eigene_auswahl ? konf->gib_evu() : text_alle();
    int startmodus = 3;
    // The three addresses point to this function's own variables, so anything written through them
    // does not reach the caller.
    if (!CAutoAuswert::fuehre_auswertung_aus(konf.get(), 0, evu, true, &zeigen, &rechnen, &startmodus)) {
        // A refused method leaves the configuration with the caller; a
        // failed start has already handed it to the evaluation.
        if (!ist_auswertungsklasse_registriert(1)) return false;
        // The unique_ptr must let go here, or the configuration would be deleted a second time.
        // The return above keeps it, so there it is freed on leaving; the successful path below
        // releases it as well.
        konf.release();
        return false;
    }
    konf.release();
    return true;
}
