// The G 410 event senders of the DVGW dialog and the yearly send of the
// events that need not be reported at once.
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "gas/dvgw/g410_ereignis.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"

#include <QLocale>
#include <QMessageBox>

// Builds the message for a house connection event and hands it to sende_g410_ereignis, the path
// shared by the three event senders. The last argument is true only here; the other two pass
// false. A null fault is ignored, which also keeps the builder from dereferencing it.
void CGasDVGWKonvert::sende_ereignis_hausanschluss(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    sende_g410_ereignis(*stoerung, QStringLiteral("MeldeEreignisHausanschluss"), CQString("Ereignis Hausanschluss"),
                        baue_ereignis_hausanschluss(*stoerung), true);
}

void CGasDVGWKonvert::sende_ereignis_kundenanlage(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    sende_g410_ereignis(*stoerung, QStringLiteral("MeldeEreignisKundenanlage"), CQString("Ereignis Kundenanlage"),
                        baue_ereignis_kundenanlage(*stoerung), false);
}

void CGasDVGWKonvert::sende_ereignis_gastechnische_anlage(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    sende_g410_ereignis(*stoerung, QStringLiteral("MeldeEreignisGasTechnischeAnlage"),
                        CQString("Ereignis Gastechnische Anlage"), baue_ereignis_gastechnische_anlage(*stoerung),
                        false);
}

// Bulk send from the dialog. Both dates are emptied and written out before anything is sent, so a
// send that fails or is broken off leaves no old date behind that would look like a success.
void CGasDVGWKonvert::SendeEreignisHausanschluss_slot()
{
    fdatum_ereignis_hal = CQString();
    fdatum_status = CQString();
    schreibe_statusdatei();
    if (fansprech_name.isEmpty() || fansprech_telefon.isEmpty()) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                              tr("Es fehlen die Angaben Name/Telefon des Ansprechpartners für die DVGW!"),
                              QMessageBox::Ok);
        return;
    }
    // The time is invalid when an event failed or when nothing was sent; the date then stays empty
    // and the second write saves it that way.
    const CZeitVDN letztes = sende_nicht_sofort_meldepflichtige_ereignisse(*this);
    if (!letztes.ist_ungueltig())
        fdatum_ereignis_hal = CQString(QLocale::system().toString(letztes.gib_qdatetime(), QLocale::ShortFormat));
    schreibe_statusdatei();
}

// No button leads here: these events are sent one by one from the fault.
void CGasDVGWKonvert::SendeEreignisGasTechnischeAnlage_slot() {}
void CGasDVGWKonvert::SendeEreignisKundenanlage_slot() {}

namespace {

// Used by both the checking and the sending pass, so that they see the same faults.
bool ist_ausgewaehlt(const CGasStoerung& s, int jahr, const CQString& betrieb)
{
    return s.gib_schluessel().gib_jahr() == jahr && s.gib_schluessel().gib_evunummer() == betrieb;
}

// Stores a sent fault with its report date; false when sending must stop.
bool speichere_gesendete(CGasStoerung& s, const CZeitVDN& datum, QString& bericht)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    // True means that the run may go on with the next event. Without a database the sent event
    // cannot be stored, but that is only noted in the report.
    if (!db) {
        bericht += QStringLiteral("  ") + QCoreApplication::translate("CGasDVGWKonvert", "Datenbank nicht verbunden !")
                   + QLatin1Char('\n');
        return true;
    }
    bool gelockt = false;
    bool geaendert = false;
    // An empty text means that the call itself worked; only then do the two flags tell whether
    // another user holds the fault or has changed it.
    const CQString fehler = db->lock_in_db(s, gelockt, geaendert);
    if (!fehler.isEmpty()) {
        bericht += QStringLiteral("  ") + fehler + QLatin1Char('\n');
        return true;
    }
    if (gelockt) {
        bericht += QStringLiteral("  ")
                   + QCoreApplication::translate("CGasDVGWKonvert", "Diese Störung wird gerade bearbeitet von '%1' !\n")
                         .arg(s.gib_string(e_gs_s_aktuellanwender));
        return false;
    }
    // The copy in memory is out of date. It is read again instead of being saved, so the other
    // user's changes are not overwritten, and false ends the run.
    if (geaendert) {
        bericht += QStringLiteral("  ")
                   + QCoreApplication::translate("CGasDVGWKonvert", "Diese Störung ist modifiziert worden von '%1'\n")
                         .arg(s.gib_string(e_gs_s_aktuellanwender));
        const CQString lesefehler = db->read_from_db(s);
        if (!lesefehler.isEmpty()) bericht += QStringLiteral("  ") + lesefehler + QLatin1Char('\n');
        return false;
    }
    // The fields are set only after the lock has been obtained and the fault is known to be
    // unchanged. Date of change and user are updated along with the report date, so the save is
    // recorded under the current user.
    s.setze_zeit(e_gs_v_mdvgw, datum);
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    s.setze_zeit(e_gs_v_aktuelldatum, jetzt);
    s.setze_string(e_gs_s_aktuellanwender, gib_anwender());
    const CQString speicherfehler = db->save_in_db(s, true);
    if (!speicherfehler.isEmpty()) bericht += QStringLiteral("  ") + speicherfehler + QLatin1Char('\n');
    return true;
}

}  // namespace

// Works in two passes: the first checks the selected faults, the second sends, and only if the
// first found nothing wrong. Returns the report time of the last event sent, or an invalid time
// after any error. Example: of three events the second is refused; the first stays sent, the third
// is not tried, and the result is invalid.
CZeitVDN sende_nicht_sofort_meldepflichtige_ereignisse(CGasDVGWKonvert& dialog)
{
    const int jahr = dialog.fjahr.toInt();
    const CQString betrieb = dialog.fbetriebsnummer;
    int anzahl = 0;
    bool fehler = false;
    QString bericht;
    CZeitVDN letztes;

    // A copy: a fault read again must not disturb the walk.
    const std::vector<CGasStoerung*> stoerungen = CGasStoerung::geladene_stoerungen();
    for (CGasStoerung* s : stoerungen) {
        if (!s || !ist_ausgewaehlt(*s, jahr, betrieb)) continue;
        ++anzahl;
        CQString befund;
        // False means a faulty event here, the opposite of plausi_dvgw_netz, which returns true
        // for a faulty net. The loop does not stop at the first finding, so the report names each
        // faulty event.
        if (!plausi_dvgw(*s, befund, false, false, true)) {
            fehler = true;
            bericht += QStringLiteral("\nEreignis ist fehlerhaft:%1\n").arg(s->gib_netznummer_und_nummer());
            // The findings contain the written characters backslash and n, not real line breaks;
            // each double pair becomes one line break.
            bericht += QString(befund).replace(QStringLiteral("\\n\\n"), QStringLiteral("\n"));
        }
    }

    for (CGasStoerung* s : stoerungen) {
        if (!s || !ist_ausgewaehlt(*s, jahr, betrieb)) continue;
        // Leaves at the first selected fault, so the notice appears once in the report and nothing
        // is sent.
        if (fehler) {
            bericht += QStringLiteral(
                "\n\nMindestens ein Ereignis ist fehlerhaft, daher kann keine Meldung an den DVGW erfolgen!");
            break;
        }
        // Sends only faults relevant to the DVGW that do not fall under ist_dvgw_relevant_g410a
        // and do count as accident type 10. Faults skipped here are still included in anzahl.
        if (!s->gib_bool(e_gs_b_DVGWrelevant) || s->ist_dvgw_relevant_g410a() || !s->ist_unfallart_10_relevant())
            continue;
        // The result is kept outside this function; without the reset the acceptance of the
        // previous event could be taken for that of this one.
        setze_g410_ereignis_ergebnis_zurueck();
        dialog.sende_dvgw_ereignis(s);
        // Only an accepted send counts: a refused one keeps the old date and
        // a dispatch without access sends nothing.
        const bool gesendet = war_g410_ereignis_angenommen();
        letztes = s->gib_zeit(e_gs_v_mdvgw);
        const QString referenz = s->gib_netznummer_und_nummer();
        if (gesendet) {
            bericht += QStringLiteral("Gesendet Ereignis %1\n").arg(referenz);
        } else {
            bericht += QStringLiteral("FEHLER bei Ereignis %1\n").arg(referenz);
            fehler = true;
        }
        // Stored at once, event by event, so that a later failure does not lose the report dates
        // of the events already sent. Only a fault with the lock flag set and with write
        // permission is saved.
        if (s->gib_bool(e_gs_b_lock) && s->hat_schreibrecht() && !speichere_gesendete(*s, letztes, bericht))
            fehler = true;
        if (fehler) break;
    }

    // Counts the selected faults and not the sent ones, so the report box also opens when the
    // filter let none of them through.
    if (anzahl >= 1) {
        auto* box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
        box->setModal(true);
        box->haenge_text_an(CQString(bericht));
        box->setze_icon(fehler ? QMessageBox::Critical : QMessageBox::Information);
        box->neue_titelzeile(CQString("Senden NICHT sofort meldepflichtige Ereignisse"));
        // Goes back to the start after the text has been appended, so that a long report opens at
        // its first line.
        box->bewege_cursor(QTextCursor::Start, false);
        box->resize(900, 300);
        box->exec();
    } else {
        QMessageBox::information(gib_hauptwidget(), QCoreApplication::translate("CGasDVGWKonvert", "Orvesta"),
                                 QCoreApplication::translate("CGasDVGWKonvert", "Keine Ereignisse vorhanden!"),
                                 QMessageBox::Ok);
    }
    return fehler ? CZeitVDN() : letztes;
}
