// What the result store's sources share: its texts, the form of its
// decimal values and the items of a row being written.
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class CCDataBase;
class CZeitVDN;

namespace simuergebnis {

QString tr(const char* text);

// Six significant digits, as the store has always kept its decimal values.
QVariant zahl(double wert);

// The columns of a row with their value expressions ("?" or the date
// writer's form) and the bound values in the same order.
struct SZeile {
    QStringList spalten;
    QStringList ausdruecke;
    CSqlFelder werte;

    void setze(const QString& spalte, const QVariant& wert);
    void setze_zeit(const CCDataBase* verbindung, const QString& spalte, const CZeitVDN& zeit);
    // "a=?,b=?" of an UPDATE.
    QString als_update() const;
};

}  // namespace simuergebnis
