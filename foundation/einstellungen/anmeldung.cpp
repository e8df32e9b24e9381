/*
 * Decides who may work with the program and fills the user and module lists of the dialogs.
 * pruefe_anmeldung drives the login: it takes the password from the login dialog or, in a batch
 * run, from a file or the environment, has kennwort_richtig check it at the server or against the
 * local database, then opens a session, loads the rights and sets user and module. The database,
 * the rights and the dialog itself come through the registered CAnmeldeDienste object, which has
 * to be set before the first login. That pointer, the switch of the user administration and the
 * login settings are statics made on first use.
 */
#include "foundation/einstellungen/anmeldung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/guihilfen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Returns the pointer itself by reference, so setze_anmeldedienste assigns through this call. Null
// means that gib_anmeldedienste falls back to its default object.
CAnmeldeDienste*& registrierte_dienste()
{
    static CAnmeldeDienste* dienste = nullptr;
    return dienste;
}

bool& benutzerverwaltung_an()
{
    static bool an = false;
    return an;
}

// Starts out unset, and kennwort_richtig asks for exactly E_JA, so an installation that never
// touched the setting counts as one without hashing.
CVariableSteuer<EBool>& hash_verschluesselung()
{
    static CVariableSteuer<EBool> v("/Orvesta/Hash_verschluesselung", E_NICHT_GESETZT, "", "");
    return v;
}

CVariableSteuer<std::string>& batch_anwender()
{
    static CVariableSteuer<std::string> v("/Orvesta/Batch_Anwender", std::string(),
                                          "Anwender der Anmeldung im Batchlauf", "");
    return v;
}

CVariableSteuer<std::string>& batch_kennwortdatei()
{
    static CVariableSteuer<std::string> v("/Orvesta/Batch_Kennwortdatei", std::string(),
                                          "Datei mit dem Kennwort des Batch-Anwenders (nur für ihren "
                                          "Eigentümer lesbar)",
                                          "");
    return v;
}

// The context "CEinstellungen" is part of the lookup key, so these texts share the translations of
// the settings dialog.
CQString tr_e(const char* text)
{
    return CQString(QCoreApplication::translate("CEinstellungen", text));
}

void protokolliere_fehler(const CQString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(), "pruefe_anmeldung", text);
}

// A batch run has nobody to close a message box: the text goes to the log.
void kritisch(const CQString& text)
{
    if (gib_batchlauf().ist_batch()) {
        protokolliere_fehler(text);
        return;
    }
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text);
}

// Entry selection of the program's combo boxes: an entry not in the list
// becomes the edit text, or the text of the current item.
void waehle_eintrag(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setEditText(text);
    } else if (combo->currentIndex() >= 0) {
        combo->setItemText(combo->currentIndex(), text);
    }
}

// Compares without leaving early, so the running time does not tell where the first difference
// lies. Differences are collected by XOR and OR: "ab" against "ac" gives 0x62 ^ 0x63 = 1 and
// therefore false. The shorter array is read as if filled up with zero bytes, which is why the
// lengths start the result: "ab" and "ab" plus a zero byte would otherwise count as equal.
bool gleich_konstante_zeit(const QByteArray& a, const QByteArray& b)
{
    unsigned char unterschied = a.size() == b.size() ? 0 : 1;
    const int n = qMax(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const char x = i < a.size() ? a[i] : 0;
        const char y = i < b.size() ? b[i] : 0;
        unterschied |= static_cast<unsigned char>(x ^ y);
    }
    return unterschied == 0;
}

// Local check against the stored form in constant time: the PBKDF2 form
// always, the digest form with hashing, the plain text without. An older
// form is replaced by the PBKDF2 form after a successful check.
bool pruefe_lokal(const CQString& anwender, const CQString& eingabe, bool hash)
{
    CAnmeldeDienste& dienste = gib_anmeldedienste();
    const CQString gespeichert = dienste.gib_gespeichertes_kennwort(anwender);
    if (gespeichert.isEmpty()) return false;
    // The prefix of the stored form wins over the hash setting, so a user already moved to the
    // PBKDF2 form can still log in when hashing is switched off.
    const bool pbkdf2 = gespeichert.startsWith(QLatin1String("pbkdf2-sha256$"));
    const bool richtig = (pbkdf2 || hash) ? pruefe_kennwort(eingabe, gespeichert)
                                          : gleich_konstante_zeit(eingabe.toUtf8(), gespeichert.toUtf8());
    // The replacement has to happen here, because the entered text is known to be the password
    // only after a successful check, and the new form cannot be derived from the stored one.
    if (richtig && braucht_neuen_kennwort_hash(gespeichert)) {
        dienste.ersetze_gespeichertes_kennwort(anwender, erzeuge_kennwort_hash(eingabe));
    }
    return richtig;
}

// The first line of the password file: a regular file (no link) of the
// process's user that neither group nor others may read or write.
bool lies_kennwortdatei(const QString& pfad, CQString& kennwort, CQString& fehler)
{
    const QByteArray name = QFile::encodeName(pfad);
    const CQString praefix = CQString("Batch-Anmeldung: Kennwortdatei '%1' ").arg(pfad);
#ifdef Q_OS_UNIX
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. O_CLOEXEC
    // keeps the descriptor out of programs started later, and O_NOCTTY prevents a terminal device
    // from becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fehler = praefix + CQString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st {};
    QByteArray inhalt;
    // The tests use the open descriptor and not the path, so they apply to the very file that is
    // read below, even if the path is exchanged in the meantime.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fehler = praefix + CQString("ist keine gewöhnliche Datei");
    } else if (st.st_uid != ::geteuid()) {
        fehler = praefix + CQString("gehört nicht dem Anwender des Batchlaufs");
    } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        // Any permission bit of group or others refuses the file: 0600 leaves nothing of the mask
        // 0077, while 0640 leaves 0040 and is rejected.
        fehler = praefix + CQString("darf nur für ihren Eigentümer lesbar sein (chmod 600)");
    } else {
        char puffer[4096];
        // Keeps the result of the last read after the loop: 0 is the end of the file, a negative
        // value an error. Reading stops once more than 4096 bytes are there, so at most two full
        // buffers, 8192 bytes, are collected.
        ssize_t n = 0;
        while (inhalt.size() <= 4096 && (n = ::read(fd, puffer, sizeof puffer)) > 0) inhalt.append(puffer, int(n));
        if (n < 0) fehler = praefix + CQString(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ::close(fd);
    // An empty fehler is the sign of success, so the caller must pass it in empty;
    // lies_batch_kennwort clears it first.
    if (!fehler.isEmpty()) return false;
    // Cuts at the first line feed and then drops one carriage return: "abc\r\n" becomes "abc\r"
    // and then "abc". Blanks stay, as they may belong to the password.
    const int ende = inhalt.indexOf('\n');
    if (ende >= 0) inhalt.truncate(ende);
    if (inhalt.endsWith('\r')) inhalt.chop(1);
    kennwort = CQString(QString::fromUtf8(inhalt));
    return true;
#else
    Q_UNUSED(name);
    Q_UNUSED(kennwort);
    fehler = praefix + CQString("wird auf diesem System nicht unterstützt");
    return false;
#endif
}

// The batch user's password: from the file that "/Orvesta/Batch_Kennwortdatei"
// names, else from the environment variable; never empty.
bool lies_batch_kennwort(CQString& kennwort, CQString& fehler)
{
    kennwort.clear();
    fehler.clear();
    const QString datei = QString::fromStdString(batch_kennwortdatei().gib_wert()).trimmed();
    // A configured file that cannot be used ends the attempt with its own error; the environment
    // variable is not tried as a substitute, so a wrong setting does not go unnoticed.
    if (!datei.isEmpty()) {
        if (!lies_kennwortdatei(datei, kennwort, fehler)) return false;
    } else {
        kennwort = CQString(QString::fromUtf8(qgetenv(BATCH_KENNWORT_UMGEBUNG)));
    }
    if (kennwort.isEmpty()) {
        fehler = CQString("Batch-Anmeldung: kein Kennwort für den Batch-Anwender (Datei aus "
                          "\"/Orvesta/Batch_Kennwortdatei\" oder Umgebungsvariable %1)")
                     .arg(QLatin1String(BATCH_KENNWORT_UMGEBUNG));
        return false;
    }
    return true;
}

// Asks the services whether the user has a password at all before comparing anything. In client
// mode the decision is the server's alone and the stored form is not fetched here; otherwise
// pruefe_lokal decides.
bool kennwort_richtig(const CQString& anwender, const CQString& eingabe)
{
    CAnmeldeDienste& dienste = gib_anmeldedienste();
    // A user without a stored password, and an empty password, are refused.
    if (anwender.isEmpty() || eingabe.isEmpty() || !dienste.hat_kennwort(anwender)) return false;
    const bool hash = hash_verschluesselung().gib_wert() == E_JA;
    if (CSessionVars::gib_instanz().ist_client_modus()) {
        return dienste.pruefe_kennwort_am_server(anwender, eingabe, hash);
    }
    return pruefe_lokal(anwender, eingabe, hash);
}

}  // namespace

CAnmeldeDialog::~CAnmeldeDialog() = default;
CAnmeldeDienste::~CAnmeldeDienste() = default;

QStringList CAnmeldeDienste::gib_anwenderliste(bool, int) { return QStringList(); }

// Only the pointer is kept, so the object must stay alive until another one or null is set.
void setze_anmeldedienste(CAnmeldeDienste* dienste) { registrierte_dienste() = dienste; }

// Callers get a usable object in every case and need no null check; the default one answers with
// refusals and empty lists.
CAnmeldeDienste& gib_anmeldedienste()
{
    static CAnmeldeDienste standard;
    CAnmeldeDienste* dienste = registrierte_dienste();
    return dienste ? *dienste : standard;
}

bool mit_benutzerverwaltung() { return benutzerverwaltung_an(); }
void setze_mit_benutzerverwaltung(bool an) { benutzerverwaltung_an() = an; }

void fuelle_benutzer_combobox(int filternummer, QComboBox* combo, bool filter, bool anzeigenamen,
                              const CQString& auswahl)
{
    if (!combo) return;
    combo->clear();
    CAnmeldeDienste& dienste = gib_anmeldedienste();
    const QString aktuell = gib_anwender();
    const QString login = gib_windows_anmeldename();
    if (mit_benutzerverwaltung() && dienste.ist_bv_datenbank_offen()) {
        combo->setEditable(false);
        bool gefunden = false;
        const QStringList liste = dienste.gib_anwenderliste(filter, filternummer);
        for (const QString& anwender : liste) {
            combo->addItem(anzeigenamen ? QString(dienste.gib_anzeigename(anwender)) : anwender);
            if (anwender == auswahl) gefunden = true;
        }
        // An empty list still offers the login name and the current user, so the box, which cannot
        // be edited in this branch, has something to choose.
        if (liste.isEmpty()) {
            combo->addItem(login);
            if (!aktuell.isEmpty()) combo->addItem(aktuell);
        }
        if (!auswahl.isEmpty() && !gefunden) combo->addItem(auswahl);
    } else {
        if (!auswahl.isEmpty()) combo->addItem(auswahl);
        combo->addItem(login);
        if (!aktuell.isEmpty() && aktuell != login) combo->addItem(aktuell);
    }
    // The requested selection goes before the current user; without either, the box keeps the
    // entry Qt selected when it was filled.
    if (!auswahl.isEmpty()) {
        waehle_eintrag(combo, auswahl);
    } else if (!aktuell.isEmpty()) {
        waehle_eintrag(combo, aktuell);
    }
}

void fuelle_modul_combobox(QComboBox* combo, const CQString& anwender)
{
    if (!combo) return;
    combo->clear();
    CAnmeldeDienste& dienste = gib_anmeldedienste();
    const unsigned aktuell = gib_ux_modus();
    for (unsigned modul = 0; modul <= 5; ++modul) {
        // Rights filter the list only once a user id is known and a name is given. Before the
        // login the id is negative by default, so all six modules are offered and the right is
        // tested after the password.
        if (!dienste.hat_modulrecht(modul) && dienste.meine_user_id() >= 0 && !anwender.isEmpty()) continue;
        combo->addItem(gib_modulname(modul));
        // The index comes from the count and not from the module number, because skipped modules
        // shift the rest: with module 1 left out, module 2 sits at index 1.
        if (modul == aktuell) combo->setCurrentIndex(combo->count() - 1);
    }
}

void erzeuge_anmelde_einstellungen()
{
    hash_verschluesselung();
    batch_anwender();
    batch_kennwortdatei();
}

// Without user administration a non-empty name is enough. With it, the loop runs until a user has
// passed password, session, rights and module in this order, the dialog is cancelled or the batch
// attempts are used up. True is returned only from the last of these steps.
bool pruefe_anmeldung(QComboBox* combo)
{
    erzeuge_anmelde_einstellungen();
    CQString kandidat = combo ? CQString(combo->currentText().trimmed()) : CQString(gib_anwender().trimmed());
    if (!mit_benutzerverwaltung()) {
        if (!kandidat.isEmpty()) {
            setze_anwender(kandidat);
            return true;
        }
        kritisch(tr_e("Angabe für Anwender fehlt !"));
        return false;
    }

    CAnmeldeDienste& dienste = gib_anmeldedienste();
    if (!dienste.anwender_vorhanden(kandidat)) {
        // No implicit administrator: an empty user administration lets nobody in.
        kandidat.clear();
        setze_anwender(kandidat);
    }

    // The dialog object is needed in a batch run too, although it is not shown there: the code
    // below fills its boxes and clears its password field.
    std::unique_ptr<CAnmeldeDialog> dialog = dienste.erzeuge_anmeldedialog(gib_hauptwidget());
    if (!dialog) {
        protokolliere_fehler("Anmeldung nicht möglich: keine Benutzerverwaltung verfügbar");
        return false;
    }
    dialog->setze_anwenderfeld(kandidat);
    QComboBox* anwender_combo = dialog->gib_anwender_combobox();
    fuelle_benutzer_combobox(0, anwender_combo, true, false, CQString());
    if (kandidat.isEmpty() && anwender_combo) kandidat = anwender_combo->currentText();
    if (anwender_combo) waehle_eintrag(anwender_combo, kandidat);
    dialog->zeige_modulauswahl();
    QComboBox* modul_combo = dialog->gib_modul_combobox();
    fuelle_modul_combobox(modul_combo, kandidat);

    const bool batch = gib_batchlauf().ist_batch();
    CQString batch_kennwort;
    // Read once before the loop, since a missing password would not appear between attempts.
    if (batch) {
        CQString fehler;
        if (!lies_batch_kennwort(batch_kennwort, fehler)) {
            kritisch(fehler);
            return false;
        }
    }
    int versuche = 0;
    bool ergebnis = false;
    for (;;) {
        // With a limit of 3 the fourth pass ends here. Each failed pass counts, whether password,
        // session or rights were the reason; an interactive login has no such limit.
        if (batch && versuche >= ANMELDUNG_BATCH_VERSUCHE) break;
        ++versuche;
        dialog->leere_kennwort();
        CQString modul;
        CQString eingabe;
        if (batch) {
            kandidat = CQString(batch_anwender().gib_wert());
            modul = gib_modulname(0);
            eingabe = batch_kennwort;
        } else {
            if (!dialog->ausfuehren()) break;
            kandidat = anwender_combo ? CQString(anwender_combo->currentText().trimmed()) : kandidat;
            modul = modul_combo ? CQString(modul_combo->currentText()) : CQString();
            eingabe = dialog->gib_kennwort();
        }
        ergebnis = false;

        if (!kennwort_richtig(kandidat, eingabe)) {
            signalton();
            protokolliere_fehler(CQString("Anwender '%1' falsche Kennwortangabe").arg(kandidat));
            kritisch(tr_e("Das eingegebene Kennwort ist nicht korrekt. \n Hinweis: Falls Sie das neue "
                          "Verschlüsselungsverfahren verwenden, bitte Steuerdatum: "
                          "'Orvesta/Hash_verschluesselung' anhaken"));
            continue;
        }
        dienste.merke_kennwort(eingabe);
        if (!dienste.erzeuge_session(kandidat, dienste.meine_user_id(), CQString(QSysInfo::machineHostName()))) {
            kritisch(tr_e("Session konnte nicht angelegt werden"));
            continue;
        }
        setze_anwender(kandidat);
        // The rights are loaded before hat_modulrecht is asked, as the answer depends on the user.
        // A module name that gives a number above 5 is refused like one without a right.
        if (dienste.lade_benutzerdaten(kandidat)) {
            const unsigned nummer = gib_modus_zu_name(modul);
            if (nummer <= 5 && dienste.hat_modulrecht(nummer)) {
                setze_ux_modus(nummer);
                setze_app_modus(nummer);
                ergebnis = true;
                break;
            }
        }
        // Not logged in until a module with a right is chosen.
        dienste.verwirf_anmeldung();
        // Takes back the name set before the rights were known, so a refused user does not remain
        // the current one.
        setze_anwender(CQString());
        fuelle_modul_combobox(modul_combo, kandidat);
        signalton();
        const CQString text = CQString("Anwender '%1' hat keine Rechte für Modul %2").arg(kandidat, modul);
        protokolliere_fehler(text);
        kritisch(text);
    }
    return ergebnis;
}
