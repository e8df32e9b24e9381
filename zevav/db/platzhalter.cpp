// STAND-IN, removed when the real definitions arrive: weak definitions of the
// operations of the database core that are declared but built in their own
// files. Each one fails (false, an error text, or a text that counts as
// "locked"); none pretends success.
#include "zevav/db/cidatabase.h"

#include "foundation/steuer/meldung.h"

#define ZEVAV_PLATZHALTER __attribute__((weak))

namespace {

CQString nicht_verfuegbar(const char* methode)
{
    const CQString text(QStringLiteral("Nicht verfügbar: %1").arg(QLatin1String(methode)));
    protokolliere_meldung(1, cidatabase_klasse(), CQString(methode), text);
    return text;
}

}  // namespace

// --- Documents of a fault
ZEVAV_PLATZHALTER CQString CIDataBase::save_documents_db(CStoerung*, bool)
{
    return nicht_verfuegbar("save_documents_db");
}
ZEVAV_PLATZHALTER CQString CIDataBase::read_from_db(CStoerung*)
{
    return nicht_verfuegbar("read_from_db");
}
ZEVAV_PLATZHALTER CQString CIDataBase::read_from_db(const CStoerung*, bool& hat_dokumente)
{
    hat_dokumente = false;
    return nicht_verfuegbar("read_from_db");
}
ZEVAV_PLATZHALTER CQString CIDataBase::delete_table_db(const CStoerung*, unsigned int)
{
    return nicht_verfuegbar("delete_table_db");
}
ZEVAV_PLATZHALTER CQString CIDataBase::speichere_dokumente(CStoerung*)
{
    return nicht_verfuegbar("speichere_dokumente");
}
ZEVAV_PLATZHALTER CQString CIDataBase::lese_dokumente(CStoerung*)
{
    return nicht_verfuegbar("lese_dokumente");
}
ZEVAV_PLATZHALTER CQString CIDataBase::loesche_stoerung_in_allen_tabellen(const CStoerung*)
{
    return nicht_verfuegbar("loesche_stoerung_in_allen_tabellen");
}

// --- Sessions and the global lock
ZEVAV_PLATZHALTER bool CIDataBase::make_session(int&, const CQString&)
{
    nicht_verfuegbar("make_session");
    return false;
}
ZEVAV_PLATZHALTER bool CIDataBase::remove_session()
{
    nicht_verfuegbar("remove_session");
    return false;
}
ZEVAV_PLATZHALTER bool CIDataBase::global_lock(bool, bool, bool)
{
    nicht_verfuegbar("global_lock");
    return false;
}
// Not empty: an unknown lock state counts as locked.
ZEVAV_PLATZHALTER CQString CIDataBase::gib_global_lock()
{
    return nicht_verfuegbar("gib_global_lock");
}
ZEVAV_PLATZHALTER CQString CIDataBase::gib_tab_aktive_sitzungen(bool)
{
    return nicht_verfuegbar("gib_tab_aktive_sitzungen");
}
ZEVAV_PLATZHALTER bool CIDataBase::o2_server_clear_session_table(const CQString&, const CQString&)
{
    nicht_verfuegbar("o2_server_clear_session_table");
    return false;
}
ZEVAV_PLATZHALTER bool CIDataBase::loesche_sitzungszeilen(const CQString&, const CQString&, bool)
{
    nicht_verfuegbar("loesche_sitzungszeilen");
    return false;
}
