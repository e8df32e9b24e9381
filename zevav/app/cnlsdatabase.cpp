/*
 * Holds one program-wide pointer to the object of the open connection and writes the script header
 * through it. The SQL job looks the object up by that pointer and does nothing if none is
 * registered.
 */
#include "zevav/app/cnlsdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<CNLSDataBase*> gobjekt{nullptr};

}  // namespace

CNLSDataBase::CNLSDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung) {}

CNLSDataBase::~CNLSDataBase()
{
    CNLSDataBase* ich = this;
    // The pointer is cleared if it still names this object, so a successor already registered
    // stays in place. The exchange overwrites its first argument on failure, hence the local copy
    // of this.
    gobjekt.compare_exchange_strong(ich, nullptr);
}

void CNLSDataBase::zeige_sql_befehle(CQLogBase* log, const CQString& titel) const
{
    if (!log) return;
    // After loese_verbindung the header is still written, with an empty driver name.
    const CQString treiber = fverbindung ? fverbindung->gib_treiber() : CQString();
    const QString art = QCoreApplication::translate("CNLSDataBase", "Art der Datenbank: %1 ")
                            .arg(QString(gib_treiber_beschreibung(gib_datenbanktyp(treiber))));
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(QString(titel))), 0);
    log->neue_textzeile(CQString(QStringLiteral("-- REM ") + art), 0);
    for (int i = 0; i < 3; ++i) log->neue_textzeile(CQString("-- REM"), 0);
}

CNLSDataBase* gib_nls_datenbankobjekt() { return gobjekt.load(); }

void setze_nls_datenbankobjekt(CNLSDataBase* objekt) { gobjekt.store(objekt); }

void schreibe_nls_sql_befehle(CQLogBase* log, int modus, const CQString& titel)
{
    if (modus != 0) return;
    if (CNLSDataBase* objekt = gib_nls_datenbankobjekt()) objekt->zeige_sql_befehle(log, titel);
}
