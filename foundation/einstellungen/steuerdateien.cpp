#include "foundation/einstellungen/steuerdateien.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/coutstream.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/registryeinstellungen.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/csprache.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/steuerdatei.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

struct CSteuerdateiZustand {
    CQString pfad;
    bool gelesen = false;
};

CSteuerdateiZustand& zustand()
{
    static CSteuerdateiZustand z;
    return z;
}

CQString tr_e(const char* text)
{
    return CQString(QCoreApplication::translate("CEinstellungen", text));
}

void info(const CQString& methode, const CQString& text)
{
    protokolliere_meldung(E_INFO, funktion_klasse(), methode, text);
}

void fehler(const CQString& methode, const CQString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(), methode, text);
}

CVariableSteuer<unsigned int>& kundenversion_einstellung()
{
    static CVariableSteuer<unsigned int> v("/Orvesta/Kundenversion", 4u, LOCAL_ONLY, "");
    return v;
}

CVariableSteuer<std::string>& sprache_einstellung()
{
    static CQStringSteuer v("/Privat/Sprache", std::string(), CQString(), false);
    return v;
}

const char* const STANDARDNAME = "orvesta_steuer.dat";

// "system." + third and further "_" parts of the customer version's
// identifier, when that folder exists under the root.
void setze_systemverzeichnis()
{
    const CQString kennung = gib_kundenvariante_kennung(kundenversion_einstellung().gib_wert());
    const QStringList teile = kennung.split(QLatin1Char('_'));
    if (teile.size() < 3) return;
    const QString rest = teile.mid(2).join(QLatin1Char('_'));
    if (rest.isEmpty()) return;
    const QString name = QStringLiteral("system.") + rest;
    if (!QFileInfo(gib_orvesta_root().absolutePath() + QLatin1Char('/') + name).isDir()) return;
    setze_kunden_verzeichnis(CQString(name));
    info("lese_steuerdatei", tr_e("Systemverzeichnis: %1").arg(name));
}

}  // namespace

CQString gib_steuerdatei_pfad() { return zustand().pfad; }
bool ist_steuerdatei_gelesen() { return zustand().gelesen; }

bool lese_steuerdatei(const CQString& dateiname)
{
    CSteuerdateiZustand& z = zustand();
    z.gelesen = false;
    kundenversion_einstellung();
    const QString name = dateiname.isEmpty() ? QString::fromLatin1(STANDARDNAME) : QString(dateiname);
    z.pfad = CQString(QDir::current().absoluteFilePath(name));

    if (!QFileInfo::exists(z.pfad)) {
        lese_registry_einstellungen(CAmisc::gib_instanz());
    } else {
        kundenversion_einstellung().setze_wert(gib_ovmisc_kundenversion());
        try {
            // A failed import of the copy without byte-order mark gives 2.
            z.gelesen = importiere_steuerdatei(z.pfad) == 0;
        } catch (CFehlerBasis&) {
            z.gelesen = false;
        }
        if (z.gelesen) {
            info("lese_steuerdatei", tr_e("Steuerdatei eingelesen"));
        } else {
            fehler("lese_steuerdatei", tr_e("Fehler beim Lesen aus %1").arg(z.pfad));
        }
        setze_systemverzeichnis();
    }

    const QString db_inf = suche_support_datei(QStringLiteral("einstellungen_db.inf"), false, true);
    if (!db_inf.isEmpty() && QFileInfo(db_inf).isFile()) {
        bool gelesen = false;
        try {
            gelesen = importiere_steuerdatei(CQString(db_inf)) == 0;
        } catch (CFehlerBasis&) {
            gelesen = false;
        }
        if (gelesen) {
            info("lese_steuerdatei", tr_e("Datenbankkonfiguration eingelesen") + " " + db_inf);
        } else {
            fehler("lese_steuerdatei", tr_e("Fehler beim Lesen aus %1").arg(db_inf));
        }
    }

    std::string arbeit;
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Arbeitsverzeichnis")) v->gib_wert_str(arbeit);
    const QString arbeitsordner = arbeit.empty() ? QDir::currentPath()
                                                 : QDir(QString::fromStdString(arbeit)).absolutePath();
    setze_arbeitsverzeichnis_global(arbeitsordner);

    const CQString sprache(sprache_einstellung().gib_wert());
    if (!sprache.isEmpty() && CSprache::gib_sprachen().contains(sprache)) {
        CSprache::lade_uebersetzungen(sprache);
    }

    // Take over editor and time of imported data unless the setting says yes.
    const auto* bearbeiter =
        dynamic_cast<CVariableSteuer<EBool>*>(CVariableBasis::gib_steuervariable("/Privat/Import_Bearbeiter"));
    setze_bearbeiter_ignorieren(bearbeiter && bearbeiter->gib_wert() != E_JA);

    if (CSteuerDaten* daten = gib_steuerdaten(true)) daten->lese_oracle_forwardonly();

    bool ok = false;
    const int excel = gib_einstellung("/Allgemein/Verwende_Excelschnittstelle_Nummer", true).toString().toInt(&ok);
    CQExcel::setze_schnittstelle(ok ? excel : 0);
    info("lese_steuerdatei", CQString(QCoreApplication::translate("QObject", "Verwende Excel Schnittstelle Typ-Nummer: %1"))
                                 .arg(ok ? excel : 0));
    return z.gelesen;
}

void exportiere_steuervariablen()
{
    const CQString ziel = zustand().pfad;
    const QFileInfo info_ziel(ziel);
    const auto oeffnungsfehler = [&ziel]() {
        throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), "exportiere_steuervariablen",
                       CQString(QCoreApplication::translate("QObject", "Kann Datei '%1' nicht zum Schreiben öffnen!"))
                           .arg(ziel));
    };
    if (ziel.isEmpty()) oeffnungsfehler();

    // The new content goes to a temporary file beside the target first.
    QTemporaryFile neu(info_ziel.absolutePath() + QLatin1Char('/') + info_ziel.fileName() + QStringLiteral(".XXXXXX"));
    neu.setAutoRemove(true);
    if (!neu.open()) oeffnungsfehler();
    const QString neu_pfad = neu.fileName();
    neu.close();
    {
        COutStreamF datei(QFile::encodeName(neu_pfad).toStdString(), false);
        if (!datei.ist_offen()) oeffnungsfehler();
        exportiere_steuervariablen(datei, false, std::string(), 0,
                                   {std::string("/RarEzizU/"), std::string("/Privat/RarEzizU")});
    }
    if (QFileInfo::exists(ziel)) {
        QFile::setPermissions(neu_pfad, QFile::permissions(ziel));
    }
    if (std::rename(QFile::encodeName(neu_pfad).constData(), QFile::encodeName(ziel).constData()) != 0) {
        oeffnungsfehler();
    }
    neu.setAutoRemove(false);
}

void schreibe_steuerdatei()
{
    if (CSessionVars::gib_instanz().ist_server_modus()) return;
    CSteuerdateiZustand& z = zustand();
    if (z.gelesen) {
        try {
            exportiere_steuervariablen();
            info("schreibe_steuerdatei", tr_e("Steuerdatei gesichert"));
        } catch (CFehlerBasis&) {
            fehler("schreibe_steuerdatei", tr_e("Fehler beim Schreiben in orvesta_steuer.dat"));
            z.gelesen = false;
        }
        if (z.gelesen) return;
    }
    schreibe_registry_einstellungen(CAmisc::gib_instanz());
}

void erzeuge_sprach_einstellung() { sprache_einstellung(); }
