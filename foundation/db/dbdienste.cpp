/*
 * Routes the database layer's configuration reads to one registered service object, or to a
 * default object while none is registered. The shorthands fetch the object anew on each call, so a
 * newly registered one takes effect at once.
 */
#include "foundation/db/dbdienste.h"

#include "foundation/steuer/cqstring.h"

CDBDienste::~CDBDienste() = default;

QVariant CDBDienste::gib_settings_wert(const CQString&) { return QVariant(); }

QVariant CDBDienste::gib_einstellung(const CQString&, bool) { return QVariant(); }

bool CDBDienste::ist_forward_only_erlaubt() { return true; }

namespace {

CDBDienste*& registrierte_dienste()
{
    // Only the pointer is kept; the registered object has to outlive its registration.
    static CDBDienste* dienste = nullptr;
    return dienste;
}

}  // namespace

void setze_db_dienste(CDBDienste* dienste) { registrierte_dienste() = dienste; }

CDBDienste& gib_db_dienste()
{
    static CDBDienste standard;
    CDBDienste* dienste = registrierte_dienste();
    return dienste ? *dienste : standard;
}

QVariant gib_db_settings_wert(const CQString& schluessel)
{
    return gib_db_dienste().gib_settings_wert(schluessel);
}

QVariant gib_db_einstellung(const CQString& schluessel, bool als_text)
{
    return gib_db_dienste().gib_einstellung(schluessel, als_text);
}
