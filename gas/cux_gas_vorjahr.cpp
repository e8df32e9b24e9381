// The previous year's nets and odorisation records copied into a new report
// year, each copy stored in the gas database.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cgasrechte.h"
#include "gas/cux_gas_befehle_intern.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <QWidget>

using gasbefehl::tr;

namespace {

// Type 2 goes to the error log and other values go to the information log; this code uses 5 for
// those. The place names the operation in the entry.
void eintrag(int typ, const char* ort, const QString& text)
{
    if (typ == 2)
        gasbefehl::fehler(text, ort);
    else
        gasbefehl::info(text, ort);
}

CZeitVDN jetzt()
{
    CZeitVDN zeit;
    zeit.setze_jetzt();
    return zeit;
}

// Year and grant right; false after the error entry or the box.
bool darf_kopieren(int jahr, const char* ort, const QString& ohne_recht)
{
    // Year 0 is the one value refused here; the source year is computed later as jahr - 1.
    if (jahr == 0) {
        eintrag(2, ort, tr("Ungültige Jahreszahl %1").arg(jahr));
        return false;
    }
    if (pruefe_recht_b_grant()) return true;
    // The caller holds a wait cursor, which is switched off before the box so that the user gets a
    // normal pointer to answer it.
    setze_wartecursor(false);
    gasbefehl::hinweis(QString(), ohne_recht);
    return false;
}

// Only when the tree is there and shown.
void baue_baeume_neu(CUX_Gas& modul)
{
    CGasDatenDock* dock = modul.gib_datendock();
    if (!dock || !dock->gib_dockwidget()) return;
    QWidget* haupt = modul.gib_qt_hauptfenster();
    if (haupt && !dock->gib_dockwidget()->isVisibleTo(haupt)) return;
    dock->fuelle_baeume();
}

}  // namespace

// Copies the nets of jahr - 1 into jahr: for 2024 the sources are the nets of 2023. A net that is
// being edited, already exists or cannot be built is logged and skipped, and the loop goes on. A
// failed create_in_db ends the whole run instead; copies stored before it are kept.
void CUX_Gas::KopiereNetze(int jahr)
{
    static const char* const ort = "KopiereNetze";
    gasbefehl::CWartecursor cursor;
    if (!darf_kopieren(jahr, ort, tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"))) return;
    // The sources are held in a vector of their own, so nets added by neuesNetz during the loop do
    // not change what is being walked.
    const std::vector<CGasNetz*> quellen = CGasNetze::gib_netze_jahr(jahr - 1);
    if (quellen.empty()) {
        eintrag(5, ort, tr("Keine Netze im Jahr %1 gefunden !").arg(jahr - 1));
        return;
    }
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    for (CGasNetz* quelle : quellen) {
        const QString alter_name = quelle->gib_name(3);
        if (gasbefehl::ist_in_bearbeitung(*this, quelle)) {
            eintrag(5, ort,
                    tr("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(alter_name));
            continue;
        }
        CGasSchluessel schluessel(quelle->gib_schluessel());
        // The observer is detached before the year is changed, so changing this working key does
        // not notify an observer that came over with the source's key.
        schluessel.setze_beobachter(nullptr);
        schluessel.setze_jahr(jahr);
        const QString neuer_name = CGasNetz::gib_netzname_zu_schluessel(schluessel, CQString(), 3, false);
        // The database is asked first, then the loaded nets below. Without a connection this test
        // is passed over and the search in memory alone decides about duplicates.
        if (pruefe_gas_db_verbunden(true) && db && db->istNetzVorhanden(schluessel)) {
            eintrag(2, ort, tr("Das Netz %1 ist bereits in Datenbank vorhanden !").arg(neuer_name));
            continue;
        }
        if (CGasNetze::gib_netz(schluessel)) {
            eintrag(2, ort, tr("Das Netz %1 ist bereits vorhanden !").arg(neuer_name));
            continue;
        }
        CGasNetz* kopie = nullptr;
        try {
            kopie = CGasNetze::neuesNetz(schluessel);
            kopie->setze_daten(quelle->gib_daten());
            // The key is set again after the data, so the copy belongs to the new year even if the
            // copied data carried the old one.
            kopie->setze_schluessel(schluessel);
            // The capture mode is taken from the source, so a net keeps its schema from year to
            // year regardless of the current setting.
            kopie->setze_erfassungsmodus(quelle->gib_erfassungsmodus());
            kopie->setze_kommentar(quelle->gib_kommentar());
        } catch (CFehlerBasis& f) {
            f.melde(true);
            // Does nothing when neuesNetz threw and kopie is still null.
            delete kopie;
            eintrag(2, ort, tr("Fehler beim Anlegen des Netzes %1 !").arg(neuer_name));
            continue;
        }
        const CQString anwender = gib_anwender();
        // One time per copy serves as creation and change time; both replace the values that came
        // with the source's data.
        const CZeitVDN zeit = jetzt();
        kopie->setze_ersteller(anwender);
        kopie->setze_erstelldatum(zeit);
        kopie->setze_aktuellanwender(anwender);
        kopie->setze_aktuelldatum(zeit);
        kopie->setze_gespeichert(true);
        // Without an access object the error text leads into the branch that returns. The code
        // after that branch relies on this and uses db without testing it again.
        const CQString fehler = db ? db->create_in_db(*kopie) : gib_text_gas_funktion_nicht_verfuegbar();
        if (!fehler.isEmpty()) {
            zeige_protokollfenster();
            eintrag(2, ort,
                    tr("Fehler beim Speichern des Netzes %1 in Datenbank: %2")
                        .arg(CGasNetz::gib_netzname_zu_schluessel(kopie->gib_schluessel(), CQString(), 3, false),
                             QString(fehler)));
            delete kopie;  // leaves the loaded nets as well
            // The copies made before stay and must be found by their keys.
            CGasNetze::indiziere();
            return;
        }
        // The second write comes after the row has been created. If it fails, the error is logged,
        // but the copy stays loaded, its rights are still copied and the loop continues.
        const CQString schreibfehler = db->save_in_db(*kopie, true);
        if (schreibfehler.isEmpty()) {
            eintrag(5, "CopyNetz", tr("Netz %1 kopiert").arg(alter_name));
        } else {
            eintrag(2, "CopyNetz", schreibfehler);
            eintrag(2, "CopyNetz", tr("Fehler beim Schreiben in DB"));
        }
        // The rights are copied last, when the new net exists in the database; a failure is logged
        // and the copy is kept.
        if (!CGasRechte::kopiere_netzrechte(*quelle, *kopie))
            gasbefehl::fehler(tr("Fehler beim Kopieren der Netzrechte"));
    }
    // The index is rebuilt once after the loop rather than for each copy; duplicates within the
    // run are looked for by gib_netz and in the database.
    CGasNetze::indiziere();
    baue_baeume_neu(*this);
}

// Runs like KopiereNetze with the records of jahr - 1, but copies no net rights. Skipped records
// are logged and the loop continues, while a failed create_in_db ends the run and leaves the
// copies made so far in place.
void CUX_Gas::KopiereOdorierungen(int jahr)
{
    static const char* const ort = "KopiereOdorierungen";
    gasbefehl::CWartecursor cursor;
    if (!darf_kopieren(jahr, ort, tr("Sie haben keine Berechtigung zum Anlegen von Odorierungsdatensätzen !"))) return;
    // Year 0 has been refused above, so for a positive year the cast cannot wrap: 1 gives 0, 2024
    // gives 2023.
    const COdorierungListe quellen = COdorierungen::gib_liste_jahr(static_cast<unsigned>(jahr - 1));
    if (quellen.empty()) {
        eintrag(5, ort, tr("Keine Odorierungsdatensätze im Jahr %1 gefunden !").arg(jahr - 1));
        return;
    }
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    for (COdorierung* quelle : quellen) {
        const QString alter_name = COdorierung::gib_anzeigename(quelle->gib_schluessel(), CQString());
        if (gasbefehl::ist_in_bearbeitung(*this, quelle)) {
            eintrag(5, ort,
                    tr("Der Odorierungsdatensatz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !")
                        .arg(alter_name));
            continue;
        }
        CGasSchluessel schluessel(quelle->gib_schluessel());
        // As for the nets, the observer goes before the year is changed on this working copy of
        // the key.
        schluessel.setze_beobachter(nullptr);
        schluessel.setze_jahr(jahr);
        const QString neuer_name = COdorierung::gib_anzeigename(schluessel, CQString());
        // Without a connection the database test is skipped, and the search among the loaded
        // records below is the remaining guard against duplicates.
        if (pruefe_gas_db_verbunden(true) && db && db->istOdorierungVorhanden(schluessel)) {
            eintrag(2, ort, tr("Der Odorierungsdatensatz %1 ist bereits in Datenbank vorhanden !").arg(neuer_name));
            continue;
        }
        if (COdorierungen::finde(schluessel)) {
            eintrag(2, ort, tr("Der Odorierungsdatensatz %1 ist bereits vorhanden !").arg(neuer_name));
            continue;
        }
        COdorierung* kopie = nullptr;
        try {
            kopie = COdorierungen::neueOdorierung(schluessel);
            // Replaces the whole data of the copy, so the new key and the stamps below have to be
            // set after it.
            kopie->gib_daten() = quelle->gib_daten();
            kopie->setze_schluessel(schluessel);
            kopie->setze_kommentar(quelle->gib_kommentar());
        } catch (CFehlerBasis& f) {
            f.melde(true);
            // A record is taken out of the loaded records by hand before its delete, unlike a net,
            // whose delete does that itself. If neueOdorierung threw, there is nothing to remove.
            if (kopie) {
                COdorierungen::entferne(kopie);
                delete kopie;
            }
            eintrag(2, ort, tr("Fehler beim Anlegen des Odorierungsdatensatzes %1 !").arg(neuer_name));
            continue;
        }
        const CQString anwender = gib_anwender();
        const CZeitVDN zeit = jetzt();
        kopie->setze_string(e_gno_s_ersteller, anwender);
        kopie->setze_zeit(e_gno_v_erstelldatum, zeit);
        kopie->setze_string(e_gno_s_aktuellanwender, anwender);
        kopie->setze_zeit(e_gno_v_aktuelldatum, zeit);
        // A missing access object ends in the error branch as well, which is what allows db to be
        // used untested further down.
        const CQString fehler = db ? db->create_in_db(*kopie) : gib_text_gas_funktion_nicht_verfuegbar();
        if (!fehler.isEmpty()) {
            zeige_protokollfenster();
            // The entry reads the key of the copy, so it is written before the copy is removed and
            // destroyed.
            eintrag(2, ort,
                    tr("Fehler beim Speichern des Odorierungsdatensatzes %1 in Datenbank: %2")
                        .arg(COdorierung::gib_anzeigename(kopie->gib_schluessel(), CQString()), QString(fehler)));
            COdorierungen::entferne(kopie);
            delete kopie;
            return;
        }
        // A failure here is logged and the record is kept, since its row has already been created.
        const CQString schreibfehler = db->save_in_db(*kopie);
        if (schreibfehler.isEmpty()) {
            eintrag(5, ort, tr("Odorierungsdatensatz %1 kopiert").arg(alter_name));
        } else {
            eintrag(2, ort, schreibfehler);
            eintrag(2, ort, tr("Fehler beim Schreiben in DB"));
        }
    }
    baue_baeume_neu(*this);
}
