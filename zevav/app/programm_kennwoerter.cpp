/*
 * Converts stored passwords from the old hexadecimal form to the encrypted one and sets the flag
 * that says the new form is in use. konvertiere_gespeicherte_kennwoerter checks the rights once
 * and then runs the requested steps; the helpers do no such check themselves. They share the key
 * list of gib_gespeicherte_kennwort_schluessel and read the settings afresh through
 * lies_kennwoerter, so each step sees what the one before it stored. The flag comes last, because
 * it decides how the stored passwords are read.
 */
#include "zevav/app/programm_kennwoerter.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cuserman.h"

#include <QCoreApplication>

#include <vector>

namespace {

CQString tr_p(const char* text) { return CQString(QCoreApplication::translate("OrvestaQtMainWindow", text)); }

const char* const KODIERUNG_IN_GEBRAUCH = "/Orvesta/Hash_verschluesselung";

// A setting's key with its stored text, still in whatever form it has there, not decoded.
struct SKennwort {
    std::string schluessel;
    CQString gespeichert;
};

// The registered ones of the nine; a sector that is not part of this
// program has no stored password to convert.
std::vector<SKennwort> lies_kennwoerter()
{
    std::vector<SKennwort> liste;
    for (const QString& s : gib_gespeicherte_kennwort_schluessel()) {
        const std::string schluessel = s.toStdString();
        if (!CVariableBasis::gib_steuervariable(schluessel)) continue;
        liste.push_back({schluessel, gib_text_einstellung(schluessel)});
    }
    return liste;
}

bool ist_alte_kodierung(const CQString& text) { return CQKrypt::ist_hex_kodiert(text.toStdString()); }

// Takes the untranslated texts and translates them itself, so callers pass the plain literals.
void melde(const char* titel, const char* text) { melde_kritisch(gib_hauptwidget(), tr_p(titel), tr_p(text)); }

// Old form to the new one, all nine or none; false when refused.
bool kodiere_datenbankkennwoerter()
{
    std::vector<SKennwort> liste = lies_kennwoerter();
    // One value that is not in the old form refuses the whole run before anything changes.
    // Encoding an already converted password a second time would make it unreadable.
    for (const SKennwort& k : liste) {
        if (!ist_alte_kodierung(k.gespeichert)) {
            melde("Fehler bei Kodierung der Datenbankpasswörter",
                  "Die Datenbankpasswörter sind bereits auf die neue Kodierung umgestellt worden.");
            return false;
        }
    }
    // Every new form first: a cipher error leaves all stored values as they were.
    const CQKrypt krypt;
    // Runs parallel to liste: entry i here is the new form of entry i there, so no entry may be
    // skipped in the loop below.
    std::vector<CQString> neu;
    for (const SKennwort& k : liste) {
        CQString klar;
        krypt.hex_dekodiere(k.gespeichert, klar);
        neu.push_back(speichere_geheimnis(klar));
    }
    for (size_t i = 0; i < liste.size(); ++i) setze_einstellung_wert(liste[i].schluessel, neu[i]);
    return true;
}

// Sets the flag only after going through the stored values. Empty passwords do not hold it back,
// as there is nothing to convert in them.
void markiere_neue_kodierung()
{
    for (const SKennwort& k : lies_kennwoerter()) {
        // Marked while a password is still in the old form, that password
        // could no longer be read.
        if (!k.gespeichert.isEmpty() && ist_alte_kodierung(k.gespeichert)) {
            melde("Fehler bei Kodierung der Datenbankpasswörter", "Die Datenbankpasswörter sind noch in der alten Kodierung.");
            return;
        }
    }
    setze_einstellung_wert(KODIERUNG_IN_GEBRAUCH, E_JA);
}

}  // namespace

// Reading, converting and the check before marking all go through this list, so a key added here
// takes part in all three.
const QStringList& gib_gespeicherte_kennwort_schluessel()
{
    static const QStringList schluessel = {
        QStringLiteral("/Database/DB-Passwort"),     QStringLiteral("/Abwasser-DB/DB-Passwort"),
        QStringLiteral("/Fernwaerme-DB/DB-Passwort"), QStringLiteral("/Gas-DB/DB-Passwort"),
        QStringLiteral("/Gas-DB_Zusatz/DB-Passwort"), QStringLiteral("/NLS_Database/DB-Passwort"),
        QStringLiteral("/Wasser-DB/DB-Passwort"),    QStringLiteral("/BV-DB/DB-Passwort"),
        QStringLiteral("/Privat/MapiPassWD")};
    return schluessel;
}

void konvertiere_gespeicherte_kennwoerter(const bool flags[5], bool angemeldet)
{
    // Comes before the check of the rights, so a normal start without these flags shows no
    // refusal.
    if (!flags[0] && !flags[1] && !flags[2] && !flags[3] && !flags[4]) return;
    if (!angemeldet || !CUserMan::gib_b_admin()) {
        const CQString text = tr_p("Die Umstellung der Kennwörter ist nur für einen angemeldeten Administrator möglich.");
        CQCat::gib_instanz()->error(text);
        melde_kritisch(gib_hauptwidget(), tr_p("Fehler bei Kodierung der Datenbankpasswörter"), text);
        return;
    }
    erzeuge_anmelde_einstellungen();
    // The new form is marked only when everything is in it.
    if (flags[0] && kodiere_datenbankkennwoerter() && kodiere_anwenderkennwoerter_um().isEmpty())
        markiere_neue_kodierung();
    // These are separate steps, not alternatives, so several flags are handled in one call. With
    // flags 2 and 3 set, the user passwords are converted first and the marking is tried
    // afterwards.
    if (flags[1]) kodiere_datenbankkennwoerter();
    if (flags[2]) kodiere_anwenderkennwoerter_um();
    if (flags[3]) markiere_neue_kodierung();
    if (flags[4])
        melde("Fehler bei Rück-Kodierung der Datenbankpasswörter",
              "Die Rückkehr zur alten Kodierung ist nicht zulässig: die Kennwörter würden schwächer gespeichert.");
}
