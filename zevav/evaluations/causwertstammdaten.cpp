// The region and site record lists: construction, headings, the run and the
// row walk.
#include "zevav/evaluations/causwertstammdaten.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/evaluations/ergv_zellentext.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/db/regionen_db.h"
#include "zevav/model/regionen.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <exception>

ORV_KLASSE_DEF(CAuswertStammdaten, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;
// Result column that shows the operator's name; it is worked out from the record's operator
// number, not read from the table.
constexpr int kBetreibername = 67;
// Variation ids of the region and site codes. The key cells and the row action recognise their
// columns by these ids.
constexpr int kRegionskennung = 37;
constexpr int kStandortkennung = 38;

// Checks the index against the column count and the list size, since both must allow it before the
// list is read.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

CQString betreibername(const CQString& nummer)
{
    const CQString name = gib_katalogtext(nummer);
    // An operator without a catalogue text appears with its number, so the cell does not lose the
    // information.
    return name.isEmpty() ? nummer : name;
}

}  // namespace

// Common setup of both lists: type, table, setting path, columns and the region and site
// variations come from the caller. mit_standort also sets fstandorte, which picks the wording of
// the delete action.
CAuswertStammdaten::CAuswertStammdaten(QObject* parent, const CQString& name, int typ, unsigned tabelle,
                                       const char* konfiguration, const std::vector<std::pair<int, bool>>& werte,
                                       bool mit_region, bool mit_standort)
    : CAuswertungen(parent, name), ftyp(typ), fstandorte(mit_standort), ftabelle(tabelle), fkonfiguration(konfiguration)
{
    setze_aktuelle_auswertung(typ);
    ergall.clear();
    for (const auto& [id, aktiv] : werte) ergall.append(Ergebnis(id, aktiv));
    // Must be taken after ergall is filled, because gib_ergebnisvariable checks its index against
    // this count.
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(1), true, 1, 0, CQString(), CQString());
    if (mit_region) setze_auswahl(gib_variablen_text(kRegionskennung), true, kRegionskennung, 0, CQString(), CQString());
    if (mit_standort)
        setze_auswahl(gib_variablen_text(kStandortkennung), true, kStandortkennung, 0, CQString(), CQString());
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStammdaten::~CAuswertStammdaten() = default;

// ---- columns ----

unsigned CAuswertStammdaten::gib_spaltentyp(int id) const
{
    const CDBTabelle* tabelle = gib_stammdaten_tabelle(ftabelle);
    // Table columns begin above fdb_erste_id, so fdb_erste_id + 3 means table column 3. Without a
    // table, or for a lower id, the result matches no type case.
    if (!tabelle || id <= fdb_erste_id) return NICHT_GESETZT;
    return tabelle->gib_datentyp(static_cast<unsigned>(id - fdb_erste_id));
}

CQString CAuswertStammdaten::gib_spaltenueberschrift_id(int32_t id)
{
    // A stored heading takes precedence over the value name and the table name.
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, ftyp, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    if (id <= fdb_erste_id) return gib_wertname(static_cast<uint32_t>(id));
    const CDBTabelle* tabelle = gib_stammdaten_tabelle(ftabelle);
    return tabelle ? tabelle->gib_gui_name(static_cast<unsigned>(id - fdb_erste_id)) : CQString("?gui?");
}

int CAuswertStammdaten::gib_aktives_format(int i)
{
    // Formats: 0 for an index that is not an active column, 1 for type 4, -2 for types 19 to 21
    // and -1 for the rest, catalogue columns included.
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    const int id = erg_typ[i];
    if (id <= fdb_erste_id) return -1;
    switch (gib_spaltentyp(id)) {
    case 4: return 1;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

CQString CAuswertStammdaten::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    const int id = ergall[i].first;
    if (id > fdb_erste_id) return CQString();
    return gib_netzwert_schluessel(static_cast<uint32_t>(id));
}

CQString CAuswertStammdaten::lese_konfiguration() { return gib_text_einstellung(fkonfiguration); }

void CAuswertStammdaten::schreibe_konfiguration(CQString text) { setze_einstellung_wert(fkonfiguration, text); }

// ---- the run ----

bool CAuswertStammdaten::werte_aus(bool)
{
    setze_summiere(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(true);
    bool mit_regionskennung = false;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i)
        if (var_typ[i] == kRegionskennung) mit_regionskennung = true;
    baue_spalten();
    ergv.clear();
    // Clearing the map invalidates its iterators; fuelle_zeile tests ergv_it against the end.
    ergv_it = ergv.end();
    num_of_rows = 0;
    const CDBTabelle* tabelle = gib_stammdaten_tabelle(ftabelle);
    const std::vector<SDatensatz> datensaetze = gib_datensaetze();
    uint64_t anzahl = 0;
    uint64_t basis = 0;
    for (size_t n = 0; n < datensaetze.size(); ++n) {
        // Stops between two records; the rows entered so far stay.
        if (ist_abgebrochen()) break;
        const SDatensatz& d = datensaetze[n];
        // The try block covers a single record, so one that throws is logged and the walk goes on
        // with the next.
        try {
            CSchluessel netzschluessel;
            netzschluessel.evunummer = d.evunummer;
            // The region code travels in the network number field, here and in the row key.
            netzschluessel.netz_nr = d.regionskennung;
            bool passt = false;
            CASchluessel k = bilde_schluessel_ohne_jahr(netzschluessel, passt);
            k.spar = d.standortkennung;
            CQCat::gib_instanz()->warn(CQString(QStringLiteral("EVUNummer '%1'").arg(k.evunummer)));
            CQCat::gib_instanz()->warn(CQString(QStringLiteral("Key '%1'").arg(d.regionskennung)));
            // Records outside the selection leave before the counter, so they take no sequence
            // number.
            if (!passt) continue;
            // Without the region column the code is left out of the key, where fuelle_zeile would
            // otherwise find it.
            k.netz_nr = mit_regionskennung ? d.regionskennung : CQString();
            ++anzahl;
            // The basis is fetched once, with the first accepted record, and the count is added to
            // it: a basis of 1000 gives 1001, 1002, 1003 for the first three.
            if (anzahl == 1) basis = gib_seq_basis(fawschluessel, k);
            k.seq = basis + anzahl;
            if (ist_abgebrochen()) break;
            std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
            for (int s = 0; s < erg_typ.size(); ++s) {
                const int id = erg_typ[s];
                // A reference into the row, so the assignments below fill the cell in place and a
                // continue leaves it as it stands.
                QVariant& zelle = zeile[static_cast<size_t>(s)];
                // Handled before the id comparison, because its value comes from the operator
                // number and not from a table column.
                if (id == kBetreibername) {
                    zelle = QString(betreibername(d.evunummer));
                    continue;
                }
                if (id <= fdb_erste_id) continue;
                // Starts table columns as text, so a missing table, missing record data or a type
                // without a case shows an empty cell.
                zelle = QString();
                if (!tabelle || !d.daten) continue;
                const unsigned spalte = static_cast<unsigned>(id - fdb_erste_id);
                switch (tabelle->gib_datentyp(spalte)) {
                case 21: zelle = d.daten->gib_zeit(spalte).gib_qdatetime(); break;
                case 4: {
                    const double wert = d.daten->gib_double(spalte, true);
                    // An unset number is entered as 0.0, so the marker value does not reach the
                    // table.
                    zelle = wert == NICHT_GESETZT ? 0.0 : wert;
                    break;
                }
                case 18: zelle = QString(d.daten->gib_string(spalte)); break;
                // Type 22 takes its text from the record's separate comment field, not from
                // d.daten.
                case 22: zelle = QString(d.kommentar); break;
                case 8:
                case 17: zelle = d.daten->gib_int(spalte, true); break;
                default: break;
                }
            }
            ergv[k] = std::move(zeile);
        } catch (const std::exception& e) {
            CQCat::gib_instanz()->error(CQString(QStringLiteral("Datensatz %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what()))));
        }
        // Updated after each accepted record, so the count already matches ergv when a
        // cancellation breaks the loop.
        num_of_rows = static_cast<int>(ergv.size());
    }
    if (ergv.empty())
        CQCat::gib_instanz()->info(CQString(QStringLiteral("Keine Datensätze für die Auswahl '%1'").arg(auswerteevu)));
    return true;
}

// ---- rows ----

bool CAuswertStammdaten::erste_zeile()
{
    if (num_of_rows < 0) return false;
    return erste_ergv_zeile();
}

bool CAuswertStammdaten::naechste_zeile()
{
    if (num_of_rows < 0) return false;
    return naechste_ergv_zeile();
}

void CAuswertStammdaten::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // Key cells come first, one per variation column and in the order of var_typ.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qulonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case kRegionskennung: value_vector.append(QString(k.netz_nr)); break;
        case kStandortkennung: value_vector.append(QString(k.spar)); break;
        // An unknown kind still adds an empty cell; without it the later values would slip one
        // column to the left.
        default: value_vector.append(QString()); break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}

// ---- the row action ----

CAuswertStammdaten::SZeilenschluessel CAuswertStammdaten::lies_zeilenschluessel(int zeile)
{
    SZeilenschluessel k;
    // Default for tables without an operator column; if there is one, its cell text replaces this
    // in the loop.
    k.evunummer = auswerteevu;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        const int art = var_typ[i];
        if (art == 1) k.evunummer = gib_ergv_zellentext(*this, zeile, i);
        if (art == kRegionskennung) k.regionskennung = gib_ergv_zellentext(*this, zeile, i);
        if (art == kStandortkennung) k.standortkennung = gib_ergv_zellentext(*this, zeile, i);
    }
    return k;
}

void CAuswertStammdaten::zeige_maske(int zeile)
{
    // A row whose record cannot be opened is answered with a beep.
    if (!oeffne_datensatz(lies_zeilenschluessel(zeile))) signalton();
}

// ---- the delete action ----

namespace {

// A question with "Ja" and "Nein" ("Nein" default and escape) through the
// list's dialog hook, else over the main widget.
bool frage_ja(const CQString& text)
{
    // The hook, when set, replaces the message box completely and its answer is returned as it is.
    const SStoelisteAnbindung& a = gib_stoeliste_anbindung();
    if (a.frage) return a.frage(gib_programmname(), text);
    return frage_ja_nein(gib_hauptwidget(), QMessageBox::Question, gib_programmname(), text);
}

void melde_kritisch(const CQString& text)
{
    const SStoelisteAnbindung& a = gib_stoeliste_anbindung();
    // With a hook the message goes there and no box appears; otherwise the box blocks until it is
    // closed.
    if (a.melde) {
        a.melde(2, gib_programmname(), text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

void zeige_status(const QString& text)
{
    if (QStatusBar* leiste = gib_statusleiste()) {
        // An empty text clears the bar, which loesche_zeile uses at the end of a deletion. Without
        // a status bar nothing happens.
        if (text.isEmpty())
            leiste->clearMessage();
        else
            leiste->showMessage(text);
    }
}

}  // namespace

CQString CAuswertStammdaten::gib_text_loeschen()
{
    return fstandorte ? CQString(tr("Lösche markierte Standortdatensätze"))
                      : CQString(tr("Lösche markierte Regionsdatensätze"));
}

// Works as a sequence of calls over faktionsstatus: a negative row opens it, the marked rows
// follow, and another negative row closes it. Status 0 means no sequence is open, 1 that the
// deletion was confirmed and 2 that it was declined. For three marked rows the opening call is -3,
// and the question then names 3.
void CAuswertStammdaten::loesche_zeile(int zeile)
{
    if (zeile < 0) {
        if (faktionsstatus == 0) {
            const QString text = (fstandorte ? tr("%1 markierte Standortdatensätze löschen?")
                                             : tr("%1 markierte Regionsdatensätze löschen?"))
                                     .arg(-zeile) +
                                 QLatin1Char('\n') +
                                 tr("ACHTUNG: Daten werden OHNE Sicherung in der Datenbank gelöscht !!!");
            if (frage_ja(CQString(text))) {
                faktionsstatus = 1;
                // Set back with each confirmed sequence, so the closing message counts the errors
                // of this one alone.
                ffehleranzahl = 0;
                setze_wartecursor(true);
            } else {
                // A status of its own for "declined": the row calls that follow do nothing, and
                // the next negative call closes the sequence instead of asking again.
                faktionsstatus = 2;
            }
            return;
        }
        // Remembered before the status is reset, because the error report below applies only to a
        // sequence that was confirmed.
        const bool gelaufen = faktionsstatus == 1;
        faktionsstatus = 0;
        setze_wartecursor(false);
        zeige_status(QString());
        if (gelaufen && ffehleranzahl >= 1) {
            zeige_protokollfenster();
            melde_kritisch(CQString((fstandorte ? tr("%1 Fehler beim Löschen der Standortdatensätze")
                                                : tr("%1 Fehler beim Löschen der Regionsdatensätze"))
                                        .arg(ffehleranzahl)));
        }
        return;
    }
    // Without a confirmed question no row gets past this point.
    if (faktionsstatus != 1) return;
    SLoeschsatz satz;
    // A row that no longer leads to a record gives a beep and is not counted as an error.
    if (!finde_loeschsatz(lies_zeilenschluessel(zeile), satz)) {
        signalton();
        return;
    }
    // Common start of the log lines below, so each refusal names the record it concerns.
    const QString was = fstandorte ? tr("Lösche Standortdatensatz '%1'").arg(satz.name)
                                   : tr("Löschen Regiondatensatz '%1'").arg(satz.name);
    // The right of the database layer, which checks it again when deleting.
    if (!CImport::darf_stammdaten_schreiben()) {
        CQCat::gib_instanz()->warn(CQString(was + tr(": keine Rechte")));
        ++ffehleranzahl;
        return;
    }
    // A record being edited is left alone; the refusal is logged and counted, and the remaining
    // rows can still be deleted.
    if (satz.in_bearbeitung) {
        CQCat::gib_instanz()->error(CQString(was + tr(": wird gerade bearbeitet")));
        ++ffehleranzahl;
        return;
    }
    zeige_status(fstandorte ? tr("Lösche Standortdatensatz '%1'").arg(satz.name)
                            : tr("Lösche Regiondatensatz '%1'").arg(satz.name));
    // An open window of the record is closed before the deletion. The function is optional and is
    // tested before the call.
    if (satz.schliesse_fenster) satz.schliesse_fenster();
    // A deletion the database refuses (locked meanwhile, no right, no
    // connection) is logged and counted.
    const CQString fehler = satz.loesche ? satz.loesche() : CQString(tr("nicht verfügbar"));
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(CQString(was + QStringLiteral(": ") + fehler));
        ++ffehleranzahl;
    }
}

// The instance is created on the first call and handed out by reference, so hooks set through one
// caller are seen by the others.
SStammdatenAnbindung& gib_stammdaten_anbindung()
{
    static SStammdatenAnbindung anbindung;
    return anbindung;
}
