// Names shared by the units of the database settings page.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>

// Qt connection name of the desktop's own connection to the
// user-management database.
inline constexpr const char* BV_QT_VERBINDUNGSNAME = "Benutzerverwaltung";

// Class record "CDbBVsetting" for SQL failure reports.
KlassenId dbbvsetting_klasse();

// Texts of the page and of the connection step ("CDbBVsetting"), and the
// few in the general context ("QObject").
inline CQString tr_bv(const char* text)
{
    return CQString(QCoreApplication::translate("CDbBVsetting", text));
}
inline CQString tr_allgemein(const char* text)
{
    return CQString(QCoreApplication::translate("QObject", text));
}

// "Datenbank nicht verbunden!" at ERROR.
void melde_nicht_verbunden();
