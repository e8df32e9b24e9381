#include "users/anmeldung/benutzertabelle.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"

#include <QApplication>
#include <QThread>

CBenutzerTabelle::CBenutzerTabelle(unsigned tabelle)
{
    fdatenbank = gib_bv_datenbank();
    if (!fdatenbank) return;
    fverbindung = fdatenbank->gib_ccdb();
    if (!fverbindung || !fverbindung->ist_offen()) return;
    fbeschreibung = fdatenbank->gib_beschreibung();
    if (!fbeschreibung) return;
    ftabelle = fbeschreibung->gib_tabelle(tabelle);
    if (!ftabelle) return;
    fname = fbeschreibung->gib_tabellenname(tabelle);
    fbereit = ist_sql_name(fname);
}

CQString CBenutzerTabelle::spalte(unsigned spalte) const
{
    if (!ftabelle || ftabelle->gib_index(spalte, false) < 0) return CQString();
    const CQString name = ftabelle->gib_spaltenname(spalte);
    return ist_sql_name(name) ? name : CQString();
}

bool fuehre_sql_aus(CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                    KlassenId klasse, const char* operation, const CQString& tabelle)
{
    if (abfrage.fuehre_aus(sql, werte) && abfrage.isActive()) return true;
    zeige_sql_fehler(abfrage, sql, werte, klasse, CQString(operation), tabelle);
    return false;
}

void protokolliere_zeile(CCDataBase* verbindung, const CSqlAbfrage& abfrage, int spalten)
{
    if (verbindung) verbindung->protokolliere_sql_zeile(abfrage, spalten, false);
}

void melde_box(EMeldeArt art, const CQString& titel, const CQString& text)
{
    QCoreApplication* app = QCoreApplication::instance();
    const bool gui = qobject_cast<QApplication*>(app) != nullptr && QThread::currentThread() == app->thread();
    if (!gui) {
        protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(), titel, text);
        return;
    }
    switch (art) {
    case EMeldeArt::kritisch:
        CQMessageBox::critical(gib_hauptwidget(), titel, text);
        break;
    case EMeldeArt::warnung:
        CQMessageBox::warning(gib_hauptwidget(), titel, text);
        break;
    case EMeldeArt::information:
        CQMessageBox::information(gib_hauptwidget(), titel, text);
        break;
    }
}

void protokolliere_fehler(KlassenId klasse, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, klasse, CQString(methode), text);
}

void protokolliere_warnung(KlassenId klasse, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_WARNUNG, klasse, CQString(methode), text);
}

void protokolliere_info(KlassenId klasse, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_INFO, klasse, CQString(methode), text);
}

void protokolliere_debug(KlassenId klasse, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_DEBUG, klasse, CQString(methode), text);
}

bool ist_client() { return CSessionVars::gib_instanz().ist_client_modus(); }
bool ist_server() { return CSessionVars::gib_instanz().ist_server_modus(); }
