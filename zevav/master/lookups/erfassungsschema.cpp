/*
 * Translates the name at each call, so the text follows the translator installed at that moment;
 * the fallback "?" stays untranslated.
 */
#include "zevav/master/lookups/erfassungsschema.h"

#include <QObject>

QString gib_erfassungsschema_text(uint32_t schema)
{
    switch (schema) {
    case 0: return QObject::tr("FNN Schema A");
    case 1: return QObject::tr("FNN Schema B");
    case 2: return QObject::tr("OE Schema A");
    case 3: return QObject::tr("OE Schema B");
    case 4: return QObject::tr("Schema I");
    case 99999999u: return QObject::tr("keine Angabe");
    default: return QStringLiteral("?");
    }
}
