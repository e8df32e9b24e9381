// What the start tests share: settings, customer version, access mode, the
// program root and the module's hooks as they were, put back afterwards.
#pragma once

#include "zevav/app/start_datendateien.h"
#include "zevav/app/start_verbindungen.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>

#include <map>
#include <string>

namespace orvesta::test {

// The settings the start reads, registered once.
inline void registriere_start_einstellungen()
{
    registriere_anwendung_einstellungen();
    registriere_strom_einstellungen();
    erzeuge_ovmisc_einstellungen();
}

// A guard for the scope of a test: the constructor copies hooks and process state, the setters
// save a setting when they first write it, and the destructor puts the values back. Create it
// before the test changes anything, or the changed state is what gets restored.
class CStartUmgebung {
public:
    // The program root is kept as an absolute path, so a test that changes the working directory
    // does not shift it.
    CStartUmgebung()
        : fanbindung(gib_zevav_anbindung()), fverbindung(gib_zevav_verbindungsdienste()),
          fversion(gib_kundenversion()), fmodus(CSessionVars::gib_instanz().gib_modus()),
          fbv(mit_benutzerverwaltung()), froot(gib_orvesta_root().absolutePath()),
          fcwd(QDir::currentPath())
    {
    }
    ~CStartUmgebung()
    {
        // Only settings written through this object appear in the maps. Use one kind of setter per
        // key: a second kind would save the value the first had already written, and restore that.
        for (const auto& [schluessel, wert] : ftexte) setze_einstellung_wert(schluessel, wert);
        for (const auto& [schluessel, wert] : fzahlen) setze_einstellung_wert(schluessel, wert);
        for (const auto& [schluessel, wert] : fjanein) setze_einstellung_wert(schluessel, wert);
        for (const auto& [schluessel, wert] : fganz) setze_einstellung_wert(schluessel, wert);
        gib_zevav_anbindung() = fanbindung;
        gib_zevav_verbindungsdienste() = fverbindung;
        // The constructor does not save these services. They go back to a default-constructed set,
        // whatever was installed before.
        gib_datendatei_dienste() = SDatendateiDienste();
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_mit_benutzerverwaltung(fbv);
        setze_orvesta_root(CQString(froot));
        QDir::setCurrent(fcwd);
    }
    // A copy would run the restore a second time, possibly after a later test has set its own
    // values.
    CStartUmgebung(const CStartUmgebung&) = delete;
    CStartUmgebung& operator=(const CStartUmgebung&) = delete;

    void text(const std::string& schluessel, const QString& wert)
    {
        // The old value is saved on the first write of a key only. After writing "a" and then "b"
        // to one key, the map still holds the value from before "a". The three setters below work
        // the same way.
        if (!ftexte.count(schluessel)) ftexte[schluessel] = gib_text_einstellung(schluessel);
        setze_einstellung_wert(schluessel, CQString(wert));
    }
    void zahl(const std::string& schluessel, unsigned wert)
    {
        if (!fzahlen.count(schluessel)) fzahlen[schluessel] = gib_uint_einstellung(schluessel);
        setze_einstellung_wert(schluessel, wert);
    }
    void ganzzahl(const std::string& schluessel, int wert)
    {
        if (!fganz.count(schluessel)) fganz[schluessel] = gib_int_einstellung(schluessel);
        setze_einstellung_wert(schluessel, wert);
    }
    void janein(const std::string& schluessel, bool wert)
    {
        // Saved as the EBool that was read, although the new value comes in as a bool.
        if (!fjanein.count(schluessel)) fjanein[schluessel] = gib_ebool_einstellung(schluessel);
        setze_einstellung_wert(schluessel, wert);
    }

private:
    SZevavAnbindung fanbindung;
    SZevavVerbindungsDienste fverbindung;
    unsigned fversion;
    int fmodus;
    bool fbv;
    QString froot;
    QString fcwd;
    std::map<std::string, CQString> ftexte;
    std::map<std::string, unsigned> fzahlen;
    std::map<std::string, EBool> fjanein;
    std::map<std::string, int> fganz;
};

}  // namespace orvesta::test
