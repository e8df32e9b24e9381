// The fault-location correction per network: construction, columns, the
// run, the row action and the action "Korrektur".
#include "zevav/evaluations/causwert_k_netz_fe.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ctable.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/causwthread.h"
#include "zevav/evaluations/katalog_fehlerorte.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QThread>

#include <exception>
#include <functional>

ORV_KLASSE_DEF(CAuswert_k_netz_fe, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(12, CAuswert_k_netz_fe)

namespace {

constexpr int kSparteStrom = 0;
constexpr int32_t kBetreiber = 67;
constexpr int32_t kAlterCode = 258;   // evall_fFEcod
constexpr int32_t kNeuerCode = 296;   // evall_fFEcod_n
constexpr int kAlleUrsachen = 58;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/k_netz_fe";

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }


void melde(int typ, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString("action_in_thread"), CQString(text));
}

bool frage(const CQString& text)
{
    if (gib_stoeliste_anbindung().frage) return gib_stoeliste_anbindung().frage(gib_programmname(), text);
    return frage_ja_nein(gib_hauptwidget(), QMessageBox::Question, gib_programmname(), text);
}

}  // namespace

CAuswert_k_netz_fe::CAuswert_k_netz_fe(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    ergall.append(Ergebnis(kBetreiber, false));
    ergall.append(Ergebnis(kAlterCode, true));
    ergall.append(Ergebnis(kNeuerCode, true));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    loesche_auswahl();
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswert_k_netz_fe::~CAuswert_k_netz_fe() = default;

// ---- columns ----

CQString CAuswert_k_netz_fe::gib_spaltenueberschrift_id(int32_t id)
{
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    // The column holds the operator's name: the heading of that network value.
    if (id == kBetreiber) return gib_wertname(static_cast<uint32_t>(id));
    return gib_spalten_ueberschrift(id);
}

int CAuswert_k_netz_fe::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return erg_typ[i] == kBetreiber ? -1 : gib_wert_nachkommastellen(erg_typ[i]);
}

CQString CAuswert_k_netz_fe::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswert_k_netz_fe::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- the run ----

CQString CAuswert_k_netz_fe::gib_neuen_code(int gruppe, const CQString& alter_code)
{
    switch (gruppe) {
    case 0: return CQString("03H");
    case 1:
    case 2:
        // Without a third character there is no code to propose.
        if (alter_code.size() < 3) return CQString();
        return CQString(QString::fromLatin1(gruppe == 1 ? "T7" : "17") + alter_code.at(2));
    default: return CQString();
    }
}

bool CAuswert_k_netz_fe::auswerten()
{
    fehlermeldungen.clear();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    for (int id : {2, 1, 5, 3}) fuege_gruppierung_ein(id, -1);
    setze_spannungs_gruppe(false);
    for (int id : {9, 18}) fuege_gruppierung_ein(id, -1);
    fawschluessel.spgruppe = NICHT_GESETZT;
    fawschluessel.evunummer = CQString();
    fawschluessel.jahr = 0;
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.upar = 0;
    fawschluessel.spar = CQString("?");
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    bool abgebrochen = false;

    const std::vector<CNetzZeiger> netze(gib_netzliste().begin(), gib_netzliste().end());
    for (const CNetzZeiger& basis : netze) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
        if (!netz) continue;
        bool geeignet = false;
        CASchluessel schluessel = pruefe_netz(netz.get(), geeignet, true);
        if (!geeignet || netz->ist_schema_a()) continue;
        schluessel.netz_nr = netz->gib_schluessel_wert().netz_nr;
        const CQString betreibername = gib_katalogtext(netz->gib_schluessel_wert().evunummer);

        for (CStoerung* st : netz->gib_stoerungen(kAlleUrsachen)) {
            if (abgebrochen) break;
            if (!st || !darf_stoerung_auswerten(st)) continue;
            if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) continue;
            schluessel.spar = CAuswertBNAStoe::gib_stoerungsnummer_text(*st);
            const std::vector<CVDNFehlerort*> orte = st->gib_fehlerorte();
            int n = 0;
            try {
                for (CVDNFehlerort* fe : orte) {
                    if (ist_abgebrochen()) {
                        abgebrochen = true;
                        break;
                    }
                    ++n;
                    if (!fe) continue;
                    const CQString alt(QString::fromLatin1(fe->gib_vdn_code().c_str()));
                    CQString neu;
                    if (fe->ist_kabel()) {
                        if (pruefe_kabel_grundgesamtheit(*fe, netz)) neu = gib_neuen_code(0, alt);
                    } else if (fe->ist_ortsnetzstation()) {
                        if (pruefe_stations_grundgesamtheit(*fe, netz)) neu = gib_neuen_code(1, alt);
                    } else if (fe->ist_schaltanlage()) {
                        if (pruefe_schaltanlagen_grundgesamtheit(*fe, netz)) neu = gib_neuen_code(2, alt);
                    }
                    if (neu.isEmpty()) continue;
                    schluessel.upar = n;
                    std::vector<QVariant> zeile(static_cast<size_t>(erg_typ.size()));
                    for (int k = 0; k < erg_typ.size(); ++k) {
                        switch (erg_typ[k]) {
                        case kBetreiber: zeile[static_cast<size_t>(k)] = QString(betreibername); break;
                        case kAlterCode: zeile[static_cast<size_t>(k)] = QString(alt); break;
                        case kNeuerCode: zeile[static_cast<size_t>(k)] = QString(neu); break;
                        default: break;
                        }
                    }
                    ergv[schluessel] = std::move(zeile);
                }
            } catch (const std::exception& e) {
                melde_stoerung(st, klassen_id(), CQString("auswerten"), CQString(QString::fromUtf8(e.what())));
            } catch (const CFehler& e) {
                melde_stoerung(st, klassen_id(), CQString("auswerten"), CQString(QString::fromStdString(e.gib_text())));
            }
        }
        if (abgebrochen) break;
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

// ---- rows ----

void CAuswert_k_netz_fe::fuelle_zeile() { CAuswertErrlist::fuelle_ergv_zeile(*this); }

void CAuswert_k_netz_fe::zeige_maske(int zeile)
{
    CStoerung* stoerung = CAuswertBNAStoe::suche_stoerung_zeile(*this, zeile);
    if (stoerung && gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(stoerung);
}

// ---- the action ----

CQString CAuswert_k_netz_fe::gib_text_aktion() { return CQString(tr("Korrektur")); }

CQString CAuswert_k_netz_fe::gib_tipp_aktion() { return CQString(tr("Korrektur der Fehlerorte")); }

void CAuswert_k_netz_fe::fuehre_aktion_aus()
{
    // The window's button calls on the GUI thread, the job dialog's worker
    // on its own.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        action_in_thread(faktionslog);
    else
        aktion();
}

bool CAuswert_k_netz_fe::sammle_korrekturen(std::vector<SFeKorrektur>& zeilen, CQString& meldung)
{
    zeilen.clear();
    const int alt = erg_typ.indexOf(kAlterCode);
    const int neu = erg_typ.indexOf(kNeuerCode);
    if (alt < 0 || neu < 0) {
        meldung = CQString(tr("Die Spalten alter und neuer Fehlercode müssen aktiviert sein !"));
        return false;
    }
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    if (!control) {
        meldung = CQString(tr("Interner Fehler: mycontrol ist NULL !"));
        return false;
    }
    CBasisAuswertungPresentation* fenster = control->fpresentation.data();
    if (!fenster) {
        meldung = CQString(tr("Interner Fehler: fpresentation ist NULL !"));
        return false;
    }
    CTable* tabelle = fenster->gib_tabelle();
    if (!tabelle) {
        meldung = CQString(tr("Interner Fehler: my_tab ist NULL !"));
        return false;
    }
    const bool ledravon = gib_ovmisc_kundenversion() == 33;
    const int anzahl = tabelle->rowCount();
    for (int r = 0; r < anzahl; ++r) {
        SFeKorrektur z;
        z.evunummer = auswerteevu;
        z.jahr = static_cast<uint32_t>(auswertejahr);
        for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
            const CQString text = tabelle->gib_zellen_text(r, i);
            switch (var_typ[i]) {
            case 1: z.evunummer = text; break;
            case 2: z.jahr = static_cast<uint32_t>(QString(text).trimmed().toInt(nullptr, 10)); break;
            case 5: z.netz_nr = text; break;
            case 9: z.nummer = text; break;
            case 18: z.position = QString(text).trimmed().toInt(nullptr, 10); break;
            default: break;
            }
        }
        z.alter_code = tabelle->gib_zellen_text(r, var_col + alt);
        z.neuer_code = tabelle->gib_zellen_text(r, var_col + neu);
        if (ledravon) z.nummer = CAuswertBNAStoe::entferne_nummernzusatz(z.nummer);
        zeilen.push_back(z);
    }
    return true;
}

void CAuswert_k_netz_fe::aktion()
{
    if (!frage(CQString(tr("Sollen Störungsdaten geändert werden ?")))) return;
    fkorrekturmeldung = CQString();
    sammle_korrekturen(fkorrekturen, fkorrekturmeldung);
    {
        // The job dialog deletes itself when it is closed.
        QPointer<CAuswThread> dialog = new CAuswThread(gib_hauptwidget());
        dialog->setze_auswertung(this);
        faktionslog = dialog.data();
        int typ = AUSWJOB_AKTION;
        dialog->starte_arbeit(typ);
        dialog->setWindowTitle(tr("Korrektur Fehlerorte"));
        dialog->exec();
        faktionslog = nullptr;
        delete dialog.data();
    }
    fkorrekturen.clear();
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    if (control && control->fpresentation) control->fpresentation->differenzierung_geaendert();
}

namespace {

// What the GUI thread tells the worker of one row's fault.
struct SStoerungsstand {
    CStoerung* stoerung = nullptr;
    bool darf_schreiben = false;
    int id = -1;
    QString schluessel;
};

}  // namespace

void CAuswert_k_netz_fe::action_in_thread(CQLogBase* log)
{
    CQCat::gib_instanz()->info(CQString(tr("Korrektur Fehlerorte")));
    if (log) {
        log->schreibe_titelzeile(CQString(tr("Korrektur Fehlerorte bei fehlender GG")));
        log->neue_textzeile(CQString(tr("Korrektur aller FE mit GG sonstige")), 0);
    }
    if (!fkorrekturmeldung.isEmpty()) {
        if (log) log->neue_textzeile(fkorrekturmeldung, 0);
        return;
    }
    const bool datenbank = mit_datenbank();
    for (const SFeKorrektur& z : fkorrekturen) {
        // Between rows no lock is held: a cancel leaves nothing locked.
        if (ist_abgebrochen()) {
            melde(E_WARNUNG, tr("Korrektur abgebrochen"));
            return;
        }
        SStoerungsstand stand;
        fuehre_im_gui_thread_aus([&] {
            stand.stoerung = finde_stoerung(z.netz_nr, z.evunummer, z.jahr, z.nummer);
            if (!stand.stoerung) return;
            stand.darf_schreiben = stand.stoerung->ist_schreibrechte();
            stand.id = stand.stoerung->gib_iddatenbank();
            stand.schluessel = stand.stoerung->gib_schluessel_text();
        });
        if (!stand.stoerung) continue;
        if (!stand.darf_schreiben) {
            melde(E_WARNUNG, tr("Keine Schreibrechte !"));
            return;
        }
        bool gesperrt = false;
        if (datenbank) {
            bool gelockt = false;
            bool modifiziert = false;
            // The server checks the write right and the lock holder.
            const CQString fehler = CSessionVars::gib_instanz().ist_client_modus()
                                        ? CImport::o2_client_lockStoerung(stand.id, gelockt, modifiziert)
                                        : CQString("--");
            if (!fehler.isEmpty()) {
                melde(E_WARNUNG, fehler);
                return;
            }
            if (gelockt || modifiziert) {
                melde(E_WARNUNG, tr("Störung %1 modifiziert oder gelockt !").arg(stand.schluessel));
                return;
            }
            gesperrt = true;
        }
        // The record is changed and written on the GUI thread; the lock of
        // this row goes again whatever happens.
        bool geaendert = false;
        CQString schreibfehler;
        const auto aendere = [&] {
            CStoerung* st = finde_stoerung(z.netz_nr, z.evunummer, z.jahr, z.nummer);
            if (st != stand.stoerung) return;
            CVDNFehlerort* ort = st->gib_fehlerort_nr(z.position);
            if (!ort) return;
            const std::string vorher = ort->gib_vdn_code();
            melde(E_INFO, tr("Kor. %1 FE %5: %2 in %3")
                              .arg(stand.schluessel, QString(z.alter_code), QString(z.neuer_code),
                                   QString::number(z.position)));
            ort->setze_vdn_code(z.neuer_code.toLatin1().toStdString(), true);
            if (datenbank) {
                schreibfehler = CImport::o2_client_SchreibeStoerung(*st, false, -1, true);
                // Not stored: the record in memory keeps what the database has.
                if (!schreibfehler.isEmpty())
                    ort->setze_vdn_code(vorher, true);
                else
                    geaendert = true;
            } else {
                st->setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
                st->setze_userletzteaenderung(gib_anwender());
                geaendert = true;
            }
        };
        fuehre_im_gui_thread_aus([&] {
            // Nothing may escape the GUI thread's call: the lock below must go.
            try {
                aendere();
            } catch (const CFehler& e) {
                schreibfehler = CQString(QString::fromStdString(e.gib_text()));
            } catch (const std::exception& e) {
                schreibfehler = CQString(QString::fromUtf8(e.what()));
            } catch (...) {
                schreibfehler = CQString(tr("Fehler bei der Korrektur"));
            }
        });
        if (!schreibfehler.isEmpty()) melde(E_WARNUNG, schreibfehler);
        // A written fault was released by the save; otherwise release it here.
        if (gesperrt && (!geaendert || !schreibfehler.isEmpty())) {
            const CQString frei = CZevavFassade::gib_instanz().loescheLockStoerung(stand.id);
            if (!frei.isEmpty()) melde(E_WARNUNG, frei);
        }
    }
}
