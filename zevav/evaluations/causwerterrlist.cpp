// The fault error list: construction, headings, the run, the rows, the row
// action and the server conversion; the pieces shared with the network
// error list.
#include "zevav/evaluations/causwerterrlist.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/widgets/ctable.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/vdncodes.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <algorithm>
#include <exception>
#include <iterator>

// Lists the faults in memory that fail an active plausibility check, one row per message. The
// constructor fixes the offered columns and key variations; auswerten() then checks a copy of each
// fault and stores the rows in ergv under a CASchluessel. Ids in erg_typ below fstatusbasis are
// value columns, ids from there on stand for check classes, and headings, formats and cells all
// depend on that border. fuelle_zeile() reads the row at ergv_it back as key cells followed by
// values. The static helpers work on the evaluation passed in, so another error list can use them
// for its own rows.
ORV_KLASSE_DEF(CAuswertErrlist, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(10, CAuswertErrlist)

namespace {

constexpr int kSparteStrom = 0;
constexpr int32_t kFehlertext = 83;      // evall_errtxt
constexpr int32_t kBeginn = 99;          // evall_TA
constexpr int32_t kEinsatz = 127;        // evall_vadroeinsatz
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Errlist";

// Checks against the counter and the container size separately, because the two are kept apart and
// either may be the smaller one.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CAuswertErrlist::CAuswertErrlist(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);

    ergall.clear();
    if (gib_ovmisc_kundenversion() == 1) {
        ergall.append(Ergebnis(kEinsatz, true));
        ergall.append(Ergebnis(kBeginn, true));
    }
    ergall.append(Ergebnis(kFehlertext, true));
    // The status ids begin directly after the highest value column id, so they cannot collide with
    // one. Customer version 1 offers 127, 99 and 83 and gets base 128; the others offer only 83
    // and get 84.
    int32_t hoechste = 0;
    for (const Ergebnis& e : ergall) hoechste = std::max(hoechste, static_cast<int32_t>(e.first));
    fstatusbasis = hoechste + 1;
    for (int klasse : gib_plausiklassen()) {
        // A left-out class leaves a gap in the ids instead of moving the later ones: class 2 is
        // always fstatusbasis + 2. Subtracting the base therefore gives the class back.
        if (klasse < 0 || klasse > 3 || !ist_in_steuerliste(klasse)) continue;
        ergall.append(Ergebnis(fstatusbasis + klasse, false));
    }
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    for (int id : {1, 5, 4, 9}) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned>(id)), true, id, 0, CQString(), CQString());
        markiere_variante(id);
    }
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertErrlist::~CAuswertErrlist() = default;

// ---- headings and formats ----

CQString CAuswertErrlist::gib_statusueberschrift(int32_t id)
{
    // Turns the id back into its class, for example 130 with base 128 into class 2. A class
    // without a name still gets a readable heading, "?pn?-Status".
    QString name = gib_plausiklassen_name(id - fstatusbasis);
    if (name.isEmpty()) name = QStringLiteral("?pn?");
    return CQString(name + QStringLiteral("-") + tr("Status"));
}

CQString CAuswertErrlist::gib_spaltenueberschrift_id(int32_t id)
{
    // A heading made for this evaluation wins over the general column heading. Status ids belong
    // to no fixed catalogue entry, so their heading is built from the class name.
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    if (id < fstatusbasis) return gib_spalten_ueberschrift(id);
    return gib_statusueberschrift(id);
}

int CAuswertErrlist::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    const int32_t id = erg_typ[i];
    // Status cells hold text, so they report -1 instead of a number of decimal places.
    if (id >= fstatusbasis) return -1;
    return gib_wert_nachkommastellen(id);
}

CQString CAuswertErrlist::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertErrlist::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- the run ----

QStringList CAuswertErrlist::teile_meldungen(const QString& text)
{
    // The end mark is four characters, a backslash and an n twice, and not two real line feeds.
    // With it, "A\n\nB\n\n" in that spelling becomes the two parts A and B.
    static const QString marke = QStringLiteral("\\n\\n");
    QString t = text;
    // Without removing the last mark first, each text would end in an empty part and so in an
    // empty row. An empty text still gives one empty part, so a failed fault without a message
    // keeps a row.
    if (t.endsWith(marke)) t.chop(marke.size());
    t.replace(marke, QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

// Filters each fault by its network and rights, checks a copy, and writes one row per message when
// an active class failed. Cancelling ends the loop but still sets num_of_rows, so the rows made so
// far can be shown.
bool CAuswertErrlist::auswerten()
{
    fehlermeldungen.clear();
    fawschluessel = bilde_schluessel_aus_einstellungen(true);
    baue_spalten();
    ergv.clear();
    // Clearing the rows leaves an iterator to one of them dangling, so the row position is put to
    // the end as well.
    ergv_it = ergv.end();
    num_of_rows = 0;
    int64_t n = 0;

    const bool kunde_1 = gib_ovmisc_kundenversion() == 1;
    // The begin is delivered as finished text only when all three conditions hold; otherwise the
    // cell gets a date-time value.
    const bool zeit_als_text = kunde_1 && ist_oracle() && gib_zeitformat() == 2;
    bool abgebrochen = false;

    // A copy: the GUI thread may load faults meanwhile.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st || !darf_stoerung_auswerten(st)) continue;
        const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_gg();
        if (!netz) continue;
        const CSchluessel netzschluessel = netz->gib_schluessel_wert();
        bool passt = false;
        CASchluessel schluessel = bilde_auswertungsschluessel(netzschluessel, st->ist_netz_schema_a(), passt);
        if (!passt) continue;
        if (kunde_1 && !st->ist_schreibrechte()) continue;
        // These three are set from the network and the fault whatever the chosen key variations
        // gave, so each row names its own fault.
        schluessel.spgruppe = static_cast<int32_t>(netzschluessel.spgruppe);
        schluessel.netz_nr = netzschluessel.netz_nr;
        schluessel.spar = CAuswertBNAStoe::gib_stoerungsnummer_text(*st);

        // The check runs on a copy: the shared record (its check status, its
        // write protection) stays as it is, whatever thread this runs on.
        // The check also sets the program-wide read-only state from the
        // record it checks; it is put back after each check.
        CQString meldungen;
        std::map<int, bool> ergebnis;
        const bool schreibschutz = ist_programm_schreibgeschuetzt();
        bool geprueft = false;
        // The exceptions are caught per fault: a check that throws is reported and costs only this
        // fault its rows, and the run goes on.
        try {
            CStoerung kopie(*st);
            kopie.setze_gg(netz);
            kopie.setze_iddatenbank(st->gib_iddatenbank());
            kopie.setze_schreibstatus(!st->ist_schreibgeschuetzt());
            ergebnis = kopie.pruefe_plausibilitaet(meldungen, false);
            geprueft = true;
        } catch (const std::exception& e) {
            melde_stoerung(st, klassen_id(), CQString("auswerten"), CQString(QString::fromUtf8(e.what())));
        } catch (...) {
            melde_stoerung(st, klassen_id(), CQString("auswerten"), CQString(tr("Fehler bei der Prüfung")));
        }
        // Both handlers fall through to this line, so the state is also put back after a check
        // that threw.
        setze_programm_schreibgeschuetzt(schreibschutz);
        if (!geprueft) continue;
        bool fehlerhaft = false;
        // A failed class counts only when the control list contains it. With class 0 passed and
        // class 2 failed, the fault is listed only if class 2 is active.
        for (const auto& [klasse, bestanden] : ergebnis)
            if (!bestanden && ist_in_steuerliste(klasse)) fehlerhaft = true;
        if (!fehlerhaft) continue;

        for (const QString& zeile : teile_meldungen(meldungen)) {
            // Cells not filled below stay invalid QVariants. The vector has one cell per shown
            // column, the width pruefe_zeilenbreite() demands.
            std::vector<QVariant> werte(static_cast<size_t>(erg_typ.size()));
            for (int k = 0; k < erg_typ.size(); ++k) {
                const int32_t id = erg_typ[k];
                QVariant& zelle = werte[static_cast<size_t>(k)];
                if (id >= fstatusbasis) {
                    // The cell stays an empty text when the class is not active or the check
                    // returned no result for it, so "ok" appears only for a class that was really
                    // checked.
                    zelle = QString(QLatin1String(""));
                    const int klasse = id - fstatusbasis;
                    if (!ist_in_steuerliste(klasse)) continue;
                    const auto it = ergebnis.find(klasse);
                    if (it != ergebnis.end()) zelle = it->second ? tr("ok") : tr("Fehler");
                    continue;
                }
                // Only columns of record level 0 are filled here; others keep an empty cell but
                // still take their place.
                if (gib_datensatzebene(id) != 0) continue;
                switch (id) {
                case kFehlertext:
                    zelle = zeile;
                    ++n;
                    break;
                case kBeginn:
                    if (st->gib_ta().ist_ungueltig()) break;
                    if (zeit_als_text)
                        zelle = QString::fromStdString(st->gib_ta().gib_datum_zeit_text(true, false, true));
                    else
                        zelle = st->gib_ta().gib_qdatetime();
                    break;
                case kEinsatz: {
                    const int einsatz = st->gib_vadroideinsatz();
                    // -1 means no entry and gives an empty text. A key without a text shows its
                    // number instead, so the value is not lost.
                    if (einsatz == -1) {
                        zelle = QString(QLatin1String(""));
                        break;
                    }
                    const QString gruppe = gib_schluesseltext(einsatz);
                    zelle = gruppe.isEmpty() ? QString::number(einsatz) : gruppe;
                    break;
                }
                default: break;
                }
            }
            schluessel.seq = n;
            ergv[schluessel] = std::move(werte);
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

// ---- rows ----

void CAuswertErrlist::fuelle_ergv_zeile(CAuswertungen& a)
{
    // Key cells come first, in the order of var_typ, then the values in the order of erg_typ. With
    // the iterator at the end the vector stays empty.
    a.value_vector.clear();
    if (a.ergv_it == a.ergv.end()) return;
    const CASchluessel& k = a.ergv_it->first;
    // A new key column type needs its own case: the default adds no cell, and the values behind it
    // would then move one place to the left.
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i) {
        switch (a.var_typ[i]) {
        case 0: a.value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: a.value_vector.append(QString(k.evunummer)); break;
        case 2: a.value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: a.value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: a.value_vector.append(QString(k.netz_nr)); break;
        case 9: a.value_vector.append(QString(k.spar)); break;
        case 18: a.value_vector.append(static_cast<uint>(k.upar)); break;
        default: break;
        }
    }
    for (const QVariant& wert : a.ergv_it->second) a.value_vector.append(wert);
}

void CAuswertErrlist::fuelle_zeile() { fuelle_ergv_zeile(*this); }

// Values are read by position, so a row of another width would show its cells under wrong
// headings. Such rows are erased, and erase() returns the next row to go on with.
bool CAuswertErrlist::pruefe_zeilenbreite(CAuswertungen& a)
{
    const size_t breite = static_cast<size_t>(a.erg_typ.size());
    bool alle = true;
    for (auto it = a.ergv.begin(); it != a.ergv.end();) {
        if (it->second.size() == breite) {
            ++it;
            continue;
        }
        alle = false;
        it = a.ergv.erase(it);
    }
    // The current row may be among the erased ones, so the position is reset. The row count is
    // only ever lowered: 10 announced rows with 2 dropped become 8.
    a.ergv_it = a.ergv.end();
    a.num_of_rows = std::min(a.num_of_rows, static_cast<int>(a.ergv.size()));
    return alle;
}

void CAuswertErrlist::zeige_maske(int zeile)
{
    CStoerung* stoerung = CAuswertBNAStoe::suche_stoerung_zeile(*this, zeile);
    // Opening needs both a fault found for the row and an installed handler; without either, the
    // action does nothing.
    if (stoerung && gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(stoerung);
}

// ---- server conversion ----

void CAuswertErrlist::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Touching the submessage is enough to select the case "errlist", even with no field set. The
    // receiver recognises the evaluation by it.
    anfrage->mutable_errlist();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertErrlist::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // Tested before the base reads anything, so an answer for another evaluation leaves the
    // present rows untouched.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kErrlist) {
        qDebug() << "Typ der Auswertung falsch in CAuswertErrlist::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
    // The width can only be tested after the base has taken over columns and rows. Misfits cost a
    // warning, and the remaining rows stay usable.
    if (!pruefe_zeilenbreite(*this))
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("rpcDeserialize"),
                              CQString(tr("Zeilen mit falscher Spaltenzahl verworfen")));
}
